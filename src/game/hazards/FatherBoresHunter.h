#pragma once
// The hunter pack: follows the animal's trail of stop positions and wakes at its first wall stop.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hazards {

class FatherBoresHunter : public eng::Component {
public:
    static inline eng::Handle<FatherBoresHunter> instance;

    eng::Vec3 nextPosBores{0, 0, 0};

    void Start() override;

    void AddPosBoresList(const eng::Vec3& nextPos);
    void ActiveAllBoris();
};

} // namespace hazards

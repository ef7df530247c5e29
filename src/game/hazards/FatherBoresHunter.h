#pragma once
// The hunter pack: follows the animal's trail of stop positions and wakes at its first wall stop.
#include "engine/core/Math.h"
#include "game/board/TrailFollower.h"

namespace hazards {

class FatherBoresHunter : public board::TrailFollower {
public:
    static inline eng::Handle<FatherBoresHunter> instance;

    eng::Vec3 nextPosBores{0, 0, 0};

    void Start() override;

    void AddPosBoresList(const eng::Vec3& nextPos) override;
    void ActiveAllBoris() override;
};

} // namespace hazards

#pragma once
// The hunter pack: howls at the animal's first wall stop, wakes its hunters a while later, and hands
// every point of the animal's trail to each of them.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Seq.h"
#include "game/board/TrailFollower.h"

namespace hazards {

class BoresHunter;

class FatherBoresHunter : public board::TrailFollower {
public:
    static inline eng::Handle<FatherBoresHunter> instance;

    std::vector<eng::Handle<BoresHunter>> boresHunter;
    float timeActiveBoris = 0; // seconds from the howl to the chase
    eng::Vec3 nextPosBores{0, 0, 0};

    void Start() override;

    void AddPosBoresList(const eng::Vec3& nextPos) override;
    void AddNextPosInBores();
    void ActiveAllBoris() override;
    eng::Seq ActiveAllBorisEnum();
};

} // namespace hazards

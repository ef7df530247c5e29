#pragma once
// A coin on a mud square. Coins number themselves in the order they start, so that a sub-level
// loaded again hides the coins taken in an earlier attempt of the same run.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace board {

class CoinCollectable : public eng::Component {
public:
    int multiplierCoins = 0;
    int indexMyCoin = 0;
    bool actived = true;
    eng::Handle<eng::Animator> myAnim;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void Collect();
    void DesabledCoin();
};

} // namespace board

#pragma once
// What the HUD reads from the level it shows, and the one thing it asks of it: the level manager is
// one, and the HUD knows it only by this face, since the level drives the HUD and not the reverse.
#include "engine/core/Component.h"

namespace ui {

class ShownLevel : public eng::Component {
public:
    // The level of this scene: claimed by the first level manager created; absent once destroyed.
    static inline eng::Handle<ShownLevel> current;

    // The level stands still after a death or a win.
    virtual bool LevelEnded() const = 0;
    virtual bool GetPlayerIsDead() const = 0;
    // 1, 2 or 3.
    virtual int SubLevel() const = 0;
    // Whether this sub-level's diamond was given earlier in the run.
    virtual bool SubLevelDimondGiven() const = 0;
    virtual int ReviveCoins() const = 0;
    virtual int ReviveDimond() const = 0;
    virtual int NextLevelDimond() const = 0;
    // How long the death panel waits for a choice.
    virtual float AfterDeathChooseTime() const = 0;
    // The death panel's countdown ran out: leave for the first sub-level after the delay.
    virtual void AfterDeathSelectX(float timeLoad) = 0;
    // The player put on another skin: the sub-level starts again wearing it.
    virtual void ReloadChoseSkin() = 0;
};

} // namespace ui

#pragma once
// The ways on that the death screen offers the player: retry this sub-level for diamonds or after a
// rewarded video, skip to the next scene for diamonds, or go back to the first sub-level (which the
// countdown also does when it runs out). However often the player presses, the first choice
// accepted is the only one taken, and it is charged once. A view over the level manager, which
// keeps what was accepted.
#include <string>

namespace board {

class GameManager;

class DeathChoices {
public:
    explicit DeathChoices(GameManager& level) : manager(level) {}

    void RetryForDimonds();
    void RetryAfterVideo();
    void RetryFree();
    void GiveUp(float timeLoad);
    void SkipForDimonds();
    void ResetSkipOffer(bool active);

private:
    // Accepts a way on when none has been accepted yet and the player can pay its price in
    // diamonds; then charges it.
    bool AcceptDeathChoice(int priceDimond);
    // A retry or a skip: unlocks the skip offer and loads the scene after the loading screen.
    bool RetryToScene(int priceDimond, const std::string& scene);
    void RewardAdRevive();

    GameManager& manager;
};

} // namespace board

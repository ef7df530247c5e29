#pragma once
// A tester's panel of two pulse lengths, one for walking over mud and one for a gate, stepped up
// and down by its controls within 10 to 1000 ms. Play reads neither: it pulses with the level's
// own length and the gate's fixed one.
#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace audio {

class VibrationTest : public eng::Component {
public:
    static constexpr int64_t StartWalking = 30;
    static constexpr int64_t StartFenceDoor = 60;
    static constexpr int64_t Longest = 1000;
    static constexpr int64_t Shortest = 10;

    static inline eng::Handle<VibrationTest> instance;

    eng::Handle<eng::Text> walkingMsText;
    eng::Handle<eng::Text> fenceDoorMsText;

    int64_t walkingMilisseconds() const { return walkingMilisseconds_; }
    void SetWalkingMilisseconds(int64_t value);
    int64_t fenceDoorMilisseconds() const { return fenceDoorMilisseconds_; }
    void SetFenceDoorMilisseconds(int64_t value);

    void Awake() override;
    void Start() override;

    void AddToWalkingMiliseconds(int amount);
    void AddToFenceDoorMiliseconds(int amount);
    void SubtractToWalkingMiliseconds(int amount);
    void SubtractToFenceDoorMiliseconds(int amount);

private:
    static int64_t Added(int64_t value, int amount);
    static int64_t Subtracted(int64_t value, int amount);

    int64_t walkingMilisseconds_ = 0;
    int64_t fenceDoorMilisseconds_ = 0;
};

} // namespace audio

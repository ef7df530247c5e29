#pragma once
// A spike passage: a floor trap that the animal sets off by crossing it. It warns, pushes its spikes
// out a set time later and pulls them back in after another while; the spikes themselves kill by
// their tag. A cycle runs to its end whatever the animal does, also while the level is paused.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace mechanics {

class EspinhosPassagem : public eng::Component {
public:
    bool botTrap = false;
    bool active = false;
    float timeEspinho = 0;
    float timeReturn = 0;
    float stopWatch = 0;
    eng::Handle<eng::Animator> myAnim;
    bool endEspinho = true;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void EndGame();
    void SpikeUp();
    void SpikeDown();
    void VibrationPreSpyke();

private:
    void Cycle();
    void Play(const char* state);
    const char* OutState() const;
    const char* BackInState() const;
};

} // namespace mechanics

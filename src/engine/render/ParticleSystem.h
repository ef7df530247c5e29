#pragma once
// A particle effect, simulated the same way on every run. Playing, it emits emissionRate particles
// a second at its object's position for `duration` seconds (over and over when looping); each
// flies at startSpeed in a direction within spreadAngle degrees of the object's up axis, and lives
// startLifetime seconds. Stopped, or past its duration, it emits no more while the particles
// already out live on; Clear removes them. The effects system advances it once a frame, after
// animation. It plays when its object is shown if playOnAwake is set; hidden, it stops and clears.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/device/Random.h"
#include "engine/render/ResetOnCopy.h"

namespace eng {

class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float emissionRate = 10;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor;
    float spreadAngle = 25;
    int maxParticles = 1000;

    // Playing again while playing changes nothing; after a stop it starts a new duration.
    void Play();
    void Stop() { run_.value.playing = false; }
    void Clear() { run_.value.particles.clear(); }
    bool isPlaying() const { return run_.value.playing; }
    const std::vector<Particle>& particles() const { return run_.value.particles; }

    // One frame of simulation; the effects system calls it.
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Run {
        bool playing = false;
        double time = 0;    // into the current duration
        double pending = 0; // particles owed by the emission rate, not yet whole
        Random random;
        std::vector<Particle> particles;
    };
    void Emit();
    size_t Room() const;

    ResetOnCopy<Run> run_;
};

} // namespace eng

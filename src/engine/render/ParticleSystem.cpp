#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/EffectsSystem.h"

namespace eng {

MUD_COMPONENT(ParticleSystem) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("Clear", &ParticleSystem::Clear);
}

// Room for as many particles as can be alive at once is made when the effect is created, so that
// neither a first play in the middle of a level nor its emission allocates.
void ParticleSystem::Awake() {
    Engine::Get().System<EffectsSystem>().Add(*this);
    run_.value.particles.reserve(Room());
}

size_t ParticleSystem::Room() const {
    // Each frame drops the particles past their lifetime before it emits, so no more than a
    // lifetime's emission (and the one owed from before) are out together.
    const double alive = std::ceil(std::max(emissionRate, 0.0f) * std::max(startLifetime, 0.0f)) + 1;
    return static_cast<size_t>(std::clamp(alive, 0.0, static_cast<double>(std::max(maxParticles, 0))));
}
void ParticleSystem::OnDestroy() { Engine::Get().System<EffectsSystem>().Remove(*this); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    Run& run = run_.value;
    if (run.playing) return;
    run.particles.reserve(Room()); // in case the effect was changed since it was created
    run.playing = true;
    run.time = 0;
    run.pending = 0;
}

void ParticleSystem::Simulate(float dt) {
    Run& run = run_.value;
    for (Particle& p : run.particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(run.particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!run.playing) return;
    const double emitting = loop ? dt : std::clamp(duration - run.time, 0.0, static_cast<double>(dt));
    run.time += dt;
    run.pending += emissionRate * emitting;
    for (; run.pending >= 1; run.pending -= 1) Emit();
    if (!loop && run.time >= duration) run.playing = false;
}

void ParticleSystem::Emit() {
    Run& run = run_.value;
    if (static_cast<int>(run.particles.size()) >= maxParticles) return;
    const float tilt = glm::radians(run.random.Range(0.0f, spreadAngle));
    const float turn = glm::radians(run.random.Range(0.0f, 360.0f));
    const Vec3 local(std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn));
    Particle& p = run.particles.emplace_back();
    p.position = transform().position();
    p.velocity = transform().rotation() * local * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = startLifetime;
}

} // namespace eng

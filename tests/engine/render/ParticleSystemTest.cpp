/*
 * Runs particle effects on the fixture's simulated time and checks how many particles live, where
 * they fly and when the effect counts as playing. Effect() builds the common setup, and the tests
 * then advance the engine and count. The expected counts follow from rate times time, less those
 * older than their lifetime. Playing and having particles are separate states: an effect can have
 * stopped while its particles are still in the air.
 */
#include <gtest/gtest.h>

#include "engine/anim/ContentFixture.h"
#include "engine/render/ParticleSystem.h"

namespace {

using eng::ParticleSystem;
using Particles = test::ContentFixture;

// Ten particles a second, two seconds each, in frames of a quarter second.
ParticleSystem& Effect(eng::Engine& engine, bool loop) {
    auto& effect = engine.CreateObject("PS_Win").AddComponent<ParticleSystem>();
    effect.loop = loop;
    effect.duration = 1;
    effect.emissionRate = 10;
    effect.startLifetime = 2;
    return effect;
}

TEST_F(Particles, AnEffectThatDoesNotLoopStopsAfterItsDurationAndItsParticlesDieOut) {
    ParticleSystem& effect = Effect(engine, false);
    EXPECT_TRUE(effect.isPlaying()) << "plays when its object is shown";
    struct Row {
        double at;
        size_t alive;
        bool playing;
    };
    // At 0.5 s there are 0.5 * 10 = 5 particles, and emission ends at 1 s with 10. By 2.5 s the
    // five born in the first half second have lived their 2 s, and by 3 s so have the rest.
    const Row rows[] = {{0.5, 5, true}, {1, 10, false}, {2.5, 5, false}, {3, 0, false}};
    double now = 0;
    for (const Row& row : rows) {
        // The rows give absolute times and Advance takes a step, so the rows must be in rising
        // order.
        Advance(row.at - now);
        now = row.at;
        SCOPED_TRACE(row.at);
        EXPECT_EQ(effect.particles().size(), row.alive);
        EXPECT_EQ(effect.isPlaying(), row.playing);
    }
}

TEST_F(Particles, PlayStopAndClear) {
    ParticleSystem& effect = Effect(engine, true);
    Advance(0.5);
    effect.Play();
    engine.Frame(0.25f);
    // 0.75 s at 10 a second is 7.5, of which 7 are whole. Had Play cleared the effect, only 2
    // would be left.
    EXPECT_EQ(effect.particles().size(), 7u) << "playing again while playing changes nothing";

    effect.Stop();
    Advance(0.5);
    EXPECT_FALSE(effect.isPlaying());
    // At most 1.25 s have passed since the first birth, less than the lifetime of 2 s, so none has
    // died of age.
    EXPECT_EQ(effect.particles().size(), 7u) << "a stopped effect's particles live on";

    effect.Clear();
    EXPECT_TRUE(effect.particles().empty());
    effect.Play();
    Advance(0.5);
    EXPECT_EQ(effect.particles().size(), 5u);
}

TEST_F(Particles, HidingAnEffectStopsAndClearsItAndShowingItPlaysItAgain) {
    ParticleSystem& effect = Effect(engine, false);
    Advance(0.5);
    effect.gameObject().SetActive(false);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(effect.particles().empty());
    effect.gameObject().SetActive(true);
    Advance(1);
    // Half of the duration was spent before hiding; going on from there would give only 5.
    EXPECT_EQ(effect.particles().size(), 10u) << "a whole new duration";
}

TEST_F(Particles, ParticlesFlyAlongTheEmittersUpAxis) {
    eng::GameObject& emitter = engine.CreateObject("Burst");
    emitter.transform().SetLocalPosition({2, 0, 0});
    emitter.transform().SetLocalEulerAngles({0, 0, 90}); // up now points along -x
    auto& effect = emitter.AddComponent<ParticleSystem>();
    effect.spreadAngle = 0;
    effect.startSpeed = 4;
    effect.emissionRate = 4;

    Advance(0.5);

    ASSERT_EQ(effect.particles().size(), 2u);
    // The front particle is the oldest: at 4 a second it is born at 0.25 s, so at 0.5 s it has
    // flown 4 * 0.25 = 1 unit along -x, from 2 to 1.
    const ParticleSystem::Particle& first = effect.particles().front();
    EXPECT_FLOAT_EQ(first.age, 0.25f);
    EXPECT_NEAR(first.position.x, 1.0f, 1e-5);
    EXPECT_NEAR(first.position.y, 0.0f, 1e-5);
}

TEST_F(Particles, TheSameEffectGivesTheSameParticlesAndACopyStartsAfresh) {
    ParticleSystem& a = Effect(engine, true);
    ParticleSystem& b = Effect(engine, true);
    a.maxParticles = b.maxParticles = 4;
    Advance(1);
    ASSERT_EQ(a.particles().size(), 4u) << "no more than maxParticles";
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);

    eng::GameObject& copy = engine.Instantiate(a.gameObject());
    // The copy takes over the settings, such as maxParticles, but not the live particles.
    EXPECT_TRUE(copy.GetComponent<ParticleSystem>()->particles().empty());
    EXPECT_EQ(copy.GetComponent<ParticleSystem>()->maxParticles, 4);
}

} // namespace

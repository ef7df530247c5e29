// The shooter's bullet: what it bursts on, what it kills, and its flight clock.
#include "game/hazards/ShooterRig.h"

#include <string>

#include "engine/core/Time.h"
#include "game/board/PlayerControl.h"
#include "game/hazards/ET_Bullet.h"
#include "game/hazards/ET_Enemy.h"

namespace test {
namespace {

using hazards::ET_Bullet;
using hazards::ET_Enemy;

class ET_BulletTest : public ShooterRig {
protected:
    // A shooter at the origin facing +x, its bullets at 5 cells a second for 1 s at most.
    ET_Enemy& Shooter() { return AddShooter({0, 0, 0}, {.speedBullet = 5, .timeDestroi = 1}); }
    void Begin() {
        manager = &AddManager(1, 2);
        Enter();
        RunFrames(1);
    }
    board::GameManager* manager = nullptr;
};

// Fired along x at whatever stands three cells on: it bursts on anything solid, and only the
// animal dies of it.
TEST_F(ET_BulletTest, ABulletBurstsOnWhatItHitsAndKillsOnlyTheAnimal) {
    enum class Target { Wall, Animal, Enemy, Nothing };
    const struct {
        Target target;
        const char* what;
        float burstX; // where its centre stops
    } cases[] = {
        {Target::Wall, "a wall", 2.35f},
        {Target::Animal, "the animal", 2.4f},
        {Target::Enemy, "another enemy", 2.5f},
        {Target::Nothing, "nothing", 5.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine().UnloadScene();
        const eng::Vec3 there{3, 0, 0};
        AddAnimal(c.target == Target::Animal ? there : eng::Vec3{0, 0, -3});
        if (c.target == Target::Wall) AddBlock(there);
        ET_Enemy* other = c.target == Target::Enemy ? &AddShooter(there, {.life = 2}) : nullptr;
        ET_Enemy& enemy = Shooter();
        Begin();
        ET_Bullet& bullet = BulletOf(enemy);
        enemy.InokeBullet();
        EXPECT_TRUE(bullet.gameObject().activeSelf());
        EXPECT_TRUE(bullet.enabledMyBullet);
        EXPECT_EQ(StateOf(bullet), "Bullet_idle");
        ASSERT_TRUE(runner.RunUntil([&] { return !bullet.enabledMyBullet; }, 200));
        EXPECT_EQ(StateOf(bullet), "Bullet_Destroy");
        EXPECT_NEAR(bullet.transform().position().x, c.burstX, 0.15f);
        EXPECT_EQ(manager->dead, c.target == Target::Animal);
        RunSeconds(ShooterClips::BurstLength + 0.05f);
        EXPECT_FALSE(bullet.gameObject().activeSelf()) << "the burst did not put the bullet away";
        EXPECT_EQ(manager->dead, c.target == Target::Animal) << "the burst bullet still killed";
        if (other) {
            EXPECT_EQ(other->life, 2) << "a bullet hurt another enemy";
            EXPECT_FALSE(other->inDamage);
        }
    }
}

// A bullet that hits nothing bursts after its flight time; its clock runs on while the level is
// paused, though it stands still.
TEST_F(ET_BulletTest, TheFlightClockRunsOnWhileThePauseHoldsTheBullet) {
    AddAnimal({0, 0, -3});
    ET_Enemy& enemy = Shooter();
    Begin();
    ET_Bullet& bullet = BulletOf(enemy);
    enemy.InokeBullet();
    RunSeconds(0.4f);
    manager->PauseGame(true);
    const float heldAt = bullet.transform().position().x;
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(bullet.transform().position().x, heldAt);
    EXPECT_TRUE(bullet.enabledMyBullet);
    RunSeconds(0.25f);
    EXPECT_FALSE(bullet.enabledMyBullet) << "the pause stopped the flight clock";
    EXPECT_EQ(StateOf(bullet), "Bullet_Destroy");
    EXPECT_NEAR(heldAt, 0.6f + 5 * 0.4f, 0.11f);
}

} // namespace
} // namespace test

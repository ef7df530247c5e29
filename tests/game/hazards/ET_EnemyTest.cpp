// The shooter enemy: its lives and invulnerable spells under the sliding animal, its patrol, its
// cadence of shots, the resting animal in its way, and the boss.
#include "game/hazards/ShooterRig.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Time.h"
#include "game/board/PlayerControl.h"
#include "game/board/SquareMudInGame.h"
#include "game/hazards/ET_Bullet.h"
#include "game/hazards/ET_Enemy.h"

namespace test {
namespace {

using board::PlayerControl;
using hazards::ET_Enemy;

class ET_EnemyTest : public ShooterRig {
protected:
    // A corridor along x from 0 to 6 with the animal at its west end.
    PlayerControl& Corridor() {
        AddBlock({-1, 0, 0});
        AddBlock({7, 0, 0});
        return AddAnimal({0, 0, 0});
    }
    void Begin(board::GameManager::ModeGame mode = board::GameManager::ModeGame::arcade) {
        manager = &AddManager(1, 2, mode);
        Enter();
        RunFrames(1);
    }
    // Runs until the condition holds, at most a few seconds.
    bool RunUntil(const std::function<bool()>& condition) { return runner.RunUntil(condition, 500); }

    board::GameManager* manager = nullptr;
};

// With life L the enemy takes L bounces, each followed by a spell in which sliding into it changes
// nothing; at the end of the last spell it stops being solid and the next pass kills it.
TEST_F(ET_EnemyTest, EachHitCostsALifeAndTheEnemyDiesOnThePassAfterItsLast) {
    for (int lives : {1, 2, 3}) {
        engine().UnloadScene();
        PlayerControl& animal = Corridor();
        // Its bullets burst before they reach the animal.
        ET_Enemy& enemy = AddShooter({3, 0, 0}, {.timeInvunerabled = 1, .life = lives, .timeDestroi = 0.05f});
        Begin();
        for (int hit = 1; hit <= lives; ++hit) {
            SCOPED_TRACE("life " + std::to_string(lives) + ", hit " + std::to_string(hit));
            Swipe(eng::SwipeDirection::Right);
            ASSERT_TRUE(RunUntil([&] { return enemy.inDamage; }));
            EXPECT_EQ(StateOf(enemy), "ET_Hit");
            EXPECT_EQ(enemy.myMeshs[0]->material, hitLook);
            EXPECT_EQ(enemy.life, lives - hit + 1) << "the life went before the spell began";
            EXPECT_FALSE(enemy.invunerabled);
            RunSeconds(0.06f);
            EXPECT_TRUE(enemy.invunerabled);
            EXPECT_FALSE(enemy.inDamage);
            EXPECT_EQ(enemy.life, lives - hit);
            EXPECT_TRUE(Kinematic(enemy));
            EXPECT_TRUE(enemy.goShild->activeSelf());
            EXPECT_EQ(enemy.myMeshs[5]->material, spellLook);
            EXPECT_EQ(StateOf(enemy), "ET_Idle");
            Settle();
            EXPECT_FLOAT_EQ(animal.transform().position().x, 0) << "the animal did not bounce back";

            // Sliding into it again while the spell lasts only bounces the animal.
            Swipe(eng::SwipeDirection::Right);
            Settle();
            EXPECT_FLOAT_EQ(animal.transform().position().x, 0);
            EXPECT_EQ(enemy.life, lives - hit);
            EXPECT_FALSE(enemy.inDamage);

            ASSERT_TRUE(RunUntil([&] { return !enemy.invunerabled; }));
            EXPECT_FALSE(Kinematic(enemy));
            EXPECT_FALSE(enemy.goShild->activeSelf());
            EXPECT_EQ(enemy.myMeshs[3]->material, normalLook);
            EXPECT_EQ(StateOf(enemy), "ET_Shooter") << "the end of a spell did not shoot at once";
            EXPECT_EQ(enemy.myBxCo->isTrigger(), hit == lives) << "solid or not at the end of the spell";
        }
        Swipe(eng::SwipeDirection::Right);
        Settle();
        EXPECT_FLOAT_EQ(animal.transform().position().x, 6) << "the animal did not pass through the beaten enemy";
        EXPECT_TRUE(enemy.death);
        EXPECT_EQ(enemy.speed, 0);
        EXPECT_EQ(StateOf(enemy), "ET_Dead");
        EXPECT_FALSE(manager->dead);
        RunSeconds(ShooterClips::DeathLength + 0.05f);
        EXPECT_FALSE(enemy.gameObject().activeSelf()) << "the death animation did not put the enemy away";
    }
}

// An ordinary shooter heads for its far point first, turns round there within a few frames and
// walks back; it faces the way it walks.
TEST_F(ET_EnemyTest, APatrolTurnsRoundAtEachEnd) {
    AddAnimal({0, 0, -3});
    ET_Enemy& enemy = AddShooter({0, 0, 2}, {.speed = 2}, {3, 0, 2});
    Begin();
    const struct {
        float at;
        float x;
        float facingX;
        bool headingForA;
    } cases[] = {
        {0.5f, 1, 1, false},
        {1.7f, 2.6f, -1, true},
        {3.2f, 0.4f, 1, false},
        {4.7f, 2.6f, -1, true},
    };
    const double start = eng::Time::time();
    for (const auto& c : cases) {
        RunSeconds(c.at - static_cast<float>(eng::Time::time() - start));
        SCOPED_TRACE("at " + std::to_string(c.at) + " s");
        EXPECT_NEAR(enemy.transform().position().x, c.x, 0.05f);
        EXPECT_FLOAT_EQ(enemy.transform().position().z, 2);
        EXPECT_NEAR(enemy.transform().forward().x, c.facingX, 1e-3f);
        EXPECT_EQ(enemy.nextPosA, c.headingForA);
    }
}

// Left alone, a shooter tries every cdShot seconds, at any frame time; a try while its last bullet
// is still out (flying or bursting) is skipped, not queued.
TEST_F(ET_EnemyTest, AShooterTriesAtItsCadenceAndSkipsWhileItsBulletIsOut) {
    const struct {
        const char* what;
        float speedBullet;
        float timeDestroi;
        std::vector<float> shots;
    } cases[] = {
        {"bullets that burst on the wall at once", 5, 10, {2, 4, 6}},
        {"a slow bullet out for three seconds", 0.1f, 3, {2, 6}},
    };
    for (float frameTime : {0.02f, 1 / 60.0f, 0.05f}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(frameTime) + " s a frame");
            engine().UnloadScene();
            runner.SetFrameTime(frameTime);
            AddAnimal({0, 0, 0});
            AddBlock({2, 0, 0});
            ET_Enemy& enemy = AddShooter({4, 0, 0}, {.speedBullet = c.speedBullet, .cdShot = 2, .timeDestroi = c.timeDestroi});
            Begin();
            const double start = eng::Time::time();
            std::vector<float> shots;
            bool shooting = false;
            while (eng::Time::time() - start < 7) {
                RunFrames(1);
                if (enemy.inShoot && !shooting) shots.push_back(static_cast<float>(eng::Time::time() - start));
                shooting = enemy.inShoot;
            }
            ASSERT_EQ(shots.size(), c.shots.size());
            for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i], c.shots[i], frameTime + 1e-3f);
            EXPECT_FALSE(manager->dead) << "a bullet got past the wall";
        }
    }
}

// A shot starts only when nothing holds it back; held back or not, the try is used up.
TEST_F(ET_EnemyTest, AShotStartsOnlyWhenNothingHoldsItBack) {
    AddAnimal({0, 0, 0});
    ET_Enemy& enemy = AddShooter({4, 0, 0}, {});
    Begin();
    const struct {
        const char* what;
        void (*hold)(ET_Enemy&);
        bool shoots;
    } cases[] = {
        {"nothing", [](ET_Enemy&) {}, true},
        {"no permission yet", [](ET_Enemy& e) { e.permissionShot = false; }, false},
        {"just hit", [](ET_Enemy& e) { e.inDamage = true; }, false},
        {"dead", [](ET_Enemy& e) { e.death = true; }, false},
        {"its bullet out", [](ET_Enemy& e) { e.goMyBullet->SetActive(true); }, false},
        {"a shot running", [](ET_Enemy& e) { e.inShoot = true; }, false},
        {"invulnerable", [](ET_Enemy& e) { e.invunerabled = true; }, false},
    };
    for (const auto& c : cases) {
        enemy.GetComponent<eng::Animator>()->Play("ET_Moviment");
        enemy.permissionShot = true;
        enemy.inDamage = enemy.death = enemy.inShoot = enemy.invunerabled = false;
        enemy.goMyBullet->SetActive(false);
        c.hold(enemy);
        enemy.Shot();
        EXPECT_EQ(StateOf(enemy), c.shoots ? "ET_Shooter" : "ET_Moviment") << c.what;
        EXPECT_FALSE(enemy.permissionShot) << c.what;
    }
}

// The animal at rest in the enemy's way stops it; it walks on at the first check, a fifth of a
// second apart, after the animal has left.
TEST_F(ET_EnemyTest, TheRestingAnimalInItsWayStopsItUntilItLeaves) {
    PlayerControl& animal = AddAnimal({3, 0, 0});
    ET_Enemy& enemy = AddShooter({0, 0, 0}, {.speed = 2}, {5, 0, 0});
    Begin();
    ASSERT_TRUE(RunUntil([&] { return !enemy.inMove; }));
    EXPECT_EQ(StateOf(enemy), "ET_Idle");
    EXPECT_TRUE(enemy.touchPlayer);
    const float stoppedAt = enemy.transform().position().x;
    EXPECT_LT(stoppedAt, 2.5f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(enemy.transform().position().x, stoppedAt) << "it walked on into the animal";
    EXPECT_FALSE(manager->dead);

    animal.transform().SetPosition({3, 0, 4});
    const double left = eng::Time::time();
    ASSERT_TRUE(RunUntil([&] { return enemy.inMove; }));
    EXPECT_LE(eng::Time::time() - left, 0.2 + 0.021);
    EXPECT_FALSE(enemy.touchPlayer);
    EXPECT_EQ(StateOf(enemy), "ET_Moviment");
    RunSeconds(0.5f);
    EXPECT_GT(enemy.transform().position().x, stoppedAt + 0.5f);
}

// Turned to aim along a diagonal, a shooter between walls stays where it stands: its box is narrow
// enough that the box it turns into does not reach the walls beside it.
TEST_F(ET_EnemyTest, AShooterTurningBesideWallsIsNotPushedAbout) {
    AddAnimal({3, 0, 3});
    for (const eng::Vec3& wall : {eng::Vec3{0, 0, 1}, eng::Vec3{0, 0, -1}, eng::Vec3{-1, 0, 0}, eng::Vec3{1, 0, -1}})
        AddBlock(wall);
    ET_Enemy& enemy = AddShooter({0, 0, 0}, {.timeDestroi = 0.05f});
    Begin();
    enemy.Shot();
    RunSeconds(1);
    EXPECT_GT(glm::dot(enemy.transform().forward(), glm::normalize(eng::Vec3{1, 0, 1})), 0.999f);
    EXPECT_TRUE(eng::SamePosition(enemy.transform().position(), {0, 0, 0}))
        << enemy.transform().position().x << ", " << enemy.transform().position().z;
}

// The boss shoots its early shot while more than a quarter of its lives are left (integer
// division) and its late one, with both bullets, after.
TEST_F(ET_EnemyTest, TheBossShootsItsLateShotOnceAQuarterOfItsLivesIsLeft) {
    AddAnimal({0, 0, 0});
    AddBlock({2, 0, 0});
    ET_Enemy& boss = AddShooter({4, 0, 0}, {.life = 10, .boss = true});
    Begin();
    ASSERT_EQ(boss.fullLife, 10);
    const struct {
        int life;
        const char* state;
        bool secondBullet;
    } cases[] = {{10, "ET_Shooter2", false}, {3, "ET_Shooter2", false}, {2, "ET_Shooter3", true}, {1, "ET_Shooter3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("life " + std::to_string(c.life));
        ASSERT_TRUE(RunUntil([&] { return !boss.inShoot && !boss.goMyBullet->activeSelf() && !boss.goBossBullet2->activeSelf(); }));
        boss.life = c.life;
        boss.permissionShot = true;
        boss.Shot();
        EXPECT_EQ(StateOf(boss), c.state);
        RunSeconds(ShooterClips::SecondRelease + 0.03f);
        EXPECT_TRUE(boss.goBossBullet1->activeSelf());
        EXPECT_EQ(boss.goBossBullet2->activeSelf(), c.secondBullet);
    }
}

// The boss stays where it is and faces the animal wherever the animal goes; after its spells it
// is still not pushed about.
TEST_F(ET_EnemyTest, TheBossStaysAndKeepsFacingTheAnimal) {
    PlayerControl& animal = AddAnimal({0, 0, 0});
    ET_Enemy& boss = AddShooter({4, 0, 4}, {.boss = true});
    Begin();
    for (const eng::Vec3& place : {eng::Vec3{0, 0, 0}, eng::Vec3{4, 0, 0}, eng::Vec3{8, 0, 7}}) {
        animal.transform().SetPosition(place);
        RunFrames(2);
        const eng::Vec3 towards = glm::normalize(place - boss.transform().position());
        EXPECT_GT(glm::dot(boss.transform().forward(), towards), 0.999f);
        EXPECT_TRUE(eng::SamePosition(boss.transform().position(), {4, 0, 4}));
    }
    boss.SwitchInvulnerable(true);
    boss.SwitchInvulnerable(false);
    EXPECT_TRUE(Kinematic(boss));
}

// The beaten boss hands its fence to the level manager, which opens it once every mud square is
// painted, and not before.
TEST_F(ET_EnemyTest, TheBossesDeathOpensTheFenceOnceEveryMudSquareIsPainted) {
    Corridor();
    board::SquareMudInGame& lastSquare = AddMud({0, 0, 2});
    ET_Enemy& boss = AddShooter({3, 0, 0}, {.timeInvunerabled = 0.2f, .life = 1, .timeDestroi = 0.05f, .boss = true});
    eng::Animator& fence = AddAnimator(Object("Fence"), {"Active"});
    boss.bossScapeFinalFence = &fence;
    Begin(board::GameManager::ModeGame::history);
    Swipe(eng::SwipeDirection::Right);
    Settle();
    ASSERT_TRUE(RunUntil([&] { return boss.myBxCo->isTrigger(); }));
    EXPECT_TRUE(Kinematic(boss)) << "the boss was left to be pushed about after its spell";
    EXPECT_FALSE(manager->animFinalFender) << "the fence was handed over before the boss died";
    RunSeconds(0.6f); // the end of the spell fires a shot: let it burst first
    Swipe(eng::SwipeDirection::Right);
    Settle();
    ASSERT_TRUE(boss.death);
    EXPECT_EQ(StateOf(boss), "ET_Dead_Boos");
    EXPECT_EQ(manager->animFinalFender.Get(), &fence);
    RunSeconds(2);
    EXPECT_EQ(fence.CurrentState(), "Empty") << "the fence opened with mud left to paint";
    lastSquare.Paint();
    RunSeconds(0.52f);
    EXPECT_EQ(fence.CurrentState(), "Active");
    EXPECT_FALSE(manager->endGame) << "the fence is not the win: the trigger behind it is";
}

} // namespace
} // namespace test

#pragma once
// Shooters built in code the way the shooter and boss tiles bring them: an enemy with its muzzle,
// shield, six visible parts and bullets, and animations that call back into it as the content's
// clips do (the shot releases its bullet a little after it starts and ends with Walk, a burst puts
// the bullet away at its end, a hit or a block ends a running shot, a death ends with the object
// put away).
#include "game/board/BoardTest.h"

#include <memory>
#include <vector>

namespace eng {
struct Material;
}
namespace hazards {
class ET_Bullet;
class ET_Enemy;
} // namespace hazards

namespace test {

// The timing of the rig's clips.
struct ShooterClips {
    static constexpr float ReleaseAt = 0.1f;     // the bullet leaves this long into a shot
    static constexpr float SecondRelease = 0.2f; // the boss's second bullet, in its late shots
    static constexpr float ShotLength = 0.3f;    // Walk at the end of a shot
    static constexpr float BurstLength = 0.2f;
    static constexpr float DeathLength = 0.5f;
};

class ShooterRig : public BoardTest {
protected:
    struct Shooter {
        float speed = 0;
        float speedBullet = 5;
        float timeInvunerabled = 1;
        int life = 1;
        float cdShot = 100; // no shot in the test's time unless asked
        float timeDestroi = 10;
        bool boss = false;
    };

    // An enemy standing at position and facing +x; an ordinary one patrols to patrolEnd and back.
    hazards::ET_Enemy& AddShooter(const eng::Vec3& position, const Shooter& shape,
                                  const eng::Vec3& patrolEnd);
    hazards::ET_Enemy& AddShooter(const eng::Vec3& position, const Shooter& shape) {
        return AddShooter(position, shape, position);
    }
    hazards::ET_Bullet& BulletOf(hazards::ET_Enemy& enemy);
    static std::string StateOf(hazards::ET_Enemy& enemy);
    static std::string StateOf(hazards::ET_Bullet& bullet);
    static bool Kinematic(hazards::ET_Enemy& enemy);

    std::shared_ptr<eng::Material> normalLook, hitLook, spellLook;

private:
    eng::GameObject& AddBullet(hazards::ET_Enemy& enemy, eng::GameObject& tile, const std::string& name,
                               float timeDestroi);
};

} // namespace test

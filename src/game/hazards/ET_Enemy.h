#pragma once
// A shooter enemy. An ordinary one patrols between its two points; the boss stays and keeps turning
// to the animal. Both fire at their cadence through their shooting animations, which call back to
// release the bullet and to end the shot. The sliding animal bounces off (the animal's own "ET"
// contact); each such hit costs a life and starts an invulnerable spell, and an enemy without lives
// stops being solid, so that the next pass of the sliding animal kills it. The boss's death hands
// the level's final fence to the level manager.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
class BoxCollider;
class MeshRenderer;
class Rigidbody;
struct Material;
} // namespace eng
namespace board {
class PlayerControl;
}

namespace hazards {

class ET_Bullet;

class ET_Enemy : public eng::Component {
public:
    enum class Stats { Normal = 0, Boss = 1 };

    Stats stat = Stats::Normal;
    float speed = 0;
    float speedBullet = 0;
    float timeInvunerabled = 0;
    int life = 0;
    float cdShot = 0;
    int fullLife = 0;
    eng::Handle<eng::GameObject> posA, posB;
    eng::Handle<eng::GameObject> posBulletShot;
    eng::Handle<eng::GameObject> goShild;
    eng::Handle<eng::GameObject> goMyBullet;
    eng::Handle<eng::GameObject> goBossBullet1, goBossBullet2;
    std::vector<eng::Handle<eng::MeshRenderer>> myMeshs;
    std::vector<std::shared_ptr<eng::Material>> matNormal, matInvunerabled, matHit;
    bool invunerabled = false;
    eng::Handle<eng::Animator> bossScapeFinalFence;
    bool nextPosA = false;
    bool death = false;
    bool inShoot = false;
    bool permissionShot = true;
    bool inDamage = false;
    bool inMove = true;
    bool touchPlayer = false;
    eng::Handle<eng::Animator> myAnim;
    eng::Handle<eng::Rigidbody> myRB;
    eng::Handle<eng::BoxCollider> myBxCo;
    eng::Handle<ET_Bullet> etBullet, etBulletBoss1, etBulletBoss2;
    eng::Handle<eng::GameObject> playerTrans;
    eng::Handle<board::PlayerControl> player;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnCollisionExit(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    void Move();
    void Shot();
    void ShotAlingment();
    void SwitchInvulnerable(bool active);
    void ActiveColorHit();
    void ActiveColorNormal();
    void ActiveColorInvunerabled();
    void ActiveFenderScapeBoss();

    // Called by the enemy's animations.
    void InokeBullet();
    void InvokeBussBullet(int tilt);
    void Walk();
    void NormalAligment();
    void ShotInPlayer();
    void DesabledMyObject();
    void ReturnPlayer();

private:
    eng::Seq CDShot();
    eng::Seq ActiveIsKnematic();
    eng::Seq ReactiveMovePlayer();
    eng::Seq ReturnPlayerLater();

    void Patrol();
    void TurnTowards(const eng::Vec3& direction, float maxRadians);
    void Fire(eng::GameObject* bulletObject, ET_Bullet* bullet);
    void Hit();
    void Blocked();
    void Die();
    void Play(const char* state);
    void Dress(const std::vector<std::shared_ptr<eng::Material>>& looks);
    void DressNormal();
    void ShowShield(bool shown);
    bool PlayerSliding() const;
};

} // namespace hazards

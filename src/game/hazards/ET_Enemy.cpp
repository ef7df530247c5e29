/*
 * Drives a shooting enemy through flags shared by its timers, contacts and animations. Update
 * patrols or aims unless a shot, an invulnerable spell or a blocking animal holds it. CDShot and
 * Shot call each other in turn to keep the cadence; Shot only starts an animation, whose callbacks
 * release the bullet and, through Walk, end the shot. Contact with a sliding animal leads to Hit
 * while the box is solid and to Die once it is a trigger; contact with a still animal leads to
 * Blocked.
 */
#include "game/hazards/ET_Enemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/board/MoveCodes.h"
#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"
#include "game/hazards/ET_Bullet.h"

namespace hazards {

MUD_COMPONENT(ET_Enemy) {
    t.Enum<ET_Enemy::Stats>({{"Normal", ET_Enemy::Stats::Normal}, {"Boss", ET_Enemy::Stats::Boss}})
        .Field("stat", &ET_Enemy::stat)
        .Field("speed", &ET_Enemy::speed)
        .Field("speedBullet", &ET_Enemy::speedBullet)
        .Field("timeInvunerabled", &ET_Enemy::timeInvunerabled)
        .Field("life", &ET_Enemy::life)
        .Field("cdShot", &ET_Enemy::cdShot)
        .Field("posA", &ET_Enemy::posA)
        .Field("posB", &ET_Enemy::posB)
        .Field("posBulletShot", &ET_Enemy::posBulletShot)
        .Field("goShild", &ET_Enemy::goShild)
        .Field("goMyBullet", &ET_Enemy::goMyBullet)
        .Field("goBossBullet1", &ET_Enemy::goBossBullet1)
        .Field("goBossBullet2", &ET_Enemy::goBossBullet2)
        .Field("myMeshs", &ET_Enemy::myMeshs)
        .Field("matNormal", &ET_Enemy::matNormal)
        .Field("matInvunerabled", &ET_Enemy::matInvunerabled)
        .Field("matHit", &ET_Enemy::matHit)
        .Field("bossScapeFinalFence", &ET_Enemy::bossScapeFinalFence)
        .Op("InokeBullet", &ET_Enemy::InokeBullet)
        .Op("InvokeBussBullet", &ET_Enemy::InvokeBussBullet)
        .Op("Walk", &ET_Enemy::Walk)
        .Op("NormalAligment", &ET_Enemy::NormalAligment)
        .Op("ShotInPlayer", &ET_Enemy::ShotInPlayer)
        .Op("DesabledMyObject", &ET_Enemy::DesabledMyObject)
        .Op("ReturnPlayer", &ET_Enemy::ReturnPlayer);
}

namespace {

// How fast the facing turns, in radians per second: a patrol turns round in a few frames, the aim
// at the animal is as good as instant.
constexpr float PatrolTurnRate = 25;
// In a frame of 0.02 s this allows 5 radians, more than the half turn of about 3.14 that a
// direction can need; the patrol rate allows 0.5.
constexpr float AimTurnRate = 250;
constexpr float HitToSpell = 0.05f;
constexpr float BlockCheck = 0.2f;
constexpr float ReturnDelay = 0.05f;
constexpr int BossRageDivisor = 4;

// The normal look spreads four materials over the six parts: 0 0 1 2 3 3.
constexpr int NormalLookOfPart[] = {0, 0, 1, 2, 3, 3};

ET_Bullet* BulletOf(const eng::Handle<eng::GameObject>& object) {
    return object ? object->GetComponent<ET_Bullet>() : nullptr;
}

} // namespace

void ET_Enemy::Start() {
    myAnim = GetComponent<eng::Animator>();
    myRB = GetComponent<eng::Rigidbody>();
    myBxCo = GetComponent<eng::BoxCollider>();
    // With no animal in the scene, player and playerTrans stay null: the aim does nothing and
    // PlayerSliding answers false.
    if (board::PlayerControl* animal = board::PlayerControl::instance.Get()) {
        player = animal;
        playerTrans = &animal->gameObject();
    }
    etBullet = BulletOf(goMyBullet);
    etBulletBoss1 = BulletOf(goBossBullet1);
    etBulletBoss2 = BulletOf(goBossBullet2);
    // Kept as the reference for the boss's change of shooting animation, since life itself is
    // counted down.
    fullLife = life;
    StartCoroutine(CDShot());
}

void ET_Enemy::Update() { Move(); }

void ET_Enemy::Move() {
    // inShoot stays set from Shot until the animation calls Walk, so the enemy stands still for
    // the whole shot.
    if (board::GameManager::Frozen() || inShoot || invunerabled || !inMove) return;
    if (stat == Stats::Boss)
        ShotAlingment();
    else
        Patrol();
}

// nextPosA starts false, so the first leg goes to posB. A missing point leaves the enemy where it
// is.
void ET_Enemy::Patrol() {
    const eng::GameObject* target = (nextPosA ? posA : posB).Get();
    if (!target) return;
    const eng::Vec3 goal = target->transform().position();
    const eng::Vec3 here = eng::MoveTowards(transform().position(), goal, speed * eng::Time::deltaTime());
    transform().SetPosition(here);
    const eng::Vec3 ahead = goal - here;
    // The flag changes after the step, so the new goal is first used in the next frame.
    if (eng::SamePosition(here, goal)) nextPosA = !nextPosA;
    TurnTowards(ahead, eng::Time::deltaTime() * PatrolTurnRate);
}

void ET_Enemy::ShotAlingment() {
    if (death || !playerTrans) return;
    TurnTowards(playerTrans->transform().position() - transform().position(), eng::Time::deltaTime() * AimTurnRate);
}

void ET_Enemy::NormalAligment() {
    if (stat != Stats::Boss) return;
    TurnTowards({0, 0, -1}, eng::Time::deltaTime() * AimTurnRate);
}

void ET_Enemy::TurnTowards(const eng::Vec3& direction, float maxRadians) {
    const eng::Vec3 facing = eng::RotateTowards(transform().forward(), direction, maxRadians, 0);
    transform().SetRotation(eng::LookRotation(facing));
}

// ---- shooting -----------------------------------------------------------------------------------

eng::Seq ET_Enemy::CDShot() {
    co_await eng::Wait(cdShot);
    // The cadence stops here during a spell; ActiveIsKnematic calls Shot when the spell ends and
    // so starts it again.
    if (invunerabled) co_return;
    permissionShot = true;
    Shot();
}

// Starts a shot if nothing forbids it. Refused or not, it uses up the permission and restarts the
// timer, so a refused shot is tried again cdShot seconds later.
void ET_Enemy::Shot() {
    const bool bulletOut = goMyBullet && goMyBullet->activeSelf();
    if (permissionShot && !inDamage && !death && !bulletOut && !inShoot && !invunerabled) {
        ShotAlingment();
        inShoot = true;
        // Integer division sets the boss's threshold: with fullLife 10 it is 2, so life 3 still
        // plays ET_Shooter2 and life 2 plays ET_Shooter3.
        if (stat == Stats::Boss)
            Play(life > fullLife / BossRageDivisor ? "ET_Shooter2" : "ET_Shooter3");
        else
            Play("ET_Shooter");
    }
    permissionShot = false;
    StartCoroutine(CDShot());
}

void ET_Enemy::ShotInPlayer() {
    permissionShot = false;
    StartCoroutine(CDShot());
}

void ET_Enemy::InokeBullet() { Fire(goMyBullet.Get(), etBullet.Get()); }

// Values of tilt other than 0 and 1 fire nothing.
void ET_Enemy::InvokeBussBullet(int tilt) {
    if (tilt == 0) Fire(goBossBullet1.Get(), etBulletBoss1.Get());
    if (tilt == 1) Fire(goBossBullet2.Get(), etBulletBoss2.Get());
}

// The bullet leaves the muzzle facing the way the enemy faces.
void ET_Enemy::Fire(eng::GameObject* bulletObject, ET_Bullet* bullet) {
    if (!bulletObject || !bullet) return;
    bullet->ActiveShot();
    // The bullet object is reused, so without this move it would start from where its last flight
    // ended.
    if (const eng::GameObject* muzzle = posBulletShot.Get())
        bulletObject->transform().SetPosition(muzzle->transform().position());
    if (audio::SoundManager* sound = audio::Sound()) sound->EtShot();
    bulletObject->transform().SetLocalEulerAngles(transform().eulerAngles());
}

void ET_Enemy::Walk() { inShoot = false; }

// ---- contacts -----------------------------------------------------------------------------------

bool ET_Enemy::PlayerSliding() const {
    const board::PlayerControl* animal = player.Get();
    return animal && animal->inMove;
}

void ET_Enemy::OnCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(board::Tag::Player)) return;
    if (PlayerSliding())
        Hit();
    else
        Blocked();
}

// Life is not tested here: this class makes the box a trigger only after the lives have run out.
void ET_Enemy::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(board::Tag::Player)) return;
    if (PlayerSliding())
        Die();
    else
        Blocked();
}

void ET_Enemy::OnCollisionExit(const eng::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag(board::Tag::Player)) touchPlayer = false;
}

void ET_Enemy::OnTriggerExit(eng::Collider& other) {
    if (other.gameObject().CompareTag(board::Tag::Player)) touchPlayer = false;
}

void ET_Enemy::Hit() {
    if (invunerabled) return;
    ActiveColorHit();
    inDamage = true;
    StartCoroutine(ActiveIsKnematic());
}

// Runs the whole spell: a short wait for the hit look, then the shield and the loss of a life,
// then the return to normal. With life 2, the first hit leaves 1, the second leaves 0 and opens
// the box, and the next sliding contact kills.
eng::Seq ET_Enemy::ActiveIsKnematic() {
    co_await eng::Wait(HitToSpell);
    SwitchInvulnerable(true);
    permissionShot = false;
    ActiveColorInvunerabled();
    Play("ET_Idle");
    life -= 1;
    co_await eng::Wait(timeInvunerabled);
    SwitchInvulnerable(false);
    ActiveColorNormal();
    Play("ET_Moviment");
    // Shot tests this permission, which was cleared at the start of the spell.
    permissionShot = true;
    Shot();
    // Done only after the spell, so the box stays solid while the shield is up.
    if (life <= 0)
        if (eng::BoxCollider* box = myBxCo.Get()) box->SetTrigger(true);
}

void ET_Enemy::SwitchInvulnerable(bool active) {
    invunerabled = active;
    eng::Rigidbody* body = myRB.Get();
    if (!body) return;
    // The body is freed again only for ordinary enemies; a boss stays kinematic after its first
    // spell.
    if (active)
        body->isKinematic = true;
    else if (stat != Stats::Boss)
        body->isKinematic = false;
}

void ET_Enemy::Blocked() {
    Play("ET_Idle");
    // Must be false before the coroutine runs, because its loop ends as soon as inMove is true.
    inMove = false;
    touchPlayer = true;
    StartCoroutine(ReactiveMovePlayer());
}

// Looks every 0.2 s whether an exit handler has cleared touchPlayer, then lets the enemy move
// again.
eng::Seq ET_Enemy::ReactiveMovePlayer() {
    while (!inMove) {
        co_await eng::Wait(BlockCheck);
        if (!touchPlayer) {
            Play("ET_Moviment");
            inMove = true;
        }
    }
}

// The object stays in the scene until DesabledMyObject hides it. Meanwhile death blocks aiming and
// shooting, and zero speed holds a patrol in place, since Move does not test death.
void ET_Enemy::Die() {
    Play(stat == Stats::Boss ? "ET_Dead_Boos" : "ET_Dead");
    if (audio::SoundManager* sound = audio::Sound()) sound->EtDeath();
    if (stat == Stats::Boss) ActiveFenderScapeBoss();
    death = true;
    speed = 0;
}

void ET_Enemy::ActiveFenderScapeBoss() {
    if (board::GameManager* manager = board::GameManager::instance.Get())
        manager->ActiveFenderScapeBoss(bossScapeFinalFence.Get());
}

void ET_Enemy::DesabledMyObject() { gameObject().SetActive(false); }

void ET_Enemy::ReturnPlayer() { StartCoroutine(ReturnPlayerLater()); }

// Sends the animal back against its last move, for example down after Up. Other move codes leave
// it alone.
eng::Seq ET_Enemy::ReturnPlayerLater() {
    co_await eng::Wait(ReturnDelay);
    board::PlayerControl* animal = player.Get();
    if (!animal) co_return;
    switch (animal->lastMovePlayer) {
    case board::MoveCode::Up: animal->VelocityDown(); break;
    case board::MoveCode::Down: animal->VelocityUp(); break;
    case board::MoveCode::Right: animal->VelocityLeft(); break;
    case board::MoveCode::Left: animal->VelocityRight(); break;
    default: break;
    }
}

// ---- looks --------------------------------------------------------------------------------------

void ET_Enemy::ActiveColorHit() {
    Dress(matHit);
    Play("ET_Hit");
}

void ET_Enemy::ActiveColorNormal() {
    DressNormal();
    ShowShield(false);
}

void ET_Enemy::ActiveColorInvunerabled() {
    Dress(matInvunerabled);
    ShowShield(true);
    // invunerabled is already set by now, so Shot stays blocked without a gap between the two
    // flags.
    inDamage = false;
}

// Parts and materials are paired by index; parts beyond the shorter list keep their present
// material.
void ET_Enemy::Dress(const std::vector<std::shared_ptr<eng::Material>>& looks) {
    for (size_t i = 0; i < myMeshs.size() && i < looks.size(); ++i)
        if (eng::MeshRenderer* part = myMeshs[i].Get()) part->SetMaterial(looks[i]);
}

void ET_Enemy::DressNormal() {
    for (size_t i = 0; i < myMeshs.size() && i < std::size(NormalLookOfPart); ++i) {
        const size_t look = static_cast<size_t>(NormalLookOfPart[i]);
        // With only three normal materials, parts 4 and 5 ask for look 3 and are left as they are.
        if (eng::MeshRenderer* part = myMeshs[i].Get(); part && look < matNormal.size())
            part->SetMaterial(matNormal[look]);
    }
}

void ET_Enemy::ShowShield(bool shown) {
    if (eng::GameObject* shield = goShild.Get()) shield->SetActive(shown);
}

void ET_Enemy::Play(const char* state) {
    if (eng::Animator* anim = myAnim.Get()) anim->Play(state);
}

} // namespace hazards

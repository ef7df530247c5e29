/*
 * Moves the saw along its x and z direction while block is true, and decides at a contact whether
 * it turns back or breaks. Contacts count only while reflectNoDestroy is true; the first one
 * clears it, and a coroutine then carries the saw through its hidden or breaking phase. A saw sent
 * back, or broken on an obstacle, gets both flags back at the end, while one that hit the player
 * keeps both false.
 */
#include "game/hazards/SawProjectCannok.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/board/ObjectNames.h"
#include "game/hazards/CannonAttack.h"
#include "game/hazards/RelectCannon.h"

namespace hazards {

MUD_COMPONENT(SawProjectCannok) {
    t.Field("speed", &SawProjectCannok::speed)
        .Field("timeStaticReflect", &SawProjectCannok::timeStaticReflect)
        .Field("timeDestroiAnim", &SawProjectCannok::timeDestroiAnim)
        .Op("SetPosSawX", &SawProjectCannok::SetPosSawX)
        .Op("SetPosSaZ", &SawProjectCannok::SetPosSaZ)
        .Op("SetSpeed", &SawProjectCannok::SetSpeed)
        .Op("CubeRotation", &SawProjectCannok::CubeRotation);
}

namespace {

// What the saw tells apart by name: what swallows it and sends it back, and the animal.
constexpr const char* ReflectorName = "ReflectCannon";
constexpr const char* CannonName = "Cannon";

constexpr const char* Breaking = "DestroiSerra";
constexpr const char* Ready = "activated";
constexpr float ReflectorExtraWait = 0.1f;
constexpr float DeafAfterComingOut = 0.05f;
constexpr float LastFrameOfBreaking = 0.01f;

} // namespace

void SawProjectCannok::Start() {
    if (eng::Transform* parent = transform().parent()) cannonAttack = parent->gameObject().GetComponent<CannonAttack>();
    if (eng::Transform* look = transform().GetChild(0)) childSaw = &look->gameObject();
    myBx = GetComponent<eng::BoxCollider>();
    myAnim = GetComponent<eng::Animator>();
    myRb = GetComponent<eng::Rigidbody>();
}

void SawProjectCannok::Update() {
    if (!block || board::GameManager::Frozen()) return;
    const float step = speed * eng::Time::deltaTime();
    // The direction values are signed factors: with speed 4, posNextx at -1 and a 0.02 second
    // frame, the x step is -0.08.
    transform().Translate({step * static_cast<float>(posNextx), 0, step * static_cast<float>(posNextz)});
}

void SawProjectCannok::OnCollisionEnter(const eng::Collision& collision) {
    // Without this guard, a second contact during the hidden or breaking phase would start another
    // coroutine on the same saw.
    if (!reflectNoDestroy) return;
    eng::GameObject& other = *collision.gameObject;
    const std::string& name = other.name();
    if (name == ReflectorName || name == CannonName) {
        Reflect(other);
    } else if (name == board::ObjectName::Player) {
        // A kinematic body is not pushed by contact forces, so the saw breaks where it hit.
        if (eng::Rigidbody* body = myRb.Get()) body->isKinematic = true;
        gameObject().SetStatic(true);
        block = false;
        reflectNoDestroy = false;
        StartCoroutine(DetroyAnimPlay());
    } else {
        block = false;
        reflectNoDestroy = false;
        StartCoroutine(DestroyAnim());
    }
}

// The name only routes a contact here; the component found on the other object decides the wait
// and the facing.
void SawProjectCannok::Reflect(eng::GameObject& other) {
    reflectNoDestroy = false;
    if (RelectCannon* reflector = other.GetComponent<RelectCannon>()) {
        reflector->StartCoroutine(reflector->ActiveColision(timeStaticReflect));
        // Both facings are absolute, not added to the current one: with myPersisteRotation at 90,
        // a reflector sets 270 and a cannon sets 90 again.
        TurnVisual(myPersisteRotation + 180);
        StartCoroutine(ReflectEnumSawReflect());
    }
    if (CannonAttack* cannon = other.GetComponent<CannonAttack>()) {
        cannon->CannonReflectSaw(timeStaticReflect);
        TurnVisual(myPersisteRotation);
        StartCoroutine(ReflectEnumSawCannon());
    }
}

// With timeStaticReflect at 0.5, the saw stays hidden for 0.6 seconds in a reflector but 0.5 in a
// cannon.
eng::Seq SawProjectCannok::ReflectEnumSawReflect() { return Swallowed(timeStaticReflect + ReflectorExtraWait); }

eng::Seq SawProjectCannok::ReflectEnumSawCannon() { return Swallowed(timeStaticReflect); }

// Hidden inside what swallowed it, then out again the other way, deaf to contacts a moment longer
// so that the face it leaves from does not count as a hit.
eng::Seq SawProjectCannok::Swallowed(float wait) {
    if (audio::SoundManager* sound = audio::Sound()) sound->CanninRecive();
    ShowVisual(false);
    SetCollider(false);
    // With movement off during the wait, the saw comes out at the spot where it was swallowed.
    block = false;
    co_await eng::Wait(wait);
    // Both parts are negated, so (1, 0) becomes (-1, 0) and a second swallowing restores it.
    posNextx = -posNextx;
    posNextz = -posNextz;
    ShowVisual(true);
    SetCollider(true);
    block = true;
    co_await eng::Wait(DeafAfterComingOut);
    reflectNoDestroy = true;
}

// Breaks the saw on an obstacle and then restores all that a new flight needs. The collider goes
// off first, so the broken saw touches nothing while the animation plays.
eng::Seq SawProjectCannok::DestroyAnim() {
    Play(Breaking);
    SetCollider(false);
    if (audio::SoundManager* sound = audio::Sound()) sound->Explose();
    co_await eng::Wait(timeDestroiAnim);
    Play(Ready);
    if (CannonAttack* cannon = cannonAttack.Get()) cannon->DesabledFireRate(true);
    // An odd number of reflections leaves the direction negated; the next flight must start from
    // the one set through SetPosSawX and SetPosSaZ.
    posNextx = posOrigx;
    posNextz = posOrigz;
    // The short wait gives the animator time to take up the ready state before the object is
    // switched off.
    co_await eng::Wait(LastFrameOfBreaking);
    block = true;
    reflectNoDestroy = true;
    SetCollider(true);
    // Switching off comes last, so the flags and the collider are already restored when the saw is
    // next switched on.
    gameObject().SetActive(false);
}

// Unlike DestroyAnim, this does not signal the cannon or restore direction, flags and collider: a
// saw that hit the player stays spent.
eng::Seq SawProjectCannok::DetroyAnimPlay() {
    if (audio::SoundManager* sound = audio::Sound()) sound->Explose();
    SetCollider(false);
    Play(Breaking);
    co_await eng::Wait(timeDestroiAnim);
    Play(Ready);
    co_await eng::Wait(LastFrameOfBreaking);
    gameObject().SetActive(false);
}

void SawProjectCannok::TurnVisual(float yaw) {
    if (eng::GameObject* look = childSaw.Get()) look->transform().SetLocalEulerAngles({0, yaw, 0});
}

void SawProjectCannok::SetCollider(bool on) {
    if (eng::BoxCollider* box = myBx.Get()) box->SetEnabled(on);
}

void SawProjectCannok::ShowVisual(bool shown) {
    // Only the child is switched off; the saw's own object stays active through the wait.
    if (eng::GameObject* look = childSaw.Get()) look->SetActive(shown);
}

void SawProjectCannok::Play(const char* state) {
    if (eng::Animator* anim = myAnim.Get()) anim->Play(state);
}

} // namespace hazards

/*
 * Builds shooter enemies and their bullets as engine objects, with animator controllers put
 * together in code. AddShooter makes a floor tile, a patrol end and the enemy with its children,
 * then calls AddBullet, which hangs a bullet on the tile and links it back to the enemy. The
 * animations are written as lists of StateShape, which Controller turns into clips, timed events
 * and transitions. The three materials belong to the rig and are shared by the shooters it builds,
 * while BulletOf, StateOf and Kinematic read the built objects back for the tests.
 */
#include "game/hazards/ShooterRig.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/hazards/ET_Bullet.h"
#include "game/hazards/ET_Enemy.h"

namespace test {
namespace {

struct Event {
    Event(float time, const char* call, int arg = -1) : time(time), call(call), arg(arg) {}
    float time;
    const char* call;
    int arg; // -1: none
};

struct StateShape {
    // Leaves boxOn out, so a state whose clip drives the box has to be a named variable that is
    // changed before it goes into the list, as BulletAnimations does.
    StateShape(const char* name, float length = 0, std::vector<Event> events = {}, const char* after = nullptr)
        : name(name), length(length), events(std::move(events)), after(after) {}
    const char* name;
    float length; // 0: no clip
    std::vector<Event> events;
    const char* after; // the state the clip goes on to at its end
    // Whether the clip holds the object's box on (1) or off (0); -1: the clip leaves it alone.
    int boxOn = -1;
};

// Works in two passes, because a transition needs the index of its target and FindState can find a
// state only once it has been added. A shape may therefore name a later one in after, but the name
// has to be in the same list.
std::shared_ptr<eng::AnimatorController> Controller(const std::vector<StateShape>& shapes) {
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->path = "test";
    for (const StateShape& shape : shapes) {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->length = shape.length;
        // A negative arg becomes a null Json, while 0 is passed on as a real argument:
        // InvokeBussBullet with 0 and with 1 are different calls.
        for (const Event& e : shape.events)
            clip->events.push_back({e.time, e.call, std::make_shared<const eng::Json>(e.arg < 0 ? eng::Json() : eng::Json(e.arg))});
        // One key at time 0 holds the box at that value for the whole clip. With -1 no track is
        // added, so the state leaves the box as the previous one set it.
        if (shape.boxOn >= 0)
            clip->tracks.push_back({"", eng::TrackProperty::Enabled, "BoxCollider", {0}, {eng::Vec4(shape.boxOn)}});
        controller->states.push_back({shape.name, clip, {}});
    }
    // The first pass added one state per shape in order, so index i means the same entry in both
    // lists.
    for (size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].after)
            controller->states[i].transitions.push_back({controller->FindState(shapes[i].after), {}, true});
    return controller;
}

// The shots share one frame: a bullet at 0.1 s, then Walk at 0.3 s as the clip goes on to
// ET_Moviment. ET_Shooter3 adds a second bullet at 0.2 s, told apart by its argument. The death
// states have no state to go on to, since their last event puts the object away.
std::shared_ptr<eng::AnimatorController> EnemyAnimations() {
    using C = ShooterClips;
    // The hit and idle clips call Walk at time 0 rather than at their end, so an enemy whose shot
    // was cut short is not left waiting for the Walk at the end of that shot.
    const Event walkNow{0, "Walk"};
    return Controller({
        {"ET_Moviment"},
        {"ET_Shooter", C::ShotLength, {{C::ReleaseAt, "InokeBullet"}, {C::ShotLength, "Walk"}}, "ET_Moviment"},
        {"ET_Shooter2", C::ShotLength, {{C::ReleaseAt, "InvokeBussBullet", 0}, {C::ShotLength, "Walk"}}, "ET_Moviment"},
        {"ET_Shooter3", C::ShotLength,
         {{C::ReleaseAt, "InvokeBussBullet", 0}, {C::SecondRelease, "InvokeBussBullet", 1}, {C::ShotLength, "Walk"}},
         "ET_Moviment"},
        {"ET_Hit", 0.05f, {walkNow}},
        {"ET_Idle", 0.05f, {walkNow}},
        {"ET_Dead", C::DeathLength, {{C::DeathLength, "DesabledMyObject"}}},
        {"ET_Dead_Boos", C::DeathLength, {{C::DeathLength, "DesabledMyObject"}}},
    });
}

std::shared_ptr<eng::AnimatorController> BulletAnimations() {
    using C = ShooterClips;
    // A burst bullet harms nothing more: its box goes off as it bursts, and on again as it flies.
    StateShape flight("Bullet_idle");
    // Without this key a bullet used again after a burst would keep the box that the burst
    // switched off.
    flight.boxOn = 1;
    StateShape burst("Bullet_Destroy", C::BurstLength, {{C::BurstLength, "DesabledShot"}});
    burst.boxOn = 0;
    return Controller({flight, burst});
}

} // namespace

hazards::ET_Enemy& ShooterRig::AddShooter(const eng::Vec3& position, const Shooter& shape,
                                          const eng::Vec3& patrolEnd) {
    // The three looks are made together, so testing one is enough. Later shooters reuse them,
    // which lets a test compare a part's material with the rig's by pointer.
    if (!normalLook) {
        normalLook = std::make_shared<eng::Material>();
        hitLook = std::make_shared<eng::Material>();
        spellLook = std::make_shared<eng::Material>();
    }
    eng::GameObject& tile = Object("Floor");
    tile.transform().SetPosition(position);
    eng::GameObject& end = Object("End");
    end.transform().SetPosition(patrolEnd);

    // The enemy is a child of the tile with no offset, so it starts at position. The tile also
    // serves as posA, the first end of the patrol.
    eng::GameObject& body = Object("Enemy", &tile);
    body.SetTag("ET");
    body.SetLayer(MudLayer);
    // A quarter turn about y points the local +z axis along world +x. The muzzle, 0.6 along local
    // z, then lies 0.6 to the +x side of the enemy, outside its box, which reaches 0.35.
    body.transform().SetLocalEulerAngles({0, 90, 0});
    body.AddComponent<eng::BoxCollider>().SetSize({0.7f, 0.7f, 0.7f});
    body.AddComponent<eng::Rigidbody>().isKinematic = shape.boss;
    body.AddComponent<eng::Animator>().controller = EnemyAnimations();
    auto& enemy = body.AddComponent<hazards::ET_Enemy>();
    enemy.stat = shape.boss ? hazards::ET_Enemy::Stats::Boss : hazards::ET_Enemy::Stats::Normal;
    enemy.speed = shape.speed;
    enemy.speedBullet = shape.speedBullet;
    enemy.timeInvunerabled = shape.timeInvunerabled;
    enemy.life = shape.life;
    enemy.cdShot = shape.cdShot;
    enemy.posA = &tile;
    enemy.posB = &end;
    eng::GameObject& muzzle = Object("Muzzle", &body);
    muzzle.transform().SetLocalPosition({0, 0, 0.6f});
    enemy.posBulletShot = &muzzle;
    eng::GameObject& shield = Object("Shield", &body);
    shield.SetActive(false);
    enemy.goShild = &shield;
    for (int i = 0; i < 6; ++i) {
        auto& part = Object("Part" + std::to_string(i), &body).AddComponent<eng::MeshRenderer>();
        part.SetMaterial(normalLook);
        enemy.myMeshs.push_back(&part);
    }
    enemy.matNormal.assign(4, normalLook);
    enemy.matHit.assign(6, hitLook);
    enemy.matInvunerabled.assign(6, spellLook);
    // Bullets hang on the tile and not on the body, so the enemy's own moves and turns do not
    // carry a bullet in flight.
    enemy.goMyBullet = &AddBullet(enemy, tile, "Bullet", shape.timeDestroi);
    // A boss uses its ordinary bullet as the first boss bullet too, so BulletOf gives the small
    // one for either kind of enemy.
    if (shape.boss) {
        enemy.goBossBullet1 = enemy.goMyBullet;
        enemy.goBossBullet2 = &AddBullet(enemy, tile, "BigBullet", shape.timeDestroi);
    }
    return enemy;
}

eng::GameObject& ShooterRig::AddBullet(hazards::ET_Enemy& enemy, eng::GameObject& tile, const std::string& name,
                                       float timeDestroi) {
    eng::GameObject& object = Object(name, &tile);
    object.SetTag("Damage");
    object.SetLayer(MudLayer);
    // The bullet starts put away and stays so until a shot brings it out.
    object.SetActive(false);
    object.AddComponent<eng::Rigidbody>();
    object.AddComponent<eng::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    auto& animator = object.AddComponent<eng::Animator>();
    animator.controller = BulletAnimations();
    auto& bullet = object.AddComponent<hazards::ET_Bullet>();
    bullet.etEnemy = &enemy;
    bullet.myAnim = &animator;
    bullet.timeDestroi = timeDestroi;
    eng::GameObject& aim = Object("Aim", &object);
    // The aim point is a child 30 units ahead, so it turns with the bullet and stays straight in
    // front of it.
    aim.transform().SetLocalPosition({0, 0, 30});
    bullet.nextPosBuller = &aim;
    return object;
}

hazards::ET_Bullet& ShooterRig::BulletOf(hazards::ET_Enemy& enemy) {
    return *enemy.goMyBullet->GetComponent<hazards::ET_Bullet>();
}

std::string ShooterRig::StateOf(hazards::ET_Enemy& enemy) { return enemy.GetComponent<eng::Animator>()->CurrentState(); }

std::string ShooterRig::StateOf(hazards::ET_Bullet& bullet) { return bullet.myAnim->CurrentState(); }

bool ShooterRig::Kinematic(hazards::ET_Enemy& enemy) { return enemy.GetComponent<eng::Rigidbody>()->isKinematic; }

} // namespace test

/*
 * Keeps the gate's colliders in step with the player's buff and lets the gate break once. Without
 * the buff the closed box is on; with it, the gate's own box and both side triggers are. A touch
 * on a side trigger reaches CollisionBlock through BlockCountChild, and blockUpdate then keeps
 * Update from changing the colliders again.
 */
#include "game/mechanics/BlockCount.h"

#include "game/audio/Haptics.h"
#include "game/audio/SoundManager.h"
#include "game/board/ObjectNames.h"
#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/data/JsonLoad.h"
#include "game/data/Valores.h"
#include "game/mechanics/BlockCountChild.h"

namespace mechanics {

MUD_COMPONENT(BlockCount) {
    t.Op("CollisionBlock", &BlockCount::CollisionBlock)
        .Op("DeathBlock", &BlockCount::DeathBlock)
        .Op("ActiveBoxCollider", &BlockCount::ActiveBoxCollider);
}

namespace {
struct GateChild {
    static constexpr int Closed = 0;
    static constexpr int SideA = 1;
    static constexpr int SideB = 2;
};
constexpr int GatePulseMilliseconds = 60;
constexpr int WallsLayer = 0;
constexpr float QuarterTurnDegrees = 90;

// An empty handle is skipped, so a gate that lacks a part needs no checks at the calls.
void Switch(eng::Handle<eng::BoxCollider>& box, bool on) {
    if (eng::BoxCollider* collider = box.Get()) collider->SetEnabled(on);
}
} // namespace

void BlockCount::Start() {
    FaceCorridor();
    if (eng::GameObject* animal = eng::Find(board::ObjectName::Player))
        player = animal->GetComponent<board::PlayerControl>();
    SideTrigger(GateChild::SideA, bxA, blockA);
    SideTrigger(GateChild::SideB, bxB, blockB);
    if (const eng::Transform* closed = transform().GetChild(GateChild::Closed))
        otherBoxCollider = closed->gameObject().GetComponent<eng::BoxCollider>();
    myAnim = GetComponent<eng::Animator>();
    bxCol = GetComponent<eng::BoxCollider>();
    // The side triggers start off, so no touch counts before Update has seen the buff.
    Switch(bxA, false);
    Switch(bxB, false);
}

// Walls on both x sides and a way through along z: the corridor runs along z, so the gate (its
// planks, its closed box and its side triggers) turns to stand across it.
void BlockCount::FaceCorridor() {
    const eng::Vec3 alongX{1, 0, 0}, alongZ{0, 0, 1};
    if (!WallBeside(alongX) || !WallBeside(-alongX)) return;
    // Walls on all four sides show no corridor, so the gate keeps the rotation it was placed with.
    if (WallBeside(alongZ) && WallBeside(-alongZ)) return;
    transform().SetEulerAngles({0, QuarterTurnDegrees, 0});
}

bool BlockCount::WallBeside(const eng::Vec3& step) const {
    const eng::Vec3 here = transform().position();
    eng::RaycastHit hit;
    // The line reaches one unit from the gate's position: at x 3, a step along x looks as far as x
    // 4. The tag is checked too, because the layer alone does not prove a wall.
    if (!eng::Physics::Linecast(here, here + step, eng::LayerMask::Of({WallsLayer}), &hit)) return false;
    return hit.gameObject && hit.gameObject->CompareTag(board::Tag::Wall);
}

void BlockCount::SideTrigger(int child, eng::Handle<eng::BoxCollider>& box, eng::Handle<BlockCountChild>& side) {
    const eng::Transform* trigger = transform().GetChild(child);
    // A missing child leaves both handles as they were.
    if (!trigger) return;
    box = trigger->gameObject().GetComponent<eng::BoxCollider>();
    side = trigger->gameObject().GetComponent<BlockCountChild>();
}

// The buff turns the closed gate into one that breaks at a touch; without it the gate stays shut.
void BlockCount::Update() {
    if (blockUpdate) return;
    const board::PlayerControl* animal = player.Get();
    const bool buff = animal && animal->activeBuff;
    Switch(otherBoxCollider, !buff);
    Switch(bxCol, buff);
    if (buff) {
        // These stay on if the buff ends before a touch; CollisionBlock checks the buff itself, so
        // such a touch breaks nothing.
        Switch(bxA, true);
        Switch(bxB, true);
    }
}

// The parameter hides the member handle of the same name: here blockA is a flag, and true picks
// "BlockGateB".
void BlockCount::CollisionBlock(bool blockA) {
    board::PlayerControl* animal = player.Get();
    if (!blockMetod || !animal || !animal->activeBuff) return;
    // Cleared before anything else, so a touch on the other side trigger cannot break the gate
    // twice.
    blockMetod = false;
    blockUpdate = true;
    const data::JsonLoad* record = data::JsonLoad::instance.Get();
    audio::Haptics::Pulse(record && record->valores.vibrationActive ? GatePulseMilliseconds : 0);
    if (eng::Animator* anim = myAnim.Get()) anim->Play(blockA ? "BlockGateB" : "BlockGateA");
    // Update has stopped by now, so it will not switch this box on again.
    DeathBlock();
    if (audio::SoundManager* sound = audio::Sound()) sound->GateSound();
    animal->ActiveBuffGate(false);
}

void BlockCount::DeathBlock() { Switch(bxCol, false); }

void BlockCount::ActiveBoxCollider() { Switch(otherBoxCollider, true); }

} // namespace mechanics

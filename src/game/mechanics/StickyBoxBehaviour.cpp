/*
 * Drives a box from waypoint to waypoint and carries an animal glued to it. FixedUpdate counts the
 * rest, then asks the handler for the next waypoint and sets canMove; Update frees a loose rider,
 * looks ahead and travels. Arrival or a blocked way leads to Halt, which clears canMove and so
 * starts the next rest. A head-on collision with a sticky face glues the animal and marks a ride
 * that lasts until the next Halt.
 */
#include "game/mechanics/StickyBoxBehaviour.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/audio/SoundManager.h"
#include "game/board/ChildIndices.h"
#include "game/board/GameManager.h"
#include "game/board/ObjectNames.h"
#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"
#include "game/mechanics/StickyBoxHandler.h"

namespace mechanics {

MUD_COMPONENT(StickyBoxBehaviour) {
    t.Field("speed", &StickyBoxBehaviour::speed)
        .Field("idleTime", &StickyBoxBehaviour::idleTime)
        .Field("xPlus", &StickyBoxBehaviour::xPlus)
        .Field("xMinus", &StickyBoxBehaviour::xMinus)
        .Field("zPlus", &StickyBoxBehaviour::zPlus)
        .Field("zMinus", &StickyBoxBehaviour::zMinus)
        .Field("playerLayer", &StickyBoxBehaviour::playerLayer)
        .Field("wallsLayer", &StickyBoxBehaviour::wallsLayer)
        .Field("active", &StickyBoxBehaviour::active)
        .Op("Retreat", &StickyBoxBehaviour::Retreat)
        .Op("StabilizeBoxPosition", &StickyBoxBehaviour::StabilizeBoxPosition)
        .Op("ActiveAnimCol", &StickyBoxBehaviour::ActiveAnimCol)
        .Prepared(&StickyBoxBehaviour::MakeRiderRoom);
}

// The animal glued on becomes the box's child: room for it is made as the scene loads.
void StickyBoxBehaviour::MakeRiderRoom() { transform().ReserveChildren(transform().childCount() + 1); }

namespace {

constexpr float TravelFactor = 1.5f;
// Farther than this from the box's centre, a glued animal has come loose.
constexpr float GluedReach = 1.02f;
constexpr float LookAheadCells = 1;
constexpr float WallLookAheadCells = 2;

// The side that the animal's visual object faces, in whole degrees from 0 (+z) to 359.
int FacingYaw(const board::PlayerControl& animal) {
    const eng::Transform* visual = animal.transform().GetChild(board::AnimalChild::Persona);
    const float yaw = visual ? visual->eulerAngles().y : 0;
    const int whole = static_cast<int>(eng::RoundHalfEven(yaw));
    // The remainder keeps the sign of a negative yaw, hence the added turn: -90 becomes 270. A yaw
    // of 359.7 rounds to 360 and becomes 0.
    return ((whole % 360) + 360) % 360;
}

// On the grid, at the height the piece stands at: the board keeps every piece on one plane.
eng::Vec3 OnGrid(const eng::Vec3& p) { return {eng::RoundHalfEven(p.x), p.y, eng::RoundHalfEven(p.z)}; }

} // namespace

void StickyBoxBehaviour::Start() {
    if (const eng::Transform* parent = transform().parent())
        _handler = parent->gameObject().GetComponent<StickyBoxHandler>();
    _transform = &transform();
    // Until the handler hands out a waypoint the box has nowhere to go, so it looks nowhere.
    nextPosition = transform().position();
    if (eng::GameObject* animal = eng::Find(board::ObjectName::Player))
        player = animal->GetComponent<board::PlayerControl>();
    myAnim = GetComponent<eng::Animator>();
}

// The rest timer counts on the physics step, also while the level is paused or over.
void StickyBoxBehaviour::FixedUpdate() {
    if (canMove) return;
    stopwatch += eng::Time::fixedDeltaTime();
    if (stopwatch < idleTime) return;
    // The new waypoint must be in place before the box moves: Travel would otherwise find the box
    // still at its old target and halt it at once.
    if (StickyBoxHandler* handler = _handler.Get()) handler->ChangeNextPosition();
    stopwatch = 0;
    canMove = true;
}

void StickyBoxBehaviour::Update() {
    if (!active || board::GameManager::Frozen()) return;
    // The box is expected to have exactly one child of its own, so any other count is read as a
    // rider. Giving it another permanent child would make it look occupied at all times. The count
    // comes first because the steps below rely on it.
    playerIsAttached = transform().childCount() != 1;
    SafetyRelease();
    LookAhead();
    Travel();
}

board::PlayerControl* StickyBoxBehaviour::GluedAnimal() const { return playerIsAttached ? player.Get() : nullptr; }

void StickyBoxBehaviour::SafetyRelease() {
    board::PlayerControl* animal = GluedAnimal();
    if (!animal) return;
    eng::Transform& placement = animal->transform();
    playerDistance = glm::distance(transform().position(), placement.position());
    // A rider sits one cell from the box's centre, so the limit leaves 0.02 for rounding. One
    // beyond it is detached and put back on the grid, unless it already has no parent.
    if (playerDistance <= GluedReach || !placement.parent()) return;
    placement.SetParent(nullptr);
    placement.SetPosition(OnGrid(placement.position()));
}

void StickyBoxBehaviour::LookAhead() {
    const eng::Vec3 p = transform().position();
    const eng::Vec3 toTarget = nextPosition - p;
    // Normalizing a zero vector would give NaN, so a box at its target gets no direction.
    const eng::Vec3 d = eng::SamePosition(nextPosition, p) ? eng::Vec3(0, 0, 0) : glm::normalize(toTarget);
    goingToCollide = LineHits(p + d * LookAheadCells, playerLayer, false);
    if (!goingToCollide) return;
    if (GluedAnimal()) {
        // A rider on the leading side is what the first line hit, so the space beyond it matters.
        // For a box at x 0 heading for +x with its rider at 1, the first line ends at 1 and this
        // one at 2; only an object tagged as a wall there turns the box back.
        goingToCollide = LineHits(p + d * WallLookAheadCells, wallsLayer, true);
        if (goingToCollide) Retreat();
    } else {
        Retreat();
    }
}

bool StickyBoxBehaviour::LineHits(const eng::Vec3& to, eng::LayerMask layers, bool wallOnly) const {
    eng::RaycastHit hit;
    if (!eng::Physics::Linecast(transform().position(), to, layers, &hit)) return false;
    return !wallOnly || (hit.gameObject && hit.gameObject->CompareTag(board::Tag::Wall));
}

void StickyBoxBehaviour::Travel() {
    if (!canMove) return;
    const eng::Vec3 p = transform().position();
    // Arrival is noticed on the update after the last step, which puts the box exactly on the
    // waypoint. This return also keeps the division by the remaining length below from meeting
    // zero.
    if (eng::SamePosition(p, nextPosition)) {
        Halt();
        return;
    }
    // At speed 2 a frame of 0.1 s gives a step of 0.3; with 0.2 left the box lands on the waypoint
    // instead of overshooting.
    const float step = speed * eng::Time::deltaTime() * TravelFactor;
    const eng::Vec3 toTarget = nextPosition - p;
    const float left = glm::length(toTarget);
    transform().SetPosition(left <= step ? nextPosition : p + toTarget / left * step);
}

void StickyBoxBehaviour::Retreat() {
    Halt();
    StickyBoxHandler* handler = _handler.Get();
    if (!handler) return;
    // Two steps back are needed because the end of the rest moves one forward again. On a loop of
    // four, a box going from 0 to 1 has index 2; the calls hand out 0 and then 3 and leave index
    // 0, so after the rest the box heads for 0, where it came from.
    handler->RetreatOnePosition();
    handler->RetreatOnePosition();
}

// The box comes to rest on the grid: a ride on it ends here.
void StickyBoxBehaviour::Halt() {
    canMove = false;
    rideUnderWay = false;
    StabilizeBoxPosition();
}

bool StickyBoxBehaviour::Carrying() const {
    const board::PlayerControl* animal = player.Get();
    // Both tests are needed: after a halt the animal may still be a child though the ride is over,
    // and during a ride it may have been detached.
    return rideUnderWay && animal && animal->transform().parent() == &transform();
}

void StickyBoxBehaviour::StabilizeBoxPosition() {
    // The box is snapped first because a rider, being its child, shifts with it; the rider's own
    // snap then removes what offset remains.
    transform().SetPosition(OnGrid(transform().position()));
    if (!playerIsAttached) return;
    if (board::PlayerControl* animal = player.Get()) {
        eng::Transform& placement = animal->transform();
        placement.SetPosition(OnGrid(placement.position()));
    }
}

void StickyBoxBehaviour::ActiveAnimCol(const std::string& nameAnim) {
    if (eng::Animator* anim = myAnim.Get()) anim->Play(nameAnim);
}

bool StickyBoxBehaviour::IsSticky(const eng::Vec3& side) const {
    if (side.x > 0) return xPlus;
    if (side.x < 0) return xMinus;
    if (side.z > 0) return zPlus;
    if (side.z < 0) return zMinus;
    return false;
}

// Only a head-on hit glues: the animal must face the face it hit.
void StickyBoxBehaviour::OnCollisionEnter(const eng::Collision& collision) {
    eng::GameObject& other = *collision.gameObject;
    if (!other.CompareTag(board::Tag::Player)) return;
    if (audio::SoundManager* sound = audio::Sound()) sound->Csheep();
    board::PlayerControl* animal = other.GetComponent<board::PlayerControl>();
    if (!animal) return;
    const int facing = FacingYaw(*animal);
    const eng::Vec3 v = other.transform().position() - transform().position();
    eng::Vec3 side{0, 0, 0};
    int headOn = 0;
    // The longer axis of the offset from box to animal picks the face, and a tie goes to x. An
    // animal at offset (1, 0, 0.1) hit the +x face and must look towards -x, which is yaw 270. The
    // match is exact in whole degrees.
    if (std::abs(v.x) >= std::abs(v.z)) {
        side = v.x >= 0 ? eng::Vec3(1, 0, 0) : eng::Vec3(-1, 0, 0);
        headOn = v.x >= 0 ? 270 : 90;
    } else {
        side = v.z >= 0 ? eng::Vec3(0, 0, 1) : eng::Vec3(0, 0, -1);
        headOn = v.z >= 0 ? 180 : 0;
    }
    if (!IsSticky(side) || facing != headOn) return;
    animal->AttachToStickyBox(transform(), side);
    // Only Halt clears this, so an animal glued on while the box rests counts as riding through
    // the rest and the trip that follows.
    rideUnderWay = true;
}

} // namespace mechanics

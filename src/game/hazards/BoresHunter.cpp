/*
 * Walks a hunter along listPosTrans, a queue whose front is the point being walked to. Awake fills
 * it from the begPos markers, NextPosAdd adds trail points at the back, and when the last point is
 * reached the animal's position is added. Each Update checks for arrival before it takes a step,
 * and the arrival check runs for sleeping hunters too. A portal can also take the front point,
 * leaving a flag for the next switch.
 */
#include "game/hazards/BoresHunter.h"

#include "engine/core/Engine.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/GameManager.h"
#include "game/board/ObjectNames.h"

namespace hazards {

namespace {

void CheckPath(const BoresHunter& hunter, eng::LoadContext& ctx) {
    if (const std::optional<std::string> problem = BoresHunter::PathProblem(hunter)) ctx.FailAt("begPos", *problem);
}

// Half-even rounding puts trail points on whole coordinates: 2.5 becomes 2 and 3.5 becomes 4.
eng::Vec3 Rounded(const eng::Vec3& v) {
    return {eng::RoundHalfEven(v.x), eng::RoundHalfEven(v.y), eng::RoundHalfEven(v.z)};
}

} // namespace

MUD_COMPONENT(BoresHunter) {
    t.Field("begPos", &BoresHunter::begPos)
        .Field("speed", &BoresHunter::speed)
        .Field("numberMove", &BoresHunter::numberMove)
        .Field("activeAdd", &BoresHunter::activeAdd)
        .Op("ActiveBoris", &BoresHunter::ActiveBoris)
        .Op("SwitchPublicListPos", &BoresHunter::SwitchPublicListPos)
        .Checked(CheckPath)
        .Prepared(&BoresHunter::MakeTrailRoom);
}

// The trail of the animal's stops queues up behind the path, sleeping hunters' too: room for it is
// made as the scene loads rather than in play.
void BoresHunter::MakeTrailRoom() { listPosTrans.reserve(begPos.size() + TrailRoom); }

// Counts entries only, so a begPos holding nothing but null handles passes here and is reported by
// Awake instead.
std::optional<std::string> BoresHunter::PathProblem(const BoresHunter& hunter) {
    if (hunter.begPos.empty()) return "a hunter needs at least one point of its path in begPos";
    return std::nullopt;
}

void BoresHunter::Awake() {
    myRB = GetComponent<eng::Rigidbody>();
    AllBegingPosition();
    playerPos = eng::Find(board::ObjectName::Player);
    if (listPosTrans.empty())
        eng::Log::Error("BoresHunter on '" + name() +
                        "' has no path to walk (begPos names no point): it heads for the animal instead");
}

void BoresHunter::Update() {
    SwitchNextPos();
    BoresMove();
}

void BoresHunter::AllBegingPosition() {
    // Positions are copied once, so moving a marker later does not change the path. Null markers
    // are skipped.
    for (const eng::Handle<eng::GameObject>& point : begPos)
        if (point) listPosTrans.push_back(point->transform().position());
    if (!listPosTrans.empty()) nextPosBores = listPosTrans.front();
}

// An empty path (no points in the content, or a portal took the last one) is refilled at once,
// so the first point is never read where there is none.
void BoresHunter::SwitchNextPos() {
    if (listPosTrans.empty()) return SwitchPublicListPos();
    const eng::Vec3 here = transform().position();
    const eng::Vec3& first = listPosTrans.front();
    // The point takes the hunter's own height, so only x and z decide arrival.
    if (eng::SamePosition(here, {first.x, here.y, first.z})) SwitchPublicListPos();
}

// Leaving the last point takes two calls: with [A] the first gives [A, P], P being where the
// animal is then, and the second, the hunter still at A, erases A and heads for P.
void BoresHunter::SwitchPublicListPos() {
    if (firstDroppedByPortal_ || listPosTrans.empty()) {
        firstDroppedByPortal_ = false;
        if (listPosTrans.empty()) AppendPlayerPosition();
        if (!listPosTrans.empty()) nextPosBores = listPosTrans.front();
        return;
    }
    if (listPosTrans.size() < 2) return AppendPlayerPosition();
    listPosTrans.erase(listPosTrans.begin());
    nextPosBores = listPosTrans.front();
}

void BoresHunter::AppendPlayerPosition() {
    if (playerPos) listPosTrans.push_back(playerPos->transform().position());
}

void BoresHunter::BoresMove() {
    if (!active || board::GameManager::Frozen()) return;
    eng::Transform& t = transform();
    const eng::Vec3 target{nextPosBores.x, WalkHeight, nextPosBores.z};
    const float dt = eng::Time::deltaTime();
    // The target lies at WalkHeight, so the step also brings the hunter to that plane.
    const eng::Vec3 moved = eng::MoveTowards(t.position(), target, speed * dt);
    t.SetPosition(moved);
    const eng::Vec3 facing = eng::RotateTowards(t.forward(), target - moved, dt * TurnRadiansPerSecond, 0);
    t.SetRotation(eng::LookRotation(facing));
}

void BoresHunter::NextPosAdd(const eng::Vec3& position) {
    if (activeAdd) {
        listPosTrans.push_back(Rounded(position));
        ++intActive;
    }
    // With numberMove 3, the third accepted point wakes the hunter.
    if (intActive == numberMove) active = true;
}

void BoresHunter::ActiveBoris() {
    active = true;
    StartCoroutine(ActiveKnematic());
}

eng::Seq BoresHunter::ActiveKnematic() {
    co_await eng::Wait(DynamicDelay);
    if (myRB) myRB->isKinematic = false;
}

void BoresHunter::RemovePosPortal(const eng::Vec3& portalPos) {
    if (listPosTrans.empty()) return;
    const eng::Vec3& first = listPosTrans.front();
    // Whole x and z are compared, so a portal at 4.1 matches a point at 4; height is ignored.
    if (eng::RoundHalfEven(first.x) != eng::RoundHalfEven(portalPos.x) ||
        eng::RoundHalfEven(first.z) != eng::RoundHalfEven(portalPos.z))
        return;
    listPosTrans.erase(listPosTrans.begin());
    firstDroppedByPortal_ = true;
}

} // namespace hazards

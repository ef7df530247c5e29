#pragma once
// One hunter: asleep where it stands until the pack (or its own count of trail points) wakes it,
// then it walks its path of points in straight lines and, when the path runs out, heads for where
// the animal is. It kills the animal on contact (its tag "Hunter" does that) and goes through
// portals, which take it in through the face portals know it by.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Seq.h"
#include "game/mechanics/PortalHunter.h"

namespace eng {
class Rigidbody;
}

namespace hazards {

class BoresHunter : public mechanics::PortalHunter {
public:
    // Hunters walk on the animal's plane, the board's, whatever the height of a point.
    static constexpr float WalkHeight = 0;
    static constexpr float TurnRadiansPerSecond = 25;
    static constexpr float DynamicDelay = 0.5f; // seconds from waking to feeling contacts

    std::vector<eng::Vec3> listPosTrans; // the path; element 0 is the point walked to
    std::vector<eng::Handle<eng::GameObject>> begPos;
    eng::Vec3 nextPosBores{0, 0, 0};
    eng::Handle<eng::GameObject> playerPos;
    eng::Handle<eng::Rigidbody> myRB;
    int intActive = 0;
    float speed = 0;
    int numberMove = 0;
    bool active = false;
    bool activeAdd = true;

    // What is wrong with a hunter's content: it walks from the first point of begPos, so it needs one.
    static std::optional<std::string> PathProblem(const BoresHunter& hunter);
    void MakeTrailRoom();

    void Awake() override;
    void Update() override;

    void AllBegingPosition();
    void SwitchNextPos();
    void SwitchPublicListPos() override;
    void BoresMove();
    void NextPosAdd(const eng::Vec3& position);
    void ActiveBoris();
    eng::Seq ActiveKnematic();
    void RemovePosPortal(const eng::Vec3& portalPos) override;

private:
    static constexpr size_t TrailRoom = 64; // stops the trail holds before it grows
    void AppendPlayerPosition();
    // Set when a portal has dropped the point walked to: the teleport then heads for the new first
    // point instead of dropping that one too.
    bool firstDroppedByPortal_ = false;
};

} // namespace hazards

#pragma once
// The animal: one finger steers it, a swipe starts a slide along an axis, and it slides until a
// wall stops it and snaps it back onto the grid. It dies on hazards, can be put back at its start,
// strikes a pose on the last square of a win, and wears the chosen skin.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/MoveCodes.h"
#include "game/board/SwipeReader.h"

namespace eng {
class Animator;
class BoxCollider;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class Text;
class TrailRenderer;
} // namespace eng

namespace shop {
struct SOPlayer;
}

namespace board {

// The finger tracking fields (currentTouchPosition, previousTouchPosition, isSwiping, swipeFingerId)
// and swipeDeadzone are the animal's own, kept by the swipe reader it is.
class PlayerControl : public eng::Component, public SwipeReader {
public:
    static inline eng::Handle<PlayerControl> instance;

    eng::Handle<eng::Text> swipeSensitivityText;
    float speed = 0;
    bool blRight = false, blLeft = false, blUp = false, blDown = false;
    bool blRightTrigger = true, blLeftTrigger = true, blUpTrigger = true, blDownTrigger = true;
    bool activeCollision = true;
    bool inMove = false;
    int lastMovePlayer = MoveCode::None;
    int lastCallMyRB = MoveCode::None;
    bool playerInAnim = false;
    bool playAnimChoque = false;
    bool firstChock = false;
    bool desabledImpactSfx = true;
    bool activeNewDeath = true;
    bool activeOneDeath = false;
    bool sfxDeathPlayer = true;
    bool win = false;
    bool activeBuff = false;
    eng::Handle<eng::BoxCollider> myBx;
    eng::Vec3 bxSizeNormal{1, 1, 1};
    eng::Vec3 bxSizeColisionBox{0.8f, 0.8f, 0.8f};
    eng::Handle<eng::Rigidbody> myRb;
    eng::Handle<eng::Animator> myAnim;
    eng::Handle<eng::GameObject> persona;
    eng::Handle<eng::ParticleSystem> psTrail;
    eng::Handle<eng::GameObject> myTrailTrans;
    eng::Handle<eng::TrailRenderer> myTrailRederer;
    eng::Handle<eng::GameObject> psBackTrans;
    eng::Handle<eng::GameObject> myFireTrail;
    eng::Handle<eng::MeshFilter> myMesh;
    eng::Handle<eng::MeshRenderer> myMeshRenderer;
    std::shared_ptr<shop::SOPlayer> mySO;
    // One optional accessory per skin number.
    std::vector<eng::Handle<eng::GameObject>> skinHemete;
    eng::Vec3 firstPoistion{0, 0, 0};

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& collision) override;
    void OnTriggerEnter(eng::Collider& other) override;

    void TouchInputsHandler();
    bool ValidadeVovivMovement(eng::Vec2& swipeDirection, float& swipeDistance);
    void MovementBoolVerifier();

    void VelocityUp();
    void VelocityDown();
    void VelocityRight();
    void VelocityLeft();
    void VelocityZeroPause();
    void VelocityZero();
    void TriggerChild(int numberChild, bool blTrigger);
    void ActiveAllVariables();
    void AddToSwipeSensitiity(int x);

    // Skin, death, revive, win and the couplings that other board pieces use.
    void SO_StartPlayer();
    void DeathPlayer(int deathNumber);
    void UiHudDeathPlayer();
    void RevivePlayer();
    void ActiveWin();
    void WinAnimationPlay();
    void DesabledMyBoxs(bool active);
    void AttachToStickyBox(eng::Transform& parent, const eng::Vec3& side);
    void ActiveAnimAndDesabledBoxStick();
    void RotationPlayer(float roationChild, const eng::Transform& cube);
    void ComplitMoveCubeRotation(eng::GameObject* cubeTrans);
    void AddPositionPlayerInBoris();
    bool ActiveBuffGate() const { return activeBuff; }
    void ActiveBuffGate(bool buffReturn);
    void SetSpeedInPause(bool pause);
    void ClearTrailRenderer();
    void ActiveRenderer(bool active);
    // A settled stop frees every side at the next physics step, when the sensors report again; so
    // does a carrier that puts the animal down on a side of its own.
    void FreeSidesAtNextStep() { freeSidesAtNextStep = true; }
    bool FreeingSides() const { return freeSidesAtNextStep; }

private:
    struct Direction;
    static const Direction& DirectionOf(int moveCode);
    bool& MoveFlag(int moveCode);
    bool& DirectionFreeFlag(int moveCode);

    void Launch(int moveCode);
    void StartSlide(int moveCode);
    void Turn(int moveCode);
    void SetVelocityToward(int moveCode);
    void SetVelocity(const eng::Vec3& velocity);
    eng::Vec3 Velocity() const;
    void GridSnap();
    void SetBoxSize(const eng::Vec3& size);
    void SetAction(bool sliding);
    void PlayTrail();
    void StopTrail();
    void ClearMoveFlags();
    void ShowSwipeDeadzone();

    void WallStop(eng::GameObject& wall);
    void DeathContact();
    void BounceBack();

    eng::Seq ReleaseImpactSfx();
    eng::Seq SettleAfterStop();
    eng::Seq RestartFirstSubLevel();
    eng::Seq HideDeathNotice();

    // The velocity a pause took away, given back when it ends.
    std::optional<eng::Vec3> velocityBeforePause;
    // A stop has settled: every side is freed at the next physics step, just before the sensors report.
    bool freeSidesAtNextStep = false;
    // The animal's own boxes, gathered again into the same room each time they are switched.
    std::vector<eng::BoxCollider*> myBoxes;
};

} // namespace board

#include "game/mechanics/CubeRotations.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"

namespace mechanics {

using audio::Sound;

MUD_COMPONENT(CubeRotations) {
    t.Field("animOtherCube", &CubeRotations::animOtherCube)
        .Op("ReturnFirstPos", &CubeRotations::ReturnFirstPos)
        .Op("DesabledMovePlayer", &CubeRotations::DesabledMovePlayer)
        .Op("ActiveMovePlayer", &CubeRotations::ActiveMovePlayer)
        .Op("RoationPlayer", &CubeRotations::RoationPlayer)
        .Op("ActivesfxCubeRotation", &CubeRotations::ActivesfxCubeRotation)
        .Op("AddNewPosHunter", &CubeRotations::AddNewPosHunter)
        .Prepared(&CubeRotations::MakeRiderRoom);
}

// The animal held during a turn becomes the cube's child: room for it is made as the scene loads.
void CubeRotations::MakeRiderRoom() { transform().ReserveChildren(transform().childCount() + 1); }

namespace {

constexpr float TurnDelay = 0.2f;
constexpr int FirstChild = 0;
constexpr const char* TurnState = "BoxRotation";
constexpr const char* RestState = "Idle";
constexpr const char* OtherTurnState = "PlayColisionBox";
constexpr const char* OtherExitState = "PlayExitBox";

} // namespace

void CubeRotations::Start() {
    myAnim = GetComponent<eng::Animator>();
    childCountPersist = transform().childCount();
    if (const eng::Transform* first = transform().GetChild(FirstChild)) myChild = &first->gameObject();
}

void CubeRotations::OnCollisionEnter(const eng::Collision& collision) {
    eng::GameObject& other = *collision.gameObject;
    if (!other.CompareTag(board::Tag::Player)) return;
    if (!player) player = other.GetComponent<board::PlayerControl>();
    AfilieitePlay(other.transform());
    if (audio::SoundManager* sound = Sound()) sound->CubeRotateEnter();
}

void CubeRotations::AfilieitePlay(eng::Transform& placement) {
    placement.SetParent(&transform(), true);
    handedBack = false;
}

// The turn waits for the level to run: a visit that begins and ends within one pause turns nothing.
// Leaving is noticed at once, also while the level stands still.
void CubeRotations::Update() {
    if (Holding() && stop && !board::GameManager::Frozen()) StartTurn();
    if (transform().childCount() == childCountPersist && desabledChildCount) EndTurn();
}

void CubeRotations::StartTurn() {
    PlayOther(OtherTurnState);
    StartCoroutine(ActiveAnim());
    stop = false;
    desabledChildCount = true;
}

// An animal swiped away before the turn begins takes the turn with it: the cube stays at rest, ready
// for the next visit, rather than turning empty.
eng::Seq CubeRotations::ActiveAnim() {
    co_await eng::Wait(TurnDelay);
    if (!desabledChildCount) co_return;
    if (eng::Animator* anim = myAnim.Get()) anim->Play(TurnState);
}

// Back at rest: the cube's own rest (ReturnFirstPos) and the other object's reaction.
void CubeRotations::EndTurn() {
    ReturnFirstPos();
    PlayOther(OtherExitState);
    if (audio::SoundManager* sound = Sound()) sound->CubeRotateExit();
}

void CubeRotations::ReturnFirstPos() {
    if (transform().childCount() != childCountPersist) return;
    if (eng::Animator* anim = myAnim.Get()) anim->Play(RestState);
    stop = true;
    if (eng::GameObject* first = myChild.Get()) first->SetActive(true);
    desabledChildCount = false;
}

// Handed back, the animal is still the cube's until its sensors have judged its new sides.
bool CubeRotations::Turning() const {
    if (!Holding()) return false;
    const board::PlayerControl* animal = player.Get();
    return !handedBack || (animal && animal->FreeingSides());
}

void CubeRotations::PlayOther(const char* state) {
    if (eng::Animator* other = animOtherCube.Get()) other->Play(state);
}

void CubeRotations::DesabledMovePlayer() {
    if (board::PlayerControl* animal = player.Get()) animal->playerInAnim = true;
}

// The animal stands on another side now: what its sensors said before the turn no longer holds.
void CubeRotations::ActiveMovePlayer() {
    handedBack = true;
    board::PlayerControl* animal = player.Get();
    if (!animal) return;
    animal->playerInAnim = false;
    animal->FreeSidesAtNextStep();
}

void CubeRotations::RoationPlayer(int /*rotation*/) {
    if (board::PlayerControl* animal = player.Get()) animal->RotationPlayer(0, transform());
}

void CubeRotations::ActivesfxCubeRotation() {
    if (audio::SoundManager* sound = Sound()) sound->CubeRotateStay();
}

void CubeRotations::AddNewPosHunter() {
    if (board::PlayerControl* animal = board::PlayerControl::instance.Get()) animal->AddPositionPlayerInBoris();
}

} // namespace mechanics

/*
 * Slides the animal across the board one swipe at a time. Update reads a swipe, sets the move flag
 * of its direction and writes that direction's velocity to the body on each frame while the flag
 * stays set. A wall contact clears the flags, snaps the animal to the grid and, after a short
 * wait, has FixedUpdate free the four sides for the sensors to block again. Launches set the
 * velocity without a flag, so Update does not renew it. Death and win stop the body and switch its
 * boxes off, and a revival brings the animal back to its start.
 */
#include "game/board/PlayerControl.h"

#include <sstream>

#include "game/audio/SoundManager.h"
#include "game/board/ChildIndices.h"
#include "game/board/GameManager.h"
#include "game/board/Layers.h"
#include "game/board/LevelParts.h"
#include "game/board/ObjectNames.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/SensorNumbers.h"
#include "game/board/StickyCarrier.h"
#include "game/board/Tags.h"
#include "game/board/TrailFollower.h"
#include "game/board/TurningCarrier.h"
#include "game/data/Valores.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Network.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Text.h"
#include "game/shop/SOPlayer.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/TimeCompeticao.h"
#include "game/ui/UIManager.h"

namespace board {

// The names given here are plain strings, independent of the C++ identifiers. The cast on
// ActiveBuffGate selects the form that takes a bool.
MUD_COMPONENT(PlayerControl) {
    t.Field("swipeDeadzone", &PlayerControl::swipeDeadzone)
        .Field("swipeSensitivityText", &PlayerControl::swipeSensitivityText)
        .Field("speed", &PlayerControl::speed)
        .Field("bxSizeColisionBox", &PlayerControl::bxSizeColisionBox)
        .Field("mySO", &PlayerControl::mySO)
        .Field("skinHemete", &PlayerControl::skinHemete)
        .Op("VelocityUp", &PlayerControl::VelocityUp)
        .Op("VelocityDown", &PlayerControl::VelocityDown)
        .Op("VelocityRight", &PlayerControl::VelocityRight)
        .Op("VelocityLeft", &PlayerControl::VelocityLeft)
        .Op("VelocityZeroPause", &PlayerControl::VelocityZeroPause)
        .Op("VelocityZero", &PlayerControl::VelocityZero)
        .Op("ActiveAllVariables", &PlayerControl::ActiveAllVariables)
        .Op("AddToSwipeSensitiity", &PlayerControl::AddToSwipeSensitiity)
        .Op("SO_StartPlayer", &PlayerControl::SO_StartPlayer)
        .Op("DeathPlayer", &PlayerControl::DeathPlayer)
        .Op("UiHudDeathPlayer", &PlayerControl::UiHudDeathPlayer)
        .Op("RevivePlayer", &PlayerControl::RevivePlayer)
        .Op("ActiveWin", &PlayerControl::ActiveWin)
        .Op("WinAnimationPlay", &PlayerControl::WinAnimationPlay)
        .Op("DesabledMyBoxs", &PlayerControl::DesabledMyBoxs)
        .Op("ActiveAnimAndDesabledBoxStick", &PlayerControl::ActiveAnimAndDesabledBoxStick)
        .Op("ComplitMoveCubeRotation", &PlayerControl::ComplitMoveCubeRotation)
        .Op("AddPositionPlayerInBoris", &PlayerControl::AddPositionPlayerInBoris)
        .Op("ActiveBuffGate", static_cast<void (PlayerControl::*)(bool)>(&PlayerControl::ActiveBuffGate))
        .Op("SetSpeedInPause", &PlayerControl::SetSpeedInPause)
        .Op("ClearTrailRenderer", &PlayerControl::ClearTrailRenderer)
        .Op("ActiveRenderer", &PlayerControl::ActiveRenderer);
}

// One move direction: the world axis of the slide and the yaw the visual object takes.
struct PlayerControl::Direction {
    // A unit vector along x or z; SetVelocityToward uses its sign and drives just the axis that is
    // not zero.
    eng::Vec3 worldAxis;
    // In degrees about the vertical axis, with 0 looking along +Z.
    float yaw;
};

namespace {

// Seconds after a wall sound in which further wall hits stay silent.
constexpr float ImpactSfxPause = 0.1f;
constexpr float SettleDelay = 0.01f;
// Seconds between two looks at whether the skip offer has been closed.
constexpr float DeathOfferPoll = 0.5f;
constexpr float FirstSubLevelReloadDelay = 1.0f;
constexpr float DeathNoticeTime = 2.0f;
constexpr int LastLevelWithSkipOffer = 60;
// Move flags are driven in this order: when several are set, the later one decides the axis both touch.
constexpr int DrivingOrder[] = {MoveCode::Right, MoveCode::Left, MoveCode::Up, MoveCode::Down};

} // namespace

// The table starts at Up, so Left (4) reads index 3, which is axis -X and yaw -90. None (0) would
// index before the table, so a caller must pass a code from 1 to 4.
const PlayerControl::Direction& PlayerControl::DirectionOf(int moveCode) {
    static const Direction directions[] = { // by move code: up, down, right, left
        {{0, 0, 1}, 0},
        {{0, 0, -1}, 180},
        {{1, 0, 0}, 90},
        {{-1, 0, 0}, -90},
    };
    return directions[moveCode - MoveCode::Up];
}

// Returns a reference, so callers both read and set the flag through it. Any code besides Up, Down
// and Right lands on blLeft, None included, so None has to be ruled out beforehand.
bool& PlayerControl::MoveFlag(int moveCode) {
    switch (moveCode) {
    case MoveCode::Up: return blUp;
    case MoveCode::Down: return blDown;
    case MoveCode::Right: return blRight;
    default: return blLeft;
    }
}

// True means the side is free. As in MoveFlag, None would fall through to the left side.
bool& PlayerControl::DirectionFreeFlag(int moveCode) {
    switch (moveCode) {
    case MoveCode::Up: return blUpTrigger;
    case MoveCode::Down: return blDownTrigger;
    case MoveCode::Right: return blRightTrigger;
    default: return blLeftTrigger;
    }
}

// ---- creation and start -----------------------------------------------------------------------

void PlayerControl::Awake() {
    // The first animal to wake stays the shared instance; a later one does not replace it.
    if (!instance) instance = this;
    // Each child is optional. A missing one leaves its handle empty, and the methods that use
    // these handles test them first.
    if (const eng::Transform* visual = transform().GetChild(AnimalChild::Persona)) {
        persona = &visual->gameObject();
        if (const eng::Transform* mesh = visual->GetChild(PersonaChild::Mesh)) {
            myMesh = mesh->gameObject().GetComponent<eng::MeshFilter>();
            myMeshRenderer = mesh->gameObject().GetComponent<eng::MeshRenderer>();
        }
        if (const eng::Transform* back = visual->GetChild(PersonaChild::BackHolder)) {
            psBackTrans = &back->gameObject();
            if (const eng::Transform* particles = back->GetChild(HolderChild::Effect))
                psTrail = particles->gameObject().GetComponent<eng::ParticleSystem>();
        }
        if (const eng::Transform* fire = visual->GetChild(PersonaChild::FireTrail)) myFireTrail = &fire->gameObject();
    }
    if (const eng::Transform* trail = transform().GetChild(AnimalChild::TrailHolder)) {
        myTrailTrans = &trail->gameObject();
        if (const eng::Transform* line = trail->GetChild(HolderChild::Effect))
            myTrailRederer = line->gameObject().GetComponent<eng::TrailRenderer>();
    }
    gameObject().SetLayer(Layer::Player);
}

void PlayerControl::Start() {
    // RevivePlayer brings the animal back to this x and z.
    firstPoistion = transform().position();
    myBx = GetComponent<eng::BoxCollider>();
    myAnim = GetComponent<eng::Animator>();
    myRb = GetComponent<eng::Rigidbody>();
    // The size the box starts with is its size at rest. It has to be kept here, because StartSlide
    // replaces it with bxSizeColisionBox and WallStop restores it.
    if (eng::BoxCollider* box = myBx.Get()) bxSizeNormal = box->size();
    // The shop puts the saved skin into the shared record before the animal reads it.
    if (shop::ShopSistem* shop = shop::ShopSistem::instance.Get()) shop->Start_SkinModify();
    if (mySO && mySO->myMesh) SO_StartPlayer();
    ShowSwipeDeadzone();
}

void PlayerControl::SO_StartPlayer() {
    if (eng::MeshFilter* mesh = myMesh.Get()) mesh->SetMesh(mySO->myMesh);
    if (eng::MeshRenderer* renderer = myMeshRenderer.Get()) renderer->SetMaterial(mySO->myMaterial);
    eng::GameObject* back = psBackTrans.Get();
    if (mySO->gopsBack && back) eng::Instantiate(mySO->gopsBack, &back->transform());
    eng::GameObject* trail = myTrailTrans.Get();
    if (mySO->gotrTrail && trail) eng::Instantiate(mySO->gotrTrail, &trail->transform());
    // Without a record the skin counts as 0. An index outside skinHemete switches nothing on.
    const data::Valores* record = Record();
    const int skin = record ? record->actualSkin : 0;
    if (skin >= 0 && skin < static_cast<int>(skinHemete.size())) SetActive(skinHemete[static_cast<size_t>(skin)], true);
}

void PlayerControl::ShowSwipeDeadzone() {
    eng::Text* text = swipeSensitivityText.Get();
    if (!text) return;
    std::ostringstream shown; // shortest form: 0.5, not 0.500000
    shown << swipeDeadzone;
    text->text = shown.str();
}

void PlayerControl::AddToSwipeSensitiity(int x) {
    swipeDeadzone += static_cast<float>(x);
    ShowSwipeDeadzone();
}

// ---- input --------------------------------------------------------------------------------------

void PlayerControl::Update() {
    // While the game is frozen or an animation holds the animal, swipes are not read and the
    // velocity is not renewed. Otherwise input comes first, so a swipe accepted in this frame
    // already drives the body in the same frame.
    if (GameManager::Frozen() || playerInAnim) return;
    TouchInputsHandler();
    MovementBoolVerifier();
}

void PlayerControl::TouchInputsHandler() {
    if (!TrackFinger(eng::Input::touches())) return;
    eng::Vec2 unusedDirection{0, 0};
    float unusedDistance = 0;
    ValidadeVovivMovement(unusedDirection, unusedDistance);
}

// A swipe towards a side with a wall right next to it, or during a slide, starts nothing.
bool PlayerControl::ValidadeVovivMovement(eng::Vec2& /*swipeDirection*/, float& swipeDistance) {
    swipeDistance = LatestStep().length;
    const std::optional<int> swiped = Judge(eng::Time::deltaTime());
    if (!swiped) return false;
    const int code = *swiped;
    // None must be tested first, because both flag lookups would treat it as Left. activeCollision
    // is the sign that the animal rests: a slide clears it and a wall stop sets it again.
    if (code != MoveCode::None && DirectionFreeFlag(code) && activeCollision && !MoveFlag(code)) StartSlide(code);
    return true;
}

// Raises the flag but sets no velocity; MovementBoolVerifier does that right afterwards in the
// same Update. The snap makes the slide start from the centre of its row and column.
void PlayerControl::StartSlide(int moveCode) {
    MoveFlag(moveCode) = true;
    SetAction(true);
    Turn(moveCode);
    SetBoxSize(bxSizeColisionBox);
    GridSnap();
}

// ---- sliding ------------------------------------------------------------------------------------

void PlayerControl::MovementBoolVerifier() {
    for (int code : DrivingOrder) {
        if (!MoveFlag(code)) continue;
        // This runs on every frame of a slide, and once the animal has no parent it returns at
        // once. The release must come before the velocity, so that a carried animal moves freely.
        ActiveAnimAndDesabledBoxStick();
        SetVelocityToward(code);
        lastMovePlayer = code;
        // From here on ValidadeVovivMovement refuses swipes; WallStop and RevivePlayer set this to
        // true again.
        activeCollision = false;
        inMove = true;
        PlayTrail();
    }
}

void PlayerControl::SetVelocityToward(int moveCode) {
    // With a speed of 5 and a fixed step of 0.02 this gives 5 * 100 * 0.02 = 10. It uses the fixed
    // step, not the frame time, so the slide is equally fast at any frame rate.
    const float v = speed * 100.0f * eng::Time::fixedDeltaTime();
    const eng::Vec3 axis = DirectionOf(moveCode).worldAxis;
    eng::Vec3 velocity = Velocity();
    // Only the axis of the move is driven; the others keep what the physics gave them.
    if (axis.x != 0) velocity.x = axis.x * v;
    if (axis.z != 0) velocity.z = axis.z * v;
    SetVelocity(velocity);
}

// Sets the velocity once and raises no move flag, so the physics alone carries the animal on.
// Recording the direction in lastMovePlayer lets a later BounceBack reverse this launch too.
void PlayerControl::Launch(int moveCode) {
    SetVelocityToward(moveCode);
    Turn(moveCode);
    SetAction(true);
    lastMovePlayer = moveCode;
    lastCallMyRB = moveCode;
}

void PlayerControl::VelocityUp() { Launch(MoveCode::Up); }
void PlayerControl::VelocityDown() { Launch(MoveCode::Down); }
void PlayerControl::VelocityRight() { Launch(MoveCode::Right); }
void PlayerControl::VelocityLeft() { Launch(MoveCode::Left); }
void PlayerControl::VelocityZeroPause() { SetVelocity({0, 0, 0}); }

// Unlike VelocityZeroPause, this also hides the visual object.
void PlayerControl::VelocityZero() {
    SetVelocity({0, 0, 0});
    if (eng::GameObject* visual = persona.Get()) visual->SetActive(false);
}

// Only the visual child turns; the root, which carries the body and its box, keeps its rotation.
void PlayerControl::Turn(int moveCode) {
    if (eng::GameObject* visual = persona.Get())
        visual->transform().SetLocalEulerAngles({0, DirectionOf(moveCode).yaw, 0});
}

// Without a body the animal counts as standing still.
eng::Vec3 PlayerControl::Velocity() const {
    const eng::Rigidbody* body = myRb.Get();
    return body ? body->velocity : eng::Vec3(0, 0, 0);
}

void PlayerControl::SetVelocity(const eng::Vec3& velocity) {
    if (eng::Rigidbody* body = myRb.Get()) body->velocity = velocity;
}

// Tiles stand on whole x and z, so rounding puts the animal on the centre of the nearest cell:
// 6.96 becomes 7. An exact half goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
// The height stays as it is.
void PlayerControl::GridSnap() {
    const eng::Vec3 p = transform().position();
    transform().SetPosition({eng::RoundHalfEven(p.x), p.y, eng::RoundHalfEven(p.z)});
}

void PlayerControl::SetBoxSize(const eng::Vec3& size) {
    if (eng::BoxCollider* box = myBx.Get()) box->SetSize(size);
}

void PlayerControl::SetAction(bool sliding) {
    if (eng::Animator* anim = myAnim.Get()) anim->SetBool("Action", sliding);
}

void PlayerControl::PlayTrail() {
    // MovementBoolVerifier calls this on each frame of a slide, so an effect that is already
    // playing is left alone.
    if (eng::ParticleSystem* trail = psTrail.Get(); trail && !trail->isPlaying()) trail->Play();
}

void PlayerControl::StopTrail() {
    if (eng::ParticleSystem* trail = psTrail.Get()) trail->Stop();
}

void PlayerControl::ClearMoveFlags() { blRight = blLeft = blUp = blDown = false; }

// Here true frees a side and false blocks it. The number is a SensorNumber and not a MoveCode, so
// the two must not be mixed; an unknown number changes nothing.
void PlayerControl::TriggerChild(int numberChild, bool blTrigger) {
    switch (numberChild) {
    case SensorNumber::Right: blRightTrigger = blTrigger; break;
    case SensorNumber::Left: blLeftTrigger = blTrigger; break;
    case SensorNumber::Up: blUpTrigger = blTrigger; break;
    case SensorNumber::Down: blDownTrigger = blTrigger; break;
    default: break;
    }
}

void PlayerControl::ActiveAllVariables() { blRightTrigger = blLeftTrigger = blUpTrigger = blDownTrigger = true; }

// ---- contacts -----------------------------------------------------------------------------------

void PlayerControl::OnCollisionEnter(const eng::Collision& collision) {
    eng::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Tag::Wall))
        WallStop(other);
    else if (other.CompareTag(Tag::Damage) || other.CompareTag(Tag::Hunter))
        DeathContact();
    else if (other.CompareTag(Tag::ET))
        BounceBack();
    else if (other.CompareTag(Tag::Portal)) {
        // A portal stops the body and the trail effect but, unlike a wall, leaves the move flags
        // and activeCollision as they are.
        VelocityZeroPause();
        StopTrail();
    }
}

void PlayerControl::WallStop(eng::GameObject& wall) {
    // One sound per 0.1 seconds: the flag goes down with the sound, and ReleaseImpactSfx raises it
    // again after the pause.
    if (desabledImpactSfx) {
        if (audio::SoundManager* sound = audio::Sound()) sound->ShockWall();
        desabledImpactSfx = false;
        StartCoroutine(ReleaseImpactSfx());
    }
    TrailFollower* hunters = TrailFollower::current.Get();
    // The hunters are set going by the first wall hit and not again by later ones. If there are no
    // hunters yet, firstChock stays false and the next hit tries again.
    if (!firstChock && hunters) {
        hunters->ActiveAllBoris();
        firstChock = true;
    }
    activeCollision = true;
    StartCoroutine(SettleAfterStop());
    if (playAnimChoque) playerInAnim = false;
    // The flags must fall along with the velocity, or the next Update would push the animal into
    // the wall again.
    ClearMoveFlags();
    SetAction(false);
    SetVelocity({0, 0, 0});
    StopTrail();
    AddPositionPlayerInBoris();
    // On a rotating block the box keeps the size it has during a slide; any other wall gives it
    // back its size at rest.
    SetBoxSize(wall.name() == ObjectName::RotatingBlock ? bxSizeColisionBox : bxSizeNormal);
    GridSnap();
}

eng::Seq PlayerControl::ReleaseImpactSfx() {
    co_await eng::Wait(ImpactSfxPause);
    desabledImpactSfx = true;
}

// inMove stays true for a short moment after the contact. The sides are only requested here and
// freed by FixedUpdate, since this wait may end between two physics steps.
eng::Seq PlayerControl::SettleAfterStop() {
    co_await eng::Wait(SettleDelay);
    inMove = false;
    freeSidesAtNextStep = true;
}

// Every side starts out free after a stop, and the sensors block again the sides that still have a
// wall. Freeing them right before a physics step means its sensor reports land before the next
// swipe is read: a side freed between two steps would let a swipe start into the wall the animal
// already touches, which never sends a new contact, and the animal would slide on the spot for good.
void PlayerControl::FixedUpdate() {
    if (!freeSidesAtNextStep) return;
    // Taken down before the sides are freed, so one stop frees them once. Otherwise each step
    // would reopen sides the sensors have just blocked.
    freeSidesAtNextStep = false;
    ActiveAllVariables();
}

void PlayerControl::DeathContact() {
    // After ActiveWin a harmful contact no longer kills the animal.
    if (win) return;
    DeathPlayer(0);
    StopTrail();
    if (ui::TimeCompeticao* competition = ui::TimeCompeticao::instance.Get()) competition->DeathPlusPlus();
    // The losing sound plays once per life; RevivePlayer arms it again.
    if (sfxDeathPlayer) {
        if (audio::SoundManager* sound = audio::Sound()) sound->LoseGame();
        sfxDeathPlayer = false;
    }
}

// The animal slides back the way it came, on the launch velocity alone.
void PlayerControl::BounceBack() {
    SetVelocity({0, 0, 0});
    StopTrail();
    // An animal sliding Up loses blUp, so Update stops driving it along +Z, and VelocityDown sends
    // it along -Z. That launch records Down, so a second such contact sends it Up again. With no
    // move recorded the animal just stays stopped.
    switch (lastMovePlayer) {
    case MoveCode::Up: blUp = false; VelocityDown(); break;
    case MoveCode::Down: blDown = false; VelocityUp(); break;
    case MoveCode::Right: blRight = false; VelocityLeft(); break;
    case MoveCode::Left: blLeft = false; VelocityRight(); break;
    default: break;
    }
}

void PlayerControl::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& zone = other.gameObject();
    if (zone.CompareTag(Tag::Win)) {
        if (GameManager* manager = GameManager::instance.Get()) manager->WinGame();
    } else if (zone.CompareTag(Tag::Colectable)) {
        if (audio::SoundManager* sound = audio::Sound()) sound->Colectables();
        ActiveBuffGate(true);
    }
}

// ---- death, win and couplings ---------------------------------------------------------------------

void PlayerControl::DeathPlayer(int /*deathNumber*/) {
    SetVelocity({0, 0, 0});
    // With its boxes off the dead animal makes no further contacts through them. RevivePlayer
    // switches them on again.
    DesabledMyBoxs(false);
    ActiveAnimAndDesabledBoxStick();
    if (audio::SoundManager* sound = audio::Sound()) sound->DownVolMusic(true);
    GameManager* manager = GameManager::instance.Get();
    // Only sub-level 1 restarts by itself. The other sub-levels, and a level without a manager,
    // show the death screen instead.
    if (manager && manager->intSubFases == 1)
        StartCoroutine(RestartFirstSubLevel());
    else
        UiHudDeathPlayer();
    if (manager) manager->SetEndGame(true);
    if (eng::Animator* anim = myAnim.Get()) anim->Play("Stunned");
    StopTrail();
    // With this false and the move flags cleared, no swipe can start a slide until the animal is
    // revived.
    activeCollision = false;
    ClearMoveFlags();
    if (manager) manager->SetPlayerIsDead(true);
}

// Sub-level 1 starts again by itself; while the offer to skip the level is on screen it waits
// for the offer to close. The first death of a run unlocks that offer for the deaths after it.
eng::Seq PlayerControl::RestartFirstSubLevel() {
    GameManager* manager = GameManager::instance.Get();
    if (!manager) co_return;
    SOLogoHaybolt* progress = manager->soLogoHaybolt.get();
    const data::Valores* record = Record();
    ui::UIManager* hud = Hud();
    if (progress && record && hud && progress->boolNextLevel && record->diamond >= manager->valorNextLevelDimond &&
        progress->lockedLevel == 1 && record->actualLevel <= LastLevelWithSkipOffer)
        SetActive(hud->popUpWatchAdsNextLevel, true);
    if (activeNewDeath) {
        // The wait comes before the test, so it lasts at least half a second even when no offer is
        // shown, and a closed offer is noticed up to half a second late. The HUD is asked for anew
        // each time, since it may disappear meanwhile.
        do co_await eng::Wait(DeathOfferPoll);
        while (Hud() && IsShown(Hud()->popUpWatchAdsNextLevel));
        activeNewDeath = false;
    }
    // The manager is looked up again because it may have gone during the wait.
    manager = GameManager::instance.Get();
    if (!manager) co_return;
    manager->AfterDeathSelectX(FirstSubLevelReloadDelay);
    if (ui::UIManager* shown = Hud()) SetActive(shown->deathStage1Reload, true);
    if (progress && !progress->boolNextLevel) progress->UnlockNextLevel(manager->intSubFases);
}

void PlayerControl::UiHudDeathPlayer() {
    ui::UIManager* hud = Hud();
    if (!hud) return;
    SetActive(hud->uiDeathHud, true);
    if (const data::Valores* record = Record()) SetText(hud->txCoinAfterDeath, std::to_string(record->actualCoins));
    // The short notice appears at the first death handled here and hides itself after 2 seconds;
    // later deaths show the death screen without it.
    if (!activeOneDeath) {
        SetActive(hud->deathStage2_3Reload, true);
        StartCoroutine(HideDeathNotice());
        activeOneDeath = true;
    }
    SetActive(hud->uiInGame, false);
    // Without a network connection the advert buttons are disabled.
    if (!eng::Network::IsReachable()) hud->DisableAdButtons();
}

eng::Seq PlayerControl::HideDeathNotice() {
    co_await eng::Wait(DeathNoticeTime);
    if (ui::UIManager* hud = Hud()) SetActive(hud->deathStage2_3Reload, false);
}

// The animal stands at its start again, whole and ready for a swipe: nothing drives it, every
// side counts as free until the sensors report, and the level runs on.
void PlayerControl::RevivePlayer() {
    const eng::Vec3 p = transform().position();
    // Only x and z go back to the start; the height stays the current one.
    transform().SetPosition({firstPoistion.x, p.y, firstPoistion.z});
    SetVelocity({0, 0, 0});
    ClearMoveFlags();
    activeCollision = true;
    inMove = false;
    ActiveAllVariables();
    SetAction(false);
    SetBoxSize(bxSizeNormal);
    if (eng::ParticleSystem* trail = psTrail.Get()) {
        // Stopping ends the emission, and clearing also removes the particles already in the air,
        // which belong to the place of death.
        trail->Stop();
        trail->Clear();
    }
    // The line has to be cleared after the jump to the start, or it could stretch from the place
    // of death to there.
    ClearTrailRenderer();
    if (eng::Animator* anim = myAnim.Get()) anim->Play("idle");
    if (GameManager* manager = GameManager::instance.Get()) {
        manager->SetEndGame(false);
        manager->SetPlayerIsDead(false);
    }
    if (ui::UIManager* hud = Hud()) {
        SetActive(hud->uiDeathHud, false);
        SetActive(hud->uiInGame, true);
        hud->TimeAfterChoseZero();
    }
    if (audio::SoundManager* sound = audio::Sound()) sound->DownVolMusic(false);
    // The boxes come back only after the position has been reset, so they are not live again at
    // the place of death.
    DesabledMyBoxs(true);
    sfxDeathPlayer = true;
}

void PlayerControl::ActiveWin() { win = true; }

void PlayerControl::WinAnimationPlay() {
    if (eng::Animator* anim = myAnim.Get()) anim->Play("WinAimation");
    // The animal is placed on the manager's lastSquadPosition at its own height; without a manager
    // it stays where it is.
    if (const GameManager* manager = GameManager::instance.Get()) {
        const eng::Vec3 p = transform().position();
        transform().SetPosition({manager->lastSquadPosition.x, p.y, manager->lastSquadPosition.z});
    }
    // The release follows the move, so a carried animal leaves its parent at the winning place and
    // is snapped to the grid there.
    ActiveAnimAndDesabledBoxStick();
    SetVelocity({0, 0, 0});
    DesabledMyBoxs(false);
}

void PlayerControl::DesabledMyBoxs(bool active) {
    gameObject().GetComponents(myBoxes);
    for (eng::BoxCollider* box : myBoxes) box->SetEnabled(active);
}

// Glued on, the animal is the box's child and rides along with it.
void PlayerControl::AttachToStickyBox(eng::Transform& parent, const eng::Vec3& side) {
    SetVelocity({0, 0, 0});
    transform().SetParent(&parent);
    transform().SetLocalPosition(side);
    if (StickyCarrier* box = parent.gameObject().GetComponent<StickyCarrier>()) box->ActiveAnimCol("touch");
    SetVelocity({0, 0, 0});
    // The world position is set last and replaces the local placement above, so a turned or scaled
    // box does not alter the offset. A box at (4, 0, 2) with side (1, 0, 0) puts the animal at (5,
    // 0, 2).
    transform().SetPosition(parent.position() + side);
}

// Whatever carries the animal lets it go: it leaves its parent, back on the grid. Leaving a sticky
// box is a stop the hunters hear of; leaving a cube stands it upright.
void PlayerControl::ActiveAnimAndDesabledBoxStick() {
    eng::Transform* carrier = transform().parent();
    // An animal without a parent is left alone, not even snapped to the grid, so callers need not
    // check whether it is being carried.
    if (!carrier) return;
    if (StickyCarrier* box = carrier->gameObject().GetComponent<StickyCarrier>()) {
        box->ActiveAnimCol("bind");
        AddPositionPlayerInBoris();
        if (audio::SoundManager* sound = audio::Sound()) sound->CsheepExit();
    }
    if (carrier->gameObject().GetComponent<TurningCarrier>()) transform().SetEulerAngles({0, 0, 0});
    transform().SetParent(nullptr);
    GridSnap();
}

// Inside a cube the visual object looks at the cube's centre, whatever way the cube has turned.
void PlayerControl::RotationPlayer(float /*roationChild*/, const eng::Transform& cube) {
    // The root is straightened first. Doing it after the visual object has been aimed would turn
    // that child along with it and spoil the aim.
    transform().SetEulerAngles({0, 0, 0});
    eng::GameObject* visual = persona.Get();
    if (!visual) return;
    visual->transform().SetRotation(eng::LookRotation(cube.position() - transform().position()));
}

// After a cube has turned the animal, the visual object takes the yaw of the side it faces.
void PlayerControl::ComplitMoveCubeRotation(eng::GameObject* cubeTrans) {
    // A root yaw of exactly 0 means the cube has not turned the animal, and nothing changes.
    if (!cubeTrans || transform().eulerAngles().y == 0) return;
    transform().SetEulerAngles({0, 0, 0});
    const eng::Vec3 cube = cubeTrans->transform().eulerAngles(); // each angle in [0, 360)
    const float y = cube.y;
    eng::GameObject* visual = persona.Get();
    if (!visual || y == 0) return;
    // Each upper bound belongs to its own quarter: a cube yaw of 90 gives -90, 180 gives 180, 270
    // gives 90, and anything above 270 gives 0. A yaw of exactly 0 has already returned, leaving
    // the visual object as it was.
    const float yaw = y <= 90 ? -90.0f : y <= 180 ? 180.0f : y <= 270 ? 90.0f : 0.0f;
    visual->transform().SetEulerAngles({cube.x, yaw, cube.z});
}

// Adds the current position to the hunters' list; in a level without hunters it does nothing.
void PlayerControl::AddPositionPlayerInBoris() {
    if (TrailFollower* hunters = TrailFollower::current.Get())
        hunters->AddPosBoresList(transform().position());
}

// The fire trail and the skin's own back and trail effects exclude each other: the buff shows the
// fire and hides the other two, and its end swaps them back.
void PlayerControl::ActiveBuffGate(bool buffReturn) {
    activeBuff = buffReturn;
    if (eng::GameObject* fire = myFireTrail.Get()) fire->SetActive(activeBuff);
    if (eng::GameObject* back = psBackTrans.Get()) back->SetActive(!activeBuff);
    if (eng::GameObject* trail = myTrailTrans.Get()) trail->SetActive(!activeBuff);
}

// A pause holds the animal where it is; its end gives back the velocity the pause took, so a
// standing animal stays standing and a launched one carries on.
void PlayerControl::SetSpeedInPause(bool pause) {
    if (pause) {
        // A second pause before the first has ended must not overwrite the saved velocity, which
        // would by then be zero. Paused twice at (10, 0, 0), the animal still resumes at (10, 0,
        // 0).
        if (!velocityBeforePause) velocityBeforePause = Velocity();
        VelocityZeroPause();
        return;
    }
    // The end of a pause that never began changes nothing, so a moving animal keeps its speed.
    if (!velocityBeforePause) return;
    SetVelocity(*velocityBeforePause);
    // Emptied so that the next pause saves the velocity of its own moment.
    velocityBeforePause.reset();
}

void PlayerControl::ClearTrailRenderer() {
    if (eng::TrailRenderer* line = myTrailRederer.Get()) line->Clear();
}

void PlayerControl::ActiveRenderer(bool active) {
    if (eng::TrailRenderer* line = myTrailRederer.Get()) line->SetEnabled(active);
}

} // namespace board

/*
 * Takes a player or hunter that collides with a paired portal through a timed coroutine and puts
 * it down at the partner's exit point. Both coroutines wait, switch the partner's collider off and
 * play its exit state, wait again, move the traveller, and after a short pause switch the collider
 * back on. The partner's collider and animator come from its own Awake, so both portals must have
 * woken before a trip. Only the player is hidden on the way and launched at the end.
 */
#include "game/mechanics/Portal.h"

#include "engine/anim/Animator.h"
#include "engine/core/LoadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/audio/SoundManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/Tags.h"
#include "game/board/TrailFollower.h"
#include "game/mechanics/PortalHunter.h"

namespace mechanics {

using audio::Sound;

namespace {

// A portal the animal can enter must say where it comes out; an exit (tagged as a wall) names none.
void CheckPartner(const Portal& portal, eng::LoadContext& ctx) {
    if (!portal.gameObject().CompareTag(board::Tag::Portal)) return;
    if (!portal.broPortal) ctx.FailAt("broPortal", "a portal the animal can enter needs a partner to send it to");
    if (!portal.trBroPortal) ctx.FailAt("trBroPortal", "a portal the animal can enter needs its partner's way out");
}

} // namespace

MUD_COMPONENT(Portal) {
    t.Enum<Portal::Direction>({{"up", Portal::Direction::up},
                               {"down", Portal::Direction::down},
                               {"right", Portal::Direction::right},
                               {"left", Portal::Direction::left}})
        .Field("direction", &Portal::direction)
        .Field("timeRessurgePlayer", &Portal::timeRessurgePlayer)
        .Field("broPortal", &Portal::broPortal)
        .Field("trBroPortal", &Portal::trBroPortal)
        .Op("TPNextPortal", &Portal::TPNextPortal)
        .Checked(CheckPartner);
}

namespace {

constexpr const char* EntryState = "PortalEntrada";
constexpr const char* ExitState = "PortalSaida";

void Play(const eng::Handle<eng::Animator>& animator, const char* state) {
    if (eng::Animator* a = animator.Get()) a->Play(state);
}

} // namespace

void Portal::Awake() {
    myBx = GetComponent<eng::BoxCollider>();
    myAnim = GetComponent<eng::Animator>();
    // Taken once, so a later change to timeRessurgePlayer has no effect. At 0.9 the third is 0.3:
    // the traveller moves after 0.6, and the partner's collider returns at about 0.7 for the
    // animal and 0.75 for a hunter.
    terceTimeRessurgePlayer = timeRessurgePlayer / 3;
}

// A portal that sends nowhere takes nothing in: the level's content pairs every portal that can be
// entered, and one left unpaired must not swallow the animal for good.
void Portal::OnCollisionEnter(const eng::Collision& collision) {
    eng::GameObject& other = *collision.gameObject;
    if (!Paired()) return;
    if (other.CompareTag(board::Tag::Player)) AnimalEntry(other);
    else if (other.CompareTag(board::Tag::Hunter)) HunterEntry(other);
}

void Portal::AnimalEntry(eng::GameObject& animal) {
    if (board::PlayerControl* singleton = board::PlayerControl::instance.Get()) singleton->AddPositionPlayerInBoris();
    if (board::TrailFollower* pack = board::TrailFollower::current.Get()) pack->AddPosBoresList(transform().position());
    // Looked up on the first entry and kept for later ones. DesabledBx uses this same handle to
    // hide, show and launch the animal.
    if (!player) player = animal.GetComponent<board::PlayerControl>();
    if (!player) return;
    if (audio::SoundManager* sound = Sound()) sound->PortalIntro();
    Play(myAnim, EntryState);
    player->playerInAnim = true;
    player->playAnimChoque = true;
    player->ClearTrailRenderer();
    StartCoroutine(DesabledBx(&animal));
    player->VelocityZero();
}

void Portal::HunterEntry(eng::GameObject& hunter) {
    StartCoroutine(TpHunter(&hunter));
    // The hunter's path is adjusted in two halves: this portal's cell is dropped on entry, and
    // TpHunter moves it on to the next point once it stands at the exit.
    if (PortalHunter* traveller = hunter.GetComponent<PortalHunter>()) traveller->RemovePosPortal(transform().position());
}

// The animal comes in as a handle and is tested again after the waits, because the sequence
// outlasts the call that started it. The player handle is tested separately: if no entry has set
// it, the object is still moved but nothing is hidden, shown or launched.
eng::Seq Portal::DesabledBx(eng::Handle<eng::GameObject> animal) {
    const float t = terceTimeRessurgePlayer;
    co_await eng::Wait(t);
    OpenExit(true);
    if (player) player->ActiveRenderer(false);
    PlayOnPartner(ExitState);
    co_await eng::Wait(t);
    if (audio::SoundManager* sound = Sound()) sound->PortalExit();
    // The move happens while the animal is hidden. The trail is cleared after it and before the
    // animal is shown, so no streak is drawn across the board between the two portals.
    if (animal && trBroPortal) animal->transform().SetPosition(trBroPortal->transform().position());
    if (player) {
        player->ClearTrailRenderer();
        if (player->persona) player->persona->SetActive(true);
        player->ActiveRenderer(true);
        Launch(*player);
    }
    // The partner's collider stays off for this last wait so that the launched animal can get
    // clear of it before it can be entered again.
    co_await eng::Wait(t / 3);
    OpenExit(false);
}

eng::Seq Portal::TpHunter(eng::Handle<eng::GameObject> hunter) {
    const float t = terceTimeRessurgePlayer;
    Play(myAnim, EntryState);
    co_await eng::Wait(t);
    OpenExit(true);
    PlayOnPartner(ExitState);
    co_await eng::Wait(t);
    if (audio::SoundManager* sound = Sound()) sound->PortalExit();
    if (hunter && trBroPortal) {
        hunter->transform().SetPosition(trBroPortal->transform().position());
        if (PortalHunter* traveller = hunter->GetComponent<PortalHunter>()) traveller->SwitchPublicListPos();
    }
    co_await eng::Wait(t * 0.5f);
    OpenExit(false);
}

// Starts the trip without a collision, and so without the entry state, the entry sound or the stop
// that AnimalEntry gives. A null animal or an unpaired portal is ignored.
void Portal::TPNextPortal(eng::GameObject* animal) {
    if (animal && Paired()) StartCoroutine(DesabledBx(animal));
}

// The exit is the partner's collider: off while something leaves the partner, so it does not enter it.
void Portal::OpenExit(bool open) {
    if (broPortal && broPortal->myBx) broPortal->myBx->SetEnabled(!open);
}

void Portal::PlayOnPartner(const char* state) const {
    if (broPortal) Play(broPortal->myAnim, state);
}

void Portal::Launch(board::PlayerControl& animal) const {
    if (!broPortal) return;
    // The partner's direction counts, not this portal's: entering a portal that points up whose
    // partner points right sends the animal right.
    switch (broPortal->direction) {
    case Direction::up: animal.VelocityUp(); break;
    case Direction::down: animal.VelocityDown(); break;
    case Direction::right: animal.VelocityRight(); break;
    case Direction::left: animal.VelocityLeft(); break;
    }
}

} // namespace mechanics

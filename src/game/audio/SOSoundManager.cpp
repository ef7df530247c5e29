/*
 * Registers the fields of the shared sound record under their own names, so that clips, volumes,
 * pitches and the two switches can be reached by key. A local macro builds each entry from a
 * single name, and is undefined again once the list is done.
 */
#include "game/audio/SOSoundManager.h"

#include "engine/audio/AudioClipData.h"
#include "engine/core/TypeRegistry.h"

namespace audio {

// Each key is the field's own name.
#define MUD_SO_FIELD(name) .Field(#name, &SOSoundManager::name)

// The macro turns the name music into .Field("music", &SOSoundManager::music), so the entries
// chain into one expression on t that ends at the single semicolon. A misspelt name does not
// compile, but a field left out of the list does, and then has no key here. Renaming a field in
// the header also renames its key, so data that uses the old key has to change with it.
MUD_RECORD(SOSoundManager) {
    // Clip, volume and pitch names do not all match up: the sound manager plays acStageLose with
    // flVolDeath and flPitDeath, and acStageComplete with flVolStageWin and flPitStageWin. The
    // final music's pitch is spelt flPitchFinalMusic where the others begin with flPit. Check how
    // SoundManager pairs them before renaming one.
    t MUD_SO_FIELD(enabledSound) MUD_SO_FIELD(enabledSfx)
        MUD_SO_FIELD(music) MUD_SO_FIELD(finalMusic) MUD_SO_FIELD(acUhou) MUD_SO_FIELD(acStageComplete)
        MUD_SO_FIELD(acColectable) MUD_SO_FIELD(acGate) MUD_SO_FIELD(acStageLose)
        MUD_SO_FIELD(acButtonPress) MUD_SO_FIELD(acClock) MUD_SO_FIELD(acDoubleCoins)
        MUD_SO_FIELD(acPayRevive) MUD_SO_FIELD(acBirdUp) MUD_SO_FIELD(acScreenPass)
        MUD_SO_FIELD(acScreenRiseUp) MUD_SO_FIELD(acScreenRiseDown) MUD_SO_FIELD(acScreenRiseShop)
        MUD_SO_FIELD(acSpykeUp) MUD_SO_FIELD(acSpykeDown) MUD_SO_FIELD(acCsheep) MUD_SO_FIELD(acCsheepExit)
        MUD_SO_FIELD(acPortalEnter) MUD_SO_FIELD(acPortalExit) MUD_SO_FIELD(acCubeRotateEnter)
        MUD_SO_FIELD(acCubeRotateStay) MUD_SO_FIELD(acCubeRotateExit) MUD_SO_FIELD(acCannonFire)
        MUD_SO_FIELD(acCannonRecive) MUD_SO_FIELD(acExplose) MUD_SO_FIELD(acWolfHowl) MUD_SO_FIELD(acEtShot)
        MUD_SO_FIELD(acEtShotExplose) MUD_SO_FIELD(acEtDeath)
        MUD_SO_FIELD(flVolFinalMusic) MUD_SO_FIELD(flVolStageWin) MUD_SO_FIELD(flVolUhou)
        MUD_SO_FIELD(flVolColectable) MUD_SO_FIELD(flVolGate) MUD_SO_FIELD(flVolDeath)
        MUD_SO_FIELD(flVolMusic) MUD_SO_FIELD(flVolMicroAnim) MUD_SO_FIELD(flVolClock)
        MUD_SO_FIELD(flVolDoubleCoins) MUD_SO_FIELD(flVolPayRevive) MUD_SO_FIELD(flVolBirdUp)
        MUD_SO_FIELD(flVolScreenPass) MUD_SO_FIELD(flVolButtonPress) MUD_SO_FIELD(flVolScreenRiseUp)
        MUD_SO_FIELD(flVolScreenRiseDown) MUD_SO_FIELD(flVolScreenRiseShop) MUD_SO_FIELD(flVolCsheep)
        MUD_SO_FIELD(flVolCsheepExit) MUD_SO_FIELD(flVolSpykeUp) MUD_SO_FIELD(flVolSpykeDown)
        MUD_SO_FIELD(flVolPortalEnter) MUD_SO_FIELD(flVolPortalExit) MUD_SO_FIELD(flVolCubeRotateEnter)
        MUD_SO_FIELD(flVolCubeRotateStay) MUD_SO_FIELD(flVolCubeRotateExit) MUD_SO_FIELD(flVolCannonFire)
        MUD_SO_FIELD(flVolCannonRecive) MUD_SO_FIELD(flVolExplose) MUD_SO_FIELD(flVolWolfHowl)
        MUD_SO_FIELD(flVolEtShot) MUD_SO_FIELD(flVolEtShotExplose) MUD_SO_FIELD(flVolEtDeath)
        MUD_SO_FIELD(flPitchFinalMusic) MUD_SO_FIELD(flPitStageWin) MUD_SO_FIELD(flPitUhou)
        MUD_SO_FIELD(flPitColectable) MUD_SO_FIELD(flPitGate) MUD_SO_FIELD(flPitDeath)
        MUD_SO_FIELD(flPitMusic) MUD_SO_FIELD(flPitMicroAnim) MUD_SO_FIELD(flPitClock)
        MUD_SO_FIELD(flPitDoubleCoins) MUD_SO_FIELD(flPitPayRevive) MUD_SO_FIELD(flPitBirdUp)
        MUD_SO_FIELD(flPitScreenPass) MUD_SO_FIELD(flPitButtonPress) MUD_SO_FIELD(flPitScreenRiseUp)
        MUD_SO_FIELD(flPitScreenRiseDown) MUD_SO_FIELD(flPitScreenRiseShop) MUD_SO_FIELD(flPitCsheep)
        MUD_SO_FIELD(flPitCsheepExit) MUD_SO_FIELD(flPitSpykeDown) MUD_SO_FIELD(flPitSpykeUp)
        MUD_SO_FIELD(flPitPortalEnter) MUD_SO_FIELD(flPitPortalExit) MUD_SO_FIELD(flPitCubeRotateEnter)
        MUD_SO_FIELD(flPitCubeRotateStay) MUD_SO_FIELD(flPitCubeRotateExit) MUD_SO_FIELD(flPitCannonFire)
        MUD_SO_FIELD(flPitCannonRecive) MUD_SO_FIELD(flPitExplose) MUD_SO_FIELD(flPitWolfHowl)
        MUD_SO_FIELD(flPitEtShot) MUD_SO_FIELD(flPitEtShotExplose) MUD_SO_FIELD(flPitEtDeath);
}

#undef MUD_SO_FIELD

} // namespace audio

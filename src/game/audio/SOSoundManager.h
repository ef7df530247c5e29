#pragma once
// The clips of the play scenes with their volumes and pitches, shared by the level's and the menu's
// audio managers for the whole run. The two switches belong to the menu; the level reads the
// saved record's sound flag instead.
#include <memory>

#include "engine/core/Record.h"

namespace eng {
struct AudioClipData;
}

namespace audio {

struct SOSoundManager : eng::Record {
    using Clip = std::shared_ptr<eng::AudioClipData>;

    bool enabledSound = true;
    bool enabledSfx = true;

    Clip music, finalMusic, acUhou, acStageComplete, acColectable, acGate, acStageLose, acButtonPress, acClock,
        acDoubleCoins, acPayRevive, acBirdUp, acScreenPass, acScreenRiseUp, acScreenRiseDown, acScreenRiseShop,
        acSpykeUp, acSpykeDown, acCsheep, acCsheepExit, acPortalEnter, acPortalExit, acCubeRotateEnter,
        acCubeRotateStay, acCubeRotateExit, acCannonFire, acCannonRecive, acExplose, acWolfHowl, acEtShot,
        acEtShotExplose, acEtDeath;

    float flVolFinalMusic = 1, flVolStageWin = 1, flVolUhou = 1, flVolColectable = 1, flVolGate = 1,
          flVolDeath = 1, flVolMusic = 1, flVolMicroAnim = 1, flVolClock = 1, flVolDoubleCoins = 1,
          flVolPayRevive = 1, flVolBirdUp = 1, flVolScreenPass = 1, flVolButtonPress = 1, flVolScreenRiseUp = 1,
          flVolScreenRiseDown = 1, flVolScreenRiseShop = 1, flVolCsheep = 1, flVolCsheepExit = 1,
          flVolSpykeUp = 1, flVolSpykeDown = 1, flVolPortalEnter = 1, flVolPortalExit = 1,
          flVolCubeRotateEnter = 1, flVolCubeRotateStay = 1, flVolCubeRotateExit = 1, flVolCannonFire = 1,
          flVolCannonRecive = 1, flVolExplose = 1, flVolWolfHowl = 1, flVolEtShot = 1, flVolEtShotExplose = 1,
          flVolEtDeath = 1;

    // The music's and the micro-animations' pitches are carried but never read: those sounds keep
    // their source's pitch.
    float flPitchFinalMusic = 1, flPitStageWin = 1, flPitUhou = 1, flPitColectable = 1, flPitGate = 1,
          flPitDeath = 1, flPitMusic = 1, flPitMicroAnim = 1, flPitClock = 1, flPitDoubleCoins = 1,
          flPitPayRevive = 1, flPitBirdUp = 1, flPitScreenPass = 1, flPitButtonPress = 1, flPitScreenRiseUp = 1,
          flPitScreenRiseDown = 1, flPitScreenRiseShop = 1, flPitCsheep = 1, flPitCsheepExit = 1,
          flPitSpykeDown = 1, flPitSpykeUp = 1, flPitPortalEnter = 1, flPitPortalExit = 1,
          flPitCubeRotateEnter = 1, flPitCubeRotateStay = 1, flPitCubeRotateExit = 1, flPitCannonFire = 1,
          flPitCannonRecive = 1, flPitExplose = 1, flPitWolfHowl = 1, flPitEtShot = 1, flPitEtShotExplose = 1,
          flPitEtDeath = 1;
};

} // namespace audio

/*
 * Forwards two named operations to the level's sound manager, the jingle call passing a zero delay
 * that WinAudio ignores, and stays silent when there is no manager.
 */
#include "game/audio/ActiveSfxFinalScene.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/SoundManager.h"

namespace audio {

MUD_COMPONENT(ActiveSfxFinalScene) {
    t.Op("ActiveSFXUhou", &ActiveSfxFinalScene::ActiveSFXUhou)
        .Op("ActiveSfxVictory", &ActiveSfxFinalScene::ActiveSfxVictory);
}

void ActiveSfxFinalScene::ActiveSFXUhou() {
    if (SoundManager* manager = Sound()) manager->UhouFinalScene();
}

void ActiveSfxFinalScene::ActiveSfxVictory() {
    if (SoundManager* manager = Sound()) manager->WinAudio(0);
}

} // namespace audio

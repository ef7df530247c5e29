/*
 * Routes animation sounds to one of two managers, looked up afresh on each call, and plays nothing
 * when the one it needs is absent.
 */
#include "game/audio/SFXMenuAnim.h"

#include "engine/audio/AudioClipData.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundManagerMenu.h"

namespace audio {

MUD_COMPONENT(SFXMenuAnim) {
    t.Field("getSoundManagerMenu", &SFXMenuAnim::getSoundManagerMenu)
        .Op("ActiveSFX", &SFXMenuAnim::ActiveSFX)
        .Op("ActiveSFXClound", &SFXMenuAnim::ActiveSFXClound)
        .Op("ActiveSFXButtonsWin", &SFXMenuAnim::ActiveSFXButtonsWin);
}

void SFXMenuAnim::ActiveSFX(Clip sfx) {
    // The flag alone decides: when it is set and the level's manager is missing, the clip is
    // dropped rather than offered to the menu.
    if (getSoundManagerMenu) {
        if (SoundManager* manager = Sound()) manager->MicroAnim(std::move(sfx));
    } else if (SoundManagerMenu* menu = SoundManagerMenu::instance.Get()) {
        menu->PlaySFXMicroAnimations(std::move(sfx));
    }
}

// Goes to the menu's manager whatever getSoundManagerMenu says.
void SFXMenuAnim::ActiveSFXClound(Clip sfx) {
    if (SoundManagerMenu* menu = SoundManagerMenu::instance.Get()) menu->PlaySFXMicroAnimationsClound(std::move(sfx));
}

void SFXMenuAnim::ActiveSFXButtonsWin(float volume) {
    if (SoundManager* manager = Sound()) manager->ActiveSFXButtonsWin(volume);
}

} // namespace audio

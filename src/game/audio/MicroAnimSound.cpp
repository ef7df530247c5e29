/*
 * Hands the clip it is given to the sound manager's micro-animation source, and drops it when no
 * manager exists.
 */
#include "game/audio/MicroAnimSound.h"

#include "engine/audio/AudioClipData.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio/SoundManager.h"

namespace audio {

MUD_COMPONENT(MicroAnimSound) { t.Op("Activesfx", &MicroAnimSound::Activesfx); }

void MicroAnimSound::Activesfx(std::shared_ptr<eng::AudioClipData> acSfx) {
    if (SoundManager* manager = Sound()) manager->MicroAnim(std::move(acSfx));
}

} // namespace audio

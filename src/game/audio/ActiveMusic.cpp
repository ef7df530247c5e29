/*
 * Plays the one source set in myAs when ActiveSound is called, and does nothing when that handle
 * is empty.
 */
#include "game/audio/ActiveMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace audio {

MUD_COMPONENT(ActiveMusic) {
    t.Field("myAs", &ActiveMusic::myAs).Op("ActiveSound", &ActiveMusic::ActiveSound);
}

void ActiveMusic::ActiveSound() {
    if (eng::AudioSource* source = myAs.Get()) source->Play();
}

} // namespace audio

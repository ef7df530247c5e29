/*
 * Passes positive pulse lengths to the device and drops zero or negative ones.
 */
#include "game/audio/Haptics.h"

#include "engine/device/Vibration.h"

namespace audio {

void Haptics::Pulse(int64_t milliseconds) {
    if (milliseconds > 0) eng::Vibration::Vibrate(milliseconds);
}

} // namespace audio

#pragma once
// The game's haptic pulses go through here. A pulse of no length (vibration switched off) is not
// asked of the device at all, so a player who turned vibration off is never buzzed by a device
// that treats a zero length its own way.
#include <cstdint>

namespace audio {

struct Haptics {
    static void Pulse(int64_t milliseconds);
};

} // namespace audio

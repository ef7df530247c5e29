/*
 * Makes a clip's samples on demand and derives its length from their count.
 */
#include "engine/audio/AudioClipData.h"

namespace eng {

void AudioClipData::Ready() {
    if (!maker) return;
    samples = maker();
    // With the maker gone, later calls return early and keep these samples.
    maker = nullptr;
}

float AudioClipData::Length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
}

} // namespace eng

#pragma once
// A sound clip ready to play: mono float samples in -1..1.
#include <string>
#include <vector>

namespace eng {

struct AudioClipData {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    // Seconds.
    float Length() const;
};

} // namespace eng

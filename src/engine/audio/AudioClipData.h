#pragma once
// A sound clip ready to play: mono float samples in -1..1.
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct AudioClipData {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    // What makes the samples, for a clip made only when it first plays (a scene holds many more
    // sounds than its first seconds play, and the first picture need not wait for them).
    std::function<std::vector<float>()> maker;

    // Makes the samples if they are still to be made. A source calls it as it starts the clip,
    // on the main thread, so the sound output never sees a clip being made.
    void Ready();
    // Seconds; 0 for a clip still to be made.
    float Length() const;
};

} // namespace eng

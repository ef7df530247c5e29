// Level images as a designer may draw them: decoded, built into a board on the shared level base
// and played for a few swipes, or refused with a message naming the image.
#include "FuzzTargets.h"

namespace fuzz {

int LevelImage(const uint8_t* data, size_t size) {
    Quiet();
    sim::SimOptions options;
    options.contentDir = ShippedContent();
    options.levelImage = WriteInput("level.png", data, size);
    PlayBriefly(options);
    return 0;
}

} // namespace fuzz

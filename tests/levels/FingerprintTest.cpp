/*
 * Pins the hash of a level image and its text form. A hand-written loop fixes the byte order,
 * edits to one image show what the hash must notice, and a round trip checks the hexadecimal text.
 */
#include <gtest/gtest.h>

#include "LevelBoards.h"
#include "tools/levels/Fingerprint.h"

namespace levels {
namespace {

TEST(Fingerprint, IsFnv1aOfTheRgbaBytesFromTheBottomRow) {
    eng::Image image;
    image.width = 1;
    image.height = 2;
    image.pixels = {{1, 2, 3, 4}, {5, 6, 7, 8}}; // bottom row first
    uint64_t expected = 0xcbf29ce484222325ULL;
    for (uint8_t byte = 1; byte <= 8; ++byte) {
        expected = (expected ^ byte) * 0x100000001b3ULL;
    }
    EXPECT_EQ(expected, Fingerprint(image));
}

TEST(Fingerprint, AChangedPixelChangesIt) {
    const eng::Image level = test::ImageOf({"#####", "#S.o#", "#####"});
    eng::Image changed = level;
    changed.At(2, 1).g += 1;
    EXPECT_NE(Fingerprint(level), Fingerprint(changed));
    eng::Image swapped = level; // same pixels in another place
    // The two cells must differ in colour for the swap to change anything: (2, 1) is '.' and (3,
    // 1) is 'o'.
    std::swap(swapped.At(2, 1), swapped.At(3, 1));
    EXPECT_NE(Fingerprint(level), Fingerprint(swapped));
}

TEST(Fingerprint, ReadsBackWhatItWrites) {
    for (uint64_t value : {0ULL, 1ULL, 0x0123456789abcdefULL, ~0ULL}) {
        EXPECT_EQ(value, ParseFingerprint(FormatFingerprint(value)));
    }
    EXPECT_EQ("00000000000000ff", FormatFingerprint(255));
    // The last two have the right 16 characters, but g is no hex digit and a sign is refused.
    for (const char* bad : {"", "ff", "0123456789abcdefg", "0123456789abcdeg", "-123456789abcdef"}) {
        EXPECT_FALSE(ParseFingerprint(bad)) << bad;
    }
}

} // namespace
} // namespace levels

/*
 * Checks PNG reading and writing against stb called directly, so that a row order wrong in both
 * directions cannot cancel itself out. PictureTopRowRedGreen supplies a small valid file, and
 * WithChunkBeforeData and ClaimingSize change its bytes to build files that DecodePng must refuse
 * with a reason. The last test covers the path through real files, where errors must also name the
 * file.
 */
#include "engine/io/Png.h"
#include "engine/io/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stb_image.h>
#include <stb_image_write.h>

namespace {

using eng::Image;
using eng::Rgba;
using test::TempDir;

const Rgba Red{255, 0, 0, 255};
const Rgba Green{0, 255, 0, 255};
const Rgba Blue{0, 0, 255, 255};
// The one colour with partial alpha: dropping alpha or multiplying the colour by it would change
// these bytes.
const Rgba HalfWhite{255, 255, 255, 128};

void Append(void* context, void* data, int size) {
    // The writer passes its context through untouched, here the vector to fill. The bytes are
    // copied because stb frees its own buffer after the call.
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// Encoded by the codec itself, top row first as a picture is stored: red green / blue half-white.
std::vector<uint8_t> PictureTopRowRedGreen() {
    const Rgba topFirst[] = {Red, Green, Blue, HalfWhite};
    std::vector<uint8_t> bytes;
    // Two by two pixels of 4 channels; the last argument is the length of a row in bytes, 8 here.
    // This needs Rgba to be four packed bytes.
    stbi_write_png_to_func(Append, &bytes, 2, 2, 4, topFirst, 2 * 4);
    return bytes;
}

TEST(Png, RowZeroIsTheBottomOfThePicture) {
    const auto image = eng::DecodePng(PictureTopRowRedGreen());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 2);
    EXPECT_EQ(image->At(0, 0), Blue) << "bottom-left is the first pixel of the last row stored";
    EXPECT_EQ(image->At(1, 0), HalfWhite);
    EXPECT_EQ(image->At(0, 1), Red);
    EXPECT_EQ(image->At(1, 1), Green);
}

TEST(Png, WrittenImagesKeepTheBottomRowAtTheBottom) {
    TempDir dir;
    // Row 0 is red, green, blue and row 1 half-white, red, green, so the stored file has to begin
    // with 255, 255, 255, 128. Unequal sides also show up a swap of width and height.
    Image image{3, 2, {Red, Green, Blue, HalfWhite, Red, Green}};
    ASSERT_TRUE(eng::WritePng(dir / "level.png", image));

    const std::string stored = TempDir::ReadFile(dir / "level.png");
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for 4 channels whatever the file holds, so a row of 3 pixels is 12
    // bytes.
    stbi_uc* topFirst = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(stored.data()),
                                              static_cast<int>(stored.size()), &width, &height, &channels, 4);
    ASSERT_NE(topFirst, nullptr);
    // Copied before the buffer is freed, because the comparison comes after that.
    const std::vector<uint8_t> firstStoredRow(topFirst, topFirst + 3 * 4);
    stbi_image_free(topFirst);
    EXPECT_EQ(firstStoredRow, (std::vector<uint8_t>{255, 255, 255, 128, 255, 0, 0, 255, 0, 255, 0, 255}))
        << "the picture's top row is our row 1";

    const auto readBack = eng::ReadPng(dir / "level.png");
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack->pixels, image.pixels);
}

TEST(Png, BadInputIsReportedNotDecoded) {
    const std::vector<uint8_t> png = PictureTopRowRedGreen();
    // A PNG signature is 8 bytes long, so the third case ends before its first chunk; the fourth
    // has a header but loses the second half of the file.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'{', '}'}},
        {"signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"cut short", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2))},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(eng::DecodePng(bytes, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

// The picture with one more chunk before its first image data chunk (the checksum is not read).
std::vector<uint8_t> WithChunkBeforeData(const std::string& type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> png = PictureTopRowRedGreen();
    const std::string idat = "IDAT";
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum. The search finds
    // the type, so the chunk itself begins 4 bytes earlier.
    const auto at = std::search(png.begin(), png.end(), idat.begin(), idat.end()) - 4;
    // The length is big-endian and only its last byte is filled, so data must stay below 256
    // bytes. Three bytes of data give 0, 0, 0, 3.
    std::vector<uint8_t> chunk{0, 0, 0, static_cast<uint8_t>(data.size())};
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    chunk.insert(chunk.end(), 4, 0);
    png.insert(at, chunk.begin(), chunk.end());
    return png;
}

// The picture's header claiming another size.
std::vector<uint8_t> ClaimingSize(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = PictureTopRowRedGreen();
    for (int i = 0; i < 4; ++i) {
        // The width starts at byte 16, after the 8-byte signature and the header chunk's length
        // and type, and the height follows at 20. Both are big-endian: 8193 becomes 0, 0, 32, 1.
        png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(Png, FilesTheCodecCannotTakeSafelyAreRefusedBeforeDecoding) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty image data chunk", WithChunkBeforeData("IDAT", {}), "an image data chunk is empty"},
        {"wider than any image", ClaimingSize(eng::MaxImageSide + 1, 2), "is 8193 x 2 pixels; images are at most"},
        {"taller than any image", ClaimingSize(2, 100000), "is 2 x 100000 pixels"},
    };
    for (const auto& [name, bytes, reason] : cases) {
        std::string error;
        EXPECT_FALSE(eng::DecodePng(bytes, &error)) << name;
        // Matching the reason proves that the intended check refused the file, not some later
        // decoding error.
        EXPECT_NE(error.find(reason), std::string::npos) << name << ": " << error;
    }
    // The same insertion under another type is accepted, so neither the extra chunk nor its zero
    // checksum explains the refusal above.
    EXPECT_TRUE(eng::DecodePng(WithChunkBeforeData("tEXt", {'a', 0, 'b'}))) << "other chunks are no fault";
}

TEST(Png, FileErrorsNameTheFile) {
    TempDir dir;
    TempDir::WriteFile(dir / "notAnImage.png", "plain text");
    for (const auto& file : {dir / "missing.png", dir / "notAnImage.png"}) {
        std::string error;
        EXPECT_FALSE(eng::ReadPng(file, &error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(eng::WritePng(dir / "wrong.png", Image{2, 2, {Red}}, &error)) << "4 pixels promised, 1 given";
    EXPECT_NE(error.find("wrong.png"), std::string::npos) << error;
    // The pixel count has to be checked before the file is opened, or a refused image would leave
    // a file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "wrong.png"));
}

} // namespace

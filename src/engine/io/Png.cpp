/*
 * Converts between PNG data and images stored bottom row first, with stb as the codec. Reading
 * passes the bytes through signature, size and chunk checks before the decoder sees them, then
 * copies and flips the result. Writing checks the pixel count, flips, encodes into memory and only
 * then hands the finished bytes to the atomic write, so a failed encode leaves the file alone.
 */
#include "engine/io/Png.h"

#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

namespace eng {
namespace {

static_assert(sizeof(Rgba) == 4, "pixels are handed to the codec as packed RGBA bytes");

constexpr std::array<uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG stores its numbers high byte first: 00 00 20 00 reads as 0x20 << 8 = 8192. Widening each
// byte before the shift keeps the top one out of the sign bit of an int.
uint32_t BigEndian32(const uint8_t* at) {
    return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | uint32_t{at[3]};
}

// What makes the file unfit to decode, found from its chunks alone: the codec would allocate
// whatever size the header claims, and copies an empty image data chunk from a null pointer.
std::optional<std::string> ChunkProblem(const std::vector<uint8_t>& bytes) {
    size_t at = PngSignature.size();
    bool header = false;
    while (at + 12 <= bytes.size()) { // length, type and checksum
        const uint32_t length = BigEndian32(&bytes[at]);
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        // The loop condition keeps this subtraction from wrapping. In a file of 33 bytes the first
        // chunk is at 8, which leaves 33 - 8 - 12 = 13 bytes of data, just enough for the header.
        if (length > bytes.size() - at - 12) return "the " + type + " chunk runs past the end of the file";
        const uint8_t* data = &bytes[at + 8];
        if (!header) {
            // The fixed length also guarantees that the eight bytes of width and height read below
            // are there.
            if (type != "IHDR" || length != 13) return std::string("the file does not start with its header chunk");
            header = true;
            const uint32_t width = BigEndian32(data);
            const uint32_t height = BigEndian32(data + 4);
            if (width > MaxImageSide || height > MaxImageSide)
                return "the image is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels; images are at most " + std::to_string(MaxImageSide) + " x " +
                       std::to_string(MaxImageSide);
        }
        if (type == "IDAT" && length == 0) return std::string("an image data chunk is empty");
        if (type == "IEND") return std::nullopt;
        // The sum is made in 32 bits. It cannot wrap, because length fits in the file and
        // DecodePng has already limited the file to INT_MAX bytes.
        at += 12 + length;
    }
    return std::string(header ? "the file ends before its end chunk" : "the file has no header chunk");
}

// Returns an empty result so that readers can report and leave in one statement; WritePng drops
// that result and returns false itself.
std::optional<Image> Fail(std::string* error, const std::string& message) {
    if (error) {
        *error = message;
    }
    return std::nullopt;
}

// The codec works top row first; our images keep the bottom row first. The same swap serves both
// directions.
std::vector<Rgba> FlipRows(const Rgba* rows, int width, int height) {
    std::vector<Rgba> flipped(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // With a height of 3, target rows 0, 1 and 2 come from source rows 2, 1 and 0. The cast
        // makes the product a size_t, not an int.
        const Rgba* source = rows + static_cast<size_t>(height - 1 - y) * width;
        std::copy(source, source + width, flipped.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    return flipped;
}

// The encoder hands back the context pointer it was given, here the output vector, and may deliver
// the data in several pieces, so each is appended.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::optional<Image> ReadPng(const std::filesystem::path& file, std::string* error) {
    std::string readError;
    const auto bytes = files::ReadBytes(file, &readError);
    if (!bytes) {
        return Fail(error, readError);
    }
    std::string decodeError;
    auto image = DecodePng(*bytes, &decodeError);
    if (!image) {
        return Fail(error, file.string() + ": " + decodeError);
    }
    return image;
}

std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes, std::string* error) {
    if (bytes.size() < PngSignature.size() || !std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin())) {
        return Fail(error, "not a PNG image");
    }
    // The codec takes the length as an int, so this must come before the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        return Fail(error, "PNG image too large");
    }
    if (const std::optional<std::string> problem = ChunkProblem(bytes)) {
        return Fail(error, "not a usable PNG image: " + *problem);
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and has no part in the sizes below.
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) {
        return Fail(error, std::string("cannot decode PNG: ") + stbi_failure_reason());
    }
    std::vector<Rgba> topFirst(static_cast<size_t>(width) * height);
    std::memcpy(topFirst.data(), decoded, topFirst.size() * sizeof(Rgba));
    stbi_image_free(decoded);
    return Image{width, height, FlipRows(topFirst.data(), width, height)};
}

bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error) {
    // FlipRows reads width * height pixels without checking, so the vector must match exactly: a 2
    // x 3 image needs 6.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        Fail(error, "cannot write " + file.string() + ": the image is " + std::to_string(image.width) + "x" +
                        std::to_string(image.height) + " with " + std::to_string(image.pixels.size()) + " pixels");
        return false;
    }
    const std::vector<Rgba> topFirst = FlipRows(image.pixels.data(), image.width, image.height);
    std::vector<uint8_t> encoded;
    if (!stbi_write_png_to_func(AppendBytes, &encoded, image.width, image.height, 4, topFirst.data(),
                                image.width * 4)) {
        Fail(error, "cannot encode " + file.string() + " as PNG");
        return false;
    }
    return files::WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()),
                              error);
}

} // namespace eng

#pragma once
// PNG images as RGBA pixels, row 0 at the bottom (the way level images are read: column i from
// the left, row j from the bottom).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels; // width * height, row 0 is the bottom row

    Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Larger images are refused from their header, before any memory is taken for their pixels:
// far beyond any picture the game draws or reads.
constexpr int MaxImageSide = 8192;

// Reads a PNG file; on failure returns nothing and fills error (when given).
[[nodiscard]] std::optional<Image> ReadPng(const std::filesystem::path& file, std::string* error = nullptr);
[[nodiscard]] std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
// Writes a PNG through the atomic file replace; false (with error) on failure.
[[nodiscard]] bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error = nullptr);

} // namespace eng

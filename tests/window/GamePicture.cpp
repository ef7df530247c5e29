/*
 * Builds a shell command that runs the game on one scene, waits for it to end and decodes the PNG
 * it was told to write. A separate helper judges single pixels of such a picture against a surface
 * colour, whatever the lighting.
 */
#include "window/GamePicture.h"

#include <cmath>
#include <cstdlib>

#include "engine/io/Files.h"
#include "TreePaths.h"

namespace test {

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::filesystem::path GamePicture::Program() { return test::BuildDir() / "mudslide"; }

std::string GamePicture::SanitizerOptions() {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // Appended last, because the later of two settings of the same option wins.
    return std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
}

std::optional<std::string> GamePicture::Unavailable() {
    if (!std::filesystem::exists(Program())) return "the game program was not built";
    if (!std::getenv("DISPLAY")) return "no display (./dev test runs these under Xvfb)";
    return std::nullopt;
}

std::optional<eng::Image> GamePicture::Take(const PictureRequest& request, const std::filesystem::path& file,
                                            std::string* error) {
    std::string command = "ASAN_OPTIONS=" + Quoted(SanitizerOptions()) + " " +
                          Quoted(Program().string()) +
                          " --content " + Quoted(request.content.string()) + " --scene " + Quoted(request.scene) +
                          " --size " + request.size + " --screenshot " + Quoted(file.string());
    if (!request.dataDir.empty()) command += " --data-dir " + Quoted(request.dataDir.string());
    if (!request.swipes.empty()) command += " --swipes " + Quoted(request.swipes);
    if (request.frames > 0) command += " --frames " + std::to_string(request.frames);
    const std::filesystem::path log = file.string() + ".log";
    // The program's error output lands beside the picture, so a failure can quote it in the error
    // text.
    command += " 2>" + Quoted(log.string());
    if (const int status = std::system(command.c_str()); status != 0) {
        *error = "the game program failed (" + std::to_string(status) + "): " + command + "\n" +
                 eng::files::ReadText(log).value_or("");
        return std::nullopt;
    }
    return eng::ReadPng(file, error);
}

Shade ShadeOf(eng::Rgba pixel, eng::Rgba surface, float tolerance) {
    const float p[3] = {float(pixel.r), float(pixel.g), float(pixel.b)};
    const float s[3] = {float(surface.r), float(surface.g), float(surface.b)};
    // The brightness k is the least-squares fit of the pixel to a multiple of the surface colour.
    // For surface (200, 100, 50) and pixel (100, 50, 25) it is 26250 / 52500 = 0.5, with nothing
    // left over.
    const float k = (p[0] * s[0] + p[1] * s[1] + p[2] * s[2]) / (s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    float off = 0;
    // The worst single channel decides. Pixel (100, 50, 45) on that surface gives k of about 0.52
    // and is 19 off in blue, beyond the default tolerance of 14.
    for (int i = 0; i < 3; ++i) off = std::max(off, std::abs(p[i] - k * s[i]));
    return {off <= tolerance, k};
}

} // namespace test

/*
 * Builds a private copy of the game content holding one extra level, whose board is drawn in code.
 * The copy has to come first, because the scene stream creates no folders of its own. The image
 * and the scene must agree: the start square at (1, 1) is also the Player's position, and the
 * scene names the texture by the path the image is written to.
 */
#include "LargeBoardContent.h"

#include <fstream>

#include "ShippedLevels.h"
#include "engine/io/Png.h"
#include "game/board/ColorTable.h"

namespace bench {

namespace {

eng::Rgba SlotColor(const char* name) {
    return board::ColorTable::Slots()[board::ColorTable::IndexOfName(name)].color;
}

eng::Image BoardImage(int size) {
    eng::Image image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<size_t>(size) * size, SlotColor("cinza50"));
    for (int z = 0; z < size; ++z)
        for (int x = 0; x < size; ++x) {
            const bool border = x == 0 || z == 0 || x == size - 1 || z == size - 1;
            // At size 64 the pillars stand at 4, 12, up to 60 on both axes, which makes 64 of
            // them, none touching the border.
            if (border || (x % 8 == 4 && z % 8 == 4)) image.At(x, z) = SlotColor("preto");
        }
    image.At(1, 1) = SlotColor("verde10_00");
    return image;
}

// The level scene: the board, the animal on its start, the camera's bounds on the board's edges.
std::string SceneFile(int size) {
    // Dividing by 2.0 keeps the half: size 64 gives a middle of 31.5 and an edge of 63.
    const std::string middle = std::to_string((size - 1) / 2.0), edge = std::to_string(size - 1);
    return R"({"base": "base/level", "objects": [
  {"name": "Level", "override": true, "components": {"LevelLoader": {"levelTexture": "levels/large.png"}}},
  {"name": "Player", "override": true, "position": [1, 0, 1]},
  {"name": "CameraRig/TopBound", "override": true, "position": [)" + middle + ", 0.5, " + edge + R"(]},
  {"name": "CameraRig/RightBound", "override": true, "position": [)" + edge + ", 0.5, " + middle + R"(]},
  {"name": "PS_Win", "override": true, "position": [)" + middle + ", 1, " + middle + R"(]}
]})";
}

} // namespace

std::optional<LargeBoardContent> LargeBoardContent::Make(int size, std::string& why) {
    LargeBoardContent content;
    std::error_code error;
    std::filesystem::copy(ContentDir(), content.dir(), std::filesystem::copy_options::recursive, error);
    if (error) {
        why = "the content could not be copied: " + error.message();
        return std::nullopt;
    }
    if (!eng::WritePng(content.dir() / "levels" / "large.png", BoardImage(size), &why)) return std::nullopt;
    std::ofstream scene(content.dir() / "scenes" / (std::string(Scene) + ".json"));
    scene << SceneFile(size);
    // A failed open or write leaves the stream in a failed state, and flushing first brings out
    // errors still hidden by buffering.
    if (!scene.flush()) {
        why = "the scene could not be written";
        return std::nullopt;
    }
    return content;
}

} // namespace bench

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/TempDir.h"
#include "window/GamePicture.h"
#include "TreePaths.h"

namespace test {
namespace {

using eng::Image;
using eng::Rgba;

// A shipped material's colour ("#rrggbb"), so the test follows the designers' choices.
Rgba ColourOf(const std::string& material) {
    const std::string text = eng::files::ReadText(Content() / "materials" / (material + ".json")).value_or("{}");
    const eng::Json json = eng::Json::parse(text, nullptr, false);
    const std::string hex = json.is_object() ? json.value("color", std::string("#000000")) : "#000000";
    const unsigned long value = std::stoul(hex.substr(1, 6), nullptr, 16);
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value), 255};
}

// A level as the player sees it: walls, mud squares, painted ones and the spike passages' frames.
const Rgba LevelWall = ColourOf("wall"), LevelMud = ColourOf("mud"), LevelPainted = ColourOf("mud-painted"),
           SpikeFrame = ColourOf("spike-frame");

struct Looks {
    int wall = 0, mud = 0, painted = 0, spikeFrame = 0, white = 0;
};

// Rows [fromRow, toRow) counted from the top.
Looks Tally(const Image& image, int fromRow, int toRow) {
    Looks c;
    for (int row = fromRow; row < toRow; ++row) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba p = image.At(x, image.height - 1 - row);
            auto looksLike = [&](Rgba surface) {
                Shade s = ShadeOf(p, surface);
                return s.matches && s.brightness >= 0.5f && s.brightness < 1.3f;
            };
            c.wall += looksLike(LevelWall);
            c.mud += looksLike(LevelMud);
            c.painted += looksLike(LevelPainted);
            c.spikeFrame += looksLike(SpikeFrame);
            c.white += p.r > 220 && p.g > 220 && p.b > 220;
        }
    }
    return c;
}

class LevelPicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::optional<std::string> why = GamePicture::Unavailable()) GTEST_SKIP() << *why;
    }
    Image Take(const std::string& swipes, const std::string& name, const std::string& scene = "FasesOficiais - 1A") {
        PictureRequest request;
        request.content = Content();
        request.dataDir = dir / "data";
        request.scene = scene;
        request.swipes = swipes;
        request.frames = 60; // the level's opening fade is over by then
        std::string error;
        std::optional<Image> image = GamePicture::Take(request, dir / name, &error);
        if (!image) ADD_FAILURE() << error;
        return image.value_or(Image{});
    }

    TempDir dir;
    // The 360 x 640 picture: the HUD's band at the top, the board below it.
    static constexpr int HudBand = 90, BoardTop = 100, BoardBottom = 540;
};

TEST_F(LevelPicture, ShowsTheBoardAndPaintsWhatTheSwipeCrossed) {
    const Image before = Take("", "before.png");
    const Image after = Take("R", "after.png");
    const Looks start = Tally(before, BoardTop, BoardBottom), moved = Tally(after, BoardTop, BoardBottom);
    EXPECT_GT(start.wall, 30000) << "walls";
    EXPECT_GT(start.mud, 10000) << "mud squares";
    // The slide along the top row paints four squares more.
    EXPECT_GT(moved.painted, start.painted + 1500);
    EXPECT_LT(moved.mud, start.mud - 1500);
}

// Level 6 holds two spike passages, the first level none: a passage must read before it fires.
TEST_F(LevelPicture, ShowsSpikePassagesAtRest) {
    const int none = Tally(Take("", "plain.png"), BoardTop, BoardBottom).spikeFrame;
    const int atRest = Tally(Take("", "spikes.png", "FasesOficiais - 6A"), BoardTop, BoardBottom).spikeFrame;
    EXPECT_GT(atRest, none + 100) << "the passages look like plain mud (" << atRest << " against " << none << ")";
}

TEST_F(LevelPicture, ShowsTheHudsLevelText) { EXPECT_GT(Tally(Take("", "hud.png"), 0, HudBand).white, 300); }

} // namespace
} // namespace test

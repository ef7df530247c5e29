#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/io/TempDir.h"
#include "window/GamePicture.h"
#include "window/WindowContent.h"

namespace test {
namespace {

using eng::Image;
using eng::Rgba;

// The small board under tests/window/content: walls round a floor of mud with its near row
// painted, a red tower in the middle and a crate with a checker texture beside it; the level text
// and a checker sprite at the top, a green button at the bottom.
const Rgba Wall{61, 58, 74}, Mud{122, 82, 48}, Painted{200, 224, 106}, Tower{208, 64, 48}, ButtonGreen{59, 143, 74};
const Rgba Magenta{230, 40, 220}, Cyan{40, 220, 230};

struct Census {
    int wall = 0, litMud = 0, shadedMud = 0, painted = 0, tower = 0, white = 0, green = 0, magenta = 0, cyan = 0;
};

// Counts the pixels of each look in rows [fromRow, toRow) counted from the top.
Census Count(const Image& image, int fromRow, int toRow) {
    Census c;
    for (int row = fromRow; row < toRow; ++row) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba p = image.At(x, image.height - 1 - row);
            auto lit = [&](Rgba surface, float low, float high) {
                Shade s = ShadeOf(p, surface);
                return s.matches && s.brightness >= low && s.brightness < high;
            };
            c.wall += lit(Wall, 0.5f, 1.1f);
            c.litMud += lit(Mud, 0.7f, 1.1f);
            c.shadedMud += lit(Mud, 0.3f, 0.6f);
            c.painted += lit(Painted, 0.5f, 1.1f);
            c.tower += lit(Tower, 0.5f, 1.1f);
            c.green += lit(ButtonGreen, 0.9f, 1.1f);
            c.magenta += lit(Magenta, 0.5f, 1.1f);
            c.cyan += lit(Cyan, 0.5f, 1.1f);
            c.white += p.r > 220 && p.g > 220 && p.b > 220;
        }
    }
    return c;
}

class BoardPicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::optional<std::string> why = GamePicture::Unavailable()) GTEST_SKIP() << *why;
    }
    Image Take(const std::string& scene) {
        PictureRequest request;
        request.content = WindowContent();
        request.dataDir = dir.Path();
        request.scene = scene;
        std::string error;
        std::optional<Image> image = GamePicture::Take(request, dir / (scene + ".png"), &error);
        if (!image) ADD_FAILURE() << error;
        return image.value_or(Image{});
    }

    TempDir dir;
    // The 360 x 640 picture: the text band, the board, the button band.
    static constexpr int TextBand = 80, SpriteBand = 150, BoardTop = 160, BoardBottom = 500, ButtonBand = 520;
};

TEST_F(BoardPicture, ShowsTheWallsTheMudThePaintAndTheTower) {
    const Image image = Take("Board");
    ASSERT_EQ(image.width, 360);
    ASSERT_EQ(image.height, 640);
    const Census board = Count(image, BoardTop, BoardBottom);
    EXPECT_GT(board.wall, 20000) << "walls";
    EXPECT_GT(board.litMud, 20000) << "mud";
    EXPECT_GT(board.painted, 2000) << "painted row";
    EXPECT_GT(board.tower, 3500) << "tower";
}

TEST_F(BoardPicture, ShadowsFallOnlyWhenTheLightCastsThem) {
    const Census shadows = Count(Take("Board"), BoardTop, BoardBottom);
    const Census none = Count(Take("BoardWithoutShadows"), BoardTop, BoardBottom);
    EXPECT_GT(shadows.shadedMud, 3000);
    EXPECT_LT(none.shadedMud, 100);
    EXPECT_GT(none.litMud, shadows.litMud + 3000);
}

TEST_F(BoardPicture, DrawsTheInterfaceOverTheScene) {
    const Image image = Take("Board");
    EXPECT_GT(Count(image, 0, TextBand).white, 400) << "the level text";
    const Census button = Count(image, ButtonBand, image.height);
    EXPECT_GT(button.green, 7000) << "the button";
    EXPECT_GT(button.white, 150) << "the button's label";
}

TEST_F(BoardPicture, TexturesAndSpritesShowTheirPictures) {
    const Image image = Take("Board");
    const Census crate = Count(image, BoardTop, BoardBottom), sprite = Count(image, TextBand, SpriteBand);
    EXPECT_GT(crate.magenta, 1000);
    EXPECT_GT(crate.cyan, 1000);
    EXPECT_GT(sprite.magenta, 1000);
    EXPECT_GT(sprite.cyan, 1000);
}

// A dim laid over the whole screen, above the interface, looks as it would blended over the
// finished picture: scene, shadows, background, texts and buttons.
TEST_F(BoardPicture, AScreenWideDimDarkensTheSceneAsABlendOverItWould) {
    const Image plain = Take("Board"), veiled = Take("BoardUnderAVeil");
    ASSERT_EQ(plain.pixels.size(), veiled.pixels.size());
    const float alpha = 0.55f;
    const float veil[3] = {0.2f * 255, 0.1f * 255, 0.4f * 255};
    int off = 0;
    for (int row = 0; row < plain.height; ++row)
        for (int x = 0; x < plain.width; ++x) {
            const Rgba p = plain.At(x, plain.height - 1 - row), v = veiled.At(x, veiled.height - 1 - row);
            const uint8_t from[3] = {p.r, p.g, p.b}, to[3] = {v.r, v.g, v.b};
            for (int k = 0; k < 3; ++k)
                off += std::abs(from[k] * (1 - alpha) + veil[k] * alpha - to[k]) > 2.5f;
        }
    EXPECT_EQ(off, 0) << "colour values that are not the blend";
}

} // namespace
} // namespace test

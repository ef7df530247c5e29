#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/backend/sdl/MipChain.h"

namespace eng {
namespace {

// A picture whose pixel (x, y) has red x, green y and the rest fixed, so a wrong block shows.
Image Ramp(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back({uint8_t(x * 10), uint8_t(y * 10), 7, 200});
    return image;
}

TEST(MipChain, HalvesEachSideDownToOnePixel) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    };
    const Case cases[] = {
        {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 4, {{1, 2}, {1, 1}}},
        {1, 1, {}},
    };
    for (const Case& c : cases) {
        const Image base = Ramp(c.width, c.height);
        std::vector<std::pair<int, int>> sizes;
        for (const Image& level : MipChain::Below(base.pixels.data(), base.width, base.height)) {
            ASSERT_EQ(level.pixels.size(), static_cast<size_t>(level.width * level.height));
            sizes.emplace_back(level.width, level.height);
        }
        EXPECT_EQ(sizes, c.levels) << c.width << "x" << c.height;
    }
}

TEST(MipChain, EachPixelIsTheRoundedAverageOfTheBlockItCovers) {
    // Blocks of a 4 x 2 ramp: reds 0,10 and 20,30, greens 0,10; a 5 x 2 one leaves its last column out.
    for (int width : {4, 5}) {
        const Image half = MipChain::Half(Ramp(width, 2).pixels.data(), width, 2);
        ASSERT_EQ(half.width, 2);
        EXPECT_EQ(half.At(0, 0), (Rgba{5, 5, 7, 200}));
        EXPECT_EQ(half.At(1, 0), (Rgba{25, 5, 7, 200}));
    }
    // 1 + 2 + 2 + 2 = 7: a quarter of it is 1.75, which rounds to 2; 1 + 1 + 1 + 2 gives 1.25, so 1.
    const std::vector<Rgba> block{{1, 1, 0, 255}, {2, 1, 0, 0}, {2, 1, 0, 0}, {2, 2, 0, 0}};
    EXPECT_EQ(MipChain::Half(block.data(), 2, 2).At(0, 0), (Rgba{2, 1, 0, 64}));
}

TEST(MipChain, AColumnOnePixelWideAveragesUpAndDown) {
    const Image column = Ramp(1, 4);
    const std::vector<Image> levels = MipChain::Below(column.pixels.data(), 1, 4);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].At(0, 0).g, 5);
    EXPECT_EQ(levels[0].At(0, 1).g, 25);
    EXPECT_EQ(levels[1].At(0, 0).g, 15);
}

} // namespace
} // namespace eng

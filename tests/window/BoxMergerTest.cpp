/*
 * Feeds lists of boxes to BoxMerger and checks which of them come back joined into larger ones.
 * Most checks count the boxes returned; the floor test also compares corners, and the last one
 * looks up each box by matrix and colour. Where one merger is called several times on an edited
 * list, the result has to follow the edit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/BoxMerger.h"

namespace eng {
namespace {

// The scale is applied first and the translation after it, so column 3 of the matrix holds the
// centre unscaled and the diagonal holds the size.
MeshInstance Box(Vec3 centre, Vec3 size = {1, 1, 1}, Vec4 colour = {1, 1, 1, 1}) {
    MeshInstance box;
    box.model = glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
    box.colour = colour;
    return box;
}

// The world corners a box spans, rounded off float noise.
std::pair<Vec3, Vec3> Span(const MeshInstance& box) {
    // Reading the size off the diagonal works only for a box that is not rotated.
    const Vec3 centre(box.model[3]), half = Vec3(box.model[0][0], box.model[1][1], box.model[2][2]) * 0.5f;
    // Rounding to thousandths lets the corners be compared with exact equality.
    return {glm::round((centre - half) * 1000.0f) / 1000.0f, glm::round((centre + half) * 1000.0f) / 1000.0f};
}

TEST(BoxMerger, AFloorOfTouchingPlatesBecomesOneBox) {
    std::vector<MeshInstance> plates;
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 5; ++x) plates.push_back(Box({x, -0.55f, z}, {1, 0.1f, 1}));
    BoxMerger merger;
    const std::vector<MeshInstance>& merged = merger.Merge(plates);
    ASSERT_EQ(merged.size(), 1u);
    // Five unit plates centred at x 0 to 4 reach from -0.5 to 4.5, four at z 0 to 3 reach from
    // -0.5 to 3.5, and a thickness of 0.1 about -0.55 gives -0.6 to -0.5.
    EXPECT_EQ(Span(merged[0]), std::make_pair(Vec3(-0.5f, -0.6f, -0.5f), Vec3(4.5f, -0.5f, 3.5f)));
}

TEST(BoxMerger, OnlyBoxesOfOneLookThatShareAWholeFaceMerge) {
    const Vec4 red{1, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        const char* name;
        std::vector<MeshInstance> boxes;
        size_t drawn;
    };
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), 0.3f, Vec3(0, 1, 0));
    MeshInstance turnedBox = Box({1, 0, 0});
    // Multiplied on the right, the rotation turns the box about its own centre, so it stays at x 1
    // and differs from a mergeable neighbour only by its angle.
    turnedBox.model = turnedBox.model * turned;
    MeshInstance glowing = Box({1, 0, 0});
    glowing.emissive = {0.2f, 0, 0, 0};
    // Each pair breaks one condition for merging. In the L, the first two boxes can form a row two
    // wide, whose side is then wider than the face of the third box, so two remain.
    const Case cases[] = {
        {"touching in a row", {Box({0, 0, 0}), Box({1, 0, 0}), Box({2, 0, 0})}, 1},
        {"a gap between", {Box({0, 0, 0}), Box({1.06f, 0, 0})}, 2},
        {"other colours", {Box({0, 0, 0}, {1, 1, 1}, red), Box({1, 0, 0}, {1, 1, 1}, grey)}, 2},
        {"one glows", {Box({0, 0, 0}), glowing}, 2},
        {"other heights", {Box({0, 0, 0}), Box({1, 0.5f, 0}, {1, 2, 1})}, 2},
        {"an L: a row, and one box beside its end", {Box({0, 0, 0}), Box({1, 0, 0}), Box({0, 0, 1})}, 2},
        {"turned", {Box({0, 0, 0}), turnedBox}, 2},
        {"mirrored", {Box({0, 0, 0}), Box({1, 0, 0}, {-1, 1, 1})}, 2},
    };
    for (const Case& c : cases) {
        // A new merger for each case, so that no earlier list can influence the count.
        BoxMerger merger;
        EXPECT_EQ(merger.Merge(c.boxes).size(), c.drawn) << c.name;
    }
}

TEST(BoxMerger, APaintedSquareSplitsTheRowAndTheSameBoxesGiveTheSameResult) {
    std::vector<MeshInstance> row;
    for (int x = 0; x < 5; ++x) row.push_back(Box({x, 0, 0}));
    BoxMerger merger;
    EXPECT_EQ(merger.Merge(row).size(), 1u);
    // With the square at x 2 recoloured, 0 and 1 form one run and 3 and 4 another, which makes
    // three boxes.
    row[2].colour = {0.8f, 0.9f, 0.4f, 1};
    EXPECT_EQ(merger.Merge(row).size(), 3u) << "two runs and the painted one";
    EXPECT_EQ(merger.Merge(row).size(), 3u);
}

// Mud squares stand apart: painting one changes its colour and nothing else, frame after frame,
// until boxes are moved so that they touch, when they merge again.
TEST(BoxMerger, BoxesApartTakeTheirNewColoursAndMergeOnceMovedToTouch) {
    const Vec4 painted{0.3f, 0.2f, 0.1f, 1};
    std::vector<MeshInstance> squares;
    // Squares 0.94 wide at steps of 1.06 leave gaps of 0.12 between them.
    for (int x = 0; x < 4; ++x) squares.push_back(Box({x * 1.06f, 0, 0}, {0.94f, 0.04f, 0.94f}));
    BoxMerger merger;
    ASSERT_EQ(merger.Merge(squares).size(), 4u);
    for (int paint : {1, 3}) {
        squares[paint].colour = painted;
        const std::vector<MeshInstance>& drawn = merger.Merge(squares);
        ASSERT_EQ(drawn.size(), 4u);
        for (const MeshInstance& square : squares) {
            // The search ignores the order of the result. The paint from the first pass stays on,
            // so the second pass expects both painted squares.
            const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const MeshInstance& d) {
                return d.model == square.model && d.colour == square.colour;
            });
            EXPECT_TRUE(shown) << "square at x " << square.model[3].x << " after painting " << paint;
        }
    }
    // Replacing the whole box also resets its colour to white; the two painted squares would
    // otherwise keep the row apart.
    for (int x = 0; x < 4; ++x) squares[x] = Box({x, 0, 0});
    EXPECT_EQ(merger.Merge(squares).size(), 1u);
}

} // namespace
} // namespace eng

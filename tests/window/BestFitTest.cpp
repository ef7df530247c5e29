// A label sized for best fit: the largest size from its largest down to its smallest at which it
// fits its rectangle, measured with the window's own fonts.
#include <gtest/gtest.h>

#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/UiDrawList.h"

namespace eng {
namespace {

UiItem Label(const std::string& text, Vec2 box, int largest, int smallest) {
    UiItem item;
    item.kind = UiItem::Kind::Label;
    item.text = text;
    item.rect = {{0, 0}, box};
    item.pixelSize = largest;
    item.smallestPixelSize = smallest;
    item.bold = true;
    return item;
}

class BestFit : public ::testing::Test {
protected:
    float OneLineWidth(const std::string& text, int size) { return texts.Measure(text, size, true, 0).x; }

    FontSet fonts;
    TextCache texts{fonts};
};

TEST_F(BestFit, ALongWordShrinksJustEnoughToFitOnOneLine) {
    const std::string word = "Herausforderung 5";
    const int size = texts.DrawnSize(Label(word, {260, 50}, 44, 10)); // too low for two lines
    ASSERT_GT(OneLineWidth(word, 44), 260) << "too wide at its largest";
    EXPECT_LT(size, 44);
    EXPECT_LE(OneLineWidth(word, size), 260);
    EXPECT_GT(OneLineWidth(word, size + 1), 260) << "the largest size that fits";
}

TEST_F(BestFit, OtherLabelsKeepTheirSize) {
    const struct {
        const char* what;
        UiItem label;
        int size;
    } cases[] = {
        {"a short word at its largest", Label("Sfida 5", {260, 64}, 44, 10), 44},
        {"no room at all: its smallest", Label("Herausforderung 5", {12, 8}, 44, 10), 10},
        {"not sized for best fit", Label("Herausforderung 5", {12, 8}, 44, 0), 44},
        {"a tall box wraps between words", Label("Herausforderung Herausforderung", {480, 200}, 44, 10), 44},
    };
    for (const auto& c : cases) EXPECT_EQ(texts.DrawnSize(c.label), c.size) << c.what;
}

} // namespace
} // namespace eng

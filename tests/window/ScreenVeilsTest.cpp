/*
 * Checks which items count as veils, plain fills over the whole screen, and how they combine. Find
 * reads a list ordered from the bottom up, and scene, IsVeil and Over then answer for that list,
 * the last two by item index. A veil turns the colour below it into colour * keep + add, so
 * several fold into one.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/ScreenVeils.h"

namespace eng {
namespace {

constexpr Vec2 Screen{400, 300};

UiItem Cover(Color colour) {
    UiItem item;
    item.rect = {{0, 0}, Screen};
    item.colour = colour;
    return item;
}

UiItem SmallButton() {
    UiItem item = Cover({0, 1, 0, 1});
    item.rect = {{10, 10}, {50, 20}};
    return item;
}

TEST(ScreenVeils, OnlyPlainFillsOverTheWholeScreenAreVeils) {
    struct Case {
        const char* name;
        void (*change)(UiItem&);
        bool veil;
    };
    const Case cases[] = {
        {"plain", [](UiItem&) {}, true},
        {"larger than the screen", [](UiItem& i) { i.rect = {{-10, -10}, Screen + Vec2(20)}; }, true},
        {"a filled image shown whole", [](UiItem& i) { i.filled = true; }, true},
        {"a picture", [](UiItem& i) { i.sprite = "panel"; }, false},
        {"rounded corners", [](UiItem& i) { i.cornerRadius = 4, i.softness = 1; }, false},
        {"a soft edge", [](UiItem& i) { i.softness = 8; }, false},
        {"a clip", [](UiItem& i) { i.clip = Rect{{0, 0}, {100, 100}}; }, false},
        {"short of the right edge", [](UiItem& i) { i.rect.size.x -= 1; }, false},
        {"short of the bottom", [](UiItem& i) { i.rect.min.y = 1; }, false},
        {"partly filled", [](UiItem& i) { i.filled = true, i.fillAmount = 0.5f; }, false},
        {"a text", [](UiItem& i) { i.kind = UiItem::Kind::Label, i.text = "DIM"; }, false},
    };
    for (const Case& c : cases) {
        // A fresh full-screen fill for each case, so that only that case's change can decide the
        // answer.
        UiItem item = Cover({0, 0, 0, 0.5f});
        c.change(item);
        EXPECT_EQ(ScreenVeils::Covers(item, Screen), c.veil) << c.name;
    }
}

TEST(ScreenVeils, WhatLiesBelowIsSeenThroughEveryVeilAboveIt) {
    ScreenVeils veils;
    // Red first gives keep 0.5 and add (0.5, 0, 0). Blue over it halves both, to 0.25 and (0.25,
    // 0, 0), then adds its own (0, 0, 0.5).
    veils.Find({SmallButton(), Cover({1, 0, 0, 0.5f}), SmallButton(), Cover({0, 0, 1, 0.5f}), SmallButton()}, Screen);
    const Veil scene = veils.scene();
    EXPECT_FLOAT_EQ(scene.keep, 0.25f);
    EXPECT_EQ(scene.add, Vec3(0.25f, 0, 0.5f)) << "red, then blue over it";
    EXPECT_FALSE(veils.IsVeil(0));
    EXPECT_TRUE(veils.IsVeil(1));
    EXPECT_TRUE(veils.IsVeil(3));
    // Item 0 lies under both veils, as the scene does.
    EXPECT_EQ(veils.Over(0).uniform(), scene.uniform());
    EXPECT_EQ(veils.Over(2).uniform(), Vec4(0, 0, 0.5f, 0.5f)) << "only the blue one";
    EXPECT_EQ(veils.Over(4).uniform(), Veil{}.uniform()) << "above every veil";
    EXPECT_FALSE(veils.IsVeil(4));
}

TEST(ScreenVeils, AListWithoutVeilsLeavesEverythingAsItIs) {
    ScreenVeils veils;
    // Leaves a veil behind on purpose: the next Find has to forget it.
    veils.Find({Cover({0, 0, 0, 0.5f})}, Screen);
    veils.Find({SmallButton(), SmallButton()}, Screen);
    EXPECT_EQ(veils.scene().uniform(), Veil{}.uniform());
    EXPECT_FALSE(veils.IsVeil(0));
    EXPECT_EQ(veils.Over(1).uniform(), Veil{}.uniform());
}

} // namespace
} // namespace eng

// Where interface rectangles land on the screen.
#include <gtest/gtest.h>

#include "UiLayout.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::Vec2;

// Each test builds a canvas and its elements in a fresh engine, gives them their layout through
// Place, and compares screenRect() with pixels worked out by hand. The origin is the bottom left
// corner and y grows upwards. A rect's size is its anchors' span of the parent plus sizeDelta, and
// its pivot sits at the anchors plus the position. Scale then grows it about that pivot.
struct Placement {
    // The cases fill these fields by position as well as by name, so their order matters: swapping
    // two of the same type would still compile and change what the cases mean.
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, sizeDelta{100, 100};
    Vec2 position{0, 0};
    float scale = 1;
};

// Adds the RectTransform itself, so call it once per object. The scale applies to x and y alike.
eng::RectTransform& Place(eng::GameObject& object, const Placement& p) {
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.pivot = p.pivot;
    rect.sizeDelta = p.sizeDelta;
    rect.SetAnchoredPosition(p.position);
    object.transform().SetLocalScale({p.scale, p.scale, 1});
    return rect;
}

TEST(RectTransform, PlacesElementsByAnchorsPivotPositionAndScale) {
    // On a 400 x 800 screen, inside a panel covering the left half when nested.
    const struct {
        const char* name;
        bool inPanel;
        Placement placement;
        Vec2 min, size;
    } cases[] = {
        {"centred", false, {.sizeDelta{100, 50}}, {150, 375}, {100, 50}},
        {"pinned to the bottom left", false, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}}, {10, 20}, {100, 50}},
        {"top right corner", false, {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}}, {345, 745}, {50, 50}},
        {"stretched with margins", false, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}}, {10, 20}, {380, 760}},
        {"a strip across the top", false, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 100}}, {0, 700}, {400, 100}},
        {"grown about its pivot", false, {.sizeDelta{100, 100}, .scale = 2}, {100, 300}, {200, 200}},
        {"grown about a corner pivot", false, {.pivot{0, 0}, .sizeDelta{100, 100}, .scale = 2}, {200, 400}, {200, 200}},
        {"filling the panel", true, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}}, {0, 0}, {200, 800}},
        {"centred in the panel", true, {.sizeDelta{20, 20}, .position{10, 0}}, {100, 390}, {20, 20}},
    };
    // For "stretched with margins" the size is 400 - 20 by 800 - 40, so 380 x 760. Its middle
    // stays at (200, 400), which puts the corner at (10, 20).
    for (const auto& c : cases) {
        test::ScreenSize screen({400, 800});
        eng::Engine engine;
        eng::GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<eng::Canvas>();
        eng::Transform* parent = &canvas.transform();
        if (c.inPanel) {
            eng::GameObject& panel = engine.CreateObject("Panel", parent);
            // Anchors from 0 to 0.5 across and 0 to 1 up, with no extra size, give the panel 200 x
            // 800 pixels from the origin. An element centred in it with an offset of 10 thus has
            // its middle at x 110.
            Place(panel, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}});
            parent = &panel.transform();
        }
        const eng::Rect rect = Place(engine.CreateObject("Element", parent), c.placement).screenRect();
        EXPECT_EQ(rect.min, c.min) << c.name;
        EXPECT_EQ(rect.size, c.size) << c.name;
    }
}

TEST(RectTransform, AScaledParentScalesItsChildrenWithIt) {
    test::ScreenSize screen({400, 400});
    eng::Engine engine;
    eng::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    eng::GameObject& card = engine.CreateObject("Card", &canvas.transform());
    Place(card, {.sizeDelta{100, 100}, .scale = 2});
    eng::GameObject& badge = engine.CreateObject("Badge", &card.transform());
    // The offset is scaled along with the size: the badge's top right corner lies 5 * 2 = 10
    // pixels left of the card's at (300, 300), and 20 pixels back from (290, 300) is (270, 280).
    Place(badge, {{1, 1}, {1, 1}, {1, 1}, {10, 10}, {-5, 0}});
    // The card covers 100..300; the badge keeps its place in the card's corner at twice the size.
    const eng::Rect rect = badge.GetComponent<eng::RectTransform>()->screenRect();
    EXPECT_EQ(rect.min, Vec2(270, 280));
    EXPECT_EQ(rect.size, Vec2(20, 20));
}

TEST(RectTransform, ACanvasCoversTheScreenWhateverItsOwnRectSays) {
    test::ScreenSize screen({640, 480});
    eng::Engine engine;
    eng::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    // Under a parent of this size, these values would put a 10 x 10 rect at (365, 285), so a
    // canvas that obeyed them would fail both checks.
    Place(canvas, {.sizeDelta{10, 10}, .position{50, 50}});
    const eng::Rect rect = canvas.GetComponent<eng::RectTransform>()->screenRect();
    EXPECT_EQ(rect.min, Vec2(0, 0));
    EXPECT_EQ(rect.size, Vec2(640, 480));
}

} // namespace

/*
 * Builds small UI scenes in a headless engine and checks the draw list that UiCollector makes of
 * them: order, visibility, rectangles in screen pixels, colours, clipping and text sizes. The
 * fixture supplies a runner, a collector and helpers that add canvases and elements, so a test
 * sets up its objects, calls Collect and reads the items. Changes to components are seen by the
 * next Collect. Input such as a press or the focus goes through the shared UiSystem, and the
 * parameterised fixtures add tables for button states and scrollbar directions.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/UiCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "window/WindowContent.h"

namespace eng {
namespace {

class UiCollectorTest : public ::testing::Test {
protected:
    // The expected pixel values below rest on this screen of 400 x 800; the canvas scaler test
    // halves its units because of it.
    UiCollectorTest() { Input::SetScreenSize({400, 800}); }

    GameObject& AddCanvas(const std::string& name, int sortOrder = 0) {
        GameObject& canvas = runner.engine().CreateObject(name);
        canvas.AddComponent<Canvas>().sortOrder = sortOrder;
        canvas.AddComponent<RectTransform>();
        return canvas;
    }
    // An element of this pixel size with its lower-left corner at position on the screen.
    GameObject& AddElement(const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
        GameObject& element = runner.engine().CreateObject(name, &parent.transform());
        RectTransform& rect = element.AddComponent<RectTransform>();
        // With both anchors on the parent's lower-left corner, sizeDelta is the full size and the
        // position counts from that corner. For a nested element that is the parent element's
        // corner, not the screen's.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(position);
        return element;
    }
    UiImage& AddImage(const std::string& name, GameObject& parent, Vec2 position = {0, 0}, Vec2 size = {100, 50}) {
        UiImage& image = AddElement(name, parent, position, size).AddComponent<UiImage>();
        // The sprite takes the object's name, so that a draw order can be written down as a list
        // of names.
        image.sprite = name;
        return image;
    }
    std::vector<std::string> Sprites() {
        std::vector<std::string> names;
        for (const UiItem& item : collector.Collect(0))
            if (item.kind == UiItem::Kind::Fill) names.push_back(item.sprite);
        return names;
    }
    // The result refers into the list passed in, so that list has to outlive its use. A wrong
    // count is reported without ending the test.
    const UiItem& Only(const UiDrawList& items) {
        EXPECT_EQ(items.size(), 1u);
        return items.front();
    }

    // Declared before the collector, so it is built first and destroyed last.
    HeadlessRunner runner{test::WindowContent()};
    UiCollector collector;
};

// Popup is made first but drawn last, because its sort order is 5. Hud and Overlay tie at 0 and
// keep their order in the scene. The label comes before the coin because a whole subtree is listed
// before the next sibling.
TEST_F(UiCollectorTest, CanvasesBySortOrderThenElementsBeforeTheirChildren) {
    GameObject& popup = AddCanvas("Popup", 5);
    AddImage("popup", popup);
    GameObject& hud = AddCanvas("Hud", 0);
    UiImage& panel = AddImage("panel", hud);
    AddImage("label", panel.gameObject());
    AddImage("coin", hud);
    GameObject& overlay = AddCanvas("Overlay", 0);
    AddImage("overlay", overlay);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"panel", "label", "coin", "overlay", "popup"}));
}

// Four ways to be left out: an inactive object, a disabled image, a disabled canvas, and no canvas
// above the element.
TEST_F(UiCollectorTest, ShowsOnlyShownElementsOnSwitchedOnCanvases) {
    GameObject& hud = AddCanvas("Hud");
    AddImage("shown", hud);
    AddImage("hidden", hud).gameObject().SetActive(false);
    AddImage("switched off", hud).SetEnabled(false);
    GameObject& off = AddCanvas("Off");
    off.GetComponent<Canvas>()->SetEnabled(false);
    AddImage("on a canvas switched off", off);
    AddImage("no canvas", runner.engine().CreateObject("Loose"));
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"shown"}));
}

// The tint is the factor expected on the image's own colour, and the sprite is the name expected
// in the draw list.
struct ButtonCase {
    const char* name;
    bool interactable;
    bool pressed;
    Color tint;
    std::string sprite;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

// Canvases are found however deep under plain objects they hang, and trees of equal sort order
// keep the hierarchy's order, not the order they came on in.
TEST_F(UiCollectorTest, CanvasTreesAnywhereInTheSceneDrawInHierarchyOrder) {
    GameObject& holder = runner.engine().CreateObject("Holder");
    GameObject& early = runner.engine().CreateObject("Early", &holder.transform());
    GameObject& late = runner.engine().CreateObject("Late", &holder.transform());
    GameObject& second = AddCanvas("Second");
    // Second is created before First but hangs under Late, which comes after Early, so creation
    // order and hierarchy order disagree here.
    second.transform().SetParent(&late.transform());
    AddImage("second", second);
    GameObject& first = AddCanvas("First");
    first.transform().SetParent(&early.transform());
    AddImage("first", first);
    GameObject& outer = AddCanvas("Outer");
    // Disabling a canvas hides its own images but not a canvas nested below it, so "inner" is
    // still expected.
    outer.GetComponent<Canvas>()->SetEnabled(false);
    AddImage("on the switched-off canvas", outer);
    GameObject& inner = AddCanvas("Inner");
    inner.transform().SetParent(&outer.transform());
    AddImage("inner", inner);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"first", "second", "inner"}));

    first.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"second", "inner"}));
    first.GetComponent<Canvas>()->SetEnabled(true);
    // Here the object is made inactive, where the lines above disabled just the component; both
    // must take its image out. The destroyed canvas is given a frame before the list is checked.
    inner.SetActive(false);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"first", "second"}));
    runner.engine().Destroy(&second);
    runner.RunFrame();
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"first"}));
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one of the fixture.
class UiButtonLook : public UiCollectorTest, public ::testing::WithParamInterface<ButtonCase> {};

// The button's own tints, unlike the defaults, so that the test sees whose they are.
constexpr Color Press{0.6f, 0.5f, 0.4f, 1}, Grey{0.9f, 0.8f, 0.7f, 0.4f};

TEST_P(UiButtonLook, TintsTheButtonsOwnGraphics) {
    GameObject& hud = AddCanvas("Hud");
    UiImage& image = AddImage("btPlay", hud, {100, 100}, {200, 80});
    // Half red tells multiplying from replacing: when pressed, red must be 0.5 * 0.6 = 0.3, not
    // 0.6.
    image.color = {0.5f, 1, 1, 1};
    Button& button = image.gameObject().AddComponent<Button>();
    button.interactable = GetParam().interactable;
    button.disabledSprite = "btPlayOff";
    button.pressedColor = Press;
    button.disabledColor = Grey;
    // The point lies inside the button, which covers 100 to 300 by 100 to 180. No PointerUp
    // follows, so the button is still held when the list is made.
    if (GetParam().pressed) UiSystem::Get().PointerDown({150, 120});
    const UiItem& item = Only(collector.Collect(0));
    const Color& t = GetParam().tint;
    EXPECT_EQ(item.colour, (Color{0.5f * t.r, t.g, t.b, t.a}));
    EXPECT_EQ(item.sprite, GetParam().sprite);
}

// Not being interactable wins over a press: the last row expects the grey tint and the locked
// sprite although the pointer is down.
INSTANTIATE_TEST_SUITE_P(
    States, UiButtonLook,
    ::testing::Values(ButtonCase{"Normal", true, false, {1, 1, 1, 1}, "btPlay"},
                      ButtonCase{"Pressed", true, true, Press, "btPlay"},
                      ButtonCase{"NotInteractable", false, false, Grey, "btPlayOff"},
                      ButtonCase{"NotInteractableIgnoresThePress", false, true, Grey, "btPlayOff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiCollectorTest, RoundedImageIsDrawnOverItsSoftShadowInScreenPixels) {
    GameObject& hud = AddCanvas("Hud");
    // Everything below is doubled by this factor: the position (50, 100) becomes (100, 200), the
    // radius 10 becomes 20, the shadow's offset -4 becomes -8 and its softness 6 becomes 12.
    hud.AddComponent<CanvasScaler>().scaleFactor = 2;
    UiImage& panel = AddImage("panel", hud, {50, 100}, {100, 40});
    panel.cornerRadius = 10;
    panel.color.a = 0.5f;
    Shadow& shadow = panel.gameObject().AddComponent<Shadow>();
    shadow.effectColor = {0, 0, 0, 0.4f};
    shadow.effectDistance = {0, -4};
    shadow.softness = 6;
    const UiDrawList& items = collector.Collect(0);
    ASSERT_EQ(items.size(), 2u);
    // The shadow has to come first in the list, since later items are drawn over earlier ones.
    const UiItem &under = items[0], &image = items[1];
    EXPECT_EQ(image.rect.min, Vec2(100, 200));
    EXPECT_FLOAT_EQ(image.cornerRadius, 20);
    EXPECT_FLOAT_EQ(image.softness, 1) << "a rounded edge is smoothed over a pixel";
    EXPECT_EQ(under.rect.min, Vec2(100 - 6, 200 - 8 - 6)) << "moved, and grown by half the blur";
    // Half the blur of 12 is added on each side, so both width and height grow by 12; the corner
    // radius grows by 6 to match.
    EXPECT_EQ(under.rect.size, Vec2(200 + 12, 80 + 12));
    EXPECT_FLOAT_EQ(under.cornerRadius, 20 + 6);
    EXPECT_FLOAT_EQ(under.softness, 12);
    EXPECT_FLOAT_EQ(under.colour.a, 0.4f * 0.5f) << "the shadow fades with its image";
    shadow.SetEnabled(false);
    EXPECT_EQ(collector.Collect(0).size(), 1u);
}

// A locked card: its lock, square, keeps its shape on the wide card, and so does its shadow;
// the sprite measured is the one shown, the button's locked look.
TEST_F(UiCollectorTest, AnImageKeepingItsAspectDrawsItsSpriteWhereItFits) {
    std::vector<std::string> measured;
    // The callback tells the collector how large a sprite is. Names other than the locked one get
    // the card's own 520 x 100, so measuring the wrong sprite would fill the card and fail the
    // checks below.
    UiCollector fitting([&](const std::string& sprite) {
        measured.push_back(sprite);
        return sprite == "card-locked" ? Vec2(128, 128) : Vec2(520, 100);
    });
    GameObject& hud = AddCanvas("Hud");
    UiImage& card = AddImage("card", hud, {0, 0}, {520, 100});
    card.preserveAspect = true;
    card.gameObject().AddComponent<Shadow>().effectDistance = {0, 0};
    Button& button = card.gameObject().AddComponent<Button>();
    button.disabledSprite = "card-locked";
    button.interactable = false;
    const UiDrawList& locked = fitting.Collect(0);
    ASSERT_EQ(locked.size(), 2u);
    // The square is scaled to the card's height of 100 and centred: (520 - 100) / 2 = 210.
    EXPECT_EQ(locked[1].rect.min, Vec2(210, 0));
    EXPECT_EQ(locked[1].rect.size, Vec2(100, 100));
    EXPECT_EQ(locked[0].rect.center(), locked[1].rect.center()) << "the shadow follows the picture";
    // The bound leaves room for the blur around a picture 100 wide, but not for a shadow as wide
    // as the card.
    EXPECT_LT(locked[0].rect.size.x, 200);
    // One entry means that the sprite was measured once for picture and shadow together, and that
    // "card" wasn't measured.
    EXPECT_EQ(measured, std::vector<std::string>{"card-locked"});
    card.preserveAspect = false;
    EXPECT_EQ(fitting.Collect(0)[1].rect.size, Vec2(520, 100)) << "stretched unless it keeps its aspect";
}

TEST_F(UiCollectorTest, ToggleShowsItsMarkOnlyWhenOn) {
    GameObject& hud = AddCanvas("Hud");
    Toggle& toggle = AddElement("tgSound", hud, {10, 10}, {200, 40}).AddComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(true);
    // Kept as a number, so that the second Collect can't affect it.
    const size_t on = collector.Collect(0).size();
    toggle.SetIsOnWithoutNotify(false);
    const UiDrawList& off = collector.Collect(0);
    EXPECT_EQ(on, off.size() + 1);
    for (const UiItem& item : off) {
        // The element is 200 wide and 40 high, so a box as wide as the element would fail here.
        EXPECT_LE(item.rect.size.x, 40) << "the box is square at the left";
        EXPECT_GE(item.rect.min.x, 10);
    }
}

// The handle is the expected rectangle in screen pixels, given as lower-left corner and size.
struct HandleCase {
    const char* name;
    ScrollDirection direction;
    float value;
    Rect handle;
};

void PrintTo(const HandleCase& c, std::ostream* out) { *out << c.name; }

class UiScrollbarHandle : public UiCollectorTest, public ::testing::WithParamInterface<HandleCase> {};

// A 200 x 100 bar at (0, 0) with the handle of its default size, a fifth of its length.
TEST_P(UiScrollbarHandle, SitsWhereTheValuePutsIt) {
    GameObject& hud = AddCanvas("Hud");
    Scrollbar& bar = AddElement("Bar", hud, {0, 0}, {200, 100}).AddComponent<Scrollbar>();
    bar.SetValue(GetParam().value);
    // The direction is set after the value, so the handle's place has to follow from both at the
    // time of Collect.
    bar.direction = GetParam().direction;
    const UiItem& handle = Only(collector.Collect(0));
    EXPECT_EQ(handle.rect.min, GetParam().handle.min);
    EXPECT_EQ(handle.rect.size, GetParam().handle.size);
}

// Along the 200 side the handle is 40 long and has 160 left to travel, so value 1 puts it at x =
// 160. Upright it is 20 high with 80 to travel, so 0.5 gives y = 40. The reversed directions start
// at the far end, at 160 and 80.
INSTANTIATE_TEST_SUITE_P(
    Directions, UiScrollbarHandle,
    ::testing::Values(HandleCase{"LeftToRightStart", ScrollDirection::LeftToRight, 0, {{0, 0}, {40, 100}}},
                      HandleCase{"LeftToRightEnd", ScrollDirection::LeftToRight, 1, {{160, 0}, {40, 100}}},
                      HandleCase{"RightToLeftStart", ScrollDirection::RightToLeft, 0, {{160, 0}, {40, 100}}},
                      HandleCase{"BottomToTopMiddle", ScrollDirection::BottomToTop, 0.5f, {{0, 40}, {200, 20}}},
                      HandleCase{"TopToBottomStart", ScrollDirection::TopToBottom, 0, {{0, 80}, {200, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiCollectorTest, InputFieldShowsItsTextWithACursorWhileFocused) {
    GameObject& hud = AddCanvas("Hud");
    InputField& field = AddElement("configLevel", hud, {0, 0}, {300, 50}).AddComponent<InputField>();
    field.SetTextWithoutNotify("FasesOficiais - 2A");
    const UiItem& idle = Only(collector.Collect(0));
    EXPECT_EQ(idle.kind, UiItem::Kind::Label);
    EXPECT_EQ(idle.text, "FasesOficiais - 2A");
    EXPECT_FALSE(idle.caret);
    UiSystem::Get().Focus(field);
    // The argument of Collect drives the blinking: the cursor shows at 0.2 and is gone at 0.7.
    // Without focus it isn't shown even at 0.
    EXPECT_TRUE(Only(collector.Collect(0.2)).caret);
    EXPECT_FALSE(Only(collector.Collect(0.7)).caret) << "the cursor blinks";
}

TEST_F(UiCollectorTest, TextGrowsWithTheScaleOfItsPanel) {
    GameObject& hud = AddCanvas("Hud");
    hud.transform().SetLocalScale({3, 3, 3}); // a canvas's own scale does not reach its elements
    GameObject& panel = AddElement("Panel", hud, {0, 0}, {400, 400});
    panel.transform().SetLocalScale({2, 2, 1});
    Text& text = AddElement("txLevel", panel, {0, 0}, {100, 40}).AddComponent<Text>();
    text.text = "Nível 3";
    text.fontSize = 20;
    // 20 times the panel's 2 gives 40; with the canvas's own 3 it would be 120.
    EXPECT_EQ(Only(collector.Collect(0)).pixelSize, 40);
    EXPECT_EQ(Only(collector.Collect(0)).smallestPixelSize, 0) << "always at its own size";
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 8;
    text.resizeTextMaxSize = 30;
    // The limits scale with the panel as well: 30 * 2 = 60 and 8 * 2 = 16, while fontSize plays no
    // part.
    const UiItem& fitted = Only(collector.Collect(0));
    EXPECT_EQ(fitted.pixelSize, 60) << "best fit starts from its largest size, not its own";
    EXPECT_EQ(fitted.smallestPixelSize, 16);
}

TEST_F(UiCollectorTest, TextAndRectanglesFollowTheCanvasScaler) {
    GameObject& hud = AddCanvas("Hud");
    auto& scaler = hud.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    // Width and height both give the ratio 0.5, so the result doesn't depend on which of them the
    // scaler follows.
    scaler.referenceResolution = {800, 1600}; // the screen is 400 x 800: half a pixel a unit
    GameObject& label = AddElement("txLevel", hud, {40, 80}, {200, 60});
    Text& text = label.AddComponent<Text>();
    text.text = "Level 3";
    text.fontSize = 40;
    const UiItem& item = Only(collector.Collect(0));
    EXPECT_EQ(item.pixelSize, 20);
    EXPECT_EQ(item.rect.min, Vec2(20, 40));
    EXPECT_EQ(item.rect.size, Vec2(100, 30));
}

TEST_F(UiCollectorTest, AMaskClipsWhatLiesBelowItAndLeavesOutWhatIsWhollyOutside) {
    GameObject& hud = AddCanvas("Hud");
    // The mask covers x 100 to 300 and y 100 to 200. "across" runs from 250 to 350 and is kept
    // with a clip; "outside" starts at 400 and is dropped, which leaves four of the five images.
    GameObject& window = AddElement("window", hud, {100, 100}, {200, 100});
    window.AddComponent<RectMask2D>();
    UiImage& inside = AddImage("inside", window, {10, 10}, {50, 50});
    AddImage("across", window, {150, 10}, {100, 50});
    AddImage("outside", window, {300, 10}, {50, 50});
    AddImage("child", inside.gameObject(), {0, 0}, {20, 20});
    AddImage("free", hud, {0, 0}, {50, 50});
    const UiDrawList& items = collector.Collect(0);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"inside", "child", "across", "free"}));
    // The first three items lie below the mask, "child" through its parent. Their clip is the
    // mask's whole rectangle, not its overlap with the item.
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(items[i].clip) << items[i].sprite;
        EXPECT_EQ(items[i].clip->min, Vec2(100, 100));
        EXPECT_EQ(items[i].clip->size, Vec2(200, 100));
    }
    EXPECT_FALSE(items[3].clip);
}

TEST_F(UiCollectorTest, TheKeyboardFocusIsFramedOverEverything) {
    GameObject& canvas = AddCanvas("Canvas");
    AddImage("play", canvas, {50, 100}, {100, 50}).gameObject().AddComponent<Button>();
    AddImage("cover", AddCanvas("Above", 3), {0, 0}, {10, 10});
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"play", "cover"})) << "no frame before the focus moves";

    UiSystem::Get().keyboardFocus().Move(1);
    const UiDrawList& items = collector.Collect(0);
    // Two images and the four bars of the frame. The bars come last, even though the button's
    // canvas is drawn below the one with "cover".
    ASSERT_EQ(items.size(), 6u);
    Rect frame = items[2].rect;
    for (size_t i = 2; i < items.size(); ++i) {
        EXPECT_EQ(items[i].colour, UiCollector::FocusRingColour);
        // Joins the bars into their bounding box. Both parts are worked out from the old frame
        // before it is assigned, so the size is measured from the same lower corner that becomes
        // the new min.
        frame = {glm::min(frame.min, items[i].rect.min), glm::max(frame.max(), items[i].rect.max()) - glm::min(frame.min, items[i].rect.min)};
    }
    const float width = UiCollector::FocusRingWidth;
    // The frame lies outside the button by its own width on each side, leaving the button's 100 x
    // 50 uncovered.
    EXPECT_EQ(frame.min, Vec2(50 - width, 100 - width));
    EXPECT_EQ(frame.size, Vec2(100 + 2 * width, 50 + 2 * width));

    // This point hits neither image, so a click on empty screen is enough to hide the frame.
    UiSystem::Get().PointerDown({300, 700});
    UiSystem::Get().PointerUp({300, 700});
    EXPECT_EQ(Sprites().size(), 2u) << "the pointer hides the frame";
}

} // namespace
} // namespace eng

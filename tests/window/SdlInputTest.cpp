/*
 * Feeds hand-made SDL events to SdlInput and checks what the game gets from them: touches, keys,
 * swipes, presses on controls and requests such as fullscreen. Handle takes the events in and
 * passes presses on controls to UiSystem at once; NextFrame then gives out the touches and keys
 * gathered for a frame, while the Take calls hand a thing over once. Reading therefore changes
 * what the next read finds, and the order of the calls matters. The last test attaches a virtual
 * controller and lets SDL produce the events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "window/WindowContent.h"

namespace eng {
namespace {

// SDL_Event is a union, and motion and button events keep x and y in different members, so the
// coordinates have to go into the one that fits the type. They are in window points, measured from
// the top.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, where the mouse
// has points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyPress(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}

// A window of 100 x 200 points drawn at 200 x 400 pixels (a screen of double density), with a
// toggle across the bottom quarter and an input field above it.
class SdlInputTest : public ::testing::Test {
protected:
    // The controls are laid out in pixels from the bottom left: the toggle takes y 0 to 100, the
    // field 100 to 200. The upper half of the 400 stays free, so presses there reach the game as
    // touches.
    SdlInputTest() {
        Input::SetScreenSize({200, 400});
        input.SetSpace({100, 200}, {200, 400});
        GameObject& canvas = runner.engine().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        toggle = &Control<Toggle>(canvas, "tgSound", 0);
        field = &Control<InputField>(canvas, "configLevel", 100);
    }
    template <class T>
    T& Control(GameObject& canvas, const std::string& name, float bottom) {
        GameObject& object = runner.engine().CreateObject(name, &canvas.transform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = {200, 100};
        rect.SetAnchoredPosition({0, bottom});
        return object.AddComponent<T>();
    }
    void Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input.Handle(e, true);
    }
    // Each call uses up a frame, so a press, a move and a release read in separate calls show as
    // Began, Moved and Ended.
    std::vector<std::pair<TouchPhase, Vec2>> Touches() {
        std::vector<std::pair<TouchPhase, Vec2>> touches;
        for (const Touch& t : input.NextFrame().touches) touches.emplace_back(t.phase, t.position);
        return touches;
    }

    HeadlessRunner runner{test::WindowContent()};
    SdlInput input;
    Toggle* toggle = nullptr;
    InputField* field = nullptr;
};

using Seen = std::vector<std::pair<TouchPhase, Vec2>>;

TEST_F(SdlInputTest, AMouseDragIsATouchInPixelsWithYGrowingUpwards) {
    // Points double to pixels and y is turned over: (10, 20) becomes (20, 40) from the top, which
    // is 400 - 40 = 360 from the bottom.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    EXPECT_EQ(Touches(), (Seen{{TouchPhase::Began, {20, 360}}}));
    Feed({Mouse(SDL_MOUSEMOTION, 40, 20)});
    EXPECT_EQ(Touches(), (Seen{{TouchPhase::Moved, {80, 360}}}));
    Feed({Mouse(SDL_MOUSEBUTTONUP, 40, 20)});
    EXPECT_EQ(Touches(), (Seen{{TouchPhase::Ended, {80, 360}}}));
}

TEST_F(SdlInputTest, FingersOnTheScreenAreNumberedFromOne) {
    Feed({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 91, 0.5f, 0.1f)});
    std::vector<Touch> touches = input.NextFrame().touches;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 1);
    EXPECT_EQ(touches[0].position, Vec2(50, 300));
    EXPECT_EQ(touches[1].fingerId, 2);
    Feed({Finger(SDL_FINGERUP, 77, 0.25f, 0.25f), Finger(SDL_FINGERDOWN, 12, 0.5f, 0.1f)});
    // Passes over the frame of the lift. Afterwards only 91 and 12 are down: 91 keeps number 2, 12
    // takes the freed 1, and they come in the order they touched.
    input.NextFrame();
    touches = input.NextFrame().touches;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 2);
    EXPECT_EQ(touches[1].fingerId, 1) << "a lifted finger's number is free again";
}

TEST_F(SdlInputTest, APressOnAControlGoesToTheControlAndNotToTheSwipe) {
    toggle->SetIsOnWithoutNotify(false);
    // (50, 190) in points is (100, 20) in pixels, inside the toggle. The release at (110, 40) is
    // still on it, so the toggle flips.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 50, 190)});
    EXPECT_EQ(UiSystem::Get().pressed(), toggle);
    Feed({Mouse(SDL_MOUSEMOTION, 55, 180), Mouse(SDL_MOUSEBUTTONUP, 55, 180)});
    EXPECT_TRUE(Touches().empty());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(UiSystem::Get().pressed(), nullptr);
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST_F(SdlInputTest, LosingTheWindowEndsWhatThePointersHeld) {
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    // Uses up the frame with Began in it, so the next one shows the cancelling alone.
    Touches();
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(Touches(), (Seen{{TouchPhase::Canceled, {20, 360}}}));
}

TEST_F(SdlInputTest, TheWindowGoesAwayOnceWhenItLosesTheFocusOrIsMinimised) {
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    // What counts is the difference from the state last handed over: two events for going away
    // make one change, and going and coming back between reads make none.
    EXPECT_TRUE(input.TakeAwayChange());
    EXPECT_TRUE(input.away());
    EXPECT_FALSE(input.TakeAwayChange()) << "told once";
    Feed({WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_TRUE(input.TakeAwayChange());
    EXPECT_FALSE(input.away());
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(input.TakeAwayChange()) << "gone and back between two frames";
}

// One key press and all it should cause. A key can have two effects: an arrow is both a swipe and
// a key in keysDown, while F11 shows only as the fullscreen request.
struct KeyCase {
    const char* name;
    SDL_Keycode key;
    bool repeat;
    std::optional<SwipeDirection> swipe;
    std::vector<Key> keysDown;
    bool fullscreen;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class SdlInputKeys : public SdlInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlInputKeys, ReachTheGame) {
    const KeyCase& c = GetParam();
    Feed({KeyPress(c.key, c.repeat)});
    EXPECT_EQ(input.TakeSwipe(), c.swipe);
    EXPECT_EQ(input.NextFrame().keysDown, c.keysDown);
    EXPECT_EQ(input.TakeFullscreenToggle(), c.fullscreen);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, SdlInputKeys,
    ::testing::Values(KeyCase{"ArrowUp", SDLK_UP, false, SwipeDirection::Up, {Key::Up}, false},
                      KeyCase{"ArrowLeft", SDLK_LEFT, false, SwipeDirection::Left, {Key::Left}, false},
                      KeyCase{"D", SDLK_d, false, SwipeDirection::Right, {Key::D}, false},
                      KeyCase{"S", SDLK_s, false, SwipeDirection::Down, {Key::S}, false},
                      KeyCase{"HeldArrowSwipesOnce", SDLK_UP, true, std::nullopt, {}, false},
                      KeyCase{"F7", SDLK_F7, false, std::nullopt, {Key::F7}, false},
                      KeyCase{"F1", SDLK_F1, false, std::nullopt, {Key::F1}, false},
                      KeyCase{"F3", SDLK_F3, false, std::nullopt, {Key::F3}, false},
                      KeyCase{"EscapeIsTheBackKey", SDLK_ESCAPE, false, std::nullopt, {Key::Escape}, false},
                      KeyCase{"F11", SDLK_F11, false, std::nullopt, {}, true},
                      KeyCase{"UnknownKey", SDLK_x, false, std::nullopt, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlInputTest, TypingGoesToTheFocusedFieldAndNotToTheBoard) {
    UiSystem::Get().Focus(*field);
    // The character 关 takes three bytes in UTF-8, and Backspace has to remove it as a whole for
    // "wasd" to be left. The key presses of w and Up add nothing to the text.
    Feed({Typed("wasd"), KeyPress(SDLK_w), KeyPress(SDLK_UP), Typed("关"), KeyPress(SDLK_BACKSPACE)});
    EXPECT_EQ(field->text(), "wasd");
    EXPECT_EQ(input.TakeSwipe(), std::nullopt);
    EXPECT_TRUE(input.NextFrame().keysDown.empty());
    Feed({KeyPress(SDLK_RETURN)});
    EXPECT_FALSE(field->isFocused());
    Feed({KeyPress(SDLK_w)});
    EXPECT_EQ(input.TakeSwipe(), SwipeDirection::Up) << "once the edit is over, keys swipe again";
}

SDL_Event ControllerButton(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = button;
    return e;
}

SDL_Event Stick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST_F(SdlInputTest, AControllersDpadAndAFlickOfItsStickEachSwipeOnce) {
    // A swipe falls where the stick passes a threshold that lies between 15000 and 30000; held
    // further out it adds none. Every stick case ends at 0, because all cases share one input and
    // the next flick counts only after a return to the middle.
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        std::optional<SwipeDirection> swipe;
    } cases[] = {
        {"d-pad left", {ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT)}, SwipeDirection::Left},
        {"d-pad up", {ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP)}, SwipeDirection::Up},
        {"a flick right, held and let go",
         {Stick(SDL_CONTROLLER_AXIS_LEFTX, 12000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000),
          Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), Stick(SDL_CONTROLLER_AXIS_LEFTY, 2000),
          Stick(SDL_CONTROLLER_AXIS_LEFTX, 0)},
         SwipeDirection::Right},
        {"a flick up (the stick's y grows downwards)",
         {Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000), Stick(SDL_CONTROLLER_AXIS_LEFTY, 0)}, SwipeDirection::Up},
        {"inside the dead zone", {Stick(SDL_CONTROLLER_AXIS_LEFTX, 15000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0)}, std::nullopt},
        {"the right stick", {Stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767), Stick(SDL_CONTROLLER_AXIS_RIGHTX, 0)}, std::nullopt},
    };
    for (const auto& c : cases) {
        for (const SDL_Event& e : c.events) input.Handle(e, true);
        EXPECT_EQ(input.TakeSwipe(), c.swipe) << c.what;
        EXPECT_EQ(input.TakeSwipe(), std::nullopt) << c.what << ": once";
    }
    // Both flicks come before the first TakeSwipe, so swipes have to wait in line and not
    // overwrite each other.
    Feed({Stick(SDL_CONTROLLER_AXIS_LEFTX, -32768), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0),
          Stick(SDL_CONTROLLER_AXIS_LEFTX, -32768)});
    EXPECT_EQ(input.TakeSwipe(), SwipeDirection::Left);
    EXPECT_EQ(input.TakeSwipe(), SwipeDirection::Left) << "back through the middle, it counts again";
}

TEST_F(SdlInputTest, AControllersEastButtonGoesBackAndStartPauses) {
    Feed({ControllerButton(SDL_CONTROLLER_BUTTON_B), ControllerButton(SDL_CONTROLLER_BUTTON_START)});
    EXPECT_EQ(input.NextFrame().keysDown, (std::vector<Key>{Key::Escape, Key::Pause}));
    toggle->goesBack = true;
    toggle->SetIsOnWithoutNotify(false);
    // Two presses take the toggle from off to on and off again. That alone would look like no
    // press at all, so the empty keysDown is what shows that the control took them.
    Feed({ControllerButton(SDL_CONTROLLER_BUTTON_B), KeyPress(SDLK_ESCAPE)});
    EXPECT_TRUE(input.NextFrame().keysDown.empty()) << "the screen's way back took them";
    EXPECT_FALSE(toggle->isOn()) << "pressed twice";
    Feed({KeyPress(SDLK_F12)});
    EXPECT_TRUE(input.TakeScreenshotRequest());
    EXPECT_FALSE(input.TakeScreenshotRequest());
}

// Away from play the arrows and the d-pad move the focus (the field on top first, then the toggle
// below it), and Enter or the south button presses the focused control.
TEST_F(SdlInputTest, AwayFromPlayTheArrowsMoveTheFocusAndEnterPressesIt) {
    input.SetLevelInPlay([] { return false; });
    toggle->SetIsOnWithoutNotify(false);
    // With nothing focused yet, the first arrow just shows the focus on the top control; the d-pad
    // then moves it to the toggle, which Enter turns on.
    Feed({KeyPress(SDLK_DOWN)});
    EXPECT_EQ(UiSystem::Get().keyboardFocus().shownControl(), field);
    Feed({ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), KeyPress(SDLK_RETURN)});
    EXPECT_EQ(input.TakeSwipe(), std::nullopt);
    EXPECT_TRUE(toggle->isOn());
    Feed({ControllerButton(SDL_CONTROLLER_BUTTON_A)});
    EXPECT_FALSE(toggle->isOn());
    // The arrow that showed the focus is still passed on as a key; the d-pad, Enter and the south
    // button leave nothing here.
    EXPECT_EQ(input.NextFrame().keysDown, (std::vector<Key>{Key::Down})) << "a press taken by the focus is no key";

    input.SetLevelInPlay([] { return true; });
    Feed({KeyPress(SDLK_DOWN)});
    EXPECT_EQ(input.TakeSwipe(), SwipeDirection::Down) << "in play the arrows swipe";
    Feed({KeyPress(SDLK_TAB), KeyPress(SDLK_RETURN)});
    EXPECT_EQ(UiSystem::Get().keyboardFocus().shownControl(), field) << "Tab moves the focus in play too";
    EXPECT_TRUE(field->isFocused()) << "and Enter presses what it reached";
}

// A controller plugged in while the game runs is opened, and one unplugged closed.
TEST_F(SdlInputTest, ControllersPluggedInWhileTheGameRunsArePickedUp) {
    SdlControllers& controllers = input.controllers();
    // Started before the device exists, so the controller has to be picked up through its event.
    controllers.Start();
    // A virtual joystick needs no hardware. The call returns a device index, or a negative number
    // on failure, and the device has the full set of controller axes and buttons and no hats.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // SDL reports attaching and detaching as events, so they have to be polled and handled before
    // openCount is checked.
    const auto pump = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.Handle(e, true);
    };
    pump();
    EXPECT_EQ(controllers.openCount(), 1u);
    controllers.Rumble(40);
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(controllers.openCount(), 0u);
}

} // namespace
} // namespace eng

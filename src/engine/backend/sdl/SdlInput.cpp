/*
 * Drains SDL's event queue and sorts what it finds into swipes, keys, touches and calls on the
 * interface. Poll handles the events, then the game collects the results: NextFrame hands over
 * touches and keys together, while swipes and the one-off requests are taken separately and wait
 * until they are. Keyboard and controller share Direction, Confirm and GoBack, so both steer the
 * interface or the game by the same rules. Mouse and fingers share the pointer methods, which work
 * in drawable pixels with y growing upwards, so SetSpace has to be kept up to date with the
 * window.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace eng {

std::optional<Key> SdlInput::KeyOf(int keycode) {
    switch (keycode) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_ESCAPE:
    // The back button of a phone counts as Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_PAUSE:
    case SDLK_p: return Key::Pause;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F7: return Key::F7;
    case SDLK_F8: return Key::F8;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
    }
}

std::optional<SwipeDirection> SdlInput::SwipeOf(int keycode) {
    switch (keycode) {
    case SDLK_UP:
    case SDLK_w: return SwipeDirection::Up;
    case SDLK_DOWN:
    case SDLK_s: return SwipeDirection::Down;
    case SDLK_LEFT:
    case SDLK_a: return SwipeDirection::Left;
    case SDLK_RIGHT:
    case SDLK_d: return SwipeDirection::Right;
    default: return std::nullopt;
    }
}

void SdlInput::Poll(bool pointers) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, pointers);
    // Done once after all the events, so focus that moves several times within one poll switches
    // text entry at most once.
    FollowTextFocus();
}

void SdlInput::SetSpace(Vec2 windowPoints, Vec2 drawablePixels) {
    // At least 1 each way, because MousePosition divides by it.
    windowPoints_ = glm::max(windowPoints, Vec2(1));
    drawablePixels_ = drawablePixels;
}

// Reading the request also clears it, so one key press is acted on once.
bool SdlInput::TakeFullscreenToggle() { return std::exchange(toggleFullscreen_, false); }

bool SdlInput::TakeScreenshotRequest() { return std::exchange(screenshot_, false); }

// Hands out one swipe a call, oldest first; quick presses queue up rather than replace each other.
std::optional<SwipeDirection> SdlInput::TakeSwipe() {
    if (swipes_.empty()) return std::nullopt;
    SwipeDirection next = swipes_.front();
    swipes_.pop_front();
    return next;
}

FrameInput SdlInput::NextFrame() {
    FrameInput frame{touches_.NextFrame(), std::move(keys_)};
    // A moved-from vector has no promised contents, so it is emptied before new keys are added.
    keys_.clear();
    return frame;
}

// Text entry is on while an input field has the focus, so that typing reaches it.
void SdlInput::FollowTextFocus() {
    const bool focused = UiSystem::Get().focused() != nullptr;
    if (focused == typing_) return;
    typing_ = focused;
    if (typing_)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlInput::Handle(const SDL_Event& event, bool pointers) {
    switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_KEYDOWN: KeyDown(event.key.keysym.sym, event.key.repeat != 0, (event.key.keysym.mod & KMOD_SHIFT) != 0); break;
    case SDL_TEXTINPUT:
        if (InputField* field = UiSystem::Get().focused()) field->Insert(event.text.text);
        break;
    case SDL_WINDOWEVENT: WindowEvent(event.window.event); break;
    default:
        // Every event type not named above comes through here, and Handle returns nothing for
        // those that are not a controller's.
        if (std::optional<SdlControllers::Action> action = controllers_.Handle(event)) ControllerAction(*action);
        break;
    }
    // Quit, keys, text, window and controller events are handled either way; only mouse and finger
    // events depend on the flag.
    if (!pointers) return;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events. Those are skipped here and below, as the
        // finger events already carry them.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            PointerDown(MouseFinger, MousePosition(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            PointerMove(MouseFinger, MousePosition(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            PointerUp(MouseFinger, MousePosition(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
        PointerDown(FingerOf(event.tfinger.fingerId), FingerPosition(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        PointerMove(FingerOf(event.tfinger.fingerId), FingerPosition(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP: {
        const int finger = FingerOf(event.tfinger.fingerId);
        PointerUp(finger, FingerPosition(event.tfinger.x, event.tfinger.y));
        // The number is given up only after the release has used it; from then on a new finger may
        // get it.
        fingers_.erase(event.tfinger.fingerId);
        break;
    }
    default: break;
    }
}

void SdlInput::WindowEvent(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // The releases may never arrive once the window is away, so everything held is ended now.
        // The interface's pointer is let go at a point outside the screen.
        touches_.CancelAll();
        if (interfacePointer_) UiSystem::Get().PointerUp({-1, -1});
        interfacePointer_.reset();
        SetAway(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: SetAway(false); break;
    default: break;
    }
}

void SdlInput::SetAway(bool away) {
    // Minimising can bring both a minimise and a focus-lost event; the second must not flip
    // awayChanged_ back.
    if (away == away_) return;
    away_ = away;
    awayChanged_ = !awayChanged_; // gone and back within one poll is no change
}

bool SdlInput::TakeAwayChange() { return std::exchange(awayChanged_, false); }

void SdlInput::KeyDown(int keycode, bool repeat, bool shift) {
    if (keycode == SDLK_F11) {
        // Holding the key does not ask again, and a repeat does not wipe out a request still
        // waiting to be taken.
        toggleFullscreen_ = toggleFullscreen_ || !repeat;
        return;
    }
    if (keycode == SDLK_F12) {
        screenshot_ = screenshot_ || !repeat;
        return;
    }
    // A focused field takes the keyboard whole, so typing a W does not also steer the game. This
    // comes before the repeat check, so a held Backspace goes on deleting.
    if (InputField* field = UiSystem::Get().focused()) {
        if (keycode == SDLK_BACKSPACE) field->Backspace();
        if (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) field->Submit();
        if (keycode == SDLK_ESCAPE) UiSystem::Get().Unfocus();
        return; // the rest is typing
    }
    if (keycode == SDLK_TAB) {
        UiSystem::Get().keyboardFocus().Move(shift ? -1 : 1);
        return;
    }
    // Tab and field editing above repeat while held; everything below counts once a press.
    if (repeat) return;
    const bool arrow = keycode == SDLK_UP || keycode == SDLK_DOWN || keycode == SDLK_LEFT || keycode == SDLK_RIGHT;
    if (arrow) {
        // Both lookups are sure to find a value, since the four arrows are in both tables.
        keys_.push_back(*KeyOf(keycode));
        return Direction(*SwipeOf(keycode));
    }
    if (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) return Confirm();
    if (keycode == SDLK_ESCAPE || keycode == SDLK_AC_BACK) return GoBack();
    // WASD lands in both queues and, unlike the arrows, never moves the interface's focus.
    if (std::optional<SwipeDirection> swipe = SwipeOf(keycode)) swipes_.push_back(*swipe);
    if (std::optional<Key> key = KeyOf(keycode)) keys_.push_back(*key);
}

void SdlInput::ControllerAction(SdlControllers::Action action) {
    using Action = SdlControllers::Action;
    switch (action) {
    case Action::Up: return Direction(SwipeDirection::Up);
    case Action::Down: return Direction(SwipeDirection::Down);
    case Action::Left: return Direction(SwipeDirection::Left);
    case Action::Right: return Direction(SwipeDirection::Right);
    case Action::Press: return Confirm();
    case Action::Next: UiSystem::Get().keyboardFocus().Move(1); return;
    case Action::Back: return GoBack();
    case Action::Pause: keys_.push_back(Key::Pause); return;
    }
}

void SdlInput::Direction(SwipeDirection direction) {
    // While the board is being played a direction is a swipe; otherwise it works the focused
    // control or moves the focus.
    if (!Navigating()) {
        swipes_.push_back(direction);
        return;
    }
    KeyboardFocus& focus = UiSystem::Get().keyboardFocus();
    const bool horizontal = direction == SwipeDirection::Left || direction == SwipeDirection::Right;
    const bool towardsEnd = direction == SwipeDirection::Right || direction == SwipeDirection::Up;
    // Slide gets the first try, with right and up as +1. If it declines, the focus moves instead,
    // where up and left mean the previous control: Up tries Slide(false, 1), then Move(-1).
    if (focus.Slide(horizontal, towardsEnd ? 1 : -1)) return;
    const bool back = direction == SwipeDirection::Up || direction == SwipeDirection::Left;
    focus.Move(back ? -1 : 1);
}

// A focus the player moved there with Tab in play is pressed too.
void SdlInput::Confirm() {
    if (UiSystem::Get().keyboardFocus().Press()) return;
    keys_.push_back(Key::Enter);
}

// A screen's own way back first; where it has none the game hears the key.
void SdlInput::GoBack() {
    if (!KeyboardFocus::Back()) keys_.push_back(Key::Escape);
}

// In play the middle of the screen shows the board; a panel or popup over it is a screen of its own.
bool SdlInput::Navigating() const {
    return !levelInPlay_() || UiSystem::Get().ElementAt(drawablePixels_ * 0.5f) != nullptr;
}

void SdlInput::PointerDown(int pointer, Vec2 position) {
    // The interface holds one pointer at a time, and only if it accepts the press. Whoever gets
    // the press, interface or touches_, also gets that pointer's moves and release, wherever it
    // travels.
    if (!interfacePointer_ && !touches_.IsDown(pointer) && UiSystem::Get().PointerDown(position)) {
        interfacePointer_ = pointer;
        return;
    }
    touches_.Press(pointer, position);
}

void SdlInput::PointerMove(int pointer, Vec2 position) {
    if (interfacePointer_ == pointer)
        UiSystem::Get().PointerMove(position);
    else
        touches_.Move(pointer, position);
}

void SdlInput::PointerUp(int pointer, Vec2 position) {
    if (interfacePointer_ == pointer) {
        UiSystem::Get().PointerUp(position);
        interfacePointer_.reset();
        return;
    }
    touches_.Release(pointer, position);
}

// Screen fingers get the smallest free number from 1, as phones number them.
int SdlInput::FingerOf(long long sdlFinger) {
    // A finger not seen before gets its number here, whichever event brings it first.
    auto found = fingers_.find(sdlFinger);
    if (found != fingers_.end()) return found->second;
    // With fingers 1 and 2 down and 1 lifted, the next finger is 1 again, not 3.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& used) { return used.second == id; })) ++id;
    fingers_.emplace(sdlFinger, id);
    return id;
}

Vec2 SdlInput::MousePosition(int x, int y) const {
    // Mouse events come in window points, which on a dense display are fewer than the pixels. With
    // an 800 by 600 window drawn at 1600 by 1200, the mouse at (10, 100) becomes (20, 1000), y
    // being flipped.
    const Vec2 scale = drawablePixels_ / windowPoints_;
    return {static_cast<float>(x) * scale.x, (windowPoints_.y - static_cast<float>(y)) * scale.y};
}

// SDL gives fingers as shares of the window from the top left, so 0.25 down a drawable 1200 high
// is y 900.
Vec2 SdlInput::FingerPosition(float x, float y) const { return {x * drawablePixels_.x, (1 - y) * drawablePixels_.y}; }

} // namespace eng

/*
 * Holds the touches and keys of one frame, replaced as a whole by each SetFrame, and turns script
 * letters into swipe directions.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace eng {

// Capitals only: any other character, 'u' included, gives nullopt.
std::optional<SwipeDirection> SwipeOfLetter(char letter) {
    switch (letter) {
    case 'U': return SwipeDirection::Up;
    case 'D': return SwipeDirection::Down;
    case 'L': return SwipeDirection::Left;
    case 'R': return SwipeDirection::Right;
    }
    return std::nullopt;
}

bool Input::GetKeyDown(Key key) { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::SetFrame(const std::vector<Touch>& touches, const std::vector<Key>& keysDown) {
    touches_.assign(touches.begin(), touches.end());
    keys_.assign(keysDown.begin(), keysDown.end());
}

// The screen size is left as it was.
void Input::Clear() {
    touches_.clear();
    keys_.clear();
}

} // namespace eng

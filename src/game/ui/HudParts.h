#pragma once
// Showing, hiding, filling and animating the HUD's elements through the references that name them.
// A level may leave any element out, so each helper does nothing for an absent one. The level flow
// and the animal drive the HUD with these as well as the HUD itself.
#include <string>

#include "engine/core/Handle.h"

namespace eng {
class Animator;
class Button;
class Text;
class Transform;
} // namespace eng

namespace ui {

void SetActive(const eng::Handle<eng::GameObject>& object, bool active);
bool IsShown(const eng::Handle<eng::GameObject>& object);
void SetText(const eng::Handle<eng::Text>& text, const std::string& value);
void Play(const eng::Handle<eng::Animator>& animator, const std::string& state);
void SetInteractable(const eng::Handle<eng::Button>& button, bool interactable);

// The child at this index, or null when there is none (or no parent).
eng::Transform* Child(const eng::Transform* parent, int index);
// The text on the object, or null.
eng::Text* TextOf(const eng::Transform* object);

} // namespace ui

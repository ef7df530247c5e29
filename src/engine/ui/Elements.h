#pragma once
// Showing, hiding, filling and animating interface elements through the references that name them.
// A scene may leave any element out, so each helper does nothing for an absent one.
#include <string>

#include "engine/core/Handle.h"

namespace eng {

class Animator;
class Button;
class Text;
class Transform;
class UiImage;

void SetActive(const Handle<GameObject>& object, bool active);
bool IsShown(const Handle<GameObject>& object);
void SetText(const Handle<Text>& text, const std::string& value);
void SetSprite(const Handle<UiImage>& image, const std::string& sprite);
void Play(const Handle<Animator>& animator, const std::string& state);
void SetInteractable(const Handle<Button>& button, bool interactable);

// The child at this index, or null when there is none (or no parent).
Transform* Child(const Transform* parent, int index);
// The text on the object, or null.
Text* TextOf(const Transform* object);

} // namespace eng

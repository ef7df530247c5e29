/*
 * Small helpers through which other code changes or reads interface elements by handle. Those
 * taking a handle resolve it at the call and act only on a live object, so callers need no null
 * checks of their own.
 */
#include "engine/ui/Elements.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace eng {

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

bool IsShown(const Handle<GameObject>& object) {
    const GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}

void SetSprite(const Handle<UiImage>& image, const std::string& sprite) {
    if (UiImage* i = image.Get()) i->sprite = sprite;
}

void Play(const Handle<Animator>& animator, const std::string& state) {
    if (Animator* a = animator.Get()) a->Play(state);
}

void SetInteractable(const Handle<Button>& button, bool interactable) {
    if (Button* b = button.Get()) b->interactable = interactable;
}

Transform* Child(const Transform* parent, int index) {
    // With three children, indices 0 to 2 give a child, while -1 and 3 give null.
    return parent && index >= 0 && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

// Takes null, so TextOf(Child(row, 2)) works without a check in between.
Text* TextOf(const Transform* object) { return object ? object->gameObject().GetComponent<Text>() : nullptr; }

} // namespace eng

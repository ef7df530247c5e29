/*
 * Helpers that let callers use optional scene references without testing them first. Those taking
 * a handle look it up on each call and do nothing, or answer false, when it is empty. Child and
 * TextOf pass null on, so they can be chained.
 */
#include "game/ui/HudParts.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ui {

void SetActive(const eng::Handle<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

bool IsShown(const eng::Handle<eng::GameObject>& object) {
    const eng::GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

void SetText(const eng::Handle<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->text = value;
}

void Play(const eng::Handle<eng::Animator>& animator, const std::string& state) {
    if (eng::Animator* a = animator.Get()) a->Play(state);
}

void SetInteractable(const eng::Handle<eng::Button>& button, bool interactable) {
    if (eng::Button* b = button.Get()) b->interactable = interactable;
}

// Valid indices run from 0 to childCount() - 1; with three children, -1 and 3 both give null.
eng::Transform* Child(const eng::Transform* parent, int index) {
    return parent && index >= 0 && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

eng::Text* TextOf(const eng::Transform* object) {
    return object ? object->gameObject().GetComponent<eng::Text>() : nullptr;
}

} // namespace ui

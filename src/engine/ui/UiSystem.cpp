/*
 * Finds the topmost element under the pointer by walking the hierarchy, climbs from it to a
 * control, and carries that control through press, drag and release. Tap runs the same press and
 * release without a point. The pressed control and the focused field are kept as handles and
 * checked before use, since the callbacks run here can change or destroy them.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// The variable exists for its initializer, which registers the subsystem at start-up.
[[maybe_unused]] const bool uiSystemRegistered = RegisterSubsystem(50, [] { return std::make_unique<UiSystem>(); });

bool IsRaycastTarget(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->raycastTarget) return true;
        // Only enabled() was asked, not interactable, so a greyed-out control still counts as a
        // target.
        if (dynamic_cast<const Selectable*>(c.get())) return true;
    }
    return false;
}

struct Hit {
    GameObject* element = nullptr;
    int sortOrder = 0;
};

// Depth first in hierarchy order, so that of two targets with the same sort order the later one,
// drawn on top, wins.
// A mask's descendants take the pointer only inside it. A solid object counts as a target all over.
void FindTopmost(GameObject& object, const Canvas* canvas, Vec2 point, const std::optional<Rect>& clip, Hit& best,
                 const GameObject* solid = nullptr) {
    // Leaving here skips the whole subtree, so neither an inactive object nor a mask that misses
    // the point lets a descendant through.
    if (!object.activeInHierarchy() || (clip && !clip->Contains(point))) return;
    // A switched-off canvas takes away the inherited one, so what lies below is no target until a
    // switched-on canvas further down.
    if (const auto* own = object.GetComponent<Canvas>()) canvas = own->enabled() ? own : nullptr;
    const auto* rect = object.GetComponent<RectTransform>();
    if (canvas && rect && (&object == solid || IsRaycastTarget(object)) && rect->screenRect().Contains(point) &&
        (!best.element || canvas->sortOrder >= best.sortOrder))
        best = {&object, canvas->sortOrder};
    // Worked out after the object's own test: its mask limits its children, not itself.
    const std::optional<Rect> below = canvas ? RectMask2D::ClipBelow(object, clip) : clip;
    for (Transform* child : object.transform().children())
        FindTopmost(child->gameObject(), canvas, point, below, best, solid);
}

// The switched-on canvas the object is drawn on, if any.
const Canvas* CanvasOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas->enabled() ? canvas : nullptr;
    return nullptr;
}

// Drawn at all: on a switched-on canvas (the nearest one at or above it).
bool Shown(const GameObject& object) { return CanvasOf(object) != nullptr; }

// Wholly outside the masks above it: slid out of view, out of the pointer's reach.
bool MaskedAway(const GameObject& object) {
    // Without a RectTransform there is no rectangle to compare, so the object counts as not
    // masked.
    const auto* own = object.GetComponent<RectTransform>();
    if (!own) return false;
    Rect shown = own->screenRect();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (const std::optional<Rect> clip = RectMask2D::ClipBelow(t->gameObject(), std::nullopt)) shown = shown.Intersect(*clip);
    return shown.Empty();
}

// A switched-off control is passed over in favour of one further up, but a non-interactable one
// ends the climb, so its press does not reach a control around it.
Selectable* ControlOf(GameObject* element) {
    for (Transform* t = element ? &element->transform() : nullptr; t; t = t->parent())
        for (Selectable* control : t->gameObject().GetComponents<Selectable>())
            if (control->isActiveAndEnabled()) return control;
    return nullptr;
}

} // namespace

UiSystem& UiSystem::Get() { return Engine::Get().System<UiSystem>(); }

void UiSystem::CanvasOn(Canvas& canvas) {
    // Handles whose canvas died without going off are dropped here, which keeps the list from
    // growing over scene changes.
    std::erase_if(canvasesOn_, [](const Handle<Canvas>& on) { return !on; });
    canvasesOn_.emplace_back(&canvas);
}

void UiSystem::CanvasOff(const Canvas& canvas) {
    std::erase_if(canvasesOn_, [&](const Handle<Canvas>& on) { return !on || on.Get() == &canvas; });
}

GameObject* UiSystem::ElementAt(Vec2 point) const {
    Hit best;
    for (GameObject* root : Engine::Get().roots()) FindTopmost(*root, nullptr, point, std::nullopt, best);
    return best.element;
}

Selectable* UiSystem::ControlAt(Vec2 point) const { return ControlOf(ElementAt(point)); }

Selectable* UiSystem::ControlAt(Vec2 point, GameObject& within) const {
    Hit best;
    // The walk starts in the middle of the hierarchy, so it must be given the canvas that it would
    // otherwise have picked up on the way from the root.
    if (const Canvas* canvas = CanvasOf(within)) FindTopmost(within, canvas, point, std::nullopt, best);
    return ControlOf(best.element);
}

bool UiSystem::InFront(GameObject& object, Vec2 point) const {
    Hit best;
    // Every root is walked, not just the object, so that whatever is drawn over it can win the
    // point.
    for (GameObject* root : Engine::Get().roots()) FindTopmost(*root, nullptr, point, std::nullopt, best, &object);
    return best.element && best.element->transform().IsChildOf(object.transform());
}

bool UiSystem::PointerDown(Vec2 point) {
    // A press still held is ended without a click before the new one begins, as only one control
    // is tracked.
    Release(false);
    keyboardFocus_.Hide();
    GameObject* element = ElementAt(point);
    Selectable* control = ControlOf(element);
    FocusOnly(control);
    // Decided by the element, not the control: a bare backdrop takes the pointer too.
    pointerTaken_ = element != nullptr;
    if (control && control->IsInteractable()) Press(*control);
    return pointerTaken_;
}

bool UiSystem::PointerMove(Vec2 point) {
    // Asked again on each move, since the control may have been disabled during the press; it
    // stays recorded and still gets its release.
    if (Selectable* control = pressed_.Get(); control && control->IsInteractable()) control->OnDrag(point);
    return pointerTaken_;
}

bool UiSystem::PointerUp(Vec2 point) {
    // Kept before the flag is cleared, because the caller asks about the press that ends now.
    const bool taken = pointerTaken_;
    pointerTaken_ = false;
    if (pressed_) Release(ControlOf(ElementAt(point)) == pressed_.Get());
    return taken;
}

bool UiSystem::Tap(GameObject& object) {
    Selectable* control = ControlOf(&object);
    // All refusals come before the first change, so a refused tap leaves the current press and
    // focus alone.
    if (!control || !control->IsInteractable() || !Shown(control->gameObject()) || MaskedAway(control->gameObject()))
        return false;
    Release(false);
    FocusOnly(control);
    Press(*control);
    Release(true);
    return true;
}

void UiSystem::Press(Selectable& control) {
    // Recorded first, so that isPressed() is already true for the bindings of the press.
    pressed_ = &control;
    control.OnPointerDown();
}

void UiSystem::Release(bool click) {
    // The member is emptied before any callback, so one that starts or ends a press does not
    // release this control twice. The local handle is tested again before the click because
    // OnPointerUp may have destroyed the control.
    const Handle<Selectable> control = pressed_;
    pressed_ = nullptr;
    if (!control) return;
    control->OnPointerUp();
    if (click && control && control->IsInteractable()) control->OnClick();
}

// A press anywhere but on the focused field ends its edit.
void UiSystem::FocusOnly(const Selectable* control) {
    if (focused_ && focused_.Get() != control) Unfocus();
}

InputField* UiSystem::focused() const {
    InputField* field = focused_.Get();
    // The field stays recorded while it is not interactable; it is only not reported.
    return field && field->IsInteractable() ? field : nullptr;
}

void UiSystem::Focus(InputField& field) {
    // Focusing the same field again must not end its edit.
    if (focused_.Get() == &field) return;
    Unfocus();
    focused_ = &field;
}

void UiSystem::Unfocus() {
    // Cleared before EndEdit, so that a call back into Unfocus from there finds nothing left to
    // end.
    const Handle<InputField> field = focused_;
    focused_ = nullptr;
    if (field && field->IsInteractable()) field->EndEdit();
}

} // namespace eng

/*
 * Tells UiSystem when a canvas is switched on or off, and asks the scaler beside it for the pixels
 * per unit, using one without a switched-on scaler.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace eng {

MUD_COMPONENT(Canvas) { t.Field("sortOrder", &Canvas::sortOrder); }

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(Input::screenSize()) : 1.0f;
}

void Canvas::OnEnable() { UiSystem::Get().CanvasOn(*this); }

void Canvas::OnDisable() { UiSystem::Get().CanvasOff(*this); }

} // namespace eng

/*
 * Registers the camera's settings by name and finds the drawing camera by a fresh search on each
 * call, so switching cameras on or off needs no further notice.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

MUD_COMPONENT(Camera) {
    t.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
    for (Camera* camera : Engine::Get().FindObjectsOfType<Camera>())
        if (camera->enabled()) return camera;
    return nullptr;
}

} // namespace eng

#pragma once
// A view of the scene from its object, looking along the object's forward axis. Orthographic,
// orthographicSize is half the height of the view in world units; otherwise fieldOfView is the
// vertical angle in degrees.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    // The camera that draws the scene: the first switched-on camera on an active object, in scene
    // order; null when there is none.
    static Camera* Main();
};

} // namespace eng

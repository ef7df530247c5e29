#pragma once
// What one frame of the 3D scene is made of, gathered from the engine's components before any
// drawing: instances grouped by shape and look, the particles, the trails, the light and the view.
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/backend/sdl/MeshInstance.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"

namespace eng {

// Instances that go in one draw: the same primitive with the same texture, opaque or see-through,
// casting shadows or not.
struct MeshBatch {
    Primitive primitive = Primitive::Box;
    std::string texture; // content path; empty for none
    bool transparent = false;
    bool castsShadows = true; // opaque batches only: see-through ones never do
    std::vector<MeshInstance> instances;
};

struct TrailStrip {
    std::vector<Vec3> points; // oldest first
    std::vector<float> fade;  // 1 for a fresh point, down to 0 for one about to age out
    float width = 1;
    Color color;
};

struct SceneLight {
    Vec3 direction{0, -1, 0}; // the way the light travels
    Vec3 colour{1, 1, 1};     // colour times intensity
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
};

struct SceneView {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color background{0.19f, 0.3f, 0.47f, 1};

    // The narrowest screen the game is laid out for: a phone held upright.
    static constexpr float NarrowestAspect = 9.0f / 16.0f;

    // From the camera's view to the screen; the camera looks along its +z, the screen along -z.
    glm::mat4 ViewMatrix() const;
    // An orthographic view shows orthographicSize above and below its centre, and as wide as the
    // screen's shape makes that; a window narrower than a phone still shows the phone's width
    // (and more height), so the board the camera rig fitted stays whole whatever the window.
    glm::mat4 ProjectionMatrix(float aspect) const;
};

struct SceneDrawList {
    std::vector<MeshBatch> batches; // batches left empty this frame stay, for their storage
    std::vector<MeshInstance> particles;
    std::vector<TrailStrip> trails;
    std::optional<SceneLight> light;
    std::optional<SceneView> view;
    // World bounds of every opaque instance (what casts and receives shadows).
    Vec3 boundsMin{1e30f}, boundsMax{-1e30f};

    size_t InstanceCount() const;
};

} // namespace eng

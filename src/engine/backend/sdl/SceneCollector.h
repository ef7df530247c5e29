#pragma once
// Gathers the frame's draw list from the running engine: every shown mesh part as an instance of
// its primitive (tinted by its renderer, lit by its material's emission), the live particles, the
// trails, the first switched-on light and the main camera (the first switched-on one in scene
// order, found on the same walk). Inactive objects and switched-off components show nothing.
#include <string>

#include "engine/backend/sdl/SceneDrawList.h"

namespace eng {

class Camera;
class GameObject;
class MeshRenderer;
class MeshFilter;
class ParticleSystem;
class TrailRenderer;

class SceneCollector {
public:
    // The list stays valid until the next call.
    const SceneDrawList& Collect();

    // Half the size of a primitive along each axis, before any scaling.
    static Vec3 HalfExtent(Primitive primitive);

private:
    void Visit(GameObject& object);
    void AddMesh(const MeshRenderer& renderer, const MeshFilter& filter);
    void AddParticles(const ParticleSystem& effect);
    void AddTrail(const TrailRenderer& trail);
    MeshBatch& BatchFor(Primitive primitive, const std::string& texture, bool transparent, bool castsShadows);
    void GrowBounds(const MeshInstance& instance, Primitive primitive);

    SceneDrawList list_;
    const Camera* camera_ = nullptr;
    size_t lastBatch_ = 0;
};

} // namespace eng

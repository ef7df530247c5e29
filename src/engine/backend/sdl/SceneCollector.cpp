/*
 * Walks the object tree depth first from the engine's roots and fills one draw list that is reused
 * from frame to frame. Collect empties the list, Visit sorts each object's components by type, and
 * the Add methods turn them into instances and strips. Mesh parts go through BatchFor, which finds
 * or makes their batch, and opaque ones also through GrowBounds, which widens the box the shadows
 * are fitted to. The camera is only remembered during the walk and becomes a view at its end.
 */
#include "engine/backend/sdl/SceneCollector.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/ColorVector.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

namespace {

// Most meshes are one primitive as it is (a tile's box), placed by its object alone: those skip
// the part's pose, which costs a good share of collecting a large board.
glm::mat4 PlacedPart(const glm::mat4& world, const MeshPart& part) {
    if (part.position == Vec3(0) && part.rotation == Vec3(0) && part.scale == Vec3(1)) return world;
    // Read from right to left: the part is scaled, turned, moved within its object, and then
    // placed by the object's own pose.
    return world * glm::translate(glm::mat4(1.0f), part.position) * glm::mat4_cast(QuatFromEuler(part.rotation)) *
           glm::scale(glm::mat4(1.0f), part.scale);
}

SceneView ViewOf(const Camera& camera) {
    SceneView view;
    view.position = camera.transform().position();
    view.rotation = camera.transform().rotation();
    view.orthographic = camera.orthographic;
    view.orthographicSize = camera.orthographicSize;
    view.fieldOfView = camera.fieldOfView;
    view.nearClip = camera.nearClipPlane;
    view.farClip = camera.farClipPlane;
    view.background = camera.backgroundColor;
    return view;
}

SceneLight LightOf(const Light& light) {
    SceneLight scene;
    scene.direction = light.transform().forward();
    scene.colour = Vec3(light.color.r, light.color.g, light.color.b) * light.intensity;
    scene.shadows = light.shadows;
    scene.shadowStrength = light.shadowStrength;
    return scene;
}

} // namespace

// Bounds and shadow reach are worked out from these, so they have to match the meshes drawn: a
// cylinder measures 1 x 2 x 1, a plane 10 x 0 x 10.
Vec3 SceneCollector::HalfExtent(Primitive primitive) {
    switch (primitive) {
    case Primitive::Box:
    case Primitive::Sphere: return {0.5f, 0.5f, 0.5f};
    case Primitive::Cylinder:
    case Primitive::Capsule: return {0.5f, 1, 0.5f};
    case Primitive::Plane: return {5, 0, 5};
    }
    return {0.5f, 0.5f, 0.5f};
}

const SceneDrawList& SceneCollector::Collect() {
    // The batches keep their places in the list, so the index in lastBatch_ still fits on the next
    // frame.
    for (MeshBatch& batch : list_.batches) batch.instances.clear();
    list_.particles.clear();
    list_.trails.clear();
    list_.light.reset();
    list_.view.reset();
    // The bounds start inside out, so the first opaque instance replaces both; a minimum still
    // above the maximum afterwards means there was none.
    list_.boundsMin = Vec3(1e30f);
    list_.boundsMax = Vec3(-1e30f);
    camera_ = nullptr;
    for (GameObject* root : Engine::Get().roots()) Visit(*root);
    if (camera_) list_.view = ViewOf(*camera_);
    return list_;
}

// Component types are told apart by their registry entries: a pointer comparison, where a cast
// per component of every tile would cost a good part of a frame on a large board.
void SceneCollector::Visit(GameObject& object) {
    // Returning here leaves out the object's children as well.
    if (!object.activeInHierarchy()) return;
    static const TypeInfo* const rendererType = Registry::Find(typeid(MeshRenderer));
    static const TypeInfo* const filterType = Registry::Find(typeid(MeshFilter));
    static const TypeInfo* const particlesType = Registry::Find(typeid(ParticleSystem));
    static const TypeInfo* const trailType = Registry::Find(typeid(TrailRenderer));
    static const TypeInfo* const lightType = Registry::Find(typeid(Light));
    static const TypeInfo* const cameraType = Registry::Find(typeid(Camera));
    const MeshRenderer* renderer = nullptr;
    const MeshFilter* filter = nullptr;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        const TypeInfo* type = &component->type();
        // Equal entries are what makes the plain casts below valid; a component whose type() gives
        // some other entry, such as a derived class's own, is passed over.
        if (type == rendererType)
            renderer = static_cast<const MeshRenderer*>(component.get());
        else if (type == filterType)
            filter = static_cast<const MeshFilter*>(component.get());
        else if (type == particlesType)
            AddParticles(static_cast<const ParticleSystem&>(*component));
        else if (type == trailType)
            AddTrail(static_cast<const TrailRenderer&>(*component));
        else if (type == lightType && !list_.light)
            list_.light = LightOf(static_cast<const Light&>(*component));
        else if (type == cameraType && !camera_)
            camera_ = static_cast<const Camera*>(component.get());
    }
    // Waits until the loop is done because the renderer and the filter may come in either order.
    // If an object has several enabled ones of a kind, the last counts.
    if (renderer && filter && filter->mesh) AddMesh(*renderer, *filter);
    for (Transform* child : object.transform().children()) Visit(child->gameObject());
}

// A board has a handful of batches and asks for one per tile part: a look through them, starting
// at the one asked for last, beats a keyed search that copies the texture's name every time.
MeshBatch& SceneCollector::BatchFor(Primitive primitive, const std::string& texture, bool transparent,
                                     bool castsShadows) {
    // The texture names are compared last, so a batch that differs in shape or flags costs no
    // string comparison.
    auto matches = [&](const MeshBatch& batch) {
        return batch.primitive == primitive && batch.transparent == transparent &&
               batch.castsShadows == castsShadows && batch.texture == texture;
    };
    std::vector<MeshBatch>& batches = list_.batches;
    // With 5 batches and lastBatch_ at 3 the order is 3, 4, 0, 1, 2. With no batches the loop does
    // not run, so the remainder by zero is never taken.
    for (size_t tried = 0; tried < batches.size(); ++tried) {
        const size_t at = (lastBatch_ + tried) % batches.size();
        if (matches(batches[at])) {
            lastBatch_ = at;
            return batches[at];
        }
    }
    // Set before the batch is added, so it is the new batch's index. Adding may move the others in
    // memory, so a reference returned earlier must not be held across calls.
    lastBatch_ = batches.size();
    MeshBatch& batch = batches.emplace_back();
    batch.primitive = primitive;
    batch.texture = texture;
    batch.transparent = transparent;
    batch.castsShadows = castsShadows;
    return batch;
}

void SceneCollector::GrowBounds(const MeshInstance& instance, Primitive primitive) {
    const Vec3 centre(instance.model[3]);
    const Vec3 half = HalfExtent(primitive);
    Vec3 extent(0);
    // Each column of the model is a local axis in world space, and the absolute values add up to
    // the world box around the turned shape. A unit box turned 45 degrees about y gets 0.71 x 0.5
    // + 0.71 x 0.5 = 0.71 along x and z, and 0.5 along y.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(instance.model[axis])) * half[axis];
    list_.boundsMin = glm::min(list_.boundsMin, centre - extent);
    list_.boundsMax = glm::max(list_.boundsMax, centre + extent);
}

void SceneCollector::AddMesh(const MeshRenderer& renderer, const MeshFilter& filter) {
    const glm::mat4& world = renderer.transform().localToWorld();
    static const Material plain;
    for (const MeshPart& part : filter.mesh->parts) {
        const Material* material = renderer.MaterialOf(part);
        if (!material) material = &plain;
        MeshInstance instance;
        instance.model = PlacedPart(world, part);
        instance.colour = ToVec4(material->color) * ToVec4(renderer.color);
        instance.emissive = ToVec4(material->emissive);
        // Judged on the product of both colours, so either one can make the part see-through: 1 x
        // 0.5 gives 0.5.
        const bool transparent = instance.colour.a < 1;
        // See-through parts ask with castsShadows false whatever their renderer says, so that
        // setting does not split them over two batches.
        BatchFor(part.primitive, material->texture, transparent, !transparent && renderer.castShadows)
            .instances.push_back(instance);
        if (!transparent) GrowBounds(instance, part.primitive);
    }
}

void SceneCollector::AddParticles(const ParticleSystem& effect) {
    for (const ParticleSystem::Particle& p : effect.particles()) {
        MeshInstance instance;
        instance.model = glm::scale(glm::translate(glm::mat4(1.0f), p.position), Vec3(p.size));
        instance.colour = ToVec4(p.color);
        // Particles fade out over their life rather than vanishing.
        if (p.lifetime > 0) instance.colour.a *= glm::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f);
        list_.particles.push_back(instance);
    }
}

void SceneCollector::AddTrail(const TrailRenderer& trail) {
    // One point gives a ribbon no direction, so a shorter trail adds no strip.
    if (trail.points().size() < 2) return;
    TrailStrip strip;
    strip.width = trail.width;
    strip.color = trail.color;
    // Read once, so that all points of the trail age against the same moment.
    const double now = Time::time();
    for (const TrailRenderer::Point& point : trail.points()) {
        strip.points.push_back(point.position);
        // With a trail time of 2, a point 0.5 old has age 0.25 and fade 0.75. A time of zero or
        // less cannot be divided by, so its points count as fresh.
        float age = trail.time > 0 ? static_cast<float>((now - point.time) / trail.time) : 0;
        strip.fade.push_back(glm::clamp(1 - age, 0.0f, 1.0f));
    }
    list_.trails.push_back(std::move(strip));
}

} // namespace eng

#pragma once
// Draws a frame's scene draw list into the current target: the shadow map from the light when it
// casts shadows, then the opaque instances, the see-through ones, the trails and the particles.
#include <array>
#include <memory>
#include <vector>

#include "engine/backend/sdl/GlFlatMesh.h"
#include "engine/backend/sdl/GlMesh.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/SceneDrawList.h"
#include "engine/backend/sdl/ShadowMap.h"

namespace eng {

class TextureCache;

class SceneRenderer {
public:
    // Light from the sky that reaches every surface, shadowed or not.
    static constexpr float Ambient = 0.38f;

    explicit SceneRenderer(TextureCache& textures);

    void Draw(const SceneDrawList& list, int width, int height);
    int drawCalls() const { return drawCalls_; }

private:
    struct Span {
        size_t first = 0, count = 0;
    };
    void Upload(const SceneDrawList& list);
    void DrawShadows(const SceneDrawList& list, const glm::mat4& lightViewProj);
    void DrawMeshes(const SceneDrawList& list, const glm::mat4& viewProj, const glm::mat4& lightViewProj);
    void DrawTrails(const SceneDrawList& list, const glm::mat4& viewProj, const Vec3& towardsCamera);
    void DrawParticles(const SceneDrawList& list, const glm::mat4& viewProj, const SceneView& view);
    GlMesh& MeshOf(Primitive primitive) { return *primitives_[static_cast<size_t>(primitive)]; }
    glm::mat4 FitLight(const SceneDrawList& list, const glm::mat4& viewProj) const;

    TextureCache& textures_;
    GlProgram lit_, shadow_, particle_, flat_;
    std::array<std::unique_ptr<GlMesh>, 5> primitives_;
    GlMesh quad_;
    ShadowMap shadowMap_;
    GlFlatMesh ribbons_;
    std::vector<Span> spans_; // per batch, into its primitive's upload
    std::array<std::vector<MeshInstance>, 5> uploads_;
    std::vector<FlatVertex> ribbonVertices_;
    int drawCalls_ = 0;
};

} // namespace eng

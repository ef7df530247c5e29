#pragma once
// Draws a frame's scene draw list into the current target: the shadow map from the light when it
// casts shadows, then the opaque instances, the see-through ones, the trails and the particles.
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/BakedBoxes.h"
#include "engine/backend/sdl/BoxMerger.h"
#include "engine/backend/sdl/GlFlatMesh.h"
#include "engine/backend/sdl/GlMesh.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/LazyProgram.h"
#include "engine/backend/sdl/SceneDrawList.h"
#include "engine/backend/sdl/ScreenVeils.h"
#include "engine/backend/sdl/ShadowMap.h"
#include "engine/backend/sdl/ShaderSources.h"
#include "engine/backend/sdl/ShadowReach.h"
#include "engine/backend/sdl/Shapes.h"

namespace eng {

class PassClock;
class TextureCache;

class SceneRenderer {
public:
    // Light from the sky that reaches every surface, shadowed or not.
    static constexpr float Ambient = 0.38f;

    explicit SceneRenderer(TextureCache& textures);

    // With a clock, the shadow pass and the rest of the scene are timed apart. The veil is laid
    // over every colour drawn, the background too.
    void Draw(const SceneDrawList& list, int width, int height, const Veil& veil = {}, PassClock* clock = nullptr);
    int drawCalls() const { return drawCalls_; }

private:
    // Instances of an instanced mesh, or indices of a batch's baked boxes.
    struct Span {
        GlMesh* mesh = nullptr;
        size_t first = 0, count = 0;
        bool shadowed = true; // false: no shadow reaches it, and it is drawn without the map
        BakedBoxes* baked = nullptr;
        void Draw() const { baked ? baked->Draw(first, count) : mesh->Draw(first, count); }
    };
    // What a drawn instance shows the camera and the light, and whether a shadow can reach it.
    struct Faces {
        int seen, lit;
        bool shadowed;
    };
    // A batch with at least this many boxes is baked.
    static constexpr size_t BakeFrom = 16;
    struct Spans {
        std::vector<Span> colour, shadow;
    };
    void Upload(const SceneDrawList& list, bool shadows);
    static const std::vector<MeshInstance>& Drawn(const MeshBatch& batch, BoxMerger& merger);
    void AddInstanced(const MeshBatch& batch, const std::vector<MeshInstance>& drawn, Spans& spans);
    void AddBaked(const std::vector<MeshInstance>& drawn, BakedBoxes& baked, bool casts, Spans& spans);
    static bool Bakes(const MeshBatch& batch, const std::vector<MeshInstance>& drawn);
    BakedBoxes& BakedFor(size_t batch);
    Span Append(const std::vector<const MeshInstance*>& instances, GlMesh& mesh, bool shadowed);
    // Marks where this frame's shadow casters can throw their shadows.
    void FindShadowReach(const SceneDrawList& list, const glm::mat4& lightViewProj);
    void DrawShadows(const SceneDrawList& list, const glm::mat4& lightViewProj);
    // How far off the surface, in world units, the shadow map is looked up.
    float ShadowOffset(const glm::mat4& lightViewProj) const;
    // The lit program for a way of shadowing and a kind of mesh, built the first time it is needed.
    GlProgram& LitProgram(int shadowMode, bool flatFaces, bool baked);
    void UseLit(GlProgram& program, const SceneDrawList& list, const glm::mat4& viewProj, const glm::mat4& lightViewProj);
    void DrawMeshes(const SceneDrawList& list, const glm::mat4& viewProj, const glm::mat4& lightViewProj);
    void DrawTrails(const SceneDrawList& list, const glm::mat4& viewProj, const Vec3& towardsCamera);
    void DrawParticles(const SceneDrawList& list, const glm::mat4& viewProj, const SceneView& view);
    // A primitive's mesh; boxes come with only the faces a direction can see.
    GlMesh& MeshOf(Primitive primitive, int faces = Shapes::AllFaces);
    // The light's view of what is in sight, with the shadow map sized to it.
    glm::mat4 FitLight(const SceneDrawList& list, const glm::mat4& viewProj, Vec2 screen);

    TextureCache& textures_;
    LazyProgram shadow_, particle_, flat_;
    std::map<std::tuple<int, bool, bool>, std::unique_ptr<GlProgram>> lit_; // by shadow mode, flat faces, baked
    LazyStage litVertex_{"lit", GlStage::Kind::Vertex, ShaderSources::Lit.vertex};         // shared by the lit programs
    LazyStage litBakedVertex_{"lit", GlStage::Kind::Vertex, ShaderSources::LitBakedVertex}; // and the baked ones
    std::map<std::pair<Primitive, int>, std::unique_ptr<GlMesh>> meshes_;
    GlMesh quad_;
    ShadowMap shadowMap_;
    GlFlatMesh ribbons_;
    std::vector<Spans> spans_; // per batch
    std::vector<BoxMerger> mergers_; // per batch
    std::vector<std::unique_ptr<BakedBoxes>> baked_; // per batch, made when it first bakes
    std::vector<Faces> faces_; // of the drawn instances of the batch being uploaded
    std::map<GlMesh*, std::vector<MeshInstance>> uploads_;
    std::vector<FlatVertex> ribbonVertices_;
    // Instances of a batch by whether a shadow can reach them and the faces they show the camera and
    // the light; kept for their storage.
    std::map<std::tuple<bool, int, int>, std::vector<const MeshInstance*>> byFaces_;
    ShadowReach shadowReach_;
    // The faces of the boxes the camera and the light see: only an orthographic camera looks the
    // same way everywhere.
    std::optional<Vec3> towardsCamera_, towardsLight_;
    Vec4 veil_{0, 0, 0, 1}; // this frame's, for the shaders
    int drawCalls_ = 0;
};

} // namespace eng

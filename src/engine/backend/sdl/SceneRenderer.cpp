/*
 * Draws a collected list in order: shadow depth from the light, opaque meshes, see-through meshes,
 * trails and particles. Draw settles the matrices and what shadows can reach, then Upload sorts
 * every batch into spans, which are ranges of a shared instance buffer or of baked boxes, and the
 * shadow and mesh passes just walk those spans. The spans, mergers and baked boxes are matched to
 * the list's batches by index, so the list must stay unchanged throughout a Draw. The face lists
 * are scratch space for one batch at a time.
 */
#include "engine/backend/sdl/SceneRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_access.hpp>

#include "engine/backend/sdl/LightView.h"
#include "engine/backend/sdl/PassClock.h"
#include "engine/backend/sdl/SceneCollector.h"
#include "engine/backend/sdl/ShaderSources.h"
#include "engine/backend/sdl/Shapes.h"
#include "engine/backend/sdl/TextureCache.h"

namespace eng {

namespace {

// The numbers serve both to bind the textures and as the values of the sampler uniforms, which
// have to agree.
enum Unit : int { ColourUnit = 0, ShadowUnit = 1 };

// Only the box heeds `faces`. For other shapes it is still part of MeshOf's key, so different
// values would build the same mesh again.
MeshData ShapeOf(Primitive primitive, int faces) {
    switch (primitive) {
    case Primitive::Box: return Shapes::Box(faces);
    case Primitive::Sphere: return Shapes::Sphere();
    case Primitive::Cylinder: return Shapes::Cylinder();
    case Primitive::Plane: return Shapes::Plane();
    case Primitive::Capsule: return Shapes::Capsule();
    }
    return Shapes::Box(faces);
}

// The number selects the variant of the lit shader and is part of the key its program is kept
// under.
int ShadowModeOf(LightShadows shadows) {
    switch (shadows) {
    case LightShadows::None: return 0;
    case LightShadows::Hard: return 1;
    case LightShadows::Soft: return 2;
    }
    return 0;
}

// Without opaque instances the bounds are still inside out and there is nothing to cast. Looking
// at x is enough, as the three axes are always widened together.
bool CastsShadows(const SceneDrawList& list) {
    return list.light && list.light->shadows != LightShadows::None && list.boundsMin.x <= list.boundsMax.x;
}

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      shadow_("shadow", ShaderSources::Shadow.vertex, ShaderSources::Shadow.fragment),
      particle_("particle", ShaderSources::Particle.vertex, ShaderSources::Particle.fragment),
      flat_("flat", ShaderSources::Flat.vertex, ShaderSources::FlatFragment(false, false)),
      quad_(Shapes::Quad()) {}

// Meshes are built on first use and held by pointer, so their addresses stay put as the map grows;
// the spans and the upload lists rely on that.
GlMesh& SceneRenderer::MeshOf(Primitive primitive, int faces) {
    std::unique_ptr<GlMesh>& mesh = meshes_[{primitive, faces}];
    if (!mesh) mesh = std::make_unique<GlMesh>(ShapeOf(primitive, faces));
    return *mesh;
}

void SceneRenderer::Draw(const SceneDrawList& list, int width, int height, const Veil& veil, PassClock* clock) {
    drawCalls_ = 0;
    veil_ = veil.uniform();
    const Color background = list.view ? list.view->background : Color{0, 0, 0, 1};
    // Clearing goes through no shader, so the veil is worked into the background here: 0.4 with
    // keep 0.5 and add 0.1 clears to 0.3.
    const Vec3 veiled = Vec3(background.r, background.g, background.b) * veil.keep + veil.add;
    glClearColor(veiled.r, veiled.g, veiled.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no camera the frame is just the cleared background; the size test also keeps a zero
    // height out of the division below.
    if (!list.view || width <= 0 || height <= 0) return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 viewProj = list.view->ProjectionMatrix(aspect) * list.view->ViewMatrix();
    towardsCamera_.reset();
    // An orthographic camera looks at every box from the same direction. In perspective that
    // depends on where the box stands, so the direction stays unset and no face is dropped on the
    // camera's account.
    if (list.view->orthographic) towardsCamera_ = list.view->rotation * Vec3(0, 0, -1);
    towardsLight_.reset();
    if (list.light) towardsLight_ = -glm::normalize(list.light->direction);
    const bool shadows = CastsShadows(list);
    glm::mat4 lightViewProj(1.0f);
    if (shadows) {
        // The order matters: FitLight sizes the shadow map, FindShadowReach needs that size for
        // its texels, and Upload asks the reach which instances a shadow can touch.
        lightViewProj = FitLight(list, viewProj, Vec2(width, height));
        FindShadowReach(list, lightViewProj);
    }
    Upload(list, shadows);
    if (shadows) {
        // The caller may be drawing into the window or into an offscreen picture, so the current
        // target is noted here and put back, with its viewport, after the shadow pass.
        GLint target = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        DrawShadows(list, lightViewProj);
        // The time since the caller's last mark goes here, so fitting and uploading count towards
        // the shadows; without a shadow pass they count towards the scene.
        if (clock) clock->Mark(clock->shadows);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, width, height);
    }
    DrawMeshes(list, viewProj, lightViewProj);
    DrawTrails(list, viewProj, list.view->rotation * Vec3(0, 0, -1));
    DrawParticles(list, viewProj, *list.view);
    // The see-through passes switch depth writes off, and glClear obeys that mask: left off, the
    // next frame would start with this one's depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (clock) clock->Mark(clock->scene);
}

// Instances drawn with one mesh share its instance buffer, batch after batch. A box batch splits
// by the faces its boxes show the camera and the light, which every tile of a board shares; a
// batch of many boxes is drawn from its corners laid out in the world instead.
void SceneRenderer::Upload(const SceneDrawList& list, bool shadows) {
    // The lists are emptied but stay in the map, which keeps their storage; those still empty at
    // the end are not uploaded.
    for (auto& [mesh, upload] : uploads_) upload.clear();
    // Spans start afresh each frame, while the mergers and baked boxes of a batch index carry over
    // from the last.
    spans_.assign(list.batches.size(), {});
    mergers_.resize(list.batches.size());
    baked_.resize(list.batches.size());
    for (size_t i = 0; i < list.batches.size(); ++i) {
        const MeshBatch& batch = list.batches[i];
        const std::vector<MeshInstance>& drawn = Drawn(batch, mergers_[i]);
        byFaces_.clear();
        faces_.clear();
        for (const MeshInstance& instance : drawn) {
            // All faces is the fallback wherever no single direction is known. Entry k of faces_
            // belongs to drawn[k], which the methods below count on.
            int seen = Shapes::AllFaces, lit = Shapes::AllFaces;
            if (Shapes::SharesCorners(batch.primitive)) {
                if (towardsCamera_) seen = Shapes::FacesToward(instance.model, *towardsCamera_);
                if (towardsLight_ && shadows && batch.castsShadows)
                    lit = Shapes::FacesToward(instance.model, *towardsLight_);
                else
                    lit = seen; // no shadow mesh of its own: the shadow pass leaves the batch out
            }
            // Instances out of reach are later drawn with shadow mode 0 and so skip the shadow
            // lookup.
            const bool shadowed = shadows && shadowReach_.Reaches(instance.model, SceneCollector::HalfExtent(batch.primitive));
            faces_.push_back({seen, lit, shadowed});
        }
        if (Bakes(batch, drawn))
            AddBaked(drawn, BakedFor(i), shadows && batch.castsShadows, spans_[i]);
        else
            AddInstanced(batch, drawn, spans_[i]);
    }
    // Done after all batches have been added, because one mesh's buffer can hold instances of
    // several batches.
    for (auto& [mesh, upload] : uploads_)
        if (!upload.empty()) mesh->Upload(upload);
}

void SceneRenderer::AddInstanced(const MeshBatch& batch, const std::vector<MeshInstance>& drawn, Spans& spans) {
    // Instances that agree in all three values can share a draw call, so each key becomes one
    // colour span.
    for (size_t k = 0; k < drawn.size(); ++k)
        byFaces_[{faces_[k].shadowed, faces_[k].seen, faces_[k].lit}].push_back(&drawn[k]);
    for (auto& [key, instances] : byFaces_) {
        const auto [shadowed, seen, lit] = key;
        spans.colour.push_back(Append(instances, MeshOf(batch.primitive, seen), shadowed));
        GlMesh& shadowMesh = MeshOf(batch.primitive, lit);
        // When the camera and the light see the same faces, both passes use one mesh and the
        // instances are uploaded once. Otherwise they are added again to the buffer of the light's
        // mesh.
        spans.shadow.push_back(&shadowMesh == spans.colour.back().mesh ? spans.colour.back()
                                                                       : Append(instances, shadowMesh, true));
    }
}

// The boxes out of every shadow's reach first, then the others; the shadow pass still draws the
// casters as instances, which are few once merged.
void SceneRenderer::AddBaked(const std::vector<MeshInstance>& drawn, BakedBoxes& baked, bool casts, Spans& spans) {
    baked.Update(drawn);
    for (bool shadowed : {false, true}) {
        // If the index count goes from 0 to 300 and then to 420, the spans are 300 indices from 0
        // and 120 from 300. A group that adds no faces gets no span.
        const size_t first = baked.indexCount();
        for (size_t k = 0; k < drawn.size(); ++k)
            if (faces_[k].shadowed == shadowed) baked.AddFaces(k, faces_[k].seen);
        if (baked.indexCount() > first)
            spans.colour.push_back({nullptr, first, baked.indexCount() - first, shadowed, &baked});
    }
    // Both groups lie in the same index buffer, so it is sent once they are complete.
    baked.UploadIndices();
    if (!casts) return;
    // Upload has just emptied byFaces_ for this batch. The key repeats the lit faces because the
    // camera's do not matter here, which leaves fewer groups.
    for (size_t k = 0; k < drawn.size(); ++k) byFaces_[{true, faces_[k].lit, faces_[k].lit}].push_back(&drawn[k]);
    for (auto& [key, instances] : byFaces_)
        spans.shadow.push_back(Append(instances, MeshOf(Primitive::Box, std::get<1>(key)), true));
}

// Baking pays where a batch has many boxes; see-through ones keep their instanced draw.
bool SceneRenderer::Bakes(const MeshBatch& batch, const std::vector<MeshInstance>& drawn) {
    // The count is taken after merging, so many touching boxes that became a few large ones are
    // still drawn as instances.
    return batch.primitive == Primitive::Box && !batch.transparent && drawn.size() >= BakeFrom;
}

BakedBoxes& SceneRenderer::BakedFor(size_t batch) {
    if (!baked_[batch]) baked_[batch] = std::make_unique<BakedBoxes>();
    return *baked_[batch];
}

// Plain opaque boxes that touch merge: a texture would stretch over the merged box, and
// see-through boxes would lose the faces between them.
const std::vector<MeshInstance>& SceneRenderer::Drawn(const MeshBatch& batch, BoxMerger& merger) {
    const bool mergeable = batch.primitive == Primitive::Box && batch.texture.empty() && !batch.transparent;
    return mergeable ? merger.Merge(batch.instances) : batch.instances;
}

SceneRenderer::Span SceneRenderer::Append(const std::vector<const MeshInstance*>& instances, GlMesh& mesh,
                                          bool shadowed) {
    std::vector<MeshInstance>& upload = uploads_[&mesh];
    // The span starts at the buffer's length before adding: 10 instances after 40 others take
    // places 40 to 49. It stays right because the buffer only grows until it is uploaded.
    Span span{&mesh, upload.size(), instances.size(), shadowed};
    for (const MeshInstance* instance : instances) upload.push_back(*instance);
    return span;
}

// The light's box holds what is both in the scene and in view, so that a large ground plane
// does not spread the shadow map's texels over what nobody sees.
glm::mat4 SceneRenderer::FitLight(const SceneDrawList& list, const glm::mat4& viewProj, Vec2 screen) {
    const glm::mat4 toWorld = glm::inverse(viewProj);
    Vec3 low(1e30f), high(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose the side along x, y and z, so corner 5 is (1, -1, 1). These
        // are the corners of OpenGL's clip cube taken back to the world, where a perspective view
        // needs the division by w.
        Vec4 p = toWorld * Vec4((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1, 1);
        Vec3 world = Vec3(p) / p.w;
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    Vec3 fitLow = glm::max(low, list.boundsMin), fitHigh = glm::min(high, list.boundsMax);
    // If the view and the scene do not overlap on some axis, the common box would be inside out,
    // so the whole scene's bounds are used.
    if (glm::any(glm::greaterThan(fitLow, fitHigh))) {
        fitLow = list.boundsMin;
        fitHigh = list.boundsMax;
    }
    shadowMap_.Resize(LightView::MapSize(fitLow, fitHigh, viewProj, screen, ShadowMap::SmallestSize,
                                         ShadowMap::LargestSize));
    return LightView::Fit(list.light->direction, fitLow, fitHigh);
}

// A lookup lands within the soft filter's reach (one and a quarter texels out, each blending the
// texels within one of it) of the point pushed off its surface by the shadow offset; a texel more
// keeps rounding on the safe side.
void SceneRenderer::FindShadowReach(const SceneDrawList& list, const glm::mat4& lightViewProj) {
    // Clip space is 2 wide across the map, so with 1024 texels one measures 2 / 1024, about 0.002.
    const float texel = 2.0f / static_cast<float>(shadowMap_.size());
    const float offset = ShadowOffset(lightViewProj);
    Vec2 reach;
    // The row's length turns world units into clip units, which the offset needs and the texel
    // does not. The 3.25 is 1.25 for the filter, 1 for blending and 1 for rounding.
    for (int axis = 0; axis < 2; ++axis)
        reach[axis] = 3.25f * texel + glm::length(Vec3(glm::row(lightViewProj, axis))) * offset;
    shadowReach_.Begin(lightViewProj, reach);
    for (const MeshBatch& batch : list.batches) {
        // The same test as in DrawShadows: a caster drawn there but missed here could throw its
        // shadow on instances drawn without the lookup.
        if (batch.transparent || !batch.castsShadows) continue;
        const Vec3 half = SceneCollector::HalfExtent(batch.primitive);
        for (const MeshInstance& instance : batch.instances) shadowReach_.AddCaster(instance.model, half);
    }
    shadowReach_.Finish();
}

void SceneRenderer::DrawShadows(const SceneDrawList& list, const glm::mat4& lightViewProj) {
    shadowMap_.Begin();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE); // flat planes cast from both sides
    glDisable(GL_BLEND);
    GlProgram& shadow = shadow_.get();
    shadow.Use();
    shadow.Set("uLightViewProj", lightViewProj);
    for (size_t i = 0; i < list.batches.size(); ++i) {
        if (list.batches[i].transparent || !list.batches[i].castsShadows) continue;
        for (const Span& span : spans_[i].shadow) {
            span.mesh->Draw(span.first, span.count);
            ++drawCalls_;
        }
    }
}

// Two texels: the light's box spans 2 / (length of its first row) world units across the map.
float SceneRenderer::ShadowOffset(const glm::mat4& lightViewProj) const {
    // With a row length of 0.1 the box spans 20 world units; over 1024 texels that is about 0.02
    // each and an offset of about 0.04.
    const float texel = 2.0f / (glm::length(Vec3(glm::row(lightViewProj, 0))) * static_cast<float>(shadowMap_.size()));
    return 2.0f * texel;
}

// Each combination is compiled the first time a span asks for it and then kept. The vertex stages
// are held apart from the programs, so variants of the fragment shader share them.
GlProgram& SceneRenderer::LitProgram(int shadowMode, bool flatFaces, bool baked) {
    std::unique_ptr<GlProgram>& program = lit_[{shadowMode, flatFaces, baked}];
    if (!program) {
        LazyStage& vertex = baked ? litBakedVertex_ : litVertex_;
        program = std::make_unique<GlProgram>("lit", vertex.get(), ShaderSources::LitFragment(shadowMode, flatFaces).c_str());
    }
    return *program;
}

void SceneRenderer::UseLit(GlProgram& program, const SceneDrawList& list, const glm::mat4& viewProj,
                           const glm::mat4& lightViewProj) {
    // Uniform values belong to the program in use, so all of them are set again whenever the
    // program changes.
    program.Use();
    program.Set("uViewProj", viewProj);
    program.Set("uLightViewProj", lightViewProj);
    // Without a light the colour is black and only the ambient part remains; the direction must
    // still have a length, since it is normalised below.
    const SceneLight light = list.light.value_or(SceneLight{{0, -1, 0}, {0, 0, 0}});
    program.Set("uLightDirection", glm::normalize(light.direction));
    // The ambient share is taken off the light, so that a white light and the ambient part add up
    // to 1.
    program.Set("uLightColour", light.colour * (1 - Ambient));
    program.Set("uAmbient", Vec3(Ambient));
    program.Set("uShadowStrength", light.shadowStrength);
    // Texture coordinates run from 0 to 1, so a texel is half the figure used in clip space.
    program.Set("uShadowTexel", 1.0f / static_cast<float>(shadowMap_.size()));
    program.Set("uShadowOffset", CastsShadows(list) ? ShadowOffset(lightViewProj) : 0.0f);
    program.Set("uTexture", ColourUnit);
    program.Set("uShadowMap", ShadowUnit);
    program.Set("uVeil", veil_);
}

void SceneRenderer::DrawMeshes(const SceneDrawList& list, const glm::mat4& viewProj, const glm::mat4& lightViewProj) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The view turns the engine's left-handed world into OpenGL's right-handed one, so faces that
    // are counter-clockwise in world space reach the screen clockwise.
    glFrontFace(GL_CW);
    const int shadowMode = CastsShadows(list) ? ShadowModeOf(list.light->shadows) : 0;
    // Bound once for the whole pass, as the batches change only the colour unit.
    shadowMap_.Bind(ShadowUnit);
    const GlProgram* current = nullptr;
    // Opaque meshes come first and fill the depth buffer; see-through ones are then tested against
    // it without writing, so they blend over what is behind them and do not cut each other out.
    for (bool transparent : {false, true}) {
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        for (size_t i = 0; i < list.batches.size(); ++i) {
            const MeshBatch& batch = list.batches[i];
            if (batch.transparent != transparent || spans_[i].colour.empty()) continue;
            textures_.Get(batch.texture).Bind(ColourUnit);
            for (const Span& span : spans_[i].colour) {
                GlProgram& program = LitProgram(span.shadowed ? shadowMode : 0, Shapes::SharesCorners(batch.primitive),
                                                span.baked != nullptr);
                // The uniforms are the same for the whole pass, so spans in a row with the same
                // program need them set once.
                if (&program != current) UseLit(program, list, viewProj, lightViewProj);
                current = &program;
                span.Draw();
                ++drawCalls_;
            }
        }
    }
}

// Ribbons along the trail's points, turned to face the camera and fading with age.
void SceneRenderer::DrawTrails(const SceneDrawList& list, const glm::mat4& viewProj, const Vec3& towardsCamera) {
    ribbonVertices_.clear();
    for (const TrailStrip& trail : list.trails) {
        std::vector<Vec3> sides;
        for (size_t i = 0; i < trail.points.size(); ++i) {
            // The direction runs from the point before to the point after, held at the ends: of 4
            // points, point 0 uses 1 - 0, point 2 uses 3 - 1 and point 3 uses 3 - 2. Neighbouring
            // pieces share their sides and so join without a gap.
            Vec3 along = trail.points[std::min(i + 1, trail.points.size() - 1)] - trail.points[i > 0 ? i - 1 : 0];
            Vec3 side = glm::cross(along, towardsCamera);
            float length = glm::length(side);
            // The cross product vanishes where points coincide or the trail runs straight towards
            // the camera; the ribbon then narrows to nothing there instead of dividing by zero.
            sides.push_back(length > 1e-6f ? side / length * (trail.width * 0.5f) : Vec3(0));
        }
        for (size_t i = 0; i + 1 < trail.points.size(); ++i) {
            Vec4 c0(trail.color.r, trail.color.g, trail.color.b, trail.color.a * trail.fade[i]);
            Vec4 c1(trail.color.r, trail.color.g, trail.color.b, trail.color.a * trail.fade[i + 1]);
            FlatVertex a{trail.points[i] - sides[i], {0, 0}, c0}, b{trail.points[i] + sides[i], {0, 1}, c0};
            FlatVertex c{trail.points[i + 1] + sides[i + 1], {1, 1}, c1}, d{trail.points[i + 1] - sides[i + 1], {1, 0}, c1};
            // Two triangles for each pair of neighbouring points, so 4 points give 18 vertices.
            // All trails go into one list and one draw call.
            ribbonVertices_.insert(ribbonVertices_.end(), {a, b, c, a, c, d});
        }
    }
    if (ribbonVertices_.empty()) return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test from the mesh pass stays on, so meshes in front still hide the ribbons, while
    // overlapping ribbons blend.
    glDepthMask(GL_FALSE);
    GlProgram& flat = flat_.get();
    flat.Use();
    flat.Set("uMatrix", viewProj);
    flat.Set("uVeil", veil_);
    ribbons_.DrawTriangles(ribbonVertices_);
    ++drawCalls_;
}

void SceneRenderer::DrawParticles(const SceneDrawList& list, const glm::mat4& viewProj, const SceneView& view) {
    if (list.particles.empty()) return;
    // DrawTrails returns before setting any state when there are no ribbons, so this pass cannot
    // count on it and sets its own.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    GlProgram& particle = particle_.get();
    particle.Use();
    particle.Set("uViewProj", viewProj);
    particle.Set("uVeil", veil_);
    // The camera's right and up in world space are the same for every particle, so they go in as
    // uniforms and the instances carry no rotation.
    particle.Set("uCameraRight", view.rotation * Vec3(1, 0, 0));
    particle.Set("uCameraUp", view.rotation * Vec3(0, 1, 0));
    quad_.Upload(list.particles);
    quad_.Draw(0, list.particles.size());
    ++drawCalls_;
}

} // namespace eng

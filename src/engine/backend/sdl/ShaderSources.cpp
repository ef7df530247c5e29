/*
 * Holds the GLSL text for lit meshes, the shadow depth pass, particles and flat drawing. Shadow
 * and Particle are complete as they stand, while the fragment stages of Lit and Flat lack their
 * version line and rely on macros, so they have to go through LitFragment or FlatFragment before
 * they compile. Stages are joined by the names of their in and out variables, so a renamed output
 * must change in each vertex stage that feeds the same fragment stage. The stages that write
 * colour pass it through Veiled last; a veil of (0, 0, 0, 1) leaves it unchanged.
 */
#include "engine/backend/sdl/ShaderSources.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace eng {

// What the interface's screen-wide veils make of a colour drawn into the scene (ScreenVeil).
#define VEILED_COLOUR                                                                              \
    "uniform vec4 uVeil; // the veils' colour in rgb, the share of the scene's colour left in a\n" \
    "vec3 Veiled(vec3 colour) { return colour * uVeil.a + uVeil.rgb; }\n"

// The normal's division can be checked by hand: with a scale of (2, 1, 1), the normal (1, 1, 0)
// becomes (0.25, 1, 0) after dividing by the squares and (0.5, 1, 0) after the model, just what
// the inverse transpose gives. The max keeps an axis scaled to zero from dividing by zero. In the
// fragment stage, surfaces turned from the light skip the shadow lookup, since their share of
// direct light is zero anyway, and points outside the map count as lit. Emissive colour is added
// after the lighting, so shadows do not dim it.
const ShaderSources ShaderSources::Lit{R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColour;
layout(location = 8) in vec4 aEmissive;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec3 vEmissive;
out vec3 vWorld;
out vec3 vLocal;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vLocal = aPosition;
    // Normals under uneven scale (flattened coins, a stretched body): for a rotation times a scale
    // the inverse transpose is the model itself applied to the normal divided by the squared scale,
    // which costs far less than inverting a matrix for every vertex.
    mat3 m = mat3(aModel);
    vec3 squaredScale = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(squaredScale, vec3(1e-12)));
    vUv = aUv;
    vColour = aColour;
    vEmissive = aEmissive.rgb;
    gl_Position = uViewProj * world;
}
)",
                                      R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec3 vEmissive;
in vec3 vWorld;
in vec3 vLocal;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColour;     // colour times intensity
uniform vec3 uAmbient;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform mat4 uLightViewProj;
uniform float uShadowOffset;   // world units
out vec4 fragColour;
)" VEILED_COLOUR R"(

// Looking the shadow up a little off the surface keeps a surface from shadowing itself, at any
// size of board (a depth bias alone would have to grow with the light's depth range).
float Lightness(vec3 n) {
#if SHADOW_MODE == 0
    return 1.0;
#else
    vec4 light = uLightViewProj * vec4(vWorld + n * uShadowOffset, 1.0);
    vec3 p = light.xyz / light.w * 0.5 + 0.5;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    float ref = p.z - 0.0005;
#if SHADOW_MODE == 1
    return texture(uShadowMap, vec3(p.xy, ref));
#else
    // Four filtered lookups two texels apart: each blends four depth tests, so together they
    // soften the edge over four texels at the price of four lookups.
    float sum = 0.0;
    for (int x = -1; x <= 1; x += 2)
        for (int y = -1; y <= 1; y += 2)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * (1.25 * uShadowTexel), ref));
    return sum * 0.25;
#endif
#endif
}

// A mesh whose faces share their corners is shaded flat: the face's normal comes from how the
// position changes across it, and its texture lies on the face's two axes. Boxes need a third of
// the vertices that way, which is what a board of thousands of them costs a software renderer.
vec3 FaceNormal() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    return dot(n, vNormal) < 0.0 ? -n : n;
}

vec2 FaceUv() {
    vec3 across = abs(cross(dFdx(vLocal), dFdy(vLocal)));
    if (across.x >= across.y && across.x >= across.z) return vLocal.zy + 0.5;
    if (across.y >= across.z) return vLocal.xz + 0.5;
    return vLocal.xy + 0.5;
}

void main() {
#if FLAT_FACES
    vec4 base = vColour * texture(uTexture, FaceUv());
    vec3 n = FaceNormal();
#else
    vec4 base = vColour * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
#endif
    float facing = max(dot(n, -uLightDirection), 0.0);
    float shadow = facing > 0.0 ? Lightness(n) : 1.0;
    float lit = facing * mix(1.0, shadow, uShadowStrength);
    fragColour = vec4(Veiled(base.rgb * (uAmbient + uLightColour * lit) + vEmissive), base.a);
}
)"};

// Positions arrive already in world space, so there is no model matrix and one view-projection
// takes them to the screen. The outputs repeat those of Lit's vertex stage by name and type. With
// flat faces the fragment stage works out the normal from vWorld and the texture position from
// vLocal; vNormal then only settles which side is outward, so it must point to the outer side of
// the face.
const char* const ShaderSources::LitBakedVertex = R"(#version 330 core
layout(location = 0) in vec3 aWorld;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aLocal;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aEmissive;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec3 vEmissive;
out vec3 vWorld;
out vec3 vLocal;
void main() {
    vWorld = aWorld;
    vLocal = aLocal;
    vNormal = aNormal;
    vUv = aLocal.xy + 0.5;
    vColour = aColour;
    vEmissive = aEmissive.rgb;
    gl_Position = uViewProj * vec4(aWorld, 1.0);
}
)";

namespace {

// Puts the version line and one define per choice in front of the source. GLSL wants the version
// before everything but blanks and comments, which is why a source given here must not carry its
// own.
std::string Built(const char* source, std::initializer_list<std::pair<const char*, int>> choices) {
    std::string built = "#version 330 core\n";
    for (const auto& [name, value] : choices) built += "#define " + std::string(name) + " " + std::to_string(value) + "\n";
    return built + source;
}

} // namespace

// LitFragment(2, true) starts with the version line, then "#define SHADOW_MODE 2" and "#define
// FLAT_FACES 1". The preprocessor drops the other paths, so a changed choice needs a newly
// compiled shader.
std::string ShaderSources::LitFragment(int shadowMode, bool flatFaces) {
    return Built(Lit.fragment, {{"SHADOW_MODE", shadowMode}, {"FLAT_FACES", flatFaces ? 1 : 0}});
}

std::string ShaderSources::FlatFragment(bool textured, bool rounded) {
    return Built(Flat.fragment, {{"TEXTURED", textured ? 1 : 0}, {"ROUNDED", rounded ? 1 : 0}});
}

// Reads the position and model from the same slots as Lit, so the same instanced meshes can be
// drawn into the map. The fragment stage is empty because the depth is written without it.
const ShaderSources ShaderSources::Shadow{R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aModel * vec4(aPosition, 1.0); }
)",
                                         R"(#version 330 core
void main() {}
)"};

// Only the model's first column (its length is the size) and its last (the centre) are used, so
// any rotation is ignored. With texture coordinates from 0 to 1, d is 0 in the middle and 1 at the
// nearest edges: alpha is full up to 0.5, half at 0.75 and gone at 1, and the corners are
// discarded.
const ShaderSources ShaderSources::Particle{R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColour;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColour;
void main() {
    float size = length(aModel[0].xyz);
    vec3 centre = aModel[3].xyz;
    vec3 world = centre + (uCameraRight * aPosition.x + uCameraUp * aPosition.y) * size;
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)",
                                           R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
)" VEILED_COLOUR R"(
void main() {
    float d = length(vUv - vec2(0.5)) * 2.0;
    float alpha = vColour.a * (1.0 - smoothstep(0.5, 1.0, d));
    if (alpha <= 0.0) discard;
    fragColour = vec4(Veiled(vColour.rgb), alpha);
}
)"};

// Coverage takes a half size of (50, 20), radius 10 and softness 1 as follows: at (50, 0), q is
// (10, -10), the distance is 0 and the coverage 0.5; one pixel further out it is 0. The radius is
// capped at the shorter half side. The softness is a divisor, so rounded vertices must carry one
// above zero.
const ShaderSources ShaderSources::Flat{R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aBox;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
out vec4 vBox;
void main() {
    vUv = aUv;
    vColour = aColour;
    vLocal = aLocal;
    vBox = aBox;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)",
                                       R"(
in vec2 vUv;
in vec4 vColour;
in vec2 vLocal;
in vec4 vBox; // half size, corner radius, edge softness (pixels)
uniform sampler2D uTexture;
out vec4 fragColour;
)" VEILED_COLOUR R"(
// How much of the pixel lies inside the rounded box: the signed distance to its edge, faded over
// the softness.
float Coverage() {
    float radius = min(vBox.z, min(vBox.x, vBox.y));
    vec2 q = abs(vLocal) - vBox.xy + radius;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    return clamp(0.5 - distance / vBox.w, 0.0, 1.0);
}
void main() {
#if TEXTURED
    vec4 colour = vColour * texture(uTexture, vUv);
#else
    vec4 colour = vColour;
#endif
#if ROUNDED
    colour.a *= Coverage();
#endif
    fragColour = vec4(Veiled(colour.rgb), colour.a);
}
)"};

} // namespace eng

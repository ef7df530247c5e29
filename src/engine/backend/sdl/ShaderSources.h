#pragma once
// The renderer's shaders (GLSL 3.30 core). Attribute slots match GlMesh and GlFlatMesh.
#include <string>

namespace eng {

struct ShaderSources {
    const char* vertex;
    const char* fragment;

    // Meshes lit by the directional light, with its shadow map. Its fragment stage is built for
    // one way of shadowing and one kind of mesh (LitFragment), since a software renderer pays for
    // every branch a shader could take.
    static const ShaderSources Lit;
    // shadowMode: 0 none, 1 hard, 2 soft. flatFaces: the mesh shares its corners between faces.
    static std::string LitFragment(int shadowMode, bool flatFaces);
    // The vertex stage for boxes laid out in world space beforehand (BakedBoxes), for the same
    // fragment stage as Lit's flat faces.
    static const char* const LitBakedVertex;
    // Depth only, from the light.
    static const ShaderSources Shadow;
    // Particles: instanced quads turned towards the camera, round and soft-edged.
    static const ShaderSources Particle;
    // Unlit vertex colour, times a texture where there is one, and cut to a rounded box where the
    // vertices carry one (FlatFragment): the interface and trail ribbons.
    static const ShaderSources Flat;
    static std::string FlatFragment(bool textured, bool rounded);
};

} // namespace eng

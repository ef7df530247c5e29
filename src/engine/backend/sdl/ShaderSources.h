#pragma once
// The renderer's shaders (GLSL 3.30 core). Attribute slots match GlMesh and GlFlatMesh.
namespace eng {

struct ShaderSources {
    const char* vertex;
    const char* fragment;

    // Meshes lit by the directional light, with its shadow map.
    static const ShaderSources Lit;
    // Depth only, from the light.
    static const ShaderSources Shadow;
    // Particles: instanced quads turned towards the camera, round and soft-edged.
    static const ShaderSources Particle;
    // Unlit vertex colour times a texture: the interface and trail ribbons.
    static const ShaderSources Flat;
};

} // namespace eng

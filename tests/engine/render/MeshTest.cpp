/*
 * Writes material and model files, loads them through the engine's assets and checks the parts,
 * the material each part draws with, and the errors for bad content. Loading goes by path, and
 * repeated loads are compared as pointers, so the tests rely on one shared object per path. That
 * sharing is why they also check that building on a mesh, or tinting a renderer, leaves the loaded
 * asset unchanged.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimFixture.h"
#include "engine/core/LoadError.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using eng::Material;
using eng::Mesh;
using eng::Primitive;

// Gives each test a fresh engine with the same pig model and two materials. The files must exist
// before a load names them, so the constructor writes them.
class MeshContent : public test::AnimFixture {
protected:
    MeshContent() {
        Write("materials/pink.json", R"({"color": "#ff8080", "emissive": [0.5, 0, 0], "texture": "textures/skin.png"})");
        Write("materials/dark.json", R"({"color": [0.1, 0.1, 0.1]})");
        // The box names its own material and the sphere names none, so the sphere is the part that
        // falls back to the renderer's material.
        Write("models/pig.json", R"({"parts": [
            {"primitive": "box", "scale": [1, 0.8, 1.4], "material": "materials/pink.json"},
            {"primitive": "sphere", "position": [0, 0.6, 0.7], "rotation": [0, 45, 0]}]})");
    }
    std::shared_ptr<Material> LoadMaterial(const std::string& path) { return engine.assets().Load<Material>(path); }
    std::shared_ptr<Mesh> LoadMesh(const std::string& path) { return engine.assets().Load<Mesh>(path); }
};

TEST_F(MeshContent, AModelsPartsDrawWithTheirOwnMaterialOrElseTheRenderers) {
    const auto pig = LoadMesh("models/pig.json");
    ASSERT_EQ(pig->parts.size(), 2u);
    EXPECT_EQ(pig->parts[1].primitive, Primitive::Sphere);
    EXPECT_EQ(pig->parts[1].position, eng::Vec3(0, 0.6f, 0.7f));
    EXPECT_EQ(pig->parts[1].rotation, eng::Vec3(0, 45, 0));
    EXPECT_EQ(pig->parts[0].scale, eng::Vec3(1, 0.8f, 1.4f));
    const auto pink = LoadMaterial("materials/pink.json");
    EXPECT_EQ(pink->color, (eng::Color{1, 128 / 255.0f, 128 / 255.0f, 1}));
    // Three numbers are enough for a colour here too; the alpha is filled in as 1.
    EXPECT_EQ(pink->emissive, (eng::Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(pink->texture, "textures/skin.png");

    eng::GameObject& animal = engine.CreateObject("Player");
    auto& renderer = animal.AddComponent<eng::MeshRenderer>();
    renderer.material = LoadMaterial("materials/dark.json");
    // The renderer holds the dark material, yet the box keeps the pink one from its model.
    // Comparing with pink.get() also shows that the model and the direct load share one object.
    EXPECT_EQ(renderer.MaterialOf(pig->parts[0]), pink.get());
    EXPECT_EQ(renderer.MaterialOf(pig->parts[1]), renderer.material.get());

    // Changing the renderer's material changes what the sphere draws with, because the choice is
    // made when MaterialOf is called and not when the mesh is loaded.
    renderer.SetMaterial(pink);
    EXPECT_EQ(renderer.MaterialOf(pig->parts[1]), pink.get());
}

TEST_F(MeshContent, AModelStartingFromAnotherHasItsPartsFirstAndLeavesItAsItWas) {
    Write("models/pig-hat.json", R"({"base": "models/pig.json", "parts": [
        {"primitive": "cylinder", "position": [0, 1, 0], "material": "materials/dark.json"}]})");
    // An empty parts list is accepted here because the base supplies parts; without a base the
    // same list is an error, as in models/a.json below.
    Write("models/pig-same.json", R"({"base": "models/pig.json", "parts": []})");
    const auto hat = LoadMesh("models/pig-hat.json");
    const auto pig = LoadMesh("models/pig.json");
    // Two parts from the pig plus one of its own make three: indices 0 and 1 are the base's in
    // their order, index 2 is the hat.
    ASSERT_EQ(hat->parts.size(), 3u);
    EXPECT_EQ(hat->parts[1].primitive, Primitive::Sphere);
    EXPECT_EQ(hat->parts[2].primitive, Primitive::Cylinder);
    EXPECT_EQ(hat->parts[2].material, LoadMaterial("materials/dark.json"));
    // Had the hat been added to the shared pig mesh, this count would be 3.
    EXPECT_EQ(pig->parts.size(), 2u);
    EXPECT_EQ(LoadMesh("models/pig-same.json")->parts.size(), 2u);
}

TEST_F(MeshContent, APrimitiveIsABuiltInMeshOfOneUnitPart) {
    // No file is written for this path: the part after "primitives/" names the shape, and an
    // unknown shape is a load error.
    const auto box = LoadMesh("primitives/capsule");
    ASSERT_EQ(box->parts.size(), 1u);
    EXPECT_EQ(box->parts[0].primitive, Primitive::Capsule);
    EXPECT_EQ(box->parts[0].scale, eng::Vec3(1));
    EXPECT_EQ(box->parts[0].material, nullptr);
}

// Skins and painted mud swap meshes and materials from code and from content alike.
TEST_F(MeshContent, AnimationEventsSwapMeshAndMaterialAndColourTracksTintTheRendererAlone) {
    // The colour runs from white at 0 to black at 1 with alpha held at 1, and both events lie at
    // the very start of the clip.
    WriteOneStateController(R"({"length": 1,
        "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0, 0, 1]]]}],
        "events": [{"time": 0, "call": "SetMesh", "arg": "models/pig.json"},
                   {"time": 0, "call": "SetMaterial", "arg": "materials/dark.json"}]})");
    eng::GameObject& tile = engine.CreateObject("Mud");
    auto& filter = tile.AddComponent<eng::MeshFilter>();
    filter.mesh = LoadMesh("primitives/box");
    auto& renderer = tile.AddComponent<eng::MeshRenderer>();
    renderer.material = LoadMaterial("materials/pink.json");
    Animate(tile);

    // Halfway through the clip the events at time 0 have fired and the colour is halfway too: 1 +
    // (0 - 1) * 0.5 = 0.5 for red, green and blue.
    Advance(0.5);

    EXPECT_EQ(filter.mesh, LoadMesh("models/pig.json"));
    EXPECT_EQ(renderer.material, LoadMaterial("materials/dark.json"));
    EXPECT_EQ(renderer.color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(renderer.material->color, (eng::Color{0.1f, 0.1f, 0.1f, 1})) << "a shared material is never tinted";
}

TEST_F(MeshContent, AMalformedMeshIsALoadErrorNamingItsKey) {
    struct Case {
        const char* path;
        const char* content;
        const char* key;
        const char* reason;
    };
    // Keys inside a list carry their index, as in parts[0].scale, while a fault in the path itself
    // has an empty key. The last case names its own path as base, which must end in an error
    // instead of endless loading.
    const Case cases[] = {
        {"primitives/cube", nullptr, "", "'cube' is not a primitive"},
        {"models/a.json", R"({"parts": []})", "parts", "at least one part"},
        {"models/b.json", R"({"parts": [{"primitive": "cone"}]})", "parts[0].primitive", "'cone' is not a primitive"},
        {"models/c.json", R"({"parts": [{"scale": [1, 1, 1]}]})", "parts[0].primitive", "expected a text"},
        {"models/d.json", R"({"parts": [{"primitive": "box", "scale": [1, 1]}]})", "parts[0].scale", "3 numbers"},
        {"models/e.json", R"({"parts": [{"primitive": "box", "colour": "#fff"}]})", "parts[0].colour", "unknown key"},
        {"models/f.json", R"({"parts": [{"primitive": "box", "material": 3}]})", "parts[0].material", "asset path"},
        {"models/g.json", R"({"base": "models/g.json", "parts": []})", "base", "starts from itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A null content marks the built-in path, for which there is no file to write.
        if (c.content) Write(c.path, c.content);
        try {
            LoadMesh(c.path);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test through the framework.
            ADD_FAILURE() << "loaded";
        } catch (const eng::LoadError& e) {
            EXPECT_EQ(e.file(), c.path);
            EXPECT_EQ(e.key(), c.key);
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

} // namespace

// Layers: the matrix of which layers meet (from code and from content) and layer sets in content.
#include <memory>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/LoadError.h"
#include "engine/io/TempDir.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;
using Layers = PhysicsTest;

// Layers kept apart neither stop nor message each other; every other pair still does.
TEST_F(Layers, IgnoredPairsPassThroughEachOther) {
    eng::Physics::IgnoreLayerCollision(20, 21);
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic, false, Vec3(0.8f));
    mover.SetLayer(20);
    Box("Ghost", Vec3(2, 0.5f, 0)).SetLayer(21);
    Box("GhostZone", Vec3(3, 0.5f, 0), Body::Static, true).SetLayer(21);
    Box("Wall", Vec3(5, 0.5f, 0)).SetLayer(22);
    BodyOf(mover).velocity = Vec3(10, 0, 0);
    Step(50);
    // The wall's near face is at 5 - 0.5 = 4.5 and the mover is 0.4 deep on each side of its
    // centre, so it stops at 4.1, having passed the boxes at 2 and 3.
    EXPECT_NEAR(mover.transform().position().x, 4.1f, 1e-4f);
    // Comparing the whole log also proves that the trigger GhostZone sent nothing.
    EXPECT_EQ(Heard(), (Log{"Mover: CollisionEnter Wall", "Wall: CollisionEnter Mover"}));
}

TEST_F(Layers, IgnoringIsSymmetricAndCanBeUndone) {
    eng::Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(7, 3));
    // Ignoring 3 with 7 affects that pair only, not layer 3 as a whole.
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(3, 3));
    // Undone with the layers the other way round, so both orders must lead to the same entry.
    eng::Physics::IgnoreLayerCollision(7, 3, false);
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(3, 7));
    // Layers run from 0 to 31, so 32 is the first number too high and -1 the first too low.
    EXPECT_THROW(eng::Physics::IgnoreLayerCollision(3, 32), std::out_of_range);
    EXPECT_THROW(eng::Physics::GetIgnoreLayerCollision(-1, 0), std::out_of_range);
}

struct MatrixFile {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    const char* content;
    const char* errorKey; // null when the file is good
};

class LayerMatrixFile : public ::testing::TestWithParam<MatrixFile> {};

TEST_P(LayerMatrixFile, ReadsPairsOrNamesTheFaultyKey) {
    const test::TempDir dir;
    test::TempDir::WriteFile(dir / "physics.json", GetParam().content);
    if (!GetParam().errorKey) {
        const eng::LayerMatrix matrix = eng::LayerMatrix::Load(dir / "physics.json");
        EXPECT_FALSE(matrix.Meets(9, 9));
        // The file lists 10 before 11; asking in the other order shows that loading sets both
        // directions.
        EXPECT_FALSE(matrix.Meets(11, 10));
        // Layers 9 and 10 each occur in an ignored pair but not in the same one, so they still
        // meet.
        EXPECT_TRUE(matrix.Meets(9, 10));
        return;
    }
    // Caught by hand because the file and key of the error are checked too. FAIL returns from the
    // test, and an exception of another type fails it.
    try {
        eng::LayerMatrix::Load(dir / "physics.json");
        FAIL() << "loaded a malformed file";
    } catch (const eng::LoadError& e) {
        EXPECT_EQ(e.file(), (dir / "physics.json").string());
        EXPECT_EQ(e.key(), GetParam().errorKey);
    }
}

// HugeLayer is 2^32 + 9, which cut down to 32 bits would read as the valid layer 9, so the range
// has to be checked before the number is narrowed. NotJson lacks its closing brace, and
// NoSuchLayer is one past the last layer.
INSTANTIATE_TEST_SUITE_P(
    Files, LayerMatrixFile,
    ::testing::Values(MatrixFile{"Good", R"({"ignore": [[9, 9], [10, 11]]})", nullptr},
                      MatrixFile{"NotJson", R"({"ignore": [[9, 9]])", ""},
                      MatrixFile{"NotAnObject", R"([[9, 9]])", ""},
                      MatrixFile{"UnknownKey", R"({"ignore": [], "ignored": []})", "ignored"},
                      MatrixFile{"NotAList", R"({"ignore": {"9": 9}})", "ignore"},
                      MatrixFile{"NotAPair", R"({"ignore": [[9, 9, 9]]})", "ignore"},
                      MatrixFile{"NoSuchLayer", R"({"ignore": [[9, 32]]})", "ignore"},
                      MatrixFile{"HugeLayer", R"({"ignore": [[9, 4294967305]]})", "ignore"},
                      MatrixFile{"NotANumber", R"({"ignore": [["9", 9]]})", "ignore"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayerMatrixContent, NoFileMeansEveryPairMeets) {
    const test::TempDir dir;
    // Nothing was written to the directory: a missing file is no load error, unlike a malformed
    // one.
    const eng::LayerMatrix matrix = eng::LayerMatrix::Load(dir / "physics.json");
    // Walks both orders of each pair, and each layer with itself.
    for (int a = 0; a < eng::LayerMask::LayerCount; ++a)
        for (int b = 0; b < eng::LayerMask::LayerCount; ++b) EXPECT_TRUE(matrix.Meets(a, b));
}

// The running engine takes the matrix from the content folder.
TEST(LayerMatrixContent, EngineReadsTheContentFolder) {
    const test::TempDir dir;
    test::TempDir::WriteFile(dir / "physics.json", R"({"ignore": [[4, 5]]})");
    const std::filesystem::path before = eng::Assets::ContentDir();
    eng::Assets::SetContentDir(dir.Path());
    // Declared outside the scope so the answer, taken while the engine is alive, can be checked
    // after the content folder is restored. Until it is set it equals neither true nor false.
    std::optional<bool> ignored;
    {
        eng::Engine engine;
        ignored = eng::Physics::GetIgnoreLayerCollision(5, 4);
    }
    // Restored before dir is removed at the end of the test, so the engine is not left with a
    // folder that no longer exists.
    eng::Assets::SetContentDir(before);
    EXPECT_EQ(ignored, true);
}

// A minimal place to read one field from.
class FieldContext final : public eng::LoadContext {
public:
    FieldContext() {
        file = "scene.json";
        objectPath = "Box";
        key = "wallsLayer";
    }
    // Reading a layer mask needs no other object, template or asset, so these do nothing and Defer
    // drops its callback.
    void Defer(std::function<void(LoadContext&)>) override {}
    eng::GameObject* ResolveObject(const std::string&) override { return nullptr; }
    eng::Template LoadTemplate(const std::string&) override { return {}; }
    std::shared_ptr<void> LoadAsset(std::type_index, const std::string&) override { return nullptr; }
};

struct MaskCase {
    const char* json;
    std::optional<uint32_t> bits; // none: a load error
};

class LayerMaskField : public ::testing::TestWithParam<MaskCase> {};

TEST_P(LayerMaskField, IsAListOfLayerNumbers) {
    FieldContext context;
    eng::LayerMask mask;
    const eng::Json value = eng::Json::parse(GetParam().json);
    if (!GetParam().bits) {
        // The same call as below, but a bad value has to throw instead of leaving a partly filled
        // mask to be used.
        EXPECT_THROW(eng::FieldCodec<eng::LayerMask>::Load(mask, value, context), eng::LoadError);
        return;
    }
    eng::FieldCodec<eng::LayerMask>::Load(mask, value, context);
    EXPECT_EQ(mask.bits, *GetParam().bits);
}

// Layer n is bit n: 0, 8 and 31 give 0x1 + 0x100 + 0x80000000 = 0x80000101, and an empty list
// gives no layers. The number 256 would be the bits of layer 8, yet it is refused because only
// lists are read; 1.5 is not rounded.
INSTANTIATE_TEST_SUITE_P(Values, LayerMaskField,
                         ::testing::Values(MaskCase{"[0, 8, 31]", 0x80000101u}, MaskCase{"[]", 0u},
                                           MaskCase{"[32]", std::nullopt}, MaskCase{"[-1]", std::nullopt},
                                           MaskCase{"[1.5]", std::nullopt}, MaskCase{"256", std::nullopt}));

TEST(LayerMaskOf, HoldsTheGivenLayersOnly) {
    const eng::LayerMask mask = eng::LayerMask::Of({0, 9});
    EXPECT_TRUE(mask.Contains(0));
    EXPECT_TRUE(mask.Contains(9));
    EXPECT_FALSE(mask.Contains(8));
    // Asking about layer 32 answers false, while Of throws for it. Contains needs its own range
    // check, because shifting a 32-bit value by 32 is undefined in C++.
    EXPECT_FALSE(eng::LayerMask::Everything().Contains(32));
    EXPECT_THROW(eng::LayerMask::Of({32}), std::out_of_range);
}

} // namespace
} // namespace physics_test

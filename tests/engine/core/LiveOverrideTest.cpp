// Overrides applied at run time to objects already in the scene: fields set as a scene file sets
// them, references found through the caller's resolver, errors naming the caller's place.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/FieldSampler.h"
#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/TempDir.h"

namespace test {
namespace {

// Loads a board with two tiles and another object, then applies overrides to the tiles as a caller
// would. Apply turns a load error into text, so a test can check success and failure in the same
// way.
class LiveOverrides : public ::testing::Test {
protected:
    LiveOverrides() {
        const auto error = runner.LoadScene("board");
        EXPECT_FALSE(error) << *error;
        // Keeps the order of the roots, so tiles[0] is "#0"; the third root, "Elsewhere", is left
        // out.
        for (eng::GameObject* root : runner.engine().roots())
            if (root->name() == "Tile") tiles.push_back(root);
    }

    // "#0" and "#1" name the tiles, "#1/Exit" a child of one.
    eng::GameObject* Resolve(std::string_view path) {
        // Null for other paths makes the loader report a missing object. A path such as "./Exit"
        // would get null here too, so the loader has to deal with it itself.
        if (!path.starts_with("#")) return nullptr;
        const size_t slash = path.find('/');
        // Reads one digit after the '#'. For "#1/Exit", '1' - '0' is 1 and the part after the
        // slash is "Exit".
        eng::GameObject* tile = tiles.at(static_cast<size_t>(path[1] - '0'));
        if (slash == std::string_view::npos) return tile;
        eng::Transform* below = tile->transform().Find(path.substr(slash + 1));
        return below ? &below->gameObject() : nullptr;
    }

    std::optional<std::string> Apply(const std::vector<std::pair<int, const char*>>& entries) {
        // Filled completely before the loop below takes addresses into it, since growing would
        // move the elements and leave those pointers dangling. It must also outlive the call to
        // ApplyOverrides.
        std::vector<eng::Json> specs;
        for (const auto& [tile, text] : entries) specs.push_back(eng::Json::parse(text));
        std::vector<eng::SceneLoader::LiveOverride> overrides;
        for (size_t i = 0; i < entries.size(); ++i)
            overrides.push_back({tiles.at(static_cast<size_t>(entries[i].first)), &specs[i],
                                 "tile " + std::to_string(entries[i].first)});
        // Catches only load errors; another exception still fails the test.
        try {
            eng::SceneLoader::ApplyOverrides(runner.engine(), "board.cells", overrides,
                                             [this](std::string_view path) { return Resolve(path); });
        } catch (const eng::LoadError& e) {
            return std::string(e.what());
        }
        return std::nullopt;
    }

    // Writes the scene file and returns the directory, so that the file exists before the runner
    // is given the path.
    static std::filesystem::path WithBoard(const TempDir& dir) {
        std::filesystem::create_directories(dir / "scenes");
        TempDir::WriteFile(dir / "scenes/board.json", R"({"objects": [
            {"name": "Tile", "children": [{"name": "Exit"}]},
            {"name": "Tile", "children": [{"name": "Exit"}]},
            {"name": "Elsewhere"}]})");
        return dir.Path();
    }

    // The order of these members matters: the directory must be there when the runner is built
    // from it, and it outlives the runner.
    TempDir content;
    eng::HeadlessRunner runner{WithBoard(content)};
    std::vector<eng::GameObject*> tiles;
};

// Both overrides go in one call and point at each other's tiles, so neither tile can depend on
// coming first.
TEST_F(LiveOverrides, SetFieldsAndReferenceEachOther) {
    const auto error = Apply({{0, R"({"components": {"FieldSampler": {"count": 3, "target": "#1/Exit",
                                                                        "links": ["#1", "./Exit"]}}})"},
                              {1, R"({"components": {"FieldSampler": {"target": "#0"}}})"}});
    ASSERT_FALSE(error) << *error;
    // The board gives its tiles no components, so a FieldSampler found here was added by the
    // override.
    const auto* first = tiles[0]->GetComponent<FieldSampler>();
    const auto* second = tiles[1]->GetComponent<FieldSampler>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(first->target.Get(), &tiles[1]->transform().GetChild(0)->gameObject());
    ASSERT_EQ(first->links.size(), 2u);
    EXPECT_EQ(first->links[0].Get(), tiles[1]);
    EXPECT_EQ(first->links[1].Get(), &tiles[0]->transform().GetChild(0)->gameObject()) << "./ starts at the object";
    EXPECT_EQ(second->target.Get(), tiles[0]);
}

TEST_F(LiveOverrides, ErrorsNameTheFileThePlaceAndTheKey) {
    struct Case {
        const char* entry;
        const char* message;
    };
    // "Elsewhere" is a real object of the scene, but the resolver knows only names with '#', so
    // the path counts as missing.
    const Case cases[] = {
        {R"({"components": {"FieldSampler": {"target": "Elsewhere"}}})", "no object at 'Elsewhere'"},
        {R"({"components": {"FieldSampler": {"nonsense": 1}}})", "unknown field"},
        {R"({"components": {"NoSuchType": {}}})", "unknown component type"},
        {R"({"bogus": 1})", "unknown key"},
    };
    for (const Case& c : cases) {
        const auto error = Apply({{1, c.entry}});
        ASSERT_TRUE(error) << c.entry;
        // The file name and the place are the texts Apply passed in, and the last check looks for
        // the cause. All three must be in the one message.
        EXPECT_NE(error->find("board.cells"), std::string::npos) << *error;
        EXPECT_NE(error->find("tile 1"), std::string::npos) << *error;
        EXPECT_NE(error->find(c.message), std::string::npos) << *error;
    }
}

} // namespace
} // namespace test

// Building the board from the level image.
#include "game/board/BoardTest.h"

#include "game/board/ColorTable.h"
#include "game/board/LevelLoader.h"
#include "game/data/JsonLoad.h"
#include "engine/core/AssetContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Png.h"

namespace test {

// A tile's part with fields a level's drawing sets; it notes what it held when it woke.
class CellProbe : public eng::Component {
public:
    // The first three fields are registered below and can be set from a drawing; labelAtAwake is
    // not registered, so Awake alone gives it a value.
    std::string label;
    eng::Handle<eng::GameObject> partner;
    eng::Handle<CellProbe> partnerProbe;
    std::string labelAtAwake;
    // Copies the label at the moment of waking: had the drawing's values arrived after Awake,
    // label would be right but labelAtAwake would still be empty.
    void Awake() override { labelAtAwake = label; }
};

MUD_COMPONENT(CellProbe) {
    // These strings are the keys an objects file must use under "CellProbe"; a key not listed
    // here, such as "lable", makes the read throw.
    t.Field("label", &CellProbe::label).Field("partner", &CellProbe::partner).Field("partnerProbe", &CellProbe::partnerProbe);
}

namespace {

// Grey50, Black and Red are the exact colours of the slots cinza50, preto and vermelho10_00, which
// the fixture fills.
constexpr eng::Rgba Grey50{140, 140, 140, 255};
constexpr eng::Rgba Black{0, 0, 0, 255};
constexpr eng::Rgba Red{255, 0, 0, 255};
// No slot has this colour, so the loader answers it with the nullreference template.
constexpr eng::Rgba Unmatched{1, 2, 3, 255};

// The product is taken in int before the cast, so width and height must be small and not negative.
// Callers then overwrite single pixels through At.
eng::Image Filled(int width, int height, eng::Rgba color) {
    return eng::Image{width, height, std::vector<eng::Rgba>(static_cast<size_t>(width * height), color)};
}

// Returns a reference into the loader's own slots, so assigning to the result changes the loader.
// The name must be one ColorTable knows, as the index is used unchecked.
eng::Template& Slot(board::LevelLoader& loader, std::string_view name) {
    return loader.slots[static_cast<size_t>(board::ColorTable::IndexOfName(name))];
}

// Holds a World object and a loader with three filled slots. A test changes slots or drawing first
// and calls Build last, because Build enters the scene.
class LevelLoaderTest : public BoardTest {
protected:
    LevelLoaderTest() {
        world = &Object("World");
        // World stands off the origin on purpose: tiles are expected at their bare cell positions,
        // so a loader that added World's offset would fail the position check.
        world->transform().SetPosition({10, 5, -3});
        loader = &Object("Level").AddComponent<board::LevelLoader>();
        loader->nullreference = Prototype("empty");
        Slot(*loader, "cinza50") = Prototype("mud");
        Slot(*loader, "preto") = Prototype("wall");
        Slot(*loader, "vermelho10_00") = Prototype("red");
    }

    // The texture has to be in place before Enter, and the tiles are looked at only after one
    // frame has run.
    void Build(eng::Image image) {
        loader->levelTexture = std::make_shared<eng::Image>(std::move(image));
        Enter();
        RunFrames(1);
    }

    // The index counts up each column before the next: on a board two cells high, cell (2, 1) is
    // child 2 * 2 + 1 = 5.
    eng::GameObject& Tile(int index) { return world->transform().GetChild(index)->gameObject(); }

    eng::GameObject* world = nullptr;
    board::LevelLoader* loader = nullptr;
};

// Traces a 3 by 2 image: (0, 0) is child 0 and red, (1, 0) is child 2 and unmatched, so "empty",
// and (2, 1) is child 5 and black, so "wall". The remaining three are grey.
TEST_F(LevelLoaderTest, EveryPixelBecomesOneTileOfWorldColumnByColumnAtItsCell) {
    eng::Image image = Filled(3, 2, Grey50);
    image.At(0, 0) = Red;   // bottom left
    image.At(2, 1) = Black; // top right
    image.At(1, 0) = Unmatched;
    Build(image);

    ASSERT_EQ(world->transform().childCount(), 6);
    const char* expected[] = {"red", "mud", "empty", "mud", "mud", "wall"};
    for (int k = 0; k < 6; ++k) {
        // Undoes the child order by integer division: k = 5 gives column 5 / 2 = 2 and row 5 % 2 =
        // 1, so the cell is (2, 0, 1).
        const eng::Vec3 cell(static_cast<float>(k / 2), 0, static_cast<float>(k % 2));
        EXPECT_EQ(Tile(k).name(), expected[k]) << "tile " << k;
        EXPECT_TRUE(eng::SamePosition(Tile(k).transform().position(), cell)) << "tile " << k;
    }
    EXPECT_EQ(loader->afilliete.Get(), world);
}

// Asks the loader directly, without building a board. One step off in red (199) or in alpha (254)
// is enough to lose the cyan slot, and black with alpha 0 is no longer the wall.
TEST_F(LevelLoaderTest, ColoursMatchExactlyIncludingAlpha) {
    Slot(*loader, "ciano10_07") = Prototype("cyan");
    struct Case {
        eng::Rgba color;
        const char* tile;
    } cases[] = {
        {{200, 255, 255, 255}, "cyan"}, {{200, 255, 255, 254}, "empty"}, {{199, 255, 255, 255}, "empty"},
        {{0, 0, 0, 255}, "wall"},       {{0, 0, 0, 0}, "empty"},         {{140, 140, 140, 255}, "mud"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loader->GetTileBasedOnColor(c.color).path, c.tile)
            << int(c.color.r) << "," << int(c.color.g) << "," << int(c.color.b) << "," << int(c.color.a);
}

TEST_F(LevelLoaderTest, TheCopyAndItsFirstChildAreMarkedStatic) {
    // Two children are needed here: the first shows that the mark reaches below the tile, the
    // second that it stops after one child.
    Slot(*loader, "cinza50") = Prototype("mud", 2);
    Build(Filled(1, 1, Grey50));

    eng::GameObject& tile = Tile(0);
    EXPECT_TRUE(tile.isStatic());
    EXPECT_TRUE(tile.transform().GetChild(0)->gameObject().isStatic());
    EXPECT_FALSE(tile.transform().GetChild(1)->gameObject().isStatic());
}

TEST_F(LevelLoaderTest, AnImageUsingAnEmptySlotBuildsNothingAndSaysWhich) {
    // A default-made template stands for a slot nobody filled. Only one of the four pixels uses
    // it, yet the three grey ones must yield no tiles either.
    Slot(*loader, "preto") = eng::Template{};
    eng::Image image = Filled(2, 2, Grey50);
    image.At(1, 1) = Black;
    Build(image);

    EXPECT_EQ(world->transform().childCount(), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "preto"));
}

// What the drawing sets on cells reaches the tiles before they wake, references to other cells too.
class LevelObjectsTest : public LevelLoaderTest {
protected:
    // The template's root carries a CellProbe while its one child, probe0, has none. Tests rely on
    // that difference to tell setting an existing component from adding a new one.
    LevelObjectsTest() {
        eng::Template probe = Prototype("probe", 1);
        probe.root->AddComponent<CellProbe>();
        Slot(*loader, "cinza50") = probe;
    }

    // The drawing is parsed and handed to the loader before Build, since Build starts the level.
    // The board is always 3 by 2 and wholly grey, so each cell holds a probe tile.
    void BuildWith(const char* objects) {
        eng::AssetContext ctx(engine().assets(), "levels/test.objects.json");
        loader->levelObjects = std::make_shared<board::LevelObjects>(board::LevelObjects::Read(eng::Json::parse(objects), ctx));
        Build(Filled(3, 2, Grey50));
    }

    // Holds only for boards two cells high, and only for tiles whose root has a CellProbe, because
    // the result of GetComponent is dereferenced unchecked.
    CellProbe& ProbeAt(int x, int z) { return *Tile(x * 2 + z).GetComponent<CellProbe>(); }
};

TEST_F(LevelObjectsTest, CellsGetTheirFieldsBeforeTheyWake) {
    // Made before the build so that the plain name "Player" in the drawing has an object to find.
    Object("Player");
    // "@2,0" names the tile at column 2, row 0, and "/probe0" a child below it. Cell (0, 1) is
    // child 1 and refers to child 4, a tile that comes later in the order, so references must also
    // work forwards.
    BuildWith(R"({"cells": [
        {"cell": [0, 1], "components": {"CellProbe": {"label": "west", "partner": "@2,0/probe0", "partnerProbe": "@2,0"}}},
        {"cell": [2, 0], "components": {"CellProbe": {"label": "east", "partner": "Player"}}},
        {"cell": [1, 1], "object": "probe0", "components": {"CellProbe": {"label": "below"}}}]})");

    EXPECT_EQ(ProbeAt(0, 1).labelAtAwake, "west");
    EXPECT_EQ(ProbeAt(0, 1).partner.Get(), &Tile(2 * 2 + 0).transform().GetChild(0)->gameObject());
    // The same kind of "@" reference gives a component here, because the field is a handle to
    // CellProbe and not to a game object.
    EXPECT_EQ(ProbeAt(0, 1).partnerProbe.Get(), &ProbeAt(2, 0));
    EXPECT_EQ(ProbeAt(2, 0).labelAtAwake, "east");
    EXPECT_EQ(ProbeAt(2, 0).partner.Get(), eng::Find("Player"));
    EXPECT_EQ(ProbeAt(1, 0).labelAtAwake, "") << "a cell the drawing leaves alone keeps its template's values";
    const auto* below = Tile(1 * 2 + 1).transform().GetChild(0)->gameObject().GetComponent<CellProbe>();
    ASSERT_NE(below, nullptr) << "a component the tile lacks is added where the entry says";
    EXPECT_EQ(below->labelAtAwake, "below");
}

// A cell the drawing marks hard-only joins the level manager's objects of hard mode: in normal mode
// it never wakes, in hard mode it stands like any other; the cells beside it are there in both.
class LevelObjectsHard : public LevelObjectsTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelObjectsHard, HardOnlyCellsAreThereInHardModeOnly) {
    const int difficulty = GetParam();
    eng::AssetContext ctx(engine().assets(), "levels/test.objects.json");
    // The first entry marks a whole tile, the second only the child probe0; its empty components
    // object is still required for the entry to be read.
    loader->levelObjects = std::make_shared<board::LevelObjects>(board::LevelObjects::Read(eng::Json::parse(R"({"cells": [
        {"cell": [1, 0], "components": {"CellProbe": {"label": "hard"}}, "hardOnly": true},
        {"cell": [2, 1], "object": "probe0", "components": {}, "hardOnly": true}]})"), ctx));
    loader->levelTexture = std::make_shared<eng::Image>(Filled(3, 2, Grey50));
    data::JsonLoad& record = AddRecord();
    board::GameManager& manager = AddManager(1, 1);
    Enter();
    // Written after Enter but before the first frame, so the record already holds the chosen mode
    // when that frame runs.
    record.valores.dificuty = difficulty;
    RunFrames(1);
    const bool hard = difficulty == 1;
    EXPECT_EQ(Tile(1 * 2 + 0).activeSelf(), hard);
    EXPECT_EQ(ProbeAt(1, 0).labelAtAwake, hard ? "hard" : "") << "woke in normal mode";
    EXPECT_EQ(Tile(2 * 2 + 1).transform().GetChild(0)->gameObject().activeSelf(), hard);
    EXPECT_TRUE(Tile(2 * 2 + 1).activeSelf()) << "only the part below the tile is hard-only";
    EXPECT_TRUE(Tile(0).activeSelf());
    // Two entries give two objects, the tile and the child, and the count is the same in both
    // modes.
    EXPECT_EQ(manager.objectsActive.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, LevelObjectsHard, ::testing::Values(0, 1));

struct MissingCase {
    const char* objects;
    const char* message;
};

// Lets the test framework print a failing case as its JSON. It must stay in the namespace of
// MissingCase to be found.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.objects; }

class LevelObjectsMissing : public LevelObjectsTest, public ::testing::WithParamInterface<MissingCase> {};

// These drawings are well formed, so reading succeeds and the fault shows only once the board is
// built, as an error in the log.
TEST_P(LevelObjectsMissing, ObjectsTheBoardDoesNotHoldAreReported) {
    BuildWith(GetParam().objects);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, GetParam().message));
}

// In the first case the tile exists but has no child of that name; in the second the cell lies
// outside the 3 by 2 board.
INSTANTIATE_TEST_SUITE_P(
    Cells, LevelObjectsMissing,
    ::testing::Values(
        MissingCase{R"({"cells": [{"cell": [0, 0], "object": "nothing", "components": {"CellProbe": {"label": "x"}}}]})",
                    "@0,0/nothing"},
        MissingCase{R"({"cells": [{"cell": [0, 0], "components": {"CellProbe": {"partner": "@9,9"}}}]})",
                    "no object at '@9,9'"}));

// Reading alone must throw here, with no board built. A wrong name is reported by its full path; a
// short cell, absent components or a hardOnly that is not a boolean is reported as the entry,
// cells[0].
TEST_F(LevelLoaderTest, MisspeltNamesInTheObjectsFileStopTheLoad) {
    const struct {
        const char* objects;
        const char* key;
    } cases[] = {
        {R"({"cells": [{"cell": [0, 0], "components": {"Nonsense": {}}}]})", "cells[0].components.Nonsense"},
        {R"({"cells": [{"cell": [0, 0], "components": {"CellProbe": {"lable": "x"}}}]})", "cells[0].components.CellProbe.lable"},
        {R"({"cells": [{"cell": [0], "components": {}}]})", "cells[0]"},
        {R"({"cells": [{"cell": [0, 0]}]})", "cells[0]"},
        {R"({"cells": [{"cell": [0, 0], "components": {}, "extra": 1}]})", "cells[0].extra"},
        {R"({"cells": [{"cell": [0, 0], "components": {}, "hardOnly": 1}]})", "cells[0]"},
        {R"({"sells": []})", "sells"},
    };
    for (const auto& c : cases) {
        eng::AssetContext ctx(engine().assets(), "levels/test.objects.json");
        try {
            (void)board::LevelObjects::Read(eng::Json::parse(c.objects), ctx);
            ADD_FAILURE() << c.objects << " was read";
        } catch (const eng::LoadError& e) {
            // The quotes are part of the search, so 'cells[0]' does not match a message that names
            // 'cells[0].extra'.
            EXPECT_NE(std::string(e.what()).find(std::string("'") + c.key + "'"), std::string::npos) << e.what();
        }
    }
}

// Loaded from a scene, every slot name reaches its own slot, and an empty slot that the image uses
// stops the load.
class LevelSceneTest : public BoardTest {
protected:
    LevelSceneTest() {
        std::filesystem::create_directories(content / "templates" / "tiles");
        std::filesystem::create_directories(content / "levels");
        std::filesystem::create_directories(content / "scenes");
    }

    // Returns the scene text but also writes one template file per slot; the caller still has to
    // write the scene and the image. Slots left out of the list stay empty.
    std::string SceneWithSlots(const std::vector<std::string_view>& filled) {
        eng::Json fields = {{"levelTexture", "levels/test.png"},
                            {"nullreference", {{"template", "tiles/nullreference"}}}};
        TempDir::WriteFile(content / "templates" / "tiles" / "nullreference.json", R"({"name": "nullreference"})");
        for (std::string_view slot : filled) {
            const std::string name(slot);
            TempDir::WriteFile(content / "templates" / "tiles" / (name + ".json"), R"({"name": ")" + name + R"("})");
            // One name serves as file, template and field: "preto" gives tiles/preto.json and the
            // field preto pointing to "tiles/preto".
            fields[name] = {{"template", "tiles/" + name}};
        }
        const eng::Json scene = {
            {"objects", {{{"name", "World"}}, {{"name", "Level"}, {"components", {{"LevelLoader", fields}}}}}}};
        return scene.dump();
    }

    // A failed assertion leaves only this helper, not the test that called it.
    void WriteLevel(const eng::Image& image) { ASSERT_TRUE(eng::WritePng(content / "levels" / "test.png", image)); }
};

TEST_F(LevelSceneTest, EachSlotNameFillsItsOwnSlot) {
    std::vector<std::string_view> all;
    for (const board::ColorSlot& slot : board::ColorTable::Slots()) all.push_back(slot.name);
    WriteLevel(Filled(1, 1, Grey50));
    TempDir::WriteFile(content / "scenes" / "level.json", SceneWithSlots(all));
    DeclareScenes({});
    ASSERT_EQ(engine().scenes().LoadNow("level"), std::nullopt);

    auto* loader = engine().FindObjectOfType<board::LevelLoader>();
    ASSERT_NE(loader, nullptr);
    // Looks each slot up by its own colour, so a name bound to the wrong slot shows up as another
    // template's path.
    for (const board::ColorSlot& slot : board::ColorTable::Slots())
        EXPECT_EQ(loader->GetTileBasedOnColor(slot.color).path, "tiles/" + std::string(slot.name));
    EXPECT_EQ(loader->GetTileBasedOnColor(Unmatched).path, "tiles/nullreference");
}

// The image needs grey and black, but only cinza50 is filled, so preto is the slot the error must
// name.
TEST_F(LevelSceneTest, AnEmptySlotInUseStopsTheLoadNamingFileObjectAndSlot) {
    eng::Image image = Filled(2, 1, Grey50);
    image.At(1, 0) = Black;
    WriteLevel(image);
    TempDir::WriteFile(content / "scenes" / "level.json", SceneWithSlots({"cinza50"}));
    DeclareScenes({});

    const std::optional<std::string> error = engine().scenes().LoadNow("level");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("scenes/level.json"), std::string::npos) << *error;
    EXPECT_NE(error->find("object 'Level'"), std::string::npos) << *error;
    EXPECT_NE(error->find("key 'LevelLoader.preto'"), std::string::npos) << *error;
}

} // namespace
} // namespace test

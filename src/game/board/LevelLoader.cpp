/*
 * Builds a level's board from an image, one tile for each pixel, with the pixel's colour choosing
 * the template. Checks tied to the fields run while the scene loads and refuse a bad size, an
 * empty slot in use or an object outside the image. Start then creates the tiles under a
 * switched-off world object, applies the drawing's settings to them, checks the tiles and the coin
 * count, and only then switches the world on. The tile list is stored column by column, and the
 * methods that turn a cell into an index or back rely on that order.
 */
#include "game/board/LevelLoader.h"

#include <string>

#include "game/board/ChildIndices.h"
#include "game/board/CoinCollectable.h"
#include "game/board/GameManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/ObjectNames.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"

namespace board {

namespace {

// The image must be a board's size, and every slot it uses must hold a template: an empty one
// stops the scene load, naming it.
void CheckLevelImage(LevelLoader& loader, eng::LoadContext& ctx) {
    // A loader without an image passes here; Start reports it and builds nothing.
    if (!loader.levelTexture) return;
    if (const std::optional<std::string> size = LevelLoader::SizeProblem(*loader.levelTexture)) ctx.Fail(*size);
    const std::optional<std::string_view> empty = loader.EmptySlotInUse();
    if (!empty) return;
    // Replaces the last part of the key, so that the error points at the empty slot instead of the
    // image: LevelLoader.levelTexture becomes LevelLoader. followed by the slot's name. In a key
    // without a dot, rfind gives npos, npos + 1 wraps to 0, and the slot's name stands alone.
    ctx.key = ctx.key.substr(0, ctx.key.rfind('.') + 1) + std::string(*empty);
    ctx.Fail("the level image uses this colour slot but it holds no template");
}

// The drawing's objects must lie on the board: checked once the image is known too.
void CheckObjectsOnBoard(LevelLoader& loader, eng::LoadContext& ctx) {
    // Finds nothing while the image or the objects are absent, so a level with only one of them
    // passes.
    const std::optional<CellPath> outside = loader.ObjectOutsideImage();
    if (!outside) return;
    ctx.Fail("cell (" + std::to_string(outside->x) + ", " + std::to_string(outside->z) + ") is outside the level image");
}

// The scene that holds the loader: a board's content is given there.
std::string SceneFile() {
    const std::string& scene = eng::Engine::Get().scenes().activeSceneName();
    return scene.empty() ? "the level" : "scenes/" + scene + ".json";
}

} // namespace

MUD_COMPONENT(LevelLoader) {
    t.Field("levelTexture", &LevelLoader::levelTexture, CheckLevelImage)
        .Field("nullreference", &LevelLoader::nullreference)
        .Field("levelObjects", &LevelLoader::levelObjects, CheckObjectsOnBoard);
    // Each colour slot becomes a field named after its entry in the colour table. The index is
    // captured by value and also selects slots[i], so slots must keep the table's order, on which
    // GetTileBasedOnColor depends as well.
    for (size_t i = 0; i < ColorTable::Slots().size(); ++i)
        t.FieldAt(std::string(ColorTable::Slots()[i].name),
                  [i](LevelLoader& loader) -> eng::Template& { return loader.slots[i]; });
}

// Returns the message for a bad size, or nothing when the size is fine. A side of exactly
// MaxImageSide passes, and a side of zero is reported as empty whatever the other side is.
std::optional<std::string> LevelLoader::SizeProblem(const eng::Image& image) {
    const std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
    if (image.width <= 0 || image.height <= 0) return "the level image is empty (" + size + " pixels)";
    if (image.width > MaxImageSide || image.height > MaxImageSide)
        return "the level image is " + size + " pixels; a level is at most " + std::to_string(MaxImageSide) +
               " x " + std::to_string(MaxImageSide);
    return std::nullopt;
}

// A colour that the table does not know gives the nullreference template, so every pixel leads to
// some template, though that template may be empty.
const eng::Template& LevelLoader::GetTileBasedOnColor(eng::Rgba color) const {
    const int slot = ColorTable::IndexOf(color);
    return slot == ColorTable::NullReference ? nullreference : slots[static_cast<size_t>(slot)];
}

// Only colours that occur in the image matter, so a slot no pixel uses may stay empty. The first
// offending pixel decides which name is returned.
std::optional<std::string_view> LevelLoader::EmptySlotInUse() const {
    if (!levelTexture) return std::nullopt;
    for (const eng::Rgba& pixel : levelTexture->pixels)
        if (!GetTileBasedOnColor(pixel)) return ColorTable::NameOf(pixel);
    return std::nullopt;
}

// Coordinates count from 0, so in an image 20 wide x = 19 is the last column and x = 20 is
// outside.
std::optional<CellPath> LevelLoader::ObjectOutsideImage() const {
    if (!levelObjects || !levelTexture) return std::nullopt;
    for (const LevelObjects::Entry& entry : levelObjects->cells)
        if (entry.x >= levelTexture->width || entry.z >= levelTexture->height) return CellPath{entry.x, entry.z, {}};
    return std::nullopt;
}

// Needs levelObjects, levelTexture and a full tile list in Start's order; it tests none of them
// itself. Every object is looked up before any override is applied, so a wrong path stops the work
// before fields have changed.
void LevelLoader::SetLevelObjects(const std::vector<eng::Handle<eng::GameObject>>& tiles) const {
    const int height = levelTexture->height;
    auto objectAt = [&](int x, int z, std::string_view path) -> eng::GameObject* {
        // Without this test a z past the column's end would silently pick a tile of the next
        // column.
        if (x >= levelTexture->width || z >= height) return nullptr;
        // Tiles lie column by column: at height 20, cell (3, 5) is tile 3 x 20 + 5 = 65.
        eng::GameObject* tile = tiles[static_cast<size_t>(x) * height + z].Get();
        // An empty path means the tile itself; otherwise the path is followed from the tile
        // downwards.
        if (!tile || path.empty()) return tile;
        eng::Transform* below = tile->transform().Find(path);
        return below ? &below->gameObject() : nullptr;
    };
    std::vector<eng::SceneLoader::LiveOverride> overrides;
    std::vector<eng::Handle<eng::GameObject>> hardOnly;
    for (const LevelObjects::Entry& entry : levelObjects->cells) {
        const std::string place = LevelObjects::CellPathText(entry.x, entry.z, entry.object);
        eng::GameObject* object = objectAt(entry.x, entry.z, entry.object);
        if (!object) throw eng::LoadError(ObjectsFile(), place, "object", "the board holds no such object");
        // Holds a pointer to the entry's overrides, so levelObjects must stay unchanged until
        // ApplyOverrides has run.
        overrides.push_back({object, &entry.overrides, place});
        if (entry.hardOnly) hardOnly.emplace_back(object);
    }
    // The manager hides or shows these according to the saved difficulty, and keeps them for later
    // changes to its list.
    if (GameManager* manager = GameManager::instance.Get(); manager && !hardOnly.empty())
        manager->AddObjectsActive(hardOnly);
    eng::SceneLoader::ApplyOverrides(eng::Engine::Get(), ObjectsFile(), overrides,
                                     [&](std::string_view path) -> eng::GameObject* {
                                         // References inside overrides may name a board cell or an
                                         // ordinary scene object; text that does not parse as a
                                         // cell path is searched for in the scene.
                                         const std::optional<CellPath> cell = LevelObjects::ParseCellPath(path);
                                         return cell ? objectAt(cell->x, cell->z, cell->below) : eng::Find(path);
                                     });
}

// Each tile complete, with what the drawing set on it: named by its cell, as the drawing names it.
void LevelLoader::CheckTiles(const std::vector<eng::Handle<eng::GameObject>>& tiles) const {
    const int height = levelTexture->height;
    const std::string file = ObjectsFile();
    // Turns the list index back into a cell: at height 20, tile 65 is x = 65 / 20 = 3 and z = 65 %
    // 20 = 5. Tiles that no longer exist are skipped.
    for (size_t i = 0; i < tiles.size(); ++i)
        if (eng::GameObject* tile = tiles[i].Get())
            eng::SceneLoader::CheckObjects(eng::Engine::Get(), file, *tile,
                                           LevelObjects::CellPathText(static_cast<int>(i) / height,
                                                                      static_cast<int>(i) % height));
}

// Every coin takes a number in its sub-level's record of the coins taken: a coin past the end of
// the record could never be remembered.
void LevelLoader::CheckCoins() const {
    const GameManager* manager = GameManager::instance.Get();
    // The limit matters only where the level remembers taken coins, so other levels may hold any
    // number.
    if (!manager || !manager->verificationActiveCoin || !manager->soLogoHaybolt) return;
    const std::vector<bool>* record = manager->soLogoHaybolt->CoinsOfSubLevel(manager->intSubFases);
    if (!record) return;
    size_t coins = 0;
    // Counts from the scene's roots and not just the world object, because coins placed outside
    // the board take numbers from the same record.
    for (const eng::GameObject* root : eng::Engine::Get().roots())
        coins += root->GetComponentsInChildren<CoinCollectable>(true).size();
    // A record of 50 holds coins 0 to 49, so 50 coins pass and 51 fail.
    if (coins <= record->size()) return;
    throw eng::LoadError(SceneFile(), eng::ScenePath(gameObject()), "LevelLoader.levelTexture",
                         "the level holds " + std::to_string(coins) + " coins; sub-level " +
                             std::to_string(manager->intSubFases) + " remembers at most " +
                             std::to_string(record->size()));
}

// What the drawing sets lives in its objects file; a level without one names its scene.
std::string LevelLoader::ObjectsFile() const { return levelObjects ? levelObjects->file : SceneFile(); }

void LevelLoader::Start() {
    eng::GameObject* world = eng::Find(ObjectName::World);
    afilliete = world;
    // Both are needed: the image says what to build and the world object is the parent of every
    // tile.
    if (!levelTexture || !world) {
        eng::Log::Error(std::string("LevelLoader: no board is built without ") +
                        (world ? "a level image" : "an object named World"));
        return;
    }
    // Size and slots are tested again before the first tile is made; here a problem is logged and
    // no board is built, whereas the field check fails the load.
    if (const std::optional<std::string> size = SizeProblem(*levelTexture)) {
        eng::Log::Error("LevelLoader: " + *size);
        return;
    }
    if (const std::optional<std::string_view> empty = EmptySlotInUse()) {
        eng::Log::Error("LevelLoader: the level image uses the empty slot " + std::string(*empty));
        return;
    }
    const eng::Image& image = *levelTexture;
    // The tiles wake once the whole board stands, placed, given the drawing's fields and checked.
    world->SetActive(false);
    std::vector<eng::Handle<eng::GameObject>> tiles;
    // The width is widened before multiplying, so the product is computed as size_t and not as
    // int.
    tiles.reserve(static_cast<size_t>(image.width) * image.height);
    // Columns outside and rows inside: this order is what makes x * height + z the right index
    // elsewhere.
    for (int i = 0; i < image.width; ++i)
        for (int j = 0; j < image.height; ++j) {
            eng::GameObject& tile = eng::Instantiate(GetTileBasedOnColor(image.At(i, j)), &world->transform());
            // Pixel (i, j) becomes the tile at x = i, z = j on the ground plane, one unit apart.
            tile.transform().SetPosition({static_cast<float>(i), 0, static_cast<float>(j)});
            tile.SetStatic(true);
            // A template without a child is allowed; with one, its first child is made static like
            // the tile.
            if (eng::Transform* onTile = tile.transform().GetChild(TileChild::First))
                onTile->gameObject().SetStatic(true);
            tiles.emplace_back(&tile);
        }
    try {
        // The drawing's fields go on first, so that the two checks see the tiles as they will be
        // played, including coins.
        if (levelObjects) SetLevelObjects(tiles);
        CheckTiles(tiles);
        CheckCoins();
    } catch (const eng::LoadError& e) {
        // Any of the three steps can throw a LoadError; its text is handed to the scene manager as
        // the reason the start failed.
        eng::Engine::Get().scenes().FailStart(e.what());
    }
    world->SetActive(true);
}

} // namespace board

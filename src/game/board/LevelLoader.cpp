#include "game/board/LevelLoader.h"

#include <string>

#include "game/board/ChildIndices.h"
#include "game/board/ObjectNames.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"

namespace board {

namespace {

// The image must be a board's size, and every slot it uses must hold a template: an empty one
// stops the scene load, naming it.
void CheckLevelImage(LevelLoader& loader, eng::LoadContext& ctx) {
    if (!loader.levelTexture) return;
    if (const std::optional<std::string> size = LevelLoader::SizeProblem(*loader.levelTexture)) ctx.Fail(*size);
    const std::optional<std::string_view> empty = loader.EmptySlotInUse();
    if (!empty) return;
    ctx.key = ctx.key.substr(0, ctx.key.rfind('.') + 1) + std::string(*empty);
    ctx.Fail("the level image uses this colour slot but it holds no template");
}

} // namespace

MUD_COMPONENT(LevelLoader) {
    t.Field("levelTexture", &LevelLoader::levelTexture, CheckLevelImage)
        .Field("nullreference", &LevelLoader::nullreference);
    for (size_t i = 0; i < ColorTable::Slots().size(); ++i)
        t.FieldAt(std::string(ColorTable::Slots()[i].name),
                  [i](LevelLoader& loader) -> eng::Template& { return loader.slots[i]; });
}

std::optional<std::string> LevelLoader::SizeProblem(const eng::Image& image) {
    const std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
    if (image.width <= 0 || image.height <= 0) return "the level image is empty (" + size + " pixels)";
    if (image.width > MaxImageSide || image.height > MaxImageSide)
        return "the level image is " + size + " pixels; a level is at most " + std::to_string(MaxImageSide) +
               " x " + std::to_string(MaxImageSide);
    return std::nullopt;
}

const eng::Template& LevelLoader::GetTileBasedOnColor(eng::Rgba color) const {
    const int slot = ColorTable::IndexOf(color);
    return slot == ColorTable::NullReference ? nullreference : slots[static_cast<size_t>(slot)];
}

std::optional<std::string_view> LevelLoader::EmptySlotInUse() const {
    if (!levelTexture) return std::nullopt;
    for (const eng::Rgba& pixel : levelTexture->pixels)
        if (!GetTileBasedOnColor(pixel)) return ColorTable::NameOf(pixel);
    return std::nullopt;
}

void LevelLoader::Start() {
    eng::GameObject* world = eng::Find(ObjectName::World);
    afilliete = world;
    if (!levelTexture || !world) {
        eng::Log::Error(std::string("LevelLoader: no board is built without ") +
                        (world ? "a level image" : "an object named World"));
        return;
    }
    if (const std::optional<std::string> size = SizeProblem(*levelTexture)) {
        eng::Log::Error("LevelLoader: " + *size);
        return;
    }
    if (const std::optional<std::string_view> empty = EmptySlotInUse()) {
        eng::Log::Error("LevelLoader: the level image uses the empty slot " + std::string(*empty));
        return;
    }
    const eng::Image& image = *levelTexture;
    for (int i = 0; i < image.width; ++i)
        for (int j = 0; j < image.height; ++j) {
            eng::GameObject& tile = eng::Instantiate(GetTileBasedOnColor(image.At(i, j)), &world->transform());
            tile.transform().SetPosition({static_cast<float>(i), 0, static_cast<float>(j)});
            tile.SetStatic(true);
            if (eng::Transform* onTile = tile.transform().GetChild(TileChild::First))
                onTile->gameObject().SetStatic(true);
        }
}

} // namespace board

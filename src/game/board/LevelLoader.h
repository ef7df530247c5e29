#pragma once
// Builds the board from the level image when the level starts: one tile per pixel, the tile chosen
// by the pixel's colour, at world (column, 0, row) under the object named "World". What the level's
// drawing says of the objects on its cells (a portal's partner, a box's waypoints) is set on the
// tiles before any of them wakes; then every tile is checked as a scene's objects are, and a
// broken board fails the scene's load.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/ColorTable.h"
#include "game/board/LevelObjects.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace board {

class LevelLoader : public eng::Component {
public:
    std::shared_ptr<eng::Image> levelTexture;
    eng::Template nullreference;
    eng::Handle<eng::GameObject> afilliete;
    // The colour slots (branco ... cinza07), in the order of the colour table.
    std::array<eng::Template, ColorTable::SlotCount> slots;
    std::shared_ptr<LevelObjects> levelObjects; // optional

    void Start() override;

    // Every pixel becomes a tile: a board wider or taller than this is no level for a phone's
    // screen, and would take the memory of millions of objects to build.
    static constexpr int MaxImageSide = 256;
    // Why the image can be no board (empty, or larger than MaxImageSide), if it can be none.
    static std::optional<std::string> SizeProblem(const eng::Image& image);

    const eng::Template& GetTileBasedOnColor(eng::Rgba color) const;
    // The name of the first slot the image uses that holds no template, if any.
    std::optional<std::string_view> EmptySlotInUse() const;
    // The first cell of levelObjects that lies outside the level image, if any.
    std::optional<CellPath> ObjectOutsideImage() const;

private:
    // These throw LoadError: the board is built, but its content is broken.
    void SetLevelObjects(const std::vector<eng::Handle<eng::GameObject>>& tiles) const;
    void CheckTiles(const std::vector<eng::Handle<eng::GameObject>>& tiles) const;
    void CheckCoins() const;
    std::string ObjectsFile() const;
};

} // namespace board

#pragma once
// Builds the board from the level image when the level starts: one tile per pixel, the tile chosen
// by the pixel's colour, at world (column, 0, row) under the object named "World".
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/board/ColorTable.h"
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

    void Start() override;

    // Every pixel becomes a tile: a board wider or taller than this is no level for a phone's
    // screen, and would take the memory of millions of objects to build.
    static constexpr int MaxImageSide = 256;
    // Why the image can be no board (empty, or larger than MaxImageSide), if it can be none.
    static std::optional<std::string> SizeProblem(const eng::Image& image);

    const eng::Template& GetTileBasedOnColor(eng::Rgba color) const;
    // The name of the first slot the image uses that holds no template, if any.
    std::optional<std::string_view> EmptySlotInUse() const;
};

} // namespace board

/*
 * Turns a level image into a Board in one pass over its pixels, then hands the board to
 * PortalReader with the objects text. Each pixel is looked up in the palette and its result stored
 * in arrays that share one offset per cell. Any problem ends the read with no board, so a caller
 * never holds a half-filled one.
 */
#include "tools/levels/Board.h"

#include "game/board/ColorTable.h"
#include "tools/levels/ErrorOut.h"
#include "tools/levels/PortalReader.h"
#include "game/board/LevelLoader.h"

namespace levels {

bool Board::Contains(Cell cell) const {
    return cell.x >= 0 && cell.z >= 0 && cell.x < width && cell.z < height;
}

std::optional<Board> Board::FromImage(const eng::Image& image, std::string* error, std::string_view objects) {
    Board board;
    board.width = image.width;
    board.height = image.height;
    const size_t cellCount = static_cast<size_t>(image.width) * image.height;
    if (const std::optional<std::string> size = board::LevelLoader::SizeProblem(image)) {
        Fail(error, *size);
        return std::nullopt;
    }
    // The loop below reads a pixel for every cell, so the buffer must match width times height
    // first.
    if (image.pixels.size() != cellCount) {
        Fail(error, "the level image holds " + std::to_string(image.pixels.size()) + " pixels, not " +
                        std::to_string(cellCount));
        return std::nullopt;
    }
    board.kinds.resize(cellCount);
    board.coins.resize(cellCount);
    board.squareIndex.assign(cellCount, -1);
    board.exits.resize(cellCount);
    int starts = 0;
    for (int z = 0; z < image.height; ++z) {
        for (int x = 0; x < image.width; ++x) {
            const Cell cell{x, z};
            const PaletteSlot* entry = PaletteSlotOf(image.At(x, z));
            if (!entry) {
                Fail(error, "cell " + ToString(cell) + ": slot " +
                                std::string(board::ColorTable::NameOf(image.At(x, z))) +
                                " is not in the standard palette");
                return std::nullopt;
            }
            const size_t offset = board.Offset(cell);
            board.kinds[offset] = entry->kind;
            board.coins[offset] = entry->coin;
            board.coinCount += entry->coin ? 1 : 0;
            if (!entry->modelled && board.unmodelledSlot.empty()) board.unmodelledSlot = entry->name;
            if (entry->kind == CellKind::Mud) {
                // The count before the push is the new square's index, so the third mud square
                // gets 2 and squareCells[2] leads back to its cell.
                board.squareIndex[offset] = board.SquareCount();
                board.squareCells.push_back(cell);
            }
            if (entry->start) {
                board.start = cell;
                ++starts;
            }
        }
    }
    // A second start overwrites board.start, so only this count tells one start from none or
    // several.
    if (starts != 1) {
        Fail(error, "the level has " + std::to_string(starts) + " start squares (verde10_00), it needs exactly one");
        return std::nullopt;
    }
    if (!PortalReader(board).Read(objects, error)) {
        return std::nullopt;
    }
    return board;
}

} // namespace levels

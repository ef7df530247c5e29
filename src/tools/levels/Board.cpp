#include "tools/levels/Board.h"

#include "game/board/ColorTable.h"

namespace levels {

namespace {

struct PaletteEntry {
    CellKind kind;
    bool coin;
    bool start;
};

std::optional<PaletteEntry> StandardPaletteEntry(eng::Rgba color) {
    static const int wall = board::ColorTable::IndexOfName("preto");
    static const int mud = board::ColorTable::IndexOfName("cinza50");
    static const int coin = board::ColorTable::IndexOfName("amarelo10_00");
    static const int start = board::ColorTable::IndexOfName("verde10_00");
    static const int empty = board::ColorTable::IndexOfName("branco");
    const int slot = board::ColorTable::IndexOf(color);
    if (slot == wall) return PaletteEntry{CellKind::Wall, false, false};
    if (slot == mud) return PaletteEntry{CellKind::Mud, false, false};
    if (slot == coin) return PaletteEntry{CellKind::Mud, true, false};
    if (slot == start) return PaletteEntry{CellKind::Mud, false, true};
    if (slot == empty || slot == board::ColorTable::NullReference) {
        return PaletteEntry{CellKind::Empty, false, false};
    }
    return std::nullopt;
}

bool Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

} // namespace

bool Board::Contains(Cell cell) const {
    return cell.x >= 0 && cell.z >= 0 && cell.x < width && cell.z < height;
}

std::optional<Board> Board::FromImage(const eng::Image& image, std::string* error) {
    Board board;
    board.width = image.width;
    board.height = image.height;
    const size_t cellCount = static_cast<size_t>(image.width) * image.height;
    if (cellCount == 0 || image.pixels.size() != cellCount) {
        Fail(error, "the level image is empty");
        return std::nullopt;
    }
    board.kinds.resize(cellCount);
    board.coins.resize(cellCount);
    board.squareIndex.assign(cellCount, -1);
    int starts = 0;
    for (int z = 0; z < image.height; ++z) {
        for (int x = 0; x < image.width; ++x) {
            const Cell cell{x, z};
            const std::optional<PaletteEntry> entry = StandardPaletteEntry(image.At(x, z));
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
            if (entry->kind == CellKind::Mud) {
                board.squareIndex[offset] = board.SquareCount();
                board.squareCells.push_back(cell);
            }
            if (entry->start) {
                board.start = cell;
                ++starts;
            }
        }
    }
    if (starts != 1) {
        Fail(error, "the level has " + std::to_string(starts) + " start squares (verde10_00), it needs exactly one");
        return std::nullopt;
    }
    return board;
}

} // namespace levels

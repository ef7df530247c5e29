#pragma once
// Reads where the portals of a board let the animal out, from the Portal fields of the level's
// objects: the partner (broPortal) gives the heading (its direction), the exit point (trBroPortal)
// the cell: a cell itself, or the Exit point of a portal, one cell out the way that portal points.
#include <string>
#include <string_view>

namespace levels {

class Board;

class PortalReader {
public:
    explicit PortalReader(Board& board) : board(board) {}
    // Fails on objects that are no level objects, and on a portal that sends nowhere, or out onto
    // a cell the animal cannot stand on.
    [[nodiscard]] bool Read(std::string_view objects, std::string* error);

private:
    Board& board;
};

} // namespace levels

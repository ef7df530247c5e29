#pragma once
// The objects section of a level drawing: after the board, each line sets fields of a component on
// the tile of one or more cells, or on an object below it:
//
//   objects
//   A Portal direction=down broPortal=@B trBroPortal=@B/Exit
//   (3,1)/Box StickyBoxBehaviour xPlus=true speed=2
//
// A line starts with its target: a board character (every cell drawn with it) or (column,row)
// counted from the bottom left, then /a/path below the tile if the component sits there. Then the
// component type, then field=value pairs. A value is a number, true, false, a word or "text" (both
// strings), a [list] of values, or a cell reference: @A (the one cell drawn with A), @(3,1),
// either with /path below the tile and :Type for a component there. The word hard in place of the
// component marks what the target names as there in hard mode only: "(3,1)/SawHandler hard".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

struct DrawingLine {
    int number;
    std::string_view text;
};

class DrawingObjects {
public:
    // rows are the board's rows, top row first. The objects file's text, or nothing with the line
    // in error; an empty text when no line sets anything.
    [[nodiscard]] static std::optional<std::string> Compile(const std::vector<std::string_view>& rows,
                                                            const std::vector<DrawingLine>& lines, std::string* error);
};

} // namespace levels

/*
 * Registers the fields of a text and the names of its alignments for loading; it holds no layout
 * or drawing code.
 */
#include "engine/ui/Text.h"

namespace eng {

MUD_COMPONENT(Text) {
    // Adds the fields shared by graphics, which Text does not list again itself.
    Graphic::Reflect(t);
    // Alignments are paired with their names one by one, so a new TextAlign value needs its own
    // entry here.
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Enum<TextAlign>({{"UpperLeft", TextAlign::UpperLeft},
                          {"UpperCenter", TextAlign::UpperCenter},
                          {"UpperRight", TextAlign::UpperRight},
                          {"MiddleLeft", TextAlign::MiddleLeft},
                          {"MiddleCenter", TextAlign::MiddleCenter},
                          {"MiddleRight", TextAlign::MiddleRight},
                          {"LowerLeft", TextAlign::LowerLeft},
                          {"LowerCenter", TextAlign::LowerCenter},
                          {"LowerRight", TextAlign::LowerRight}});
}

} // namespace eng

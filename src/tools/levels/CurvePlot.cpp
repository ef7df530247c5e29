/*
 * Draws the difficulty curve as a bar chart on a Canvas. The scale is fitted to the longest level
 * first, because the grid lines and the bars both divide by its top value and must agree on it.
 * The grid is drawn before the bars, so bars cover it. Sizes come from the constants in CurvePlot,
 * and all arithmetic is in whole pixels.
 */
#include "tools/levels/CurvePlot.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "tools/levels/Canvas.h"
#include "tools/levels/DigitFont.h"

namespace levels {

namespace {

constexpr eng::Rgba PlotBackground{250, 248, 240};
constexpr eng::Rgba Axis{40, 40, 40};
constexpr eng::Rgba Grid{215, 212, 200};
constexpr eng::Rgba Bar{60, 110, 190};
constexpr eng::Rgba Cliff{210, 50, 40};
constexpr eng::Rgba NotModelled{222, 222, 222};
constexpr eng::Rgba Unproven{90, 90, 90};
constexpr int GridStep = 10; // swipes between grid lines

// The top of the scale: the longest level rounded up to a grid line.
int ScaleTop(const std::vector<CurvePoint>& curve) {
    // Starting from one grid step keeps the top above zero for an empty curve or one without
    // proven levels, and both later divisions need that.
    int longest = GridStep;
    for (const CurvePoint& point : curve) {
        longest = std::max(longest, point.minimum.value_or(0));
    }
    // Whole-number division rounds up to the next line: 23 gives 30, and 30 stays 30.
    return (longest + GridStep - 1) / GridStep * GridStep;
}

void DrawScale(Canvas& canvas, int width, int top) {
    const int base = CurvePlot::BottomMargin;
    for (int swipes = 0; swipes <= top; swipes += GridStep) {
        // With a top of 30, the line for 10 swipes lies 53 pixels above the base.
        const int y = base + swipes * CurvePlot::ChartPixels / top;
        canvas.FillRect(CurvePlot::LeftMargin, y, width - CurvePlot::RightMargin, y + 1, swipes == 0 ? Axis : Grid);
        const std::string label = std::to_string(swipes);
        // Subtracting the text width aligns the labels on the right, whatever their number of
        // digits.
        DigitFont::Draw(canvas, CurvePlot::LeftMargin - 3 - DigitFont::TextWidth(label, 1), y - 2, label, 1, Axis);
    }
    canvas.FillRect(CurvePlot::LeftMargin - 1, base, CurvePlot::LeftMargin, base + CurvePlot::ChartPixels + 1, Axis);
}

} // namespace

eng::Image CurvePlot::Draw(const std::vector<CurvePoint>& curve) {
    const int width = WidthFor(static_cast<int>(curve.size()));
    Canvas canvas(width, Height(), PlotBackground);
    const int top = ScaleTop(curve);
    DrawScale(canvas, width, top);
    for (size_t i = 0; i < curve.size(); ++i) {
        const CurvePoint& point = curve[i];
        const int left = LeftMargin + GapPixels + static_cast<int>(i) * (BarPixels + GapPixels);
        // Levels are 11 pixels apart and a bar fills 7 of them: the first runs from 27 up to 34,
        // the second starts at 38.
        const int right = left + BarPixels - GapPixels / 2;
        const int base = BottomMargin + 1;
        // Tested before the minimum, so a level that is not modelled gets the stripe and never the
        // stub.
        if (!point.modelled) {
            canvas.FillRect(left, base, right, base + ChartPixels, NotModelled);
        } else if (!point.minimum) {
            canvas.FillRect(left, base, right, base + 4, Unproven);
        } else {
            // At least one pixel, so that a tiny minimum still shows. With a top of 30, 23 swipes
            // give 122 pixels.
            const int height = std::max(1, *point.minimum * ChartPixels / top);
            canvas.FillRect(left, base, right, base + height, point.cliff ? Cliff : Bar);
        }
        // A story level's number stands under its first sub-level ("12" under 12A).
        if (point.name.size() > 1 && point.name.back() == 'A') {
            DigitFont::Draw(canvas, left, 3, std::string_view(point.name).substr(0, point.name.size() - 1), 1, Axis);
        }
    }
    return canvas.Picture();
}

} // namespace levels

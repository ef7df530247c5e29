#pragma once
// A small chart of the difficulty curve: one bar per level in campaign order, as tall as its
// fewest swipes, over an axis marked every ten swipes. A drop of more than a third is drawn red; a
// level the solver cannot model is a grey stripe the height of the chart, and one it could not
// prove a short dark stub, so that a designer sees the gaps in the curve.
#include <vector>

#include "engine/io/Png.h"
#include "tools/levels/DifficultyCurve.h"

namespace levels {

class CurvePlot {
public:
    static constexpr int BarPixels = 8;
    static constexpr int GapPixels = 3;
    static constexpr int LeftMargin = 24;
    static constexpr int RightMargin = 8;
    static constexpr int BottomMargin = 14;
    static constexpr int TopMargin = 10;
    static constexpr int ChartPixels = 160; // the height of the tallest bar

    static int WidthFor(int levels) { return LeftMargin + levels * (BarPixels + GapPixels) + RightMargin; }
    static int Height() { return BottomMargin + ChartPixels + TopMargin; }
    static eng::Image Draw(const std::vector<CurvePoint>& curve);
};

} // namespace levels

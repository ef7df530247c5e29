#pragma once
// The glide of a snapping carousel let go by the finger: each frame its position steps towards the
// resting position of the item whose segment it is in. bounds holds the five boundaries (item k
// owns bounds[k] up to bounds[k + 1]), rest the four resting positions, step the change a move
// makes. The segments are tried in order, each on the position the ones before it left; the rules
// leave the position swinging by one step about the resting place.
#include <functional>
#include <vector>

namespace shop {

struct CarouselGlide {
    static constexpr int Items = 4;

    // The position after one frame's glide; entered(k) runs for each segment k that applies, and
    // for segment 0 once more after it moved up (the character carousel switches characters so).
    // Fewer than five boundaries or four resting positions leave the position where it is.
    static float Step(float position, const std::vector<float>& bounds, const std::vector<float>& rest, float step,
                      const std::function<void(int)>& entered = {});
    // The item whose segment holds the position: 0 to 3, the last one from bounds[3] up.
    static int ItemAt(float position, const std::vector<float>& bounds);
};

} // namespace shop

#pragma once
// Plain colours laid over the whole screen by the interface (the dim behind a win or pause
// panel). Drawn as they are, each one blends every pixel of the screen once more; taken into the
// colours of what lies below them instead, they cost nothing. A colour c under a veil becomes
// c * keep + add, and since blending is linear, a see-through colour veiled before it blends
// gives the same picture as the veil blended over it afterwards: the scene and the interface
// items below a veil are drawn veiled, and the veil itself is not drawn.
#include <vector>

#include "engine/backend/sdl/UiDrawList.h"
#include "engine/core/Math.h"

namespace eng {

struct Veil {
    float keep = 1;    // share of the colour below that is left
    Vec3 add{0, 0, 0}; // colour the veils lay on top

    // For the shaders: add in rgb, keep in a.
    Vec4 uniform() const { return {add, keep}; }
};

class ScreenVeils {
public:
    // Finds the veils among the items, on a screen of this size; the storage is kept.
    void Find(const UiDrawList& items, Vec2 screen);

    // The veils over the scene: all of them.
    const Veil& scene() const { return scene_; }
    // Whether the item is itself a veil (and so is not drawn).
    bool IsVeil(size_t item) const { return item < veils_.size() && veils_[item]; }
    // The veils over an item of the interface: those after it.
    Veil Over(size_t item) const { return item < over_.size() ? over_[item] : Veil{}; }

    // A fill of one plain colour that covers every pixel, with nothing cut away.
    static bool Covers(const UiItem& item, Vec2 screen);

private:
    Veil scene_;
    std::vector<Veil> over_;   // up to the last veil
    std::vector<bool> veils_;  // up to the last veil
};

} // namespace eng

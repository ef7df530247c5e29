/*
 * Works out a snapping carousel's next position, and the item a position belongs to, from its
 * arguments alone; callers keep the position and write the result back each frame.
 */
#include "game/shop/CarouselGlide.h"

namespace shop {

float CarouselGlide::Step(float v, const std::vector<float>& b, const std::vector<float>& p, float s,
                          const std::function<void(int)>& entered) {
    if (b.size() < Items + 1 || p.size() < Items) return v;
    const auto enter = [&](int segment) {
        if (entered) entered(segment);
    };
    if (b[0] <= v && v < b[1]) {
        enter(0);
        if (v <= p[0]) {
            v += s;
            enter(0);
        } else if (v < b[1]) {
            v -= s;
        }
    }
    for (int k = 1; k <= 2; ++k) {
        if (!(b[k] <= v && v < b[k + 1])) continue;
        enter(k);
        // With rest 0.5 and step 0.01, 0.495 goes to 0.505 and then back; exactly 0.5 stays put.
        if (b[k] < v && v < p[k])
            v += s;
        else if (p[k] < v && v <= b[k + 1])
            v -= s;
    }
    if (b[3] <= v && v < b[4]) {
        enter(3);
        if (b[3] < v && v <= p[3])
            v += s;
        else if (v > p[3])
            v -= s;
    }
    return v;
}

int CarouselGlide::ItemAt(float v, const std::vector<float>& b) {
    if (b.size() < Items + 1) return 0;
    for (int k = 0; k < Items - 1; ++k)
        if (b[k] <= v && v < b[k + 1]) return k;
    // Positions below bounds[0] count as item 0, those beyond bounds[4] as item 3.
    return v >= b[3] ? Items - 1 : 0;
}

} // namespace shop

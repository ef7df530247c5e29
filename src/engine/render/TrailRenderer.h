#pragma once
// A line left behind by its moving object: at the end of each frame it adds a point where the
// object stands once that is minVertexDistance away from the last point, and drops the points
// older than `time` seconds. Not emitting it adds none; switched off it neither records nor shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ResetOnCopy.h"

namespace eng {

class TrailRenderer : public Component {
public:
    struct Point {
        Vec3 position;
        double time = 0; // game time it was laid
    };

    float time = 5;
    float width = 1;
    Color color;
    bool emitting = true;
    float minVertexDistance = 0.1f;

    void Clear() { points_.value.clear(); }
    const std::vector<Point>& points() const { return points_.value; }

    // The end of a frame at game time `now`; the effects system calls it.
    void Record(double now);

    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr size_t TypicalPoints = 64;
    ResetOnCopy<std::vector<Point>> points_;
};

} // namespace eng

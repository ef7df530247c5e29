/*
 * Lowers the number of boxes to draw by joining upright ones of the same look that meet face to
 * face along x, then z. Gather sets the others aside and turns the upright ones into low and high
 * corners, JoinAlong fuses them, and Merge turns them back into instances. The result stays in
 * merged_ and is reused while the input is unchanged; its order need not match the input's.
 */
#include "engine/backend/sdl/BoxMerger.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

namespace {

// A box only moved and stretched: its matrix has nothing off the diagonal and no mirroring.
bool Upright(const glm::mat4& model) {
    // A zero on the diagonal fails too, so a box flattened to no thickness passes through
    // unjoined.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 4; ++row)
            if ((row == column) != (model[column][row] != 0) || (row == column && model[column][row] < 0)) return false;
    return model[3][3] == 1;
}

bool Same(const std::vector<MeshInstance>& a, const std::vector<MeshInstance>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(MeshInstance)) == 0);
}

bool SamePlaces(const std::vector<MeshInstance>& a, const std::vector<MeshInstance>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i].model, &b[i].model, sizeof(glm::mat4)) != 0) return false;
    return true;
}

auto Look(const Vec4& colour, const Vec4& emissive) {
    return std::make_tuple(colour.r, colour.g, colour.b, colour.a, emissive.r, emissive.g, emissive.b, emissive.a);
}

} // namespace

const std::vector<MeshInstance>& BoxMerger::Merge(const std::vector<MeshInstance>& boxes) {
    if (Same(boxes, last_)) return merged_;
    // Moved boxes are joined without the touch test, which waits for the first change of look with
    // the places kept. If nothing touches, recolourings copy the input straight through.
    if (!SamePlaces(boxes, last_))
        touching_ = Touching::Unknown;
    else if (touching_ == Touching::Unknown)
        touching_ = AnyTouch(boxes) ? Touching::Some : Touching::None;
    last_ = boxes;
    if (touching_ == Touching::None) {
        merged_ = boxes;
        return merged_;
    }
    Gather(boxes);
    // Four unit tiles in a square become two strips along x, then one box along z, since the
    // strips share their x range.
    JoinAlong(0, boxes_);
    JoinAlong(2, boxes_);
    for (const Box& box : boxes_) {
        MeshInstance instance;
        instance.model = glm::scale(glm::translate(glm::mat4(1.0f), (box.low + box.high) * 0.5f), box.high - box.low);
        instance.colour = box.colour;
        instance.emissive = box.emissive;
        merged_.push_back(instance);
    }
    return merged_;
}

// The upright boxes go to boxes_ to be joined, the others straight to merged_.
void BoxMerger::Gather(const std::vector<MeshInstance>& boxes) {
    merged_.clear();
    boxes_.clear();
    for (const MeshInstance& instance : boxes) {
        if (!Upright(instance.model)) {
            merged_.push_back(instance);
            continue;
        }
        const Vec3 centre(instance.model[3]);
        const Vec3 half = Vec3(instance.model[0][0], instance.model[1][1], instance.model[2][2]) * 0.5f;
        boxes_.push_back({centre - half, centre + half, instance.colour, instance.emissive});
    }
}

bool BoxMerger::AnyTouch(const std::vector<MeshInstance>& boxes) {
    Gather(boxes);
    // With all looks alike only geometry decides, so the answer outlasts changes of colour.
    for (Box& box : boxes_) box.colour = box.emissive = Vec4(0);
    const size_t apart = boxes_.size();
    JoinAlong(0, boxes_);
    JoinAlong(2, boxes_);
    return boxes_.size() < apart;
}

void BoxMerger::JoinAlong(int axis, std::vector<Box>& boxes) {
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    auto across = [&](const Box& box) {
        return std::tuple_cat(Look(box.colour, box.emissive),
                              std::make_tuple(box.low[a], box.high[a], box.low[b], box.high[b]));
    };
    // Sorting by look and cross-section, then by low side, brings boxes that may continue each
    // other together.
    std::sort(boxes.begin(), boxes.end(), [&](const Box& x, const Box& y) {
        return std::make_tuple(across(x), x.low[axis]) < std::make_tuple(across(y), y.low[axis]);
    });
    size_t kept = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Sides must match exactly: 0..1, 1..2 and 3..4 become 0..2 and 3..4. kept never passes i,
        // so no unread box is overwritten.
        if (kept > 0 && across(boxes[kept - 1]) == across(boxes[i]) && boxes[kept - 1].high[axis] == boxes[i].low[axis])
            boxes[kept - 1].high[axis] = boxes[i].high[axis];
        else
            boxes[kept++] = boxes[i];
    }
    boxes.resize(kept);
}

} // namespace eng

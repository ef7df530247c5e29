#pragma once
// A component with a field of every kind a scene file can set, for loading, copying and errors.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/LifecycleProbe.h"

namespace test {

class FieldSampler : public eng::Component {
public:
    enum class Mode { Walk, Slide };

    int count = 0;
    float speed = 0;
    bool flag = false;
    uint8_t level = 0;
    std::string title;
    Mode mode = Mode::Walk;
    eng::Color tint;
    eng::Vec3 offset{0, 0, 0};
    std::vector<int> steps;
    eng::Handle<eng::GameObject> target;
    eng::Handle<LifecycleProbe> probe;
    std::vector<eng::Handle<eng::GameObject>> links;
    eng::Template prefab;
};

} // namespace test

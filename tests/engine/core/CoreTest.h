#pragma once
// Fixture for the core's tests: a headless engine on the tiny content under this folder, and an
// empty lifecycle journal.
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/LifecycleProbe.h"
#include "TreePaths.h"

namespace test {

inline std::filesystem::path CoreContent() {
    return test::SourceDir() / "tests" / "engine" / "core" / "content";
}

class CoreTest : public ::testing::Test {
protected:
    CoreTest() { LifecycleProbe::journal.clear(); }

    eng::Engine& engine() { return runner.engine(); }
    void Load(const std::string& scene) {
        const auto error = runner.LoadScene(scene);
        ASSERT_FALSE(error) << *error;
    }
    // A new active object with a probe of this label (and the probe's hooks set before its Awake).
    LifecycleProbe& AddProbe(const std::string& label, const std::function<void(LifecycleProbe&)>& setUp = {},
                             eng::Transform* parent = nullptr) {
        eng::GameObject& object = engine().CreateObject(label, parent);
        object.SetActive(false);
        LifecycleProbe& probe = object.AddComponent<LifecycleProbe>();
        probe.label = label;
        if (setUp) setUp(probe);
        object.SetActive(true);
        return probe;
    }

    eng::HeadlessRunner runner{CoreContent()};
};

} // namespace test

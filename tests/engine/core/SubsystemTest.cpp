#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"

namespace {

// Numbers each instance, so a test can tell one engine's part from another's.
class Numbered : public eng::Subsystem {
public:
    static inline int made = 0;
    const int number = ++made;
};

const bool registered = eng::RegisterSubsystem(1000, [] { return std::make_unique<Numbered>(); });

TEST(Subsystems, EachEngineFindsItsOwnEvenAtTheAddressOfOneBefore) {
    ASSERT_TRUE(registered);
    std::optional<eng::Engine> engine;
    engine.emplace();
    const int first = engine->System<Numbered>().number;
    EXPECT_EQ(engine->System<Numbered>().number, first) << "asked again";
    engine.reset();
    engine.emplace(); // the same storage: the same address
    EXPECT_EQ(engine->System<Numbered>().number, first + 1);
}

} // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/LazyProgram.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace eng {

// One hidden window with its context for the whole run, never closed: closing it unloads the
// driver, which leaves an allocation behind that the leak checker cannot put a name to. Kept
// where the leak checker sees it.
SdlWindow* lazyProgramTestWindow = nullptr;

namespace {

constexpr const char* Vertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
constexpr const char* Fragment = "#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(1.0); }\n";

class LazyProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (./dev test runs these under Xvfb)";
        if (lazyProgramTestWindow) return;
        WindowOptions options;
        options.hidden = true;
        options.placement.width = options.placement.height = 16;
        lazyProgramTestWindow = new SdlWindow(options);
    }
};

TEST_F(LazyProgramTest, IsBuiltOnceAtItsFirstUse) {
    LazyProgram program("plain", Vertex, Fragment);
    EXPECT_FALSE(program.built());
    GlProgram& first = program.get();
    EXPECT_TRUE(program.built());
    EXPECT_EQ(&program.get(), &first);
}

TEST_F(LazyProgramTest, SourcesThatDoNotCompileFailAtEveryUseNamingTheProgram) {
    LazyProgram program("broken", Vertex, "#version 330 core\nvoid main() { undeclared = 1.0; }\n");
    for (int use = 0; use < 2; ++use) {
        try {
            program.get();
            ADD_FAILURE() << "a fragment stage that does not compile gave a program";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("broken fragment shader"), std::string::npos) << error.what();
        }
        EXPECT_FALSE(program.built());
    }
}

} // namespace
} // namespace eng

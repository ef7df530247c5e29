#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/RenderTarget.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace eng {

// Never closed, for the leak checker's sake (see LazyProgramTest).
SdlWindow* glProgramTestWindow = nullptr;

namespace {

// A triangle over the whole target, moved by the vertex stage's uniform; uScale is declared by both
// stages, so a value set once has to reach each.
constexpr const char* ShiftedVertex = R"(#version 330 core
uniform vec2 uShift;
uniform float uScale;
out float vScale;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 4.0 : -1.0, gl_VertexID == 2 ? 4.0 : -1.0);
    vScale = uScale;
    gl_Position = vec4(corner + uShift, 0.0, 1.0);
}
)";
constexpr const char* ScaledFragment = R"(#version 330 core
uniform vec4 uColour;
uniform float uScale;
in float vScale;
out vec4 colour;
void main() { colour = vec4(uColour.rg * uScale, vScale, 1.0); }
)";
constexpr const char* GreenFragment = R"(#version 330 core
out vec4 colour;
void main() { colour = vec4(0.0, 1.0, 0.0, 1.0); }
)";

class GlProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (./dev test runs these under Xvfb)";
        if (!glProgramTestWindow) {
            WindowOptions options;
            options.hidden = true;
            options.placement.width = options.placement.height = 16;
            glProgramTestWindow = new SdlWindow(options);
        }
        glGenVertexArrays(1, &vertexArray_);
        glBindVertexArray(vertexArray_);
        target_.Bind(4, 4);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override { glDeleteVertexArrays(1, &vertexArray_); }

    // Bottom-left and top-right pixels after one triangle (the picture reads back opaque).
    std::pair<Rgba, Rgba> Draw(const GlProgram& program) {
        program.Use();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        const Image picture = target_.Read();
        return {picture.pixels.front(), picture.pixels.back()};
    }

    unsigned vertexArray_ = 0;
    RenderTarget target_;
};

TEST_F(GlProgramTest, EachUniformReachesTheStagesThatDeclareIt) {
    GlProgram program("test", ShiftedVertex, ScaledFragment);
    program.Set("uShift", Vec2(1.5f, 0)); // the left half left uncovered
    program.Set("uColour", Vec4(1, 0.5f, 0, 1));
    program.Set("uScale", 0.5f);
    const auto [left, right] = Draw(program);
    EXPECT_EQ(left.r, 0) << "the shift never reached the vertex stage";
    EXPECT_NEAR(right.r, 128, 1);
    EXPECT_NEAR(right.g, 64, 1);
    EXPECT_NEAR(right.b, 128, 1) << "the shared uniform missed the vertex stage";
}

// The stage's uniforms are the stage's own: what one program set, the other draws with.
TEST_F(GlProgramTest, ProgramsSharingAVertexStageKeepItAfterTheFirstIsGone) {
    auto vertex = std::make_shared<GlStage>("shared", GlStage::Kind::Vertex, ShiftedVertex);
    auto first = std::make_unique<GlProgram>("first", vertex, ScaledFragment);
    GlProgram second("second", vertex, GreenFragment);
    first->Set("uShift", Vec2(1.5f, 0));
    first.reset();
    vertex.reset();
    const auto [left, right] = Draw(second);
    EXPECT_EQ(left.g, 0);
    EXPECT_EQ(right.g, 255);
}

} // namespace
} // namespace eng

// The HUD panels' animator switch, as scene buttons reach it by name: with no argument it
// switches the animator on, with a bool as the bool says.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/TempDir.h"
#include "engine/ui/Button.h"
#include "game/presentation/DesabledAnimator.h"

namespace test {
namespace {

// A null arg leaves the call without an "arg" key, while false is a Json value in its own right
// and is kept: btOn sends no argument, btOff sends false. The test turns on that difference, so
// null must not be written out as an argument.
eng::Json ButtonCalling(const char* name, const eng::Json& arg) {
    eng::Json call = {{"target", "Panel"}, {"component", "DesabledAnimator"}, {"call", "ActiveAnim"}};
    if (!arg.is_null()) call["arg"] = arg;
    return {{"name", name}, {"components", {{"Button", {{"onClick", {call}}}}}}};
}

class PanelAnimatorSwitch : public ::testing::Test {
protected:
    PanelAnimatorSwitch() : runner(content.Path()) {
        const eng::Json objects = {
            {{"name", "Panel"}, {"components", {{"Animator", eng::Json::object()}, {"DesabledAnimator", {{"myAnim", "Panel"}}}}}},
            ButtonCalling("btOn", nullptr), ButtonCalling("btOff", false), ButtonCalling("btTrue", true)};
        // The scene file has to be on disk before LoadScene looks for it by the name Hud.
        std::filesystem::create_directories(content / "scenes");
        EXPECT_TRUE(eng::files::WriteAtomic(content / "scenes" / "Hud.json", eng::Json{{"objects", objects}}.dump()));
        runner.engine().scenes().Configure(content.Path());
        EXPECT_EQ(runner.LoadScene("Hud"), std::nullopt);
        runner.RunFrame();
    }
    void Click(const char* button) { eng::Find(button)->GetComponent<eng::Button>()->OnClick(); }
    bool AnimatorOn() { return eng::Find("Panel")->GetComponent<eng::Animator>()->enabled(); }

    // Declared before runner, which is built from its path and destroyed first, so the folder
    // outlasts the engine.
    TempDir content;
    eng::HeadlessRunner runner;
};

// Both switches on start from an animator just switched off, so a call that did nothing would fail
// the test.
TEST_F(PanelAnimatorSwitch, TheBoundArgumentPicksWhichActiveAnimRuns) {
    Click("btOff");
    EXPECT_FALSE(AnimatorOn());
    Click("btOn");
    EXPECT_TRUE(AnimatorOn());
    Click("btOff");
    Click("btTrue");
    EXPECT_TRUE(AnimatorOn());
}

} // namespace
} // namespace test

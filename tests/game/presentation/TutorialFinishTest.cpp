// The tutorial's finish zone: it ends play at once and opens the level choice a second later,
// counted in physics steps added once a drawn frame.
#include <gtest/gtest.h>

#include "TreePaths.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/presentation/TutorialWinGame.h"

namespace presentation {
namespace {

int FramesUntilThePanelShows(float frameTime) {
    eng::HeadlessRunner runner(test::SourceDir() / "tests" / "game" / "presentation");
    runner.SetFrameTime(frameTime);
    eng::Engine& engine = runner.engine();
    eng::GameObject& panel = engine.CreateObject("ChoseFase");
    panel.SetActive(false);
    auto& zone = engine.CreateObject("Finish").AddComponent<TutorialWinGame>();
    zone.choseFase = &panel;
    auto& animal = engine.CreateObject("Player").AddComponent<eng::BoxCollider>();
    runner.RunFrame();
    zone.OnTriggerEnter(animal);
    EXPECT_TRUE(zone.activeNextFase);
    for (int frame = 1; frame <= 1000; ++frame) {
        runner.RunFrame();
        if (panel.activeSelf()) {
            EXPECT_FALSE(zone.activeNextFase);
            return frame;
        }
    }
    return -1;
}

// With the 0.02 s physics step summed in 32-bit floats, the total first reaches 1 on the 51st
// frame, whatever the frame time: 0.85 s at 60 frames a second, 1.7 s at 30.
TEST(TutorialFinish, ThePanelShowsOnThe51stFrameAfterTheEntry) {
    for (float frameTime : {1.0f / 60, 1.0f / 30, 0.005f})
        EXPECT_EQ(FramesUntilThePanelShows(frameTime), 51) << frameTime;
}

} // namespace
} // namespace presentation

// The death screens show one message at a time: the notice of a death in sub-level 2 or 3 before
// the death panel's question, and the restart of sub-level 1 before the loading screen's word.
#include <gtest/gtest.h>

#include "game/ui/HudLevel.h"
#include "game/ui/ShownTexts.h"

namespace test {
namespace {

struct Stage {
    float at; // seconds after the death
    bool first, second;
};

// Frame by frame from the death on, never both at once, and each at the given moments.
void ExpectOneAtATime(HudLevel& level, const std::string& first, const std::string& second,
                      std::initializer_list<Stage> stages, float seconds) {
    auto stage = stages.begin();
    for (int frame = 1; frame * HudLevel::FrameTime <= seconds; ++frame) {
        level.RunFrames(1);
        const float now = static_cast<float>(frame) * HudLevel::FrameTime;
        const bool showsFirst = Shows(level.engine(), first), showsSecond = Shows(level.engine(), second);
        EXPECT_FALSE(showsFirst && showsSecond) << first << " and " << second << " both show " << now << " s after the death";
        if (stage != stages.end() && now >= stage->at) {
            EXPECT_EQ(showsFirst, stage->first) << first << " at " << now << " s";
            EXPECT_EQ(showsSecond, stage->second) << second << " at " << now << " s";
            ++stage;
        }
    }
    EXPECT_EQ(stage, stages.end()) << "the level ended before every stage was seen";
}

TEST(DeathStaging, TheNoticeOfADeathShowsBeforeThePanelAsksToContinue) {
    HudLevel level("1B");
    level.Die();
    ExpectOneAtATime(level, "Canvas/DeathHud/Notice/label", "Canvas/DeathHud/Panel/txTitle",
                     {{0.1f, true, false}, {1.5f, true, false}, {2.3f, false, true}, {4, false, true}}, 4);
}

TEST(DeathStaging, StartingSubLevelOneAgainShowsBeforeTheLoadingScreen) {
    HudLevel level("1A");
    level.Die();
    // The restart is announced 0.5 s after the death and the scene changes 1 s later.
    ExpectOneAtATime(level, "Canvas/DeathStage1Reload/label", "Canvas/LoadScreen/label",
                     {{0.3f, false, false}, {0.6f, true, false}, {1.0f, true, false}, {1.45f, false, true}}, 1.49f);
    EXPECT_EQ(level.PendingLoad(), std::nullopt);
    level.RunFrames(2);
    EXPECT_NE(level.PendingLoad(), std::nullopt);
}

} // namespace
} // namespace test

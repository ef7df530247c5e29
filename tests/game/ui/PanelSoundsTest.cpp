// The HUD's panels sound as they open: the win screen rises, the death screen sinks, the shop
// rises with a sound of its own; through the level sound manager, so the level's sound switch
// holds for them as for every other sound.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "game/board/GameManager.h"
#include "game/data/Valores.h"
#include "game/ui/HudLevel.h"

namespace test {
namespace {

std::vector<eng::AudioEvent> PlaysOf(const std::string& clip) {
    std::vector<eng::AudioEvent> plays;
    for (const eng::AudioEvent& play : eng::AudioSystem::Get().recorder()->Plays())
        if (play.clip == clip) plays.push_back(play);
    return plays;
}

TEST(PanelSounds, EachPanelSoundsAsItOpens) {
    const struct {
        const char* panel;
        const char* level;
        std::function<void(HudLevel&)> open;
        const char* clip;
    } cases[] = {
        {"win", "1A", [](HudLevel& l) { l.Manager().WinGame(); }, "screen-rise-up"},
        {"death", "1B", [](HudLevel& l) { l.Die(); }, "screen-rise-down"},
        {"shop", "1A", [](HudLevel& l) { l.Object("Canvas/Shop/Panel").SetActive(true); }, "screen-rise-shop"},
    };
    for (bool soundOn : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.panel) + (soundOn ? ", sound on" : ", sound off"));
            HudLevel level(c.level);
            level.Saved().sfxActive = soundOn;
            EXPECT_TRUE(PlaysOf(c.clip).empty());
            c.open(level);
            level.RunSeconds(3);
            const auto plays = PlaysOf(c.clip);
            ASSERT_EQ(plays.size(), 1u);
            EXPECT_EQ(plays[0].volume > 0, soundOn);
        }
    }
}

} // namespace
} // namespace test

// The sounds the game ships: every operation of the level base's manager has a clip of its own,
// and the recipes sound like what they are for.
#include "game/audio/SoundRig.h"

#include <cmath>
#include <map>
#include <set>

#include "game/audio/SoundManager.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioSource.h"

namespace test {
namespace {

class ShippedSound : public SoundRig {
protected:
    ShippedSound() : SoundRig(Content::Shipped) {}

    eng::AudioClipData& Clip(const std::string& stem) {
        return *engine().assets().Load<eng::AudioClipData>("sounds/" + stem + ".json");
    }
};

struct SpecialCase {
    const char* op;
    eng::OpArg arg;
    int child;
    int index;
};

// The buttons of the win screen sound like any other button: the one clip two operations share.
TEST_F(ShippedSound, EveryOperationOfTheLevelBaseHasAClipOfItsOwn) {
    Load("FasesOficiais - 1A");
    runner.RunFrame();
    std::vector<SpecialCase> calls = {
        {"WinAudio", Number(1), 1, 0}, {"WinVolDownMusic", {}, 1, 1}, {"PlayMusic", {}, 0, 0},
        {"PlayFinalMusic", {}, 0, 1},  {"ClockTime", Flag(true), 7, 0},
    };
    for (const EffectCase& effect : Effects) calls.push_back({effect.op, {}, effect.child, effect.index});
    std::map<std::string, std::string> opOfClip;
    for (const SpecialCase& call : calls) {
        SCOPED_TRACE(call.op);
        Call(call.op, call.arg);
        const std::string clip = ClipOf(Source(call.child, call.index));
        ASSERT_FALSE(clip.empty());
        const auto [entry, fresh] = opOfClip.emplace(clip, call.op);
        EXPECT_TRUE(fresh) << clip << " is also the clip of " << entry->second;
    }
    Call("ActiveSFXButtonsWin", Number(0.5f));
    EXPECT_EQ(opOfClip.at(ClipOf(Source(5, 0))), "ButtonPress");
}

struct RecipeCase {
    const char* stem;
    float minLength, maxLength;
    float peak;
    // Sign changes per second: few for a low thud or boom, many for a bright chime.
    float minCrossings, maxCrossings;
};

const RecipeCase Recipes[] = {
    {"wall-thud", 0.15f, 0.4f, 0.9f, 0, 400},
    {"cannon-fire", 0.3f, 0.8f, 0.95f, 0, 1000},
    {"coin", 0.2f, 0.6f, 0.8f, 2000, 1e9f},
    {"double-coins", 0.5f, 1.2f, 0.8f, 3000, 1e9f},
    {"stage-complete", 0.8f, 1.5f, 0.85f, 0, 1e9f},
    {"clock-tick", 1.0f, 1.0f, 0.8f, 0, 1e9f},
    {"music-level", 4.0f, 20.0f, 0.6f, 0, 1e9f},
};

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float CrossingsPerSecond(const eng::AudioClipData& clip, float from, float to) {
    const size_t first = static_cast<size_t>(from * clip.sampleRate);
    const size_t last = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
    int crossings = 0;
    for (size_t k = first + 1; k < last; ++k) crossings += (clip.samples[k - 1] < 0) != (clip.samples[k] < 0);
    return crossings / (to - from);
}

float Rms(const eng::AudioClipData& clip, float from, float to) {
    const size_t first = static_cast<size_t>(from * clip.sampleRate);
    const size_t last = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
    double sum = 0;
    for (size_t k = first; k < last; ++k) sum += clip.samples[k] * clip.samples[k];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, last - first))));
}

TEST_F(ShippedSound, RecipesHaveTheirLengthPeakAndBrightness) {
    for (const RecipeCase& recipe : Recipes) {
        SCOPED_TRACE(recipe.stem);
        const eng::AudioClipData& clip = Clip(recipe.stem);
        EXPECT_GE(clip.Length(), recipe.minLength);
        EXPECT_LE(clip.Length(), recipe.maxLength);
        EXPECT_NEAR(Peak(clip.samples), recipe.peak, 1e-4);
        const float crossings = CrossingsPerSecond(clip, 0, clip.Length());
        EXPECT_GE(crossings, recipe.minCrossings);
        EXPECT_LE(crossings, recipe.maxCrossings);
    }
}

// Sweeps up for what rises or climbs, down for what sinks or is lost.
TEST_F(ShippedSound, SweepsGoTheirWay) {
    const std::pair<const char*, bool> sweeps[] = {
        {"screen-rise-up", true}, {"screen-rise-down", false}, {"stage-complete", true}, {"stage-lose", false}};
    for (const auto& [stem, rises] : sweeps) {
        SCOPED_TRACE(stem);
        const eng::AudioClipData& clip = Clip(stem);
        const float half = clip.Length() / 2;
        const float ratio = CrossingsPerSecond(clip, half, clip.Length()) / CrossingsPerSecond(clip, 0, half);
        EXPECT_TRUE(rises ? ratio > 1.1f : ratio < 0.9f) << ratio;
    }
}

// Going into a portal swells and dies away; coming out bursts and fades.
TEST_F(ShippedSound, PortalWhooshesSwellInAndFadeOut) {
    const eng::AudioClipData& enter = Clip("portal-enter");
    const float third = enter.Length() / 3;
    EXPECT_GT(Rms(enter, third, 2 * third), 1.5f * Rms(enter, 0, third));
    EXPECT_GT(Rms(enter, third, 2 * third), 1.5f * Rms(enter, 2 * third, enter.Length()));
    const eng::AudioClipData& exit = Clip("portal-exit");
    EXPECT_GT(Rms(exit, 0, exit.Length() / 3), 2 * Rms(exit, 2 * exit.Length() / 3, exit.Length()));
}

// The clock loops a second long: a tick, a tock half a second later, silence between.
TEST_F(ShippedSound, TheClockTicksTwiceASecondWithSilenceBetween) {
    const eng::AudioClipData& clock = Clip("clock-tick");
    EXPECT_GT(Rms(clock, 0, 0.03f), 0.1f);
    EXPECT_GT(Rms(clock, 0.5f, 0.53f), 0.1f);
    EXPECT_EQ(Rms(clock, 0.1f, 0.45f), 0.0f);
    EXPECT_EQ(Rms(clock, 0.6f, 1.0f), 0.0f);
}

// Looped sounds begin and end at rest, so the loop point does not click.
TEST_F(ShippedSound, LoopedSoundsJoinWithoutAClick) {
    for (const char* stem : {"music-level", "music-finale", "clock-tick"}) {
        SCOPED_TRACE(stem);
        const eng::AudioClipData& clip = Clip(stem);
        EXPECT_LT(std::abs(clip.samples.front()), 0.01f);
        EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
    }
}

// The level's own calls reach the manager: the walls, the coins and the win are heard over the music,
// which the win lowers to a third.
TEST_F(ShippedSound, PlayingALevelSoundsItsWallsCoinsAndWin) {
    Load("FasesOficiais - 1A");
    runner.RunFrame();
    using Direction = eng::SwipeDirection;
    for (const Direction swipe : {Direction::Down, Direction::Right, Direction::Up, Direction::Left}) {
        runner.Swipe(swipe);
        runner.RunFrames(60);
    }
    RunSeconds(2);
    for (const char* heard : {"wall-thud", "coin", "stage-complete", "voviv-win"}) {
        SCOPED_TRACE(heard);
        const auto plays = PlaysOf(heard);
        ASSERT_FALSE(plays.empty());
        EXPECT_GT(plays.back().volume, 0.0f);
    }
    ASSERT_EQ(PlaysOf("music-level").size(), 1u);
    EXPECT_NEAR(Source(0, 0).volume, PlaysOf("music-level")[0].volume / 3, 1e-6);
    EXPECT_TRUE(Source(0, 0).isPlaying());
}

} // namespace
} // namespace test

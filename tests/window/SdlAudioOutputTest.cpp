#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/device/LogCapture.h"
#include "engine/device/ScopedEnvironment.h"

namespace eng {
namespace {

// A build machine has no sound card: the game must still run, and say once that it is silent.
TEST(SdlAudioOutput, WithoutASoundDeviceRunsSilentAndSaysSoOnce) {
    test::ScopedEnvironment environment;
    environment.Set("SDL_AUDIODRIVER", "no-such-sound-driver");
    LogCapture log;
    SdlAudioOutput output;
    EXPECT_TRUE(output.silent());
    auto clip = std::make_shared<AudioClipData>();
    clip->samples = {0.5f, -0.5f};
    output.Play({1, clip, 1, 1, true, 0});
    output.SetPitch(1, 2);
    output.Pause(1);
    output.Resume(1);
    output.Stop(1);
    int said = 0;
    for (const LogLine& line : log.Lines()) said += line.text.find("silent") != std::string::npos;
    EXPECT_EQ(said, 1);
}

} // namespace
} // namespace eng

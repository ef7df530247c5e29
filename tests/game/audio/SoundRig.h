#pragma once
// Level scenes holding a game-data holder and the level audio manager with its seventeen source
// children, in a content folder of their own. Every clip is named after the record field that
// holds it, and every volume and pitch of the records differs from the others, so a sound that
// plays the wrong clip, source, volume or pitch shows it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Json.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/LogCapture.h"
#include "engine/io/TempDir.h"

namespace eng {
class AudioSource;
}
namespace audio {
class SoundManager;
}

namespace test {

// An operation that plays its record's clip on its own source, with the record's volume and pitch.
struct EffectCase {
    const char* op;
    int child;
    int index; // among the child's sources
    const char* clip;
    const char* volume;
    const char* pitch;
};
extern const std::vector<EffectCase> Effects;

struct SceneOptions {
    bool finalScene = false;
    bool microAnimObject = false; // an active "MicroAnimSfx" object before the manager
    bool menu = false;            // the main menu's controller after the manager
};

class SoundRig : public ::testing::Test {
protected:
    static constexpr float Frame = 0.02f;
    // How many sources each child of the manager's object carries.
    static const std::vector<int> SourcesPerChild;

    // The test's own records and scenes, or the content the game ships.
    enum class Content { Own, Shipped };
    explicit SoundRig(Content use = Content::Own);
    ~SoundRig() override;

    eng::Engine& engine() { return runner.engine(); }
    // Writes scenes/<name>.json; the scene loads with LoadNow, or through a scene change.
    void WriteScene(const std::string& name, const SceneOptions& options = {});
    // The same scene with more objects after the manager.
    void WriteSceneWith(const std::string& name, const SceneOptions& options, const eng::Json& moreObjects);
    void Load(const std::string& name);
    void RunSeconds(float seconds);

    audio::SoundManager& manager();
    eng::AudioSource& Source(int child, int index);
    void SetSound(bool on);
    // Calls an operation by its registered name, as a control or an animation event would.
    void Call(const std::string& op, eng::OpArg arg = {});
    static eng::OpArg Number(float value);
    static eng::OpArg Flag(bool value);
    eng::OpArg ClipArg(const std::string& name);

    // The value the records give a volume or pitch field.
    float Value(const std::string& field) const { return values_.at(field); }
    std::string ClipOf(const eng::AudioSource& source) const;
    const eng::AudioRecorder& record();
    std::vector<eng::AudioEvent> PlaysOf(const std::string& clip);

    TempDir content;
    TempDir dataDir;
    eng::LogCapture log;
    eng::HeadlessRunner runner;

    void WriteClip(const std::string& name, float seconds);

private:
    void WriteRecords();
    std::map<std::string, float> values_;
};

} // namespace test

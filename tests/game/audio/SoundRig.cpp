/*
 * Builds a content folder of records, clips and scenes, runs it in a headless engine, and lets a
 * test call the sound manager's operations by name. With content of its own, the constructor
 * writes the records; a test then writes a scene, loads it, makes its calls and reads the sources
 * or the recorder. The numbers written to the records are also kept in values_, so expected and
 * actual values have one origin. With the shipped content nothing is written, and a test starts at
 * Load. Source, Call and SetSound need a loaded scene, because they work on the live manager and
 * game data.
 */
#include "game/audio/SoundRig.h"

#include <stdexcept>

#include "game/audio/SoundManager.h"
#include "game/data/JsonLoad.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Json.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"

namespace test {

// The operation and field names are matched as strings at run time, so a misspelt operation shows
// up as an exception from Call and a misspelt volume or pitch as one from Value. Child and index
// count from 0: Csheep at 9, 1 is the second source of the tenth child.
const std::vector<EffectCase> Effects = {
    {"ShockWall", 5, 0, "shockPlay", "volShockPlayer", "PitShockPlayer"},
    {"Colectables", 2, 0, "acColectable", "flVolColectable", "flPitColectable"},
    {"GateSound", 3, 0, "acGate", "flVolGate", "flPitGate"},
    {"LoseGame", 4, 0, "acStageLose", "flVolDeath", "flPitDeath"},
    {"UhouFinalScene", 1, 1, "acUhou", "flVolUhou", "flPitUhou"},
    {"DoubleCoins", 8, 0, "acDoubleCoins", "flVolDoubleCoins", "flPitDoubleCoins"},
    {"PayRevive", 8, 1, "acPayRevive", "flVolPayRevive", "flPitPayRevive"},
    {"BirdUp", 9, 0, "acBirdUp", "flVolBirdUp", "flPitBirdUp"},
    {"Csheep", 9, 1, "acCsheep", "flVolCsheep", "flPitCsheep"},
    {"CsheepExit", 9, 2, "acCsheepExit", "flVolCsheepExit", "flPitCsheepExit"},
    {"SpykeUp", 10, 0, "acSpykeUp", "flVolSpykeUp", "flPitSpykeUp"},
    {"SpykeDown", 10, 1, "acSpykeDown", "flVolSpykeDown", "flPitSpykeDown"},
    {"ButtonPress", 11, 0, "acButtonPress", "flVolButtonPress", "flPitButtonPress"},
    {"ScreanPass", 11, 1, "acScreenPass", "flVolScreenPass", "flPitScreenPass"},
    {"PortalIntro", 12, 0, "acPortalEnter", "flVolPortalEnter", "flPitPortalEnter"},
    {"PortalExit", 12, 1, "acPortalExit", "flVolPortalExit", "flPitPortalExit"},
    {"CubeRotateEnter", 12, 2, "acCubeRotateEnter", "flVolCubeRotateEnter", "flPitCubeRotateEnter"},
    {"CubeRotateExit", 12, 3, "acCubeRotateExit", "flVolCubeRotateExit", "flPitCubeRotateExit"},
    {"CubeRotateStay", 12, 4, "acCubeRotateStay", "flVolCubeRotateStay", "flPitCubeRotateStay"},
    {"CannonFire", 13, 0, "acCannonFire", "flVolCannonFire", "flPitCannonFire"},
    {"CanninRecive", 13, 1, "acCannonRecive", "flVolCannonRecive", "flPitCannonRecive"},
    {"Explose", 13, 2, "acExplose", "flVolExplose", "flPitExplose"},
    {"ScreenRiseUp", 14, 0, "acScreenRiseUp", "flVolScreenRiseUp", "flPitScreenRiseUp"},
    {"ScreenRiseShop", 14, 1, "acScreenRiseShop", "flVolScreenRiseShop", "flPitScreenRiseShop"},
    {"ScreenRiseDown", 14, 2, "acScreenRiseDown", "flVolScreenRiseDown", "flPitScreenRiseDown"},
    {"WolfHowl", 15, 0, "acWolfHowl", "flVolWolfHowl", "flPitWolfHowl"},
    {"EtShot", 16, 0, "acEtShot", "flVolEtShot", "flPitEtShot"},
    {"EtShotExplose", 16, 1, "acEtShotExplose", "flVolEtShotExplose", "flPitEtShotExplose"},
    {"EtDeath", 16, 2, "acEtDeath", "flVolEtDeath", "flPitEtDeath"},
};

// The position in this list is the child number used in Effects and Source. An index in Effects
// must stay below the count here: child 12 has five sources, so CubeRotateStay at index 4 is its
// last.
const std::vector<int> SoundRig::SourcesPerChild = {2, 2, 1, 1, 1, 1, 1, 1, 2, 3, 2, 2, 5, 3, 3, 1, 3};

namespace {
// At 0.02 seconds a frame, an effect lasts 25 frames and the music 200, so music is still sounding
// long after an effect has ended.
constexpr float ClipSeconds = 0.5f;
constexpr float MusicSeconds = 4.0f;
} // namespace

// The runner takes the content path in the initializer list, which works because content is
// declared before runner in the class and so exists by then.
SoundRig::SoundRig(Content use) : runner(use == Content::Own ? content.Path() : eng::Assets::ContentDir()) {
    eng::DataDir::SetOverride(dataDir.Path());
    eng::SystemLanguage::SetOverride("en_US.UTF-8");
    runner.SetFrameTime(Frame);
    // For shipped content values_ stays empty, so Value would throw for whatever field it is
    // asked.
    if (use == Content::Shipped) return;
    WriteRecords();
    WriteClip("tap", ClipSeconds);
}

// The overrides are set through static calls and would carry over into the next test. This body
// runs before the members are destroyed, so the data folder is no longer named when its TempDir
// goes.
SoundRig::~SoundRig() {
    eng::SystemLanguage::SetOverride(std::nullopt);
    eng::DataDir::SetOverride(std::nullopt);
}

// The name becomes the file's stem, and that is the name ClipOf and PlaysOf work with.
void SoundRig::WriteClip(const std::string& name, float seconds) {
    std::filesystem::create_directories(content / "sounds");
    const eng::Json recipe = {{"layers", {{{"wave", "sine"}, {"frequency", 440}, {"duration", seconds}}}}};
    TempDir::WriteFile(content / "sounds" / (name + ".json"), recipe.dump());
}

// Volumes and pitches count up from different starting points, one step per field.
void SoundRig::WriteRecords() {
    // The field list comes from the type registry, so a field added to the record gets a value or
    // a clip here without a change to this loop.
    eng::Json sound = eng::Json::object();
    // Both numbers are raised before they are written, so the first volume is 0.31 and the first
    // pitch 0.62.
    float volume = 0.30f, pitch = 0.60f;
    for (const eng::FieldInfo& field : eng::Registry::Find("SOSoundManager")->fields) {
        const std::string& name = field.name;
        if (name.starts_with("enabled")) continue;
        if (name.starts_with("flVol")) {
            volume += 0.01f;
            sound[name] = values_[name] = volume;
        } else if (name.starts_with("flPit")) {
            pitch += 0.02f;
            sound[name] = values_[name] = pitch;
        } else {
            // Whatever is neither a switch, a volume nor a pitch is taken for a clip: acGate gets
            // sounds/acGate.json, and a test can look for "acGate" among the plays.
            WriteClip(name, name == "music" || name == "finalMusic" ? MusicSeconds : ClipSeconds);
            sound[name] = "sounds/" + name + ".json";
        }
    }
    // The skin record supplies the wall shock and the win sound. Its numbers go into the same
    // values_, so the ShockWall row of Effects is looked up like the others:
    // Value("volShockPlayer") is 0.91.
    eng::Json skin = {{"shockPlay", "sounds/shockPlay.json"}, {"sfxWin", "sounds/sfxWin.json"}};
    for (const auto& [name, value] : {std::pair{"volShockPlayer", 0.91f}, {"PitShockPlayer", 1.91f},
                                      {"volSfxWin", 0.93f}, {"PitSfxWin", 1.93f}})
        skin[name] = values_[name] = value;
    WriteClip("shockPlay", ClipSeconds);
    WriteClip("sfxWin", ClipSeconds);
    std::filesystem::create_directories(content / "records");
    TempDir::WriteFile(content / "records" / "sound.json", sound.dump());
    TempDir::WriteFile(content / "records" / "skin.json", skin.dump());
}

void SoundRig::WriteScene(const std::string& name, const SceneOptions& options) {
    WriteSceneWith(name, options, eng::Json::array());
}

void SoundRig::WriteSceneWith(const std::string& name, const SceneOptions& options, const eng::Json& moreObjects) {
    eng::Json children = eng::Json::array();
    for (size_t child = 0; child < SourcesPerChild.size(); ++child) {
        // The parentheses choose the constructor that takes a count and a value, giving that many
        // equal sources. With playOnAwake off, a play in the recorder comes from a call and not
        // from loading the scene.
        const eng::Json sources(static_cast<size_t>(SourcesPerChild[child]), {{"playOnAwake", false}});
        children.push_back({{"name", "child" + std::to_string(child)}, {"components", {{"AudioSource", sources}}}});
    }
    eng::Json objects = eng::Json::array();
    objects.push_back({{"name", "JsonLoad"}, {"components", {{"JsonLoad", {{"fileName", "dados"}}}}}});
    if (options.microAnimObject) objects.push_back({{"name", audio::SoundManager::MicroAnimObject}});
    objects.push_back({{"name", "Music"},
                       {"tag", audio::SoundManager::Tag},
                       {"components",
                        {{"SoundManager",
                          {{"mySoSound", "records/sound.json"},
                           {"mySoPlayer", "records/skin.json"},
                           {"finalScene", options.finalScene}}}}},
                       {"children", children}});
    if (options.menu) objects.push_back({{"name", "SceneMenu"}, {"components", {{"SceneMenuScenes", eng::Json::object()}}}});
    for (const eng::Json& object : moreObjects) objects.push_back(object);
    std::filesystem::create_directories(content / "scenes");
    TempDir::WriteFile(content / "scenes" / (name + ".json"), eng::Json{{"objects", objects}}.dump());
    // Configured after the scene file is on disk, and again for every scene written, so a test can
    // write several and change between them.
    engine().scenes().Configure(content.Path());
}

void SoundRig::Load(const std::string& name) {
    // Throwing ends the test here, instead of letting it run on against a scene that did not load.
    if (const auto error = runner.LoadScene(name)) throw std::runtime_error(*error);
}

// Rounded, not cut off: 0.5 / 0.02 may come out just below 25 in floating point, and truncation
// would lose a frame.
void SoundRig::RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(std::lround(seconds / Frame))); }

audio::SoundManager& SoundRig::manager() {
    audio::SoundManager* registered = audio::SoundManager::instance.Get();
    if (!registered) throw std::runtime_error("no sound manager registered");
    return *registered;
}

eng::AudioSource& SoundRig::Source(int child, int index) {
    eng::Transform* holder = manager().transform().GetChild(child);
    // An index beyond the child's sources throws through at(); the child number itself is not
    // checked here.
    return *holder->gameObject().GetComponents<eng::AudioSource>().at(static_cast<size_t>(index));
}

void SoundRig::SetSound(bool on) { data::JsonLoad::instance->valores.sfxActive = on; }

void SoundRig::Call(const std::string& op, eng::OpArg arg) {
    audio::SoundManager& target = manager();
    const eng::OpInfo* found = target.type().FindOp(op);
    if (!found) throw std::runtime_error("SoundManager has no operation " + op);
    // The kind comes from the operation's registration, so Number, Flag and ClipArg fill in just
    // the value. The argument is a copy, so the caller's own is left alone.
    arg.kind = found->arg;
    found->call(target.type().self(target), arg);
}

eng::OpArg SoundRig::Number(float value) {
    eng::OpArg arg;
    arg.f = value;
    return arg;
}

eng::OpArg SoundRig::Flag(bool value) {
    eng::OpArg arg;
    arg.b = value;
    return arg;
}

eng::OpArg SoundRig::ClipArg(const std::string& name) {
    eng::OpArg arg;
    arg.asset = engine().assets().Load<eng::AudioClipData>("sounds/" + name + ".json");
    return arg;
}

// A source without a clip gives an empty string, which a test can tell from a wrong clip.
std::string SoundRig::ClipOf(const eng::AudioSource& source) const { return source.clip ? source.clip->name : ""; }

const eng::AudioRecorder& SoundRig::record() { return *eng::AudioSystem::Get().recorder(); }

// Copies the matching plays in the order they were recorded, so back() is the latest and an empty
// result means the clip was not played.
std::vector<eng::AudioEvent> SoundRig::PlaysOf(const std::string& clip) {
    std::vector<eng::AudioEvent> plays;
    for (const eng::AudioEvent& play : record().Plays())
        if (play.clip == clip) plays.push_back(play);
    return plays;
}

} // namespace test

/*
 * Sets up a menu for one test and drives it frame by frame. The constructor first redirects the
 * data folder and the language, then writes the test's files, and only then loads the scene,
 * because the scene's start reads them. Taps and key presses each run one frame, so a test can
 * check the result at once. The destructor clears both overrides, which are shared by the process.
 */
#include "game/ui/MenuScene.h"

#include <cmath>
#include <stdexcept>

#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "TreePaths.h"

namespace test {

namespace {

void Write(const std::filesystem::path& file, const eng::Json& value) {
    if (!eng::files::WriteAtomic(file, value.dump())) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

MenuScene::MenuScene(const MenuStart& start) : runner_(Content()) {
    eng::DataDir::SetOverride(data_.path());
    eng::SystemLanguage::SetOverride("en_US.UTF-8");
    if (!start.saved.empty()) {
        Write(data_.path() / "mudslide.json", start.saved);
        Write(data_.path() / "mudslide.data", eng::Json{{"firstBeginGame", false}});
    }
    if (!start.prefs.empty()) Write(data_.path() / eng::Preferences::FileName, start.prefs);
    runner_.SetFrameTime(FrameTime);
    // Holds the scene changes the game asks for, so PendingLoad can name their target; the
    // runner's own LoadScene below still goes through.
    runner_.engine().scenes().HoldLoads(true);
    if (auto error = runner_.LoadScene("Menu")) throw std::runtime_error(*error);
    runner_.RunFrames(1);
}

MenuScene::~MenuScene() {
    eng::SystemLanguage::SetOverride(std::nullopt);
    eng::DataDir::SetOverride(std::nullopt);
}

// Rounds rather than truncates, so that 1.9 s gives 114 frames even if the float division lands
// just below.
void MenuScene::RunSeconds(float seconds) { runner_.RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

bool MenuScene::Tap(const std::string& path) {
    const bool tapped = eng::UiSystem::Get().Tap(Object(path));
    runner_.RunFrames(1);
    return tapped;
}

void MenuScene::PressKey(eng::Key key) {
    runner_.QueueKey(key);
    runner_.RunFrames(1);
}

bool MenuScene::Shown(const std::string& path) { return runner_.engine().Find(path) != nullptr; }

eng::GameObject& MenuScene::Object(const std::string& path) {
    const size_t slash = path.find('/');
    for (eng::GameObject* root : runner_.engine().roots()) {
        // Goes on to the next root if one with the right name lacks the child, so several roots
        // may share a name.
        if (root->name() != path.substr(0, slash)) continue;
        if (slash == std::string::npos) return *root;
        if (eng::Transform* found = root->transform().Find(path.substr(slash + 1))) return found->gameObject();
    }
    throw std::runtime_error("no object " + path);
}

int MenuScene::Pref(const std::string& key) { return eng::Preferences::Stored().GetInt(key); }

std::optional<std::string> MenuScene::PendingLoad() {
    const eng::SceneManager& scenes = runner_.engine().scenes();
    if (!scenes.loadPending()) return std::nullopt;
    return scenes.pendingScene();
}

} // namespace test

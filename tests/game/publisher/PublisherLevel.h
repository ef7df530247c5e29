#pragma once
// A level's publisher parts built in code: the main-thread worker, the wrapper, the saved record,
// the coin control, and the advertisement manager with its four placeholder views, hidden. The
// content folder is empty, so the kit runs on the settings the test gives it.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/device/LogCapture.h"
#include "engine/io/TempDir.h"
#include "game/publisher/StandInKitSettings.h"

namespace data {
class JsonLoad;
}
namespace publisher {
class ADManager;
class ShowAD;
class StandInKit;
} // namespace publisher

namespace test {

class PublisherLevel {
public:
    static constexpr float FrameTime = 0.02f;

    explicit PublisherLevel(const publisher::StandInKitSettings& settings = {});
    ~PublisherLevel();
    PublisherLevel(const PublisherLevel&) = delete;
    PublisherLevel& operator=(const PublisherLevel&) = delete;

    eng::Engine& engine() { return runner.engine(); }
    publisher::StandInKit& kit();
    void RunFrames(int count) { runner.RunFrames(count); }
    void RunSeconds(float seconds);

    // The names of the placeholder views on show.
    std::vector<std::string> Shown() const;
    int Coins() const;
    bool MainThread() const { return std::this_thread::get_id() == mainThread; }

    TempDir content;
    TempDir dataDir;
    eng::LogCapture log;
    eng::HeadlessRunner runner{content.Path()};
    std::thread::id mainThread = std::this_thread::get_id();

    data::JsonLoad* record = nullptr;
    publisher::ShowAD* control = nullptr;
    publisher::ADManager* ads = nullptr;
    std::vector<eng::GameObject*> views; // banner, inter, video, bigNative
};

} // namespace test

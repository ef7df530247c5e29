/*
 * Builds the small scene that the publisher tests play in, then takes the static overrides down
 * again at the end. The constructor pins the data folder, the language and the kit's settings
 * before it creates any object, so components find them in place when they wake. Tests then move
 * time on by frames and read the outcome back from the views and the saved record.
 */
#include "game/publisher/PublisherLevel.h"

#include <cmath>

#include "game/data/JsonLoad.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/ui/Text.h"
#include "game/publisher/ADManager.h"
#include "game/publisher/AdPlaceholderView.h"
#include "game/publisher/MainThreadWorker.h"
#include "game/publisher/MineSDKManager.h"
#include "game/publisher/RewardedVideoView.h"
#include "game/publisher/ShowAD.h"
#include "game/publisher/StandInKit.h"

namespace test {

PublisherLevel::PublisherLevel(const publisher::StandInKitSettings& settings) {
    eng::DataDir::SetOverride(dataDir.Path());
    eng::SystemLanguage::SetOverride("en_US.UTF-8");
    runner.SetFrameTime(FrameTime);
    kit().Configure(settings);

    engine().CreateObject("MainThreadWorker").AddComponent<publisher::MainThreadWorker>();
    engine().CreateObject("MineSDKManager").AddComponent<publisher::MineSDKManager>();
    eng::GameObject& holder = engine().CreateObject("JsonLoad");
    // A component added to an active object wakes at once, so the holder stays inactive until
    // fileName is set.
    holder.SetActive(false);
    record = &holder.AddComponent<data::JsonLoad>();
    record->fileName = "dados";
    holder.SetActive(true);

    control = &engine().CreateObject("btShowAD").AddComponent<publisher::ShowAD>();

    // The order matters: the indices below and the tests count on it, with views[2] being the
    // video.
    for (const char* name : {"banner", "inter", "video", "bigNative"}) {
        eng::GameObject& view = engine().CreateObject(name);
        view.SetActive(false);
        if (std::string(name) == "video")
            view.AddComponent<publisher::RewardedVideoView>().txTimeLeft =
                &engine().CreateObject("txTimeLeft", &view.transform()).AddComponent<eng::Text>();
        else
            view.AddComponent<publisher::AdPlaceholderView>();
        views.push_back(&view);
    }
    ads = &engine().CreateObject("ADManager").AddComponent<publisher::ADManager>();
    ads->banner = views[0];
    ads->inter = views[1];
    ads->video = views[2];
    ads->bigNative = views[3];
    RunFrames(1); // the start steps
}

PublisherLevel::~PublisherLevel() {
    // The overrides are static and outlive this level; left set, they would reach into the next
    // test.
    eng::SystemLanguage::SetOverride(std::nullopt);
    eng::DataDir::SetOverride(std::nullopt);
}

publisher::StandInKit& PublisherLevel::kit() { return publisher::StandInKit::Get(); }

// Rounds because the float quotient can fall just short of a whole number, and a plain cast would
// then lose a frame; one second is 50 frames.
void PublisherLevel::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

std::vector<std::string> PublisherLevel::Shown() const {
    std::vector<std::string> shown;
    for (const eng::GameObject* view : views)
        if (view->activeSelf()) shown.push_back(view->name());
    return shown;
}

int PublisherLevel::Coins() const { return record->valores.actualCoins; }

} // namespace test

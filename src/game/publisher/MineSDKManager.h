#pragma once
// The one wrapper through which game code asks for advertisements. It keeps no state (the kit
// holds the one rewarded-video handler), so its operations are static and serve even before the
// scene's wrapper object has woken; Instance is that object.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace publisher {

class MineSDKManager : public eng::Component {
public:
    static constexpr const char* MainBanner = "0";

    static inline eng::Handle<MineSDKManager> Instance;

    void Awake() override;

    static void ShowBanner(const std::string& id);
    static void ShowInters();
    static void ShowBigNative();
    static void ShowHiddenVideo();
    // Plays a rewarded video when one is ready and calls action on the main thread once it has
    // been watched to the end. Otherwise the HUD's IsAds is cleared and action is never called.
    static void ShowReward(std::function<void()> action);

private:
    static void Answer(const std::function<void()>& action, const std::string& code);
    static void EndWithoutReward();
};

} // namespace publisher

#pragma once
// The main menu's controller: at start it chooses the level scene that play loads: the intro for a
// new player, else the first sub-level of the saved level (never above the levels that exist), or
// of a fixed level in developer mode; and it raises the logo flag for the level that follows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace board {
struct SOLogoHaybolt;
}

namespace presentation {

class SceneMenuScenes : public eng::Component {
public:
    static inline eng::Handle<SceneMenuScenes> instance;

    bool activeDevModeLevels = false;
    uint8_t beginLevelDevMod = 0;
    std::shared_ptr<board::SOLogoHaybolt> soLogo;
    int fasesImplement = 1;
    std::string sceneLoad;

    void Awake() override;
    void Start() override;

    std::string NameScene() const { return sceneLoad; }
    void FasesPlayerPrefs();

    // "FasesOficiais - <level>A".
    static std::string FirstSubLevelOf(int level);
};

} // namespace presentation

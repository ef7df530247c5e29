#include "game/presentation/SceneMenuScenes.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio/SoundManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/JsonLoad.h"
#include "game/ui/LevelsManager.h"

namespace presentation {

MUD_COMPONENT(SceneMenuScenes) {
    t.Field("activeDevModeLevels", &SceneMenuScenes::activeDevModeLevels)
        .Field("beginLevelDevMod", &SceneMenuScenes::beginLevelDevMod)
        .Field("soLogo", &SceneMenuScenes::soLogo)
        .Field("fasesImplement", &SceneMenuScenes::fasesImplement)
        .Op("FasesPlayerPrefs", &SceneMenuScenes::FasesPlayerPrefs);
}

std::string SceneMenuScenes::FirstSubLevelOf(int level) { return "FasesOficiais - " + std::to_string(level) + "A"; }

void SceneMenuScenes::Awake() {
    if (!instance) instance = this;
    audio::SoundManager::MenuPresent(*this);
}

// At the game's first start on a device the player is new: play starts with the intro, when the
// game has one.
void SceneMenuScenes::Start() {
    if (soLogo) soLogo->activeLogo = true;
    const data::JsonLoad* saved = data::JsonLoad::instance.Get();
    const bool newPlayer = saved && !saved->firstOpenApk;
    FasesPlayerPrefs();
    if (beginLevelDevMod == 0) beginLevelDevMod = 1;
    int level = beginLevelDevMod;
    if (!activeDevModeLevels) level = std::min(saved ? saved->valores.actualLevel : 1, fasesImplement);
    const bool intro =
        !activeDevModeLevels && newPlayer && eng::Engine::Get().scenes().Exists(ui::LevelsManager::IntroScene);
    sceneLoad = intro ? ui::LevelsManager::IntroScene : FirstSubLevelOf(level);
}

// In memory only: the menu never writes the game-data file.
void SceneMenuScenes::FasesPlayerPrefs() {
    data::JsonLoad* load = data::JsonLoad::instance.Get();
    if (load && load->valores.actualLevel == 0) load->valores.actualLevel = 1;
}

} // namespace presentation

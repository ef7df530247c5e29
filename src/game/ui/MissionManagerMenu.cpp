#include "game/ui/MissionManagerMenu.h"

#include "engine/core/TypeRegistry.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"

namespace ui {

MUD_COMPONENT(MissionManagerMenu) {
    t.Field("missionBlock", &MissionManagerMenu::missionBlock)
        .Field("textMissionBlock", &MissionManagerMenu::textMissionBlock)
        .Field("textForMissionBlock", &MissionManagerMenu::textForMissionBlock);
}

std::string MissionManagerMenu::MissionLine(const std::string& wording, int progress) {
    return wording + " (" + std::to_string(MissionTarget) + "/" + std::to_string(progress) + ") ";
}

void MissionManagerMenu::Start() {
    if (!missionBlock) return;
    if (eng::Text* line = textMissionBlock.Get())
        line->text = MissionLine(textForMissionBlock, eng::Preferences::Stored().GetInt(ProgressCounter));
}

} // namespace ui

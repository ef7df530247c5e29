/*
 * Fills the menu's mission line once, at the start, from the saved language and the stored
 * progress, so later changes to either do not reach it.
 */
#include "game/ui/MissionManagerMenu.h"

#include "engine/core/TypeRegistry.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "game/data/JsonLoad.h"
#include "game/data/LanguageTable.h"

namespace ui {

MUD_COMPONENT(MissionManagerMenu) {
    t.Field("missionBlock", &MissionManagerMenu::missionBlock)
        .Field("textMissionBlock", &MissionManagerMenu::textMissionBlock)
        .Field("textForMissionBlock", &MissionManagerMenu::textForMissionBlock)
        .Field("textsForMissionBlock", &MissionManagerMenu::textsForMissionBlock);
}

// A progress of 2 gives the wording followed by " (4/2) ": the target stands first and a space
// ends the line.
std::string MissionManagerMenu::MissionLine(const std::string& wording, int progress) {
    return wording + " (" + std::to_string(MissionTarget) + "/" + std::to_string(progress) + ") ";
}

// A list of any other length is ignored as a whole, even where it has an entry for this language.
// The reference points into this component.
const std::string& MissionManagerMenu::Wording(int language) const {
    const bool translated = textsForMissionBlock.size() == data::LanguageTable::Count && data::LanguageTable::HasGroup(language);
    return translated ? textsForMissionBlock[static_cast<size_t>(language)] : textForMissionBlock;
}

void MissionManagerMenu::Start() {
    // With missionBlock off the Text keeps what the scene wrote in it.
    if (!missionBlock) return;
    const data::JsonLoad* load = data::JsonLoad::instance.Get();
    if (eng::Text* line = textMissionBlock.Get())
        line->text = MissionLine(Wording(load ? load->valores.language : 0), eng::Preferences::Stored().GetInt(ProgressCounter));
}

} // namespace ui

#pragma once
// The menu's mission line: the mission's wording and its progress against 4, the preference
// "Block" being the progress. The wording is the saved language's of textsForMissionBlock (in
// code order) when the scene gives all six, else textForMissionBlock.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace ui {

class MissionManagerMenu : public eng::Component {
public:
    static constexpr int MissionTarget = 4;
    static constexpr const char* ProgressCounter = "Block";

    bool missionBlock = false;
    eng::Handle<eng::Text> textMissionBlock;
    std::string textForMissionBlock;
    std::vector<std::string> textsForMissionBlock;

    void Start() override;

    // "wording (4/progress) ".
    static std::string MissionLine(const std::string& wording, int progress);
    const std::string& Wording(int language) const;
};

} // namespace ui

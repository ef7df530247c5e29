#pragma once
// A text written in every language with a group: the scene gives the six texts on the object that
// carries the Text, and the Text shows the one of the saved language: when it first shows, each
// time it is shown again, and when the player picks another language in the settings. A code
// without a group leaves the Text as it is.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ui {

class LanguageText : public eng::Component {
public:
    // In code order: English, Portuguese, Spanish, French, German, Italian.
    std::vector<std::string> texts;

    void OnEnable() override;
    void Start() override;

    void Apply(int language);
};

} // namespace ui

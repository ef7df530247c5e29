#pragma once
// An outlined or shadowed title made of stacked copies of one text: every frame the copies,
// where there are any, take the leading text's words.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace ui {

class TextBordDouble : public eng::Component {
public:
    eng::Handle<eng::Text> leaderText;
    eng::Handle<eng::Text> firstLeaderText;
    eng::Handle<eng::Text> secondLeaderText;

    void Update() override;
};

} // namespace ui

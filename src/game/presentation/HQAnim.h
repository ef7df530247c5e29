#pragma once
// One comic panel's animation events: a panel may bring on the next one by itself, which counts
// as a press of the comic's "next" control.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace presentation {

class HQAnim : public eng::Component {
public:
    eng::Handle<eng::Animator> nextAnim;

    void NextAnimation(const std::string& NameAnim);
    void NextAnimQuadro();
};

} // namespace presentation

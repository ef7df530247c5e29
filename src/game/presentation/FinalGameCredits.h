#pragma once
// The credit roll's animation events: the button shown while the credits run, then the panel that
// takes its place at their end.
#include "engine/core/Component.h"

namespace presentation {

class FinalGameCredits : public eng::Component {
public:
    eng::Handle<eng::GameObject> painelRestartGame;
    eng::Handle<eng::GameObject> desabledButton;

    void ActiveButton();
    void ActivePainel();
};

} // namespace presentation

#pragma once
// Shows one object and hides another from a control or an animation event: how panels open and
// close.
#include "engine/core/Component.h"

namespace presentation {

class ActiveGameObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> active;  // shown by ActiveGO
    eng::Handle<eng::GameObject> enabled; // hidden by EnabledGO, whatever the name says

    void ActiveGO();
    void EnabledGO();
};

} // namespace presentation

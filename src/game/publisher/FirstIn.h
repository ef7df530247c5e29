#pragma once
// At start-up, gives the kit the game's handlers for its sign-in and initialisation reports.
#include "engine/core/Component.h"

namespace publisher {

class FirstIn : public eng::Component {
public:
    void Awake() override;
};

} // namespace publisher

#pragma once
// Asks for the banner each time its object is shown.
#include "engine/core/Component.h"

namespace publisher {

class InGame : public eng::Component {
public:
    void OnEnable() override;
};

} // namespace publisher

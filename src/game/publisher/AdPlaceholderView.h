#pragma once
// A placeholder ad view that the player closes with its close control.
#include "engine/core/Component.h"

namespace publisher {

class AdPlaceholderView : public eng::Component {
public:
    void Close();
};

} // namespace publisher

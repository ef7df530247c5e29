#pragma once
// Targets for the loading panel's animation events: hide the panel, save the game data before a
// scene change.
#include "engine/core/Component.h"

namespace presentation {

class DesabledLoad : public eng::Component {
public:
    void DesabledLoadGameObject();
    void SaveGame();
    // Does nothing: an event target for clips that only mark a moment.
    void ResetAds();
};

} // namespace presentation

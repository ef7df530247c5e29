/*
 * Two operations meant to run in order: ActiveButton shows desabledButton, and ActivePainel later
 * hides it again while showing the restart panel. In the reverse order both would be left on
 * screen.
 */
#include "game/presentation/FinalGameCredits.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"

namespace presentation {

MUD_COMPONENT(FinalGameCredits) {
    t.Field("painelRestartGame", &FinalGameCredits::painelRestartGame)
        .Field("desabledButton", &FinalGameCredits::desabledButton)
        .Op("ActiveButton", &FinalGameCredits::ActiveButton)
        .Op("ActivePainel", &FinalGameCredits::ActivePainel);
}

void FinalGameCredits::ActiveButton() { eng::SetActive(desabledButton, true); }

void FinalGameCredits::ActivePainel() {
    eng::SetActive(painelRestartGame, true);
    eng::SetActive(desabledButton, false);
}

} // namespace presentation

/*
 * Hands the leader's words to whichever copies resolve, once a frame; with no leader it stops
 * early and the copies keep the words they last had.
 */
#include "game/ui/TextBordDouble.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace ui {

MUD_COMPONENT(TextBordDouble) {
    t.Field("leaderText", &TextBordDouble::leaderText)
        .Field("firstLeaderText", &TextBordDouble::firstLeaderText)
        .Field("secondLeaderText", &TextBordDouble::secondLeaderText);
}

void TextBordDouble::Update() {
    const eng::Text* leader = leaderText.Get();
    if (!leader) return;
    for (eng::Text* copy : {firstLeaderText.Get(), secondLeaderText.Get()})
        if (copy) copy->text = leader->text;
}

} // namespace ui

/*
 * Hands the name in the style field to the theme, which writes that style's looks onto the same
 * object's components.
 */
#include "engine/ui/UiStyle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiTheme.h"

namespace eng {

MUD_COMPONENT(UiStyle) {
    t.Field("style", &UiStyle::style, [](UiStyle& self, LoadContext& ctx) {
        auto theme = std::static_pointer_cast<UiTheme>(ctx.LoadAsset(typeid(UiTheme), UiTheme::DefaultPath));
        theme->Apply(self.style, self.gameObject(), ctx);
    });
}

} // namespace eng

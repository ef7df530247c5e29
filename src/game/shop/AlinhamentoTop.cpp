/*
 * While active, moves a scroll bar one glide step per frame and tells the skin menu which
 * character's segment the position is in. The stepping rules live in CarouselGlide; this component
 * supplies the boundaries, resting positions and step size.
 */
#include "game/shop/AlinhamentoTop.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Scrollbar.h"
#include "game/shop/CarouselGlide.h"
#include "game/shop/SkinMenuManager.h"

namespace shop {

MUD_COMPONENT(AlinhamentoTop) {
    t.Field("scrollBar", &AlinhamentoTop::scrollBar)
        .Field("valorbetweenSkins", &AlinhamentoTop::valorbetweenSkins)
        .Field("valorPosSkins", &AlinhamentoTop::valorPosSkins)
        .Field("speedReturn", &AlinhamentoTop::speedReturn)
        .Field("skinMenu", &AlinhamentoTop::skinMenu)
        .Field("active", &AlinhamentoTop::active)
        .Op("BoolActive", &AlinhamentoTop::BoolActive);
}

void AlinhamentoTop::Update() {
    eng::Scrollbar* bar = scrollBar.Get();
    if (!active || !bar) return;
    const eng::Handle<SkinMenuManager> menu = skinMenu;
    bar->SetValue(
        CarouselGlide::Step(bar->value(), valorbetweenSkins, valorPosSkins, speedReturn, [&menu](int segment) {
            // Segments count from 0 but the menu is given numbers from 1, so segment 2 arrives as
            // 3.
            if (SkinMenuManager* m = menu.Get()) m->SwitchValorSkin(segment + 1);
        }));
}

} // namespace shop

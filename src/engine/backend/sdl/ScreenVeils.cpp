#include "engine/backend/sdl/ScreenVeils.h"

namespace eng {

bool ScreenVeils::Covers(const UiItem& item, Vec2 screen) {
    const bool plain = item.kind == UiItem::Kind::Fill && item.sprite.empty() && item.cornerRadius <= 0 &&
                       item.softness <= 0 && (!item.filled || item.fillAmount >= 1) && !item.clip;
    return plain && item.rect.min.x <= 0 && item.rect.min.y <= 0 && item.rect.max().x >= screen.x &&
           item.rect.max().y >= screen.y;
}

// From the top down: what lies below a veil is seen through it and through every veil above it.
void ScreenVeils::Find(const UiDrawList& items, Vec2 screen) {
    size_t end = items.size();
    while (end > 0 && !Covers(items[end - 1], screen)) --end;
    over_.assign(end, Veil{});
    veils_.assign(end, false);
    Veil above;
    for (size_t i = end; i-- > 0;) {
        over_[i] = above;
        if (!Covers(items[i], screen)) continue;
        veils_[i] = true;
        const Color& c = items[i].colour;
        const float alpha = glm::clamp(c.a, 0.0f, 1.0f);
        above.add += Vec3(c.r, c.g, c.b) * alpha * above.keep;
        above.keep *= 1 - alpha;
    }
    scene_ = above;
}

} // namespace eng

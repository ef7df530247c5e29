/*
 * Registers the image's fields and works out the two values that drawing needs from them: the
 * share shown and the rectangle of the sprite.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace eng {

MUD_COMPONENT_NAMED(UiImage, "Image") { UiImage::Reflect(t); }

void UiImage::Reflect(TypeBuilder<UiImage>& t) {
    Graphic::Reflect(t);
    t.Field("sprite", &UiImage::sprite)
        .Field("type", &UiImage::type)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillAmount", &UiImage::fillAmount_)
        .Field("cornerRadius", &UiImage::cornerRadius)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Enum<ImageType>({{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}})
        .Enum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                           {"Vertical", FillMethod::Vertical},
                           {"Radial360", FillMethod::Radial360}});
}

// Clamped on reading, because both SetFillAmount and the registered field store the amount as
// given.
float UiImage::fillAmount() const { return std::clamp(fillAmount_, 0.0f, 1.0f); }

Rect UiImage::DrawnRect(const Rect& rect, Vec2 spriteSize) const {
    // The size checks also keep the division below from meeting a zero.
    if (!preserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0 || rect.Empty()) return rect;
    // The smaller ratio fits both ways: a 50x50 sprite in a 200x100 rect gets min(4, 2) = 2 and is
    // drawn 100x100, with 50 left free on each side.
    const float scale = std::min(rect.size.x / spriteSize.x, rect.size.y / spriteSize.y);
    const Vec2 size = spriteSize * scale;
    return {rect.center() - size * 0.5f, size};
}

} // namespace eng

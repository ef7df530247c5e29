#pragma once
// A picture ("Image" in scene files; eng::Image is a PNG's pixels): a sprite by name, tinted by
// the colour. A filled image shows only a share of its sprite (a countdown ring, a progress bar),
// swept as its fill method says. Rounded corners cut its four corners to quarter circles of
// cornerRadius (in the element's own units), so panels and buttons need no sprite of their own.
// An image that preserves its aspect shows its sprite as large as fits in its rect, centred,
// rather than stretched to the rect.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class UiImage : public Graphic {
public:
    std::string sprite; // empty: a plain rectangle of the colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float cornerRadius = 0;
    bool preserveAspect = false;

    // The share shown when filled, kept within 0..1 (also when content gives more).
    float fillAmount() const;
    void SetFillAmount(float amount) { fillAmount_ = amount; }
    // Where a sprite of this pixel size is drawn within rect: all of it, unless the aspect is
    // preserved (a plain rectangle, with no sprite size, always fills it).
    Rect DrawnRect(const Rect& rect, Vec2 spriteSize) const;

    static void Reflect(TypeBuilder<UiImage>& t);

private:
    float fillAmount_ = 1;
};

} // namespace eng

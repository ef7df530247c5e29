#include "game/presentation/HQAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Elements.h"
#include "game/presentation/HQAnimFather.h"

namespace presentation {

MUD_COMPONENT(HQAnim) {
    t.Field("nextAnim", &HQAnim::nextAnim)
        .Op("NextAnimation", &HQAnim::NextAnimation)
        .Op("NextAnimQuadro", &HQAnim::NextAnimQuadro);
}

// The counter moves on along with the panel, so that the comic's next press finishes the panel
// started here. Without it, ButtonNextAnim would play the previous panel's exit again.
void HQAnim::NextAnimation(const std::string& NameAnim) {
    eng::Play(nextAnim, NameAnim);
    if (HQAnimFather* comic = HQAnimFather::instance.Get()) ++comic->valorAnim;
}

void HQAnim::NextAnimQuadro() {
    if (eng::Animator* next = nextAnim.Get()) next->SetBool("Quadro6Bool", true);
}

} // namespace presentation

/*
 * Switches each face object on or off once, at Start, to match the sticky flags of the box on the
 * parent object. Flags changed later do not alter the look.
 */
#include "game/mechanics/StickyFaces.h"

#include "engine/core/TypeRegistry.h"
#include "game/mechanics/StickyBoxBehaviour.h"

namespace mechanics {

MUD_COMPONENT(StickyFaces) {
    t.Field("xPlusFace", &StickyFaces::xPlusFace)
        .Field("xMinusFace", &StickyFaces::xMinusFace)
        .Field("zPlusFace", &StickyFaces::zPlusFace)
        .Field("zMinusFace", &StickyFaces::zMinusFace);
}

void StickyFaces::Start() {
    const eng::Transform* parent = transform().parent();
    const StickyBoxBehaviour* box = parent ? parent->gameObject().GetComponent<StickyBoxBehaviour>() : nullptr;
    // Without such a parent the faces keep the state they were placed in.
    if (!box) return;
    const auto show = [](const eng::Handle<eng::GameObject>& face, bool sticky) {
        // A face left unset is skipped.
        if (eng::GameObject* object = face.Get()) object->SetActive(sticky);
    };
    show(xPlusFace, box->xPlus);
    show(xMinusFace, box->xMinus);
    show(zPlusFace, box->zPlus);
    show(zMinusFace, box->zMinus);
}

} // namespace mechanics

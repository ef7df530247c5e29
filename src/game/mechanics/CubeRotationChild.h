#pragma once
// A side zone of a rotating cube: hides one object of the cube's look as soon as the animal comes in
// on its side. The cube shows its first child again once the animal has left.
#include "engine/core/Component.h"

namespace mechanics {

class CubeRotations;

class CubeRotationChild : public eng::Component {
public:
    eng::Handle<eng::GameObject> childs;
    eng::Handle<CubeRotations> cubeRoationParent;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

} // namespace mechanics

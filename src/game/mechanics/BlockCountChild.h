#pragma once
// A side trigger of a breakable gate: the animal touching it asks the gate to break, with the break
// animation of this side.
#include "engine/core/Component.h"

namespace mechanics {

class BlockCount;

class BlockCountChild : public eng::Component {
public:
    bool blockA = false;
    eng::Handle<BlockCount> myParentBlock;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

} // namespace mechanics

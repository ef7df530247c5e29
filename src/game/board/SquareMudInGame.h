#pragma once
// One mud square of the floor: painted once when the animal (or a moving block) crosses it, and
// counted by the level manager; collects the coin lying on it.
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class BoxCollider;
struct Material;
class MeshRenderer;
} // namespace eng

namespace shop {
struct SOPlayer;
}

namespace board {

class CoinCollectable;

class SquareMudInGame : public eng::Component {
public:
    std::shared_ptr<eng::Material> normalMud;
    std::shared_ptr<eng::Material> otherMud;
    std::shared_ptr<shop::SOPlayer> mudSo;
    eng::Handle<CoinCollectable> myColect;
    eng::Handle<eng::BoxCollider> myBox;
    eng::Handle<eng::MeshRenderer> myChild;
    bool active = true;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void Paint();

private:
    eng::Seq SwitchOnBox();
};

} // namespace board

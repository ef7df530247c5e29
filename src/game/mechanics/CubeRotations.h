#pragma once
// A rotating cube: catches the animal that slides into it, turns with the animal held on it, and lets
// go when the player swipes the animal away. The turn itself is the cube's "BoxRotation" clip; its
// events call the operations below at their moments (input blocked and given back, the animal
// turned, the sound, a point on the hunters' path). The cube has no physics body: its bounds grow
// while it turns, and a static collider paints no mud square.
#include "game/board/TurningCarrier.h"

namespace eng {
class Animator;
}
namespace board {
class PlayerControl;
}

namespace mechanics {

class CubeRotations : public board::TurningCarrier {
public:
    bool stop = true;
    eng::Handle<eng::Animator> animOtherCube;
    bool desabledChildCount = false;
    int childCountPersist = 0;
    eng::Handle<board::PlayerControl> player;
    eng::Handle<eng::GameObject> myChild;
    eng::Handle<eng::Animator> myAnim;

    void MakeRiderRoom();
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    void AfilieitePlay(eng::Transform& placement);
    eng::Seq ActiveAnim();
    void ReturnFirstPos();

    void DesabledMovePlayer();
    void ActiveMovePlayer();
    void RoationPlayer(int rotation);
    void ActivesfxCubeRotation();
    void AddNewPosHunter();

    bool Turning() const override;

private:
    bool Holding() const { return transform().childCount() > childCountPersist; }
    void StartTurn();
    void EndTurn();
    void PlayOther(const char* state);

    // The turn of the animal held now has given it back to the player.
    bool handedBack = false;
};

} // namespace mechanics

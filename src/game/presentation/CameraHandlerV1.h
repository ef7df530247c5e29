#pragma once
// The level's camera rig: at scene start it snaps its two markers onto the board's far and right
// edge lines, then places the camera over the board's centre and sizes its view to the board's
// width, with near and far planes that hold the whole board. The world origin is the board's
// near-left corner. Nothing moves afterwards.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace presentation {

class CameraHandlerV1 : public eng::Component {
public:
    eng::Handle<eng::GameObject> topBound;   // far-edge marker: its z is the board's depth
    eng::Handle<eng::GameObject> rightBound; // right-edge marker: its x is the board's width
    eng::Handle<eng::Camera> mycamera;
    bool calcCamSizeOnStart = true;
    bool calcCamPosOnStart = true;
    float cameraSizeCoefficient = 0; // 0 reads as 1

    void CalculateBoundsPosition();
    void CalculateCamera();

    void Start() override;

private:
    // The markers are the rig's first two children and the camera the first one at or below it,
    // whatever the scene stored. False (logged) when the rig lacks one of them.
    bool FindReferences();
    void FitClipPlanes();
};

} // namespace presentation

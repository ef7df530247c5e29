#include "game/presentation/CameraHandlerV1.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/geometric.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"

namespace presentation {

using eng::Vec3;

MUD_COMPONENT(CameraHandlerV1) {
    t.Field("topBound", &CameraHandlerV1::topBound)
        .Field("rightBound", &CameraHandlerV1::rightBound)
        .Field("mycamera", &CameraHandlerV1::mycamera)
        .Field("calcCamSizeOnStart", &CameraHandlerV1::calcCamSizeOnStart)
        .Field("calcCamPosOnStart", &CameraHandlerV1::calcCamPosOnStart)
        .Field("cameraSizeCoefficient", &CameraHandlerV1::cameraSizeCoefficient)
        .Op("CalculateBoundsPosition", &CameraHandlerV1::CalculateBoundsPosition)
        .Op("CalculateCamera", &CameraHandlerV1::CalculateCamera);
}

namespace {

constexpr int TopBoundChild = 0;
constexpr int RightBoundChild = 1;
constexpr float MarkerHeight = 0.5f;
constexpr float CameraHeight = 7;
constexpr float CameraNearSideOffset = 3.7f;
// Room around the board's outline for what stands on it or below it: the floor under the tiles,
// the animal, the win effect above the board.
constexpr float PlaneMargin = 1;

eng::GameObject* ChildObject(const eng::Transform& rig, int index) {
    eng::Transform* child = rig.GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

} // namespace

bool CameraHandlerV1::FindReferences() {
    topBound = ChildObject(transform(), TopBoundChild);
    rightBound = ChildObject(transform(), RightBoundChild);
    mycamera = gameObject().GetComponentInChildren<eng::Camera>();
    if (topBound && rightBound && mycamera) return true;
    eng::Log::Error("CameraHandlerV1 on " + gameObject().name() +
                    ": the rig needs two marker children and a camera at or below it");
    return false;
}

void CameraHandlerV1::Start() {
    if (!FindReferences()) return;
    CalculateBoundsPosition();
    CalculateCamera();
}

void CameraHandlerV1::CalculateBoundsPosition() {
    if (!topBound || !rightBound) return;
    const float rightX = rightBound->transform().position().x;
    const float topZ = topBound->transform().position().z;
    const float halfWidth = rightX / 2;
    const float halfDepth = topZ / 2;
    topBound->transform().SetPosition({halfWidth, MarkerHeight, eng::RoundHalfEven(topZ)});
    rightBound->transform().SetPosition({eng::RoundHalfEven(rightX), MarkerHeight, halfDepth});
}

void CameraHandlerV1::CalculateCamera() {
    if (!topBound || !rightBound || !mycamera) return;
    const Vec3 right = rightBound->transform().position();
    const float halfWidth = right.x / 2;
    const float halfDepth = topBound->transform().position().z / 2;
    if (cameraSizeCoefficient == 0) cameraSizeCoefficient = 1;
    const float width = glm::distance(Vec3(0, MarkerHeight, right.z), right);
    if (calcCamPosOnStart)
        mycamera->transform().SetPosition({halfWidth, CameraHeight, halfDepth - CameraNearSideOffset});
    if (calcCamSizeOnStart) mycamera->orthographicSize = width * cameraSizeCoefficient;
    if (calcCamPosOnStart || calcCamSizeOnStart) FitClipPlanes();
}

// The camera sits low over the near side of the board, so on a deep board the near rows lie behind
// it: an orthographic camera sees them only with its near plane behind itself too. The planes are
// widened to hold the board; planes that already hold it are the scene's and stay as they are.
void CameraHandlerV1::FitClipPlanes() {
    eng::Camera& camera = *mycamera;
    const Vec3 centre{rightBound->transform().position().x / 2, MarkerHeight, topBound->transform().position().z / 2};
    const Vec3 halfSize = Vec3(std::abs(centre.x) + 0.5f, 0.5f, std::abs(centre.z) + 0.5f) + PlaneMargin;
    const Vec3 eye = camera.transform().position();
    const Vec3 forward = camera.transform().forward();
    float nearest = std::numeric_limits<float>::max(), farthest = std::numeric_limits<float>::lowest();
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const float depth = glm::dot(centre + sign * halfSize - eye, forward);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    // A perspective camera sees nothing behind itself, whatever its near plane says.
    if (camera.orthographic) camera.nearClipPlane = std::min(camera.nearClipPlane, nearest);
    camera.farClipPlane = std::max(camera.farClipPlane, farthest);
}

} // namespace presentation

#include "game/presentation/CameraHandlerV1.h"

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

eng::GameObject* ChildObject(const eng::Transform& rig, int index) {
    eng::Transform* child = rig.GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

} // namespace

bool CameraHandlerV1::FindReferences() {
    topBound = ChildObject(transform(), 0);
    rightBound = ChildObject(transform(), 1);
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
    topBound->transform().SetPosition({halfWidth, 0.5f, eng::RoundHalfEven(topZ)});
    rightBound->transform().SetPosition({eng::RoundHalfEven(rightX), 0.5f, halfDepth});
}

void CameraHandlerV1::CalculateCamera() {
    if (!topBound || !rightBound || !mycamera) return;
    const Vec3 right = rightBound->transform().position();
    const float halfWidth = right.x / 2;
    const float halfDepth = topBound->transform().position().z / 2;
    if (cameraSizeCoefficient == 0) cameraSizeCoefficient = 1;
    const float width = glm::distance(Vec3(0, 0.5f, right.z), right);
    if (calcCamPosOnStart) mycamera->transform().SetPosition({halfWidth, 7, halfDepth - 3.7f});
    if (calcCamSizeOnStart) mycamera->orthographicSize = width * cameraSizeCoefficient;
}

} // namespace presentation

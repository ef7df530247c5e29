/*
 * Turns a camera's pose and lens settings into view and projection matrices, and counts the mesh
 * instances gathered for a frame.
 */
#include "engine/backend/sdl/SceneDrawList.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

glm::mat4 SceneView::ViewMatrix() const {
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The mirroring comes after the inverse, so it acts in camera space: a point 10 ahead of the
    // camera goes from z = 10 to -10.
    return glm::scale(glm::mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 SceneView::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float halfWidth = orthographicSize * std::max(aspect, NarrowestAspect);
        // With size 5 and aspect 0.5, halfWidth is 5 x 0.5625 = 2.8125 and halfHeight 5.625; from
        // aspect 0.5625 upwards the height is the size itself.
        const float halfHeight = halfWidth / aspect;
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

size_t SceneDrawList::InstanceCount() const {
    size_t count = 0;
    for (const MeshBatch& batch : batches) count += batch.instances.size();
    return count;
}

} // namespace eng

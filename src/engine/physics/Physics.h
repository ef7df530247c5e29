#pragma once
// Line tests and the layer matrix of the running engine's physics, as game code reaches them.
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Physics {
public:
    // The nearest solid collider on the mask's layers between from and to. Triggers are never
    // hit, nor colliders whose box holds from (faces included).
    static bool Linecast(const Vec3& from, const Vec3& to, LayerMask mask, RaycastHit* hit = nullptr);
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                        RaycastHit* hit = nullptr);

    // Throw std::out_of_range for a layer outside 0..31.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

} // namespace eng

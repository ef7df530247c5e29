#pragma once
// A portal on the board: takes the animal in and sends it out of its partner.
#include "engine/core/Component.h"

namespace mechanics {

class Portal : public eng::Component {};

} // namespace mechanics

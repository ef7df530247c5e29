#pragma once
// A marker a scene may carry on its translated objects; it does nothing by itself.
#include "engine/core/Component.h"

namespace data {

class TranslateManager : public eng::Component {};

} // namespace data

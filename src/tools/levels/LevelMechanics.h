#pragma once
// The mechanics and hazards a level image holds, in words a designer reads in the stats table.
#include <string>
#include <vector>

#include "engine/io/Png.h"

namespace levels {

// "portals", "spikes", ...: each once, in the order the campaign meets them; a slot without a
// word of its own appears by its colour slot name. Plain walls, mud, coins and the start are none.
std::vector<std::string> MechanicsOf(const eng::Image& image);

} // namespace levels

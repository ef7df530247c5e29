#include "Probe.h"

#include <sstream>

#include "engine/core/TypeRegistry.h"

namespace test {

void Probe::Level(float x) {
    std::ostringstream text;
    text << "Level " << x;
    calls.push_back(text.str());
}

} // namespace test

using test::Probe;

MUD_COMPONENT_NAMED(Probe, "TestProbe") {
    t.Op("Ping", &Probe::Ping)
        .Op("Flag", &Probe::Flag)
        .Op("Count", &Probe::Count)
        .Op("Level", &Probe::Level)
        .Op("Say", &Probe::Say)
        .Op("Point", &Probe::Point)
        .Op("Sound", &Probe::Sound);
}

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
        .Op("Sound", &Probe::Sound)
        // One name for several operations that differ by their argument (the float one first,
        // so that a whole number shows it reaches the int one all the same).
        .Op("Any", &Probe::Level)
        .Op("Any", &Probe::Flag)
        .Op("Any", &Probe::Ping)
        .Op("Any", &Probe::Count);
}

/*
 * Registers the fields of FieldSampler under their member names, so that scene files can set them.
 */
#include "engine/core/FieldSampler.h"

#include "engine/core/TypeRegistry.h"

namespace test {

MUD_COMPONENT(FieldSampler) {
    // Files write the mode by these names, so "Slide" sets Mode::Slide; a new enum value needs its
    // own entry here.
    t.Enum<FieldSampler::Mode>({{"Walk", FieldSampler::Mode::Walk}, {"Slide", FieldSampler::Mode::Slide}})
        .Field("count", &FieldSampler::count)
        .Field("speed", &FieldSampler::speed)
        .Field("flag", &FieldSampler::flag)
        .Field("level", &FieldSampler::level)
        .Field("title", &FieldSampler::title)
        .Field("mode", &FieldSampler::mode)
        .Field("tint", &FieldSampler::tint)
        .Field("offset", &FieldSampler::offset)
        .Field("steps", &FieldSampler::steps)
        .Field("target", &FieldSampler::target)
        .Field("probe", &FieldSampler::probe)
        .Field("links", &FieldSampler::links)
        .Field("prefab", &FieldSampler::prefab);
}

} // namespace test

#include "engine/backend/sdl/LazyProgram.h"

#include <utility>

namespace eng {

LazyProgram::LazyProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

GlProgram& LazyProgram::get() {
    if (!program_) program_ = std::make_unique<GlProgram>(name_, vertexSource_.c_str(), fragmentSource_.c_str());
    return *program_;
}

} // namespace eng

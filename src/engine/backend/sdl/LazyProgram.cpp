/*
 * Puts off building shader programs and stages until get is first called, then returns the same
 * object each time.
 */
#include "engine/backend/sdl/LazyProgram.h"

#include <utility>

namespace eng {

LazyProgram::LazyProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

GlProgram& LazyProgram::get() {
    if (!program_) program_ = std::make_unique<GlProgram>(name_, vertexSource_.c_str(), fragmentSource_.c_str());
    return *program_;
}

LazyStage::LazyStage(std::string name, GlStage::Kind kind, const char* source)
    : name_(std::move(name)), kind_(kind), source_(source) {}

const std::shared_ptr<GlStage>& LazyStage::get() {
    // source_ is a plain pointer, so the text must stay alive until this build succeeds.
    if (!stage_) stage_ = std::make_shared<GlStage>(name_, kind_, source_);
    return stage_;
}

} // namespace eng

/*
 * Joins separately linked vertex and fragment stages in a program pipeline and sends uniform
 * values to them. Use binds the pipeline for drawing, while each Set overload goes through
 * ForEachStage, which asks both stages for the name and writes where it exists. The stages own
 * their GL programs; this class owns the pipeline and a share in the vertex stage.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace eng {

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource)
    : GlProgram(name, std::make_shared<GlStage>(name, GlStage::Kind::Vertex, vertexSource), fragmentSource) {}

// The fragment stage is built before the pipeline is generated, so a failed compile throws with no
// pipeline left to release.
GlProgram::GlProgram(std::string_view name, std::shared_ptr<GlStage> vertex, const char* fragmentSource)
    : vertex_(std::move(vertex)), fragment_(std::make_unique<GlStage>(name, GlStage::Kind::Fragment, fragmentSource)) {
    glGenProgramPipelines(1, &pipeline_);
    glUseProgramStages(pipeline_, GL_VERTEX_SHADER_BIT, vertex_->id());
    glUseProgramStages(pipeline_, GL_FRAGMENT_SHADER_BIT, fragment_->id());
}

GlProgram::~GlProgram() { glDeleteProgramPipelines(1, &pipeline_); }

// A program bound on its own would hide the pipeline.
void GlProgram::Use() const {
    glUseProgram(0);
    glBindProgramPipeline(pipeline_);
}

// A name that neither stage has is silently ignored, since Location gives -1 for it. The values
// are written straight into the stage's program object, so the pipeline need not be bound.
template <typename Setter> void GlProgram::ForEachStage(const char* uniform, Setter set) {
    for (GlStage* stage : {vertex_.get(), fragment_.get()}) {
        const int location = stage->Location(uniform);
        if (location >= 0) set(stage->id(), location);
    }
}

void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    // GL_FALSE means no transpose: glm stores matrices by column, as OpenGL expects.
    ForEachStage(uniform, [&](GLuint id, GLint at) { glProgramUniformMatrix4fv(id, at, 1, GL_FALSE, glm::value_ptr(value)); });
}
void GlProgram::Set(const char* uniform, const Vec2& value) {
    ForEachStage(uniform, [&](GLuint id, GLint at) { glProgramUniform2fv(id, at, 1, glm::value_ptr(value)); });
}
void GlProgram::Set(const char* uniform, const Vec3& value) {
    ForEachStage(uniform, [&](GLuint id, GLint at) { glProgramUniform3fv(id, at, 1, glm::value_ptr(value)); });
}
void GlProgram::Set(const char* uniform, const Vec4& value) {
    ForEachStage(uniform, [&](GLuint id, GLint at) { glProgramUniform4fv(id, at, 1, glm::value_ptr(value)); });
}
void GlProgram::Set(const char* uniform, float value) {
    ForEachStage(uniform, [&](GLuint id, GLint at) { glProgramUniform1f(id, at, value); });
}
void GlProgram::Set(const char* uniform, int value) {
    ForEachStage(uniform, [&](GLuint id, GLint at) { glProgramUniform1i(id, at, value); });
}

} // namespace eng

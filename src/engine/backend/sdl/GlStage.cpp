/*
 * Compiles and links one shader stage into a separable GL program, and remembers uniform locations
 * by name. Construction either yields a linked program or throws with its log.
 */
#include "engine/backend/sdl/GlStage.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace eng {

namespace {

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log;
}

} // namespace

GlStage::GlStage(std::string_view name, Kind kind, const char* source) : kind_(kind) {
    id_ = glCreateShaderProgramv(kind == Kind::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER, 1, &source);
    GLint ok = 0;
    if (id_ != 0) glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = id_ != 0 ? ProgramLog(id_) : std::string("no program");
        // The destructor does not run when the constructor throws, so the program is released
        // here, after its log is read; deleting 0 does nothing.
        glDeleteProgram(id_);
        throw std::runtime_error(std::string(name) + (kind == Kind::Vertex ? " vertex" : " fragment") +
                                 " shader: " + log);
    }
}

GlStage::~GlStage() { glDeleteProgram(id_); }

int GlStage::Location(const char* uniform) {
    auto found = locations_.find(uniform);
    if (found != locations_.end()) return found->second;
    int location = glGetUniformLocation(id_, uniform);
    // A location of -1 is stored too, so an absent name is also looked up only once.
    locations_.emplace(uniform, location);
    return location;
}

} // namespace eng

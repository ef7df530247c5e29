#include "engine/backend/sdl/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace eng {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log;
}

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + log);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) : name_(name) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = ProgramLog(id_);
        glDeleteProgram(id_);
        throw std::runtime_error(name_ + " shader does not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Location(const char* uniform) {
    auto found = locations_.find(uniform);
    if (found != locations_.end()) return found->second;
    int location = glGetUniformLocation(id_, uniform);
    locations_.emplace(uniform, location);
    return location;
}

void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const Vec2& value) { glUniform2fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, const Vec3& value) { glUniform3fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, const Vec4& value) { glUniform4fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }

} // namespace eng

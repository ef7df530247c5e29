/*
 * Keeps a square depth texture and a framebuffer that draws into it. A frame calls Begin, draws
 * the casters, and later calls Bind so that the lit shader can compare against the result. Begin
 * leaves its framebuffer and viewport in force, so the caller has to set its own again before
 * drawing the scene.
 */
#include "engine/backend/sdl/ShadowMap.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace eng {

ShadowMap::ShadowMap() {
    glGenTextures(1, &depth_);
    // Also binds the texture, which the parameter calls below act on; size_ is still 0, so the
    // early return is not taken.
    Resize(LargestSize);
    // Linear filtering with comparison gives each lookup a 2 x 2 blend of depth tests for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so colour drawing and reading are turned off.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) throw std::runtime_error("the shadow map cannot be drawn into");
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::Resize(int size) {
    if (size == size_) return;
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, depth_);
    // The storage is replaced under the same texture name, so the framebuffer's attachment stays.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // Clears only while depth writes are enabled.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
}

} // namespace eng

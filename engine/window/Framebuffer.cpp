/*
 * Owns a colour texture and a depth-stencil renderbuffer joined in one framebuffer object, and
 * saves pixels as PNG. Resize has to succeed before Bind or ReadPixels are of use; until then the
 * names and the size are 0. Pixels read back come bottom row first, which is the order WritePng
 * expects. All but WritePng need the GL context current, including destruction once something was
 * created.
 */
#include "engine/window/Framebuffer.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <png.h>

#include <cstdio>

namespace engine::window {

Framebuffer::~Framebuffer() { Release(); }

// Zeroing the names and the size lets this run repeatedly and makes the next Resize build
// everything anew.
void Framebuffer::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool Framebuffer::Resize(int width, int height) {
    if (width == width_ && height == height_ && fbo_) return true;
    // The old target goes before the new size is checked, so a refused size leaves no target at
    // all and its old contents are lost.
    Release();
    GLint limit = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &limit);
    if (width <= 0 || height <= 0 || width > limit || height > limit) return false;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Storage only: the contents are undefined until something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The viewport is not part of the framebuffer object, so it has to follow the target's size
    // here.
    glViewport(0, 0, width_, height_);
}

std::vector<uint8_t> Framebuffer::ReadPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
    if (pixels.empty()) return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    // Rows are packed without gaps, matching the vector's width * 4 bytes a row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only the read binding is reset; the draw target stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaBottomUp) {
    // The size must match exactly: a 2 by 2 image needs 16 bytes. This also keeps libpng from
    // reading past the vector.
    if (width <= 0 || height <= 0 || rgbaBottomUp.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("png '" + path + "': no pixels to write");
        return false;
    }
    // libpng's simplified interface requires the structure zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A negative row stride writes the bottom-up rows top row first.
    const png_int_32 stride = -static_cast<png_int_32>(width * 4);
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgbaBottomUp.data(), stride, nullptr)) {
        Log::Error("png '" + path + "': " + image.message);
        return false;
    }
    return true;
}

} // namespace engine::window

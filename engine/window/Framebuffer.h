#pragma once
// An off-screen colour + depth target in the current GL context, and reading it back.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::window {

class Framebuffer {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // (Re)creates at this size; false when GL refuses it (0 or past the limit).
    bool Resize(int width, int height);
    void Bind() const;
    unsigned Id() const { return fbo_; }
    unsigned ColorTexture() const { return color_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // RGBA8 rows, bottom row first (GL's order).
    std::vector<uint8_t> ReadPixels() const;

private:
    void Release();
    unsigned fbo_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Writes RGBA8 pixels, bottom row first, as a PNG file. False (and an error line) on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaBottomUp);

} // namespace engine::window

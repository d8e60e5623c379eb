#pragma once
// A hidden window with a GL 3.3 core context for the window layer's tests (run under Xvfb with
// Mesa's software renderer). A test that finds no display is skipped, not failed, outside CI.
#include "engine/window/Framebuffer.h"
#include "engine/window/GlWindow.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::window {

// PNG bytes of width x height pixels, colour(x, y) as 0xRRGGBBAA with y counted from the top row.
inline std::vector<uint8_t> EncodePng(int width, int height, const std::function<uint32_t(int, int)>& colour) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<uint8_t>(colour(x, y) >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<uint8_t> bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    return bytes;
}

class GlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        std::string error;
        window_ = GlWindow::Open(options, &error);
        if (!window_) {
            if (std::getenv("ORV3_REQUIRE_DISPLAY")) FAIL() << error;
            GTEST_SKIP() << error;
        }
    }
    void TearDown() override { window_.reset(); }

    // The RGBA of pixel (x, y) (origin bottom-left) of pixels read from a framebuffer.
    static uint32_t PixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return (uint32_t(rgba[i]) << 24) | (uint32_t(rgba[i + 1]) << 16) | (uint32_t(rgba[i + 2]) << 8) | rgba[i + 3];
    }

    std::unique_ptr<GlWindow> window_;
};

} // namespace engine::window

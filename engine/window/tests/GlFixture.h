#pragma once
// A hidden window with a GL 3.3 core context for the window layer's tests (run under Xvfb with
// Mesa's software renderer). A test that finds no display is skipped, not failed, outside CI.
#include "engine/window/Framebuffer.h"
#include "engine/window/GlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace engine::window {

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

/*
 * Clears a framebuffer and reads it back, then asks for sizes that must be refused without leaving
 * a GL error.
 */
#include "engine/window/tests/GlFixture.h"

#include <epoxy/gl.h>

namespace engine::window {
namespace {

using GlWindowTest = GlFixture;

TEST_F(GlWindowTest, AFramebufferClearedReadsBackItsColour) {
    Framebuffer target;
    ASSERT_TRUE(target.Resize(64, 32));
    target.Bind();
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<uint8_t> pixels = target.ReadPixels();
    ASSERT_EQ(pixels.size(), 64u * 32u * 4u);
    // The first and the last pixel, in opposite corners, show that the clear covered the whole
    // target.
    EXPECT_EQ(PixelAt(pixels, 64, 0, 0), 0xff0000ffu);
    EXPECT_EQ(PixelAt(pixels, 64, 63, 31), 0xff0000ffu);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlWindowTest, AFramebufferOfNoSizeOrPastTheLimitIsRefused) {
    Framebuffer target;
    EXPECT_FALSE(target.Resize(0, 10));
    // 1 << 20 is 1048576 pixels wide.
    EXPECT_FALSE(target.Resize(1 << 20, 4));
    EXPECT_EQ(target.Id(), 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
} // namespace engine::window

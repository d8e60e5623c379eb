/*
 * Checks when rendered glyphs reach the atlas texture, using the upload and render counters and
 * the texels read back from GL. One test takes glyphs outside a Batch, inside nested ones and a
 * second time; the other fills several pages in one Batch. CoverageUnder sums the texels in a
 * glyph's rect, so a glyph that was counted but not written shows up as zero.
 */
#include "engine/window/Fonts.h"

#include "engine/window/tests/GlFixture.h"

#include <epoxy/gl.h>

#include <string_view>
#include <vector>

namespace engine::window {
namespace {

using FontsTest = GlFixture;

// The coverage the atlas texture holds under a glyph's rect.
int CoverageUnder(const Fonts::Glyph& glyph) {
    GLint size = 0;
    glBindTexture(GL_TEXTURE_2D, glyph.texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size);
    std::vector<uint8_t> page(static_cast<size_t>(size) * size);
    // Rows are packed without padding so that the read fills exactly size * size bytes. The
    // default alignment of 4 would pad rows whose width is not a multiple of 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, page.data());
    // The texture coordinates are fractions of a square page: 0.25 on a page 512 wide is texel
    // 128.
    const int x0 = static_cast<int>(glyph.u0 * size), y0 = static_cast<int>(glyph.v0 * size);
    int sum = 0;
    for (int y = y0; y < y0 + glyph.height; ++y)
        for (int x = x0; x < x0 + glyph.width; ++x) sum += page[static_cast<size_t>(y) * size + x];
    return sum;
}

TEST_F(FontsTest, GlyphsRenderedInABatchReachTheAtlasInOneUploadWhenItCloses) {
    Fonts fonts;
    ASSERT_FALSE(fonts.Families().empty());
    const Fonts::Glyph first = fonts.Get(U'A', 30, false);
    EXPECT_EQ(fonts.uploads(), 1u) << "outside a batch at once";
    EXPECT_GT(CoverageUnder(first), 0);

    std::vector<Fonts::Glyph> glyphs;
    {
        const Fonts::Batch batch(fonts);
        {
            // Closing the inner batch must upload nothing, as the outer one is still open.
            const Fonts::Batch inner(fonts);
            for (char32_t c : std::u32string_view(U"BCDEFGH")) glyphs.push_back(fonts.Get(c, 30, false));
        }
        glyphs.push_back(fonts.Get(U'가', 30, true));
        EXPECT_EQ(fonts.uploads(), 1u) << "held while a batch is open";
    }
    EXPECT_EQ(fonts.uploads(), 2u);
    // One glyph before the batch, seven from the string and the Hangul one.
    EXPECT_EQ(fonts.rendered(), 9u);
    for (const Fonts::Glyph& glyph : glyphs) EXPECT_GT(CoverageUnder(glyph), 0);
    EXPECT_GT(CoverageUnder(first), 0) << "the glyph uploaded before stays";

    // Asked for again: nothing rendered or uploaded.
    {
        const Fonts::Batch batch(fonts);
        fonts.Get(U'B', 30, false);
    }
    EXPECT_EQ(fonts.uploads(), 2u);
    EXPECT_EQ(fonts.rendered(), 9u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Glyphs so large that a batch fills more than one page: each page gets what was placed on it.
TEST_F(FontsTest, ABatchOverSeveralPagesUploadsEachPagesNewGlyphs) {
    Fonts fonts;
    ASSERT_FALSE(fonts.Families().empty());
    std::vector<Fonts::Glyph> glyphs;
    {
        const Fonts::Batch batch(fonts);
        for (char32_t c : std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
            glyphs.push_back(fonts.Get(c, Fonts::kMaxPixelSize, true));
    }
    ASSERT_GT(fonts.pages(), 1);
    EXPECT_EQ(fonts.uploads(), static_cast<uint64_t>(fonts.pages()));
    for (const Fonts::Glyph& glyph : glyphs) EXPECT_GT(CoverageUnder(glyph), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
} // namespace engine::window

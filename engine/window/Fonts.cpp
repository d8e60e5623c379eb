/*
 * Turns characters into textured glyph rectangles and caches each result. A lookup clamps the
 * size, then tries the cache; on a miss it walks the faces in fallback order, rasterises with the
 * first one that succeeds and copies the coverage into the newest atlas page. The page keeps a
 * memory copy and a dirty rectangle, which is sent to GL at once or, while a batch is open, when
 * the last batch closes. Construction, glyph lookups, uploads and destruction all touch GL or
 * FreeType state, so the GL context must be current for everything that can create, fill or delete
 * a page.
 */
#include "engine/window/Fonts.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <epoxy/gl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine::window {

// A FreeType face has one current size, shared by all callers, so the last one set is remembered
// here; 0 means none yet.
struct Fonts::Face {
    FT_Face face = nullptr;
    int size = 0;  // the pixel size set last
};

namespace {

constexpr int kPageSize = 1024;
// Empty texels between glyphs and along the page edge, so linear filtering does not pick up a
// neighbour's coverage.
constexpr int kPadding = 1;

bool SameFamily(const char* a, const std::string& b) {
    const std::string s(a);
    // The lengths are compared first because std::equal takes no end for b and would read past a
    // shorter one.
    return s.size() == b.size() &&
           std::equal(s.begin(), s.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The file and face index of an installed family; false when fontconfig only has a substitute.
bool FindFamily(const std::string& family, std::string& file, int& index) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Matching yields the closest installed font, even for an unknown family, so a result alone
    // does not prove that the family exists.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    bool same = false;
    FcChar8* name = nullptr;
    // A font can carry several family names, for instance localised ones, so one equal name among
    // them is enough.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (SameFamily(reinterpret_cast<const char*>(name), family)) same = true;
    FcChar8* path = nullptr;
    if (same && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        // The string belongs to the match pattern and has to be copied before that is destroyed
        // below.
        file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    } else {
        same = false;
    }
    FcPatternDestroy(match);
    return same;
}

// Packs the code into bits 0 to 31, the size from bit 32 and bold into bit 48. Sizes stop at 256,
// so they never reach the bold bit. Bold 'A' at 16 pixels gives 0x0001001000000041.
uint64_t Key(char32_t code, int pixelSize, bool bold) {
    return static_cast<uint64_t>(code) | (static_cast<uint64_t>(pixelSize) << 32) | (bold ? 1ull << 48 : 0);
}

// For the log: 'A' becomes "U+0041 'A'", while a code below 0x20 is shown as its number only.
std::string Describe(char32_t code) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code));
    std::string text = hex;
    if (code >= 0x20) {
        text += " '";
        AppendUtf8(text, code);
        text += "'";
    }
    return text;
}

} // namespace

Fonts::Fonts(const std::vector<std::string>& families) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("fonts: FreeType could not start; text is drawn as boxes");
        library = nullptr;
    }
    library_ = library;
    if (library && !FcInit()) Log::Error("fonts: fontconfig could not start");
    for (const std::string& family : families) {
        std::string file;
        int index = 0;
        // Without FreeType no family is looked up, faces_ stays empty and printable characters
        // come out as boxes.
        if (!library || !FindFamily(family, file, index)) {
            Log::Error(Format("fonts: font family '{0}' is not installed", family));
            continue;
        }
        FT_Face face = nullptr;
        // Only scalable faces are accepted, since glyphs are rendered from outlines at whatever
        // size is asked. A face that opened but is not scalable is closed again before moving on.
        if (FT_New_Face(library, file.c_str(), index, &face) != 0 || !(face->face_flags & FT_FACE_FLAG_SCALABLE)) {
            if (face) FT_Done_Face(face);
            Log::Error(Format("fonts: font family '{0}' ({1}) cannot be read", family, file));
            continue;
        }
        // Both lists grow together, so an index means the same family in each.
        faces_.push_back(new Face{face, 0});
        found_.push_back(family);
    }
    // Nothing of fontconfig is kept past the lookups.
    if (library) FcFini();
}

Fonts::~Fonts() {
    for (Face* face : faces_) {
        // Faces go before the library that owns them; closing the library first would leave these
        // pointers dangling.
        FT_Done_Face(face->face);
        delete face;
    }
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    for (Page& page : pages_) glDeleteTextures(1, &page.texture);
}

void Fonts::SetSize(Face& face, int pixelSize) {
    if (face.size == pixelSize) return;
    // A width of 0 tells FreeType to use the same value as the height.
    FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize));
    face.size = pixelSize;
}

bool Fonts::Covers(char32_t code) const {
    for (const Face* face : faces_)
        if (FT_Get_Char_Index(face->face, code) != 0) return true;
    return false;
}

float Fonts::Ascender(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // With no face the line metrics are made up: at 20 pixels the ascender is 16 and the descender
    // -4, which together span the full size.
    if (faces_.empty()) return 0.8f * static_cast<float>(pixelSize);
    SetSize(*faces_[0], pixelSize);
    // FreeType's metrics are in 1/64 pixel, so 960 means 15 pixels.
    return static_cast<float>(faces_[0]->face->size->metrics.ascender) / 64.0f;
}

float Fonts::Descender(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (faces_.empty()) return -0.2f * static_cast<float>(pixelSize);
    SetSize(*faces_[0], pixelSize);
    return static_cast<float>(faces_[0]->face->size->metrics.descender) / 64.0f;
}

const Fonts::Glyph& Fonts::Get(char32_t code, int pixelSize, bool bold) {
    // Clamped before the key is made, so that sizes 300 and 256 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const uint64_t key = Key(code, pixelSize, bold);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    // The reference stays valid as more glyphs are added: unordered_map does not move its elements
    // when it grows, and nothing here erases them.
    return glyphs_.emplace(key, Render(code, pixelSize, bold)).first->second;
}

Fonts::Glyph Fonts::Render(char32_t code, int pixelSize, bool bold) {
    // Counts each miss of Get, including control characters and boxes.
    ++rendered_;
    Glyph glyph;
    // Control characters take no room and show nothing.
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return glyph;
    for (Face* face : faces_) {
        const FT_UInt index = FT_Get_Char_Index(face->face, code);
        if (index == 0) continue;
        SetSize(*face, pixelSize);
        // Embedded bitmaps are refused, so the glyph arrives as an outline that can be emboldened
        // and rendered to 8-bit coverage. On failure the next face gets its turn.
        if (FT_Load_Glyph(face->face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) continue;
        FT_GlyphSlot slot = face->face->glyph;
        // Must come before rendering, as it thickens the outline; the advance read below then
        // includes the added weight.
        if (bold) FT_GlyphSlot_Embolden(slot);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        const FT_Bitmap& bitmap = slot->bitmap;
        // A space has an advance but no bitmap, so it keeps texture 0. The slot's buffer is reused
        // by the next load, hence the copy into the page now.
        if (bitmap.width > 0 && bitmap.rows > 0)
            Place(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.buffer, bitmap.pitch, glyph);
        return glyph;
    }
    // Keyed by the character alone, so asking for it again at another size or weight logs nothing
    // more.
    if (missingLogged_.insert(code).second) Log::Error("fonts: no font has a glyph for " + Describe(code));
    return Box(pixelSize);
}

// All missing characters of one size share a single atlas rectangle, stored under a code outside
// Unicode. At 14 pixels the box is 7 by 10 with a 1-pixel line, a left margin of 1 and an advance
// of 9.
Fonts::Glyph Fonts::Box(int pixelSize) {
    const uint64_t key = Key(0xFFFFFFFFu, pixelSize, false);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    Glyph glyph;
    const int width = std::max(3, static_cast<int>(std::lround(pixelSize * 0.5)));
    const int height = std::max(3, static_cast<int>(std::lround(pixelSize * 0.7)));
    const int line = std::max(1, pixelSize / 14);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < line || y < line || x >= width - line || y >= height - line) pixels[y * width + x] = 255;
    glyph.left = std::max(1, pixelSize / 20);
    glyph.top = height;
    glyph.advance = static_cast<float>(width + 2 * glyph.left);
    Place(width, height, pixels.data(), width, glyph);
    glyphs_.emplace(key, glyph);
    return glyph;
}

// Packs glyphs left to right in rows, each row as high as its tallest glyph. From the start at (1,
// 1), a glyph 10 wide and 12 high moves x to 12; once a row is full, y rises by its height plus
// the padding. Only the last page is filled. On false the glyph keeps texture 0 and so draws
// nothing.
bool Fonts::Place(int width, int height, const uint8_t* pixels, int pitch, Glyph& glyph) {
    if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize) return false;
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (page && page->x + width + kPadding > kPageSize) {
        page->x = kPadding;
        page->y += page->shelf + kPadding;
        page->shelf = 0;
    }
    if (!page || page->y + height + kPadding > kPageSize) {
        Page fresh;
        fresh.pixels.assign(static_cast<size_t>(kPageSize) * kPageSize, 0);
        glGenTextures(1, &fresh.texture);
        glBindTexture(GL_TEXTURE_2D, fresh.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, fresh.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Red holds the coverage; the swizzle makes a sample read as white with that coverage as
        // alpha.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        fresh.x = fresh.y = kPadding;
        pages_.push_back(std::move(fresh));
        // Taken again because push_back may have moved the pages.
        page = &pages_.back();
    }
    // Rows bottom-up, as GL counts them: the glyph's top row goes last.
    for (int y = 0; y < height; ++y) {
        // Row y counts from the top. With a negative pitch the buffer begins with the bottom row,
        // so the offset is counted from the other end.
        const uint8_t* row = pitch >= 0 ? pixels + static_cast<ptrdiff_t>(y) * pitch
                                        : pixels + static_cast<ptrdiff_t>(height - 1 - y) * -pitch;
        const size_t to = static_cast<size_t>(page->y + height - 1 - y) * kPageSize + static_cast<size_t>(page->x);
        std::copy_n(row, width, page->pixels.begin() + static_cast<ptrdiff_t>(to));
    }
    // An empty rectangle is replaced rather than merged, otherwise its zeros would stretch the
    // upload to the page's corner.
    if (page->dirtyX1 <= page->dirtyX0) {
        page->dirtyX0 = page->x;
        page->dirtyY0 = page->y;
        page->dirtyX1 = page->x + width;
        page->dirtyY1 = page->y + height;
    } else {
        page->dirtyX0 = std::min(page->dirtyX0, page->x);
        page->dirtyY0 = std::min(page->dirtyY0, page->y);
        page->dirtyX1 = std::max(page->dirtyX1, page->x + width);
        page->dirtyY1 = std::max(page->dirtyY1, page->y + height);
    }
    glyph.texture = page->texture;
    glyph.width = width;
    glyph.height = height;
    glyph.u0 = static_cast<float>(page->x) / kPageSize;
    // v0 is the glyph's bottom edge and v1 its top, following the bottom-up rows.
    glyph.v0 = static_cast<float>(page->y) / kPageSize;
    glyph.u1 = static_cast<float>(page->x + width) / kPageSize;
    glyph.v1 = static_cast<float>(page->y + height) / kPageSize;
    page->x += width + kPadding;
    page->shelf = std::max(page->shelf, height);
    if (batches_ == 0) UploadPending();
    return true;
}

void Fonts::UploadPending() {
    for (Page& page : pages_) {
        if (page.dirtyX1 <= page.dirtyX0) continue;
        const int width = page.dirtyX1 - page.dirtyX0, height = page.dirtyY1 - page.dirtyY0;
        glBindTexture(GL_TEXTURE_2D, page.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The source is a rectangle inside rows of kPageSize bytes, so GL has to step by the full
        // page width. This is context-wide state and is put back to 0 afterwards, or later uploads
        // elsewhere would be read with the wrong stride.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, kPageSize);
        const size_t from = static_cast<size_t>(page.dirtyY0) * kPageSize + static_cast<size_t>(page.dirtyX0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, page.dirtyX0, page.dirtyY0, width, height, GL_RED, GL_UNSIGNED_BYTE,
                        page.pixels.data() + from);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        page.dirtyX0 = page.dirtyX1 = 0;
        ++uploads_;
    }
}

} // namespace engine::window

#pragma once
// Glyphs of the UI fonts: faces found by family through fontconfig, in fallback order, rendered
// by FreeType on first use into atlas pages (one-channel GL textures, sampled as white with the
// coverage as alpha). A family that is not installed, and a character no face has, are each one
// logged line naming it; such a character is drawn as a box. Glyphs rendered while a Batch is
// open reach their page's texture in one upload a page when it closes.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::window {

class Fonts {
public:
    // Latin and the rest, then Korean, then Japanese and Chinese.
    static std::vector<std::string> DefaultFamilies() { return {"DejaVu Sans", "NanumGothic", "Droid Sans Fallback"}; }

    explicit Fonts(const std::vector<std::string>& families = DefaultFamilies());
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Sizes are pixels, clamped to 1..kMaxPixelSize.
    static constexpr int kMaxPixelSize = 256;

    struct Glyph {
        unsigned texture = 0;  // 0: nothing to draw (a space)
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0;  // bitmap, pixels
        int left = 0, top = 0;      // bitmap origin from the pen on the baseline, y up
        float advance = 0;
    };
    // The glyph at that pixel size, rendered and uploaded the first time it is asked for.
    const Glyph& Get(char32_t code, int pixelSize, bool bold);
    // Whether some face has a glyph for the character.
    bool Covers(char32_t code) const;
    // Of the first face, in pixels at that size (the descender is negative).
    float Ascender(int pixelSize);
    float Descender(int pixelSize);

    // Holds back the uploads of the glyphs rendered until the last open batch closes.
    class Batch {
    public:
        explicit Batch(Fonts& fonts) : fonts_(fonts) { ++fonts_.batches_; }
        ~Batch() {
            if (--fonts_.batches_ == 0) fonts_.UploadPending();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Fonts& fonts_;
    };

    // The families found, in fallback order.
    const std::vector<std::string>& Families() const { return found_; }
    // Atlas texture updates since start.
    uint64_t uploads() const { return uploads_; }
    // Glyphs rendered since start: characters first drawn at a size (and weight).
    uint64_t rendered() const { return rendered_; }
    int pages() const { return static_cast<int>(pages_.size()); }

private:
    struct Face;
    struct Page {
        unsigned texture = 0;
        int x = 0, y = 0, shelf = 0;
        std::vector<uint8_t> pixels;  // what the texture holds, rows bottom-up
        int dirtyX0 = 0, dirtyY0 = 0, dirtyX1 = 0, dirtyY1 = 0;  // not uploaded yet; empty when x1 <= x0
    };
    std::vector<Face*> faces_;
    std::vector<std::string> found_;
    void* library_ = nullptr;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_set<char32_t> missingLogged_;
    uint64_t uploads_ = 0;
    uint64_t rendered_ = 0;
    int batches_ = 0;

    Glyph Render(char32_t code, int pixelSize, bool bold);
    Glyph Box(int pixelSize);
    bool Place(int width, int height, const uint8_t* pixels, int pitch, Glyph& glyph);
    void UploadPending();
    void SetSize(Face& face, int pixelSize);
};

} // namespace engine::window

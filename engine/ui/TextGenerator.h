#pragma once
// The headless text metric: rich-text tags, line breaking and sizes. Deterministic, so tests may
// rely on it: a character advances 0.5 x its size (1.0 x for wide characters), a line is
// 1.2 x size x lineSpacing high, tags take no room, "\n" breaks a line, and wrapping breaks at
// spaces or between two wide characters.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;
    float width = 0;  // the wrapping width
};

class TextGenerator {
public:
    TextGenerator() = default;
    TextGenerator(std::string_view text, const TextSettings& settings);
    // Lays out another text in place of the one before, reusing the buffers.
    void Generate(std::string_view text, const TextSettings& settings);

    struct Line {
        size_t begin;  // glyph indices, end exclusive
        size_t end;
        float width;
        float height;
    };

    // The text without its tags.
    const std::string& Stripped() const { return stripped_; }
    const std::vector<Line>& Lines() const { return lines_; }
    float Width() const;   // the widest line
    float Height() const;  // all lines
    // The stripped text up to the end of the last line that fits in the height.
    std::string VisibleText(float height) const;
    bool Fits(float width, float height) const;

    static bool IsWide(char32_t c);

private:
    struct Glyph {
        char32_t code;
        float size;
        size_t offset;  // in the stripped text
    };
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    std::string stripped_;
    std::vector<float> sizes_;  // the size tags open while parsing

    void Parse(std::string_view text, const TextSettings& settings);
    void Break(const TextSettings& settings);
    void BreakParagraph(size_t begin, size_t end, const TextSettings& settings);
    void AddLine(size_t begin, size_t end, const TextSettings& settings);
    float Advance(size_t glyph) const;
};

} // namespace engine

/*
 * Lays out a string in two passes. Parse drops the tags and records a glyph per character with its
 * size and its byte offset in the stripped text; Break then groups the glyphs into lines by index.
 * The sizes, the fit test and the visible text are all read from those lines, so they describe the
 * latest Generate.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/core/Text.h"
#include "engine/ui/RichTag.h"

#include <algorithm>

namespace engine {

namespace {
// Rounding slack for sums of advances and line heights against a rect.
constexpr float kFitSlack = 0.001f;
} // namespace

bool TextGenerator::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

TextGenerator::TextGenerator(std::string_view text, const TextSettings& settings) { Generate(text, settings); }

// The buffers must be empty first: Parse appends to them and takes each glyph's offset from the
// current length of stripped_.
void TextGenerator::Generate(std::string_view text, const TextSettings& settings) {
    glyphs_.clear();
    lines_.clear();
    stripped_.clear();
    Parse(text, settings);
    Break(settings);
}

void TextGenerator::Parse(std::string_view text, const TextSettings& settings) {
    // The base size sits at the bottom of the stack and is never popped, so back() is valid even
    // after a stray closing size tag.
    sizes_.assign(1, static_cast<float>(settings.fontSize));
    size_t pos = 0;
    while (pos < text.size()) {
        if (settings.richText && text[pos] == '<') {
            const RichTag tag = MatchRichTag(text.substr(pos));
            // A '<' that starts no recognised tag has length 0 and falls through to become an
            // ordinary glyph.
            if (tag.length > 0) {
                if (tag.kind == RichTag::Kind::SizeOpen) sizes_.push_back(static_cast<float>(tag.size));
                if (tag.kind == RichTag::Kind::SizeClose && sizes_.size() > 1) sizes_.pop_back();
                pos += tag.length;
                continue;
            }
        }
        char32_t code = NextCodePoint(text, pos);
        // The offset is taken before the character is appended, so it is the byte where the glyph
        // starts, not its index: after a two-byte character the second glyph has offset 2.
        glyphs_.push_back({code, sizes_.back(), stripped_.size()});
        AppendUtf8(stripped_, code);
    }
}

float TextGenerator::Advance(size_t glyph) const {
    const Glyph& g = glyphs_[glyph];
    return (IsWide(g.code) ? 1.0f : 0.5f) * g.size;
}

void TextGenerator::AddLine(size_t begin, size_t end, const TextSettings& settings) {
    float width = 0;
    float size = 0;
    for (size_t i = begin; i < end; ++i) {
        width += Advance(i);
        size = std::max(size, glyphs_[i].size);
    }
    // An empty line has no glyph to take a size from, so it uses the base size: 14 gives a height
    // of 16.8 at line spacing 1.
    if (end == begin) size = static_cast<float>(settings.fontSize);
    lines_.push_back({begin, end, width, 1.2f * size * settings.lineSpacing});
}

void TextGenerator::Break(const TextSettings& settings) {
    if (glyphs_.empty()) return;
    size_t paragraph = 0;
    // The bound is inclusive so that a trailing newline opens one more, empty line: "a\n" has two
    // glyphs and yields two lines. Empty text returned above has no lines and height 0.
    while (paragraph <= glyphs_.size()) {
        size_t stop = paragraph;
        while (stop < glyphs_.size() && glyphs_[stop].code != U'\n') ++stop;
        BreakParagraph(paragraph, stop, settings);
        paragraph = stop + 1;
    }
}

// Fills lines greedily, remembering the latest place to break. At size 10 and width 20, "aa bb"
// reaches 25 at the last b, so the line ends before the space and scanning resumes at the first b.
// A run without a break opportunity stays whole and may exceed the width.
void TextGenerator::BreakParagraph(size_t begin, size_t end, const TextSettings& settings) {
    size_t start = begin;
    size_t i = begin;
    float width = 0;
    bool canBreak = false;
    size_t breakEnd = 0, breakNext = 0;
    while (i < end) {
        // Opportunities before glyph i: at a space (which the break consumes) or between two
        // wide characters.
        if (i > start && glyphs_[i].code == U' ') {
            canBreak = true;
            breakEnd = i;
            breakNext = i + 1;
        } else if (i > start && IsWide(glyphs_[i].code) && IsWide(glyphs_[i - 1].code)) {
            canBreak = true;
            breakEnd = breakNext = i;
        }
        const float advance = Advance(i);
        if (settings.wrap && canBreak && width + advance > settings.width + kFitSlack) {
            AddLine(start, breakEnd, settings);
            // Going back to breakNext measures the glyphs after the break again for the new line.
            // The break always lies past start, so each turn makes progress.
            start = i = breakNext;
            width = 0;
            canBreak = false;
            continue;
        }
        width += advance;
        ++i;
    }
    AddLine(start, end, settings);
}

float TextGenerator::Width() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return width;
}

float TextGenerator::Height() const {
    float height = 0;
    for (const Line& line : lines_) height += line.height;
    return height;
}

bool TextGenerator::Fits(float width, float height) const {
    return Width() <= width + kFitSlack && Height() <= height + kFitSlack;
}

std::string TextGenerator::VisibleText(float height) const {
    float used = 0;
    size_t shown = 0;
    for (const Line& line : lines_) {
        if (used + line.height > height + kFitSlack) break;
        used += line.height;
        ++shown;
    }
    if (shown == lines_.size()) return stripped_;
    if (shown == 0) return {};
    // A line follows the last one shown, so the glyph at its exclusive end exists: the newline,
    // the consumed space or the next wide character. Its offset is where to cut; "ab\ncd" with one
    // line shown gives "ab".
    size_t endGlyph = lines_[shown - 1].end;
    return stripped_.substr(0, glyphs_[endGlyph].offset);
}

} // namespace engine

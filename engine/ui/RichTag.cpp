/*
 * Matches one rich-text tag at the very start of a string and returns its kind, byte length and
 * value. Matching is exact and case-sensitive apart from the hex digits, and a malformed tag comes
 * back as None with length 0.
 */
#include "engine/ui/RichTag.h"

#include <utility>

namespace engine {
namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Expects a character that passed IsHex. Setting bit 0x20 lowers a letter's case, so 'F' and 'f'
// both give 15.
int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

} // namespace

RichTag MatchRichTag(std::string_view s) {
    RichTag tag;
    static constexpr std::pair<std::string_view, RichTag::Kind> kFixed[] = {
        {"<b>", RichTag::Kind::BoldOpen},        {"</b>", RichTag::Kind::BoldClose},
        {"<i>", RichTag::Kind::ItalicOpen},      {"</i>", RichTag::Kind::ItalicClose},
        {"</color>", RichTag::Kind::ColorClose}, {"</size>", RichTag::Kind::SizeClose}};
    for (const auto& [text, kind] : kFixed)
        if (s.starts_with(text)) {
            tag.kind = kind;
            tag.length = text.size();
            return tag;
        }
    if (s.starts_with("<color=#")) {
        // The digits start at byte 8. Six of them fill red, green and blue and leave alpha at its
        // default of 255; eight set alpha too.
        size_t n = 0;
        while (8 + n < s.size() && IsHex(s[8 + n])) ++n;
        if ((n == 6 || n == 8) && 8 + n < s.size() && s[8 + n] == '>') {
            for (size_t i = 0; i < n / 2; ++i)
                tag.rgba[i] = static_cast<uint8_t>(HexValue(s[8 + 2 * i]) * 16 + HexValue(s[9 + 2 * i]));
            tag.kind = RichTag::Kind::ColorOpen;
            tag.length = 9 + n;
        }
        return tag;
    }
    if (s.starts_with("<size=")) {
        size_t n = 0;
        int value = 0;
        // Six digits keep the value at 999999 or less, so it can't overflow. A seventh digit
        // stands where '>' is required and spoils the match.
        while (6 + n < s.size() && s[6 + n] >= '0' && s[6 + n] <= '9' && n < 6) {
            value = value * 10 + (s[6 + n] - '0');
            ++n;
        }
        if (n > 0 && 6 + n < s.size() && s[6 + n] == '>') {
            tag.kind = RichTag::Kind::SizeOpen;
            tag.size = value;
            tag.length = 7 + n;
        }
    }
    return tag;
}

} // namespace engine

#pragma once
// Rich-text tags of UI texts: <b>, <i>, <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N> (up to six
// digits) and their closings. Text layout strips them; a renderer styles glyphs by them.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

struct RichTag {
    enum class Kind { None, BoldOpen, BoldClose, ItalicOpen, ItalicClose, ColorOpen, ColorClose, SizeOpen, SizeClose };
    Kind kind = Kind::None;
    // Bytes the tag takes; 0 when `s` starts with none.
    size_t length = 0;
    int size = 0;                     // SizeOpen
    uint8_t rgba[4] = {0, 0, 0, 255};  // ColorOpen
};

RichTag MatchRichTag(std::string_view s);

} // namespace engine

/*
 * Text helpers over UTF-8 strings: decoding and encoding, UTF-16 conversion and lengths, case,
 * trimming, searching, comparing, hashing, hex and Base64. NextCodePoint and AppendUtf8 are the
 * base for the functions that work by character; malformed input turns into replacement characters
 * there instead of raising an error. Split, Replace, IndexOf and their like work on bytes, and
 * their positions are byte offsets, while the Utf16 functions count UTF-16 units. The functions
 * share no mutable state.
 */
#include "engine/core/Text.h"

#include "engine/core/Exception.h"

namespace engine {
namespace {

// Capitals lie 0x20 below their small letters, so 0xC9 becomes 0xE9. 0xD7 is the multiplication
// sign in the middle of the letters and stays.
char32_t ToLowerLatin1(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

// The division sign 0xF7 stays. So do 0xDF, 0xB5 and 0xFF, which have no single capital within
// Latin-1.
char32_t ToUpperLatin1(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    return c;
}

// Simple case folding of Latin (also fullwidth), Greek and Cyrillic letters.
char32_t FoldCase(char32_t c) {
    // The micro sign folds to the Greek small mu, so the two compare as equal letters.
    if (c < 0x100) return c == 0xB5 ? 0x3BC : ToLowerLatin1(c);
    if (c < 0x180) { // Latin Extended-A: alternating upper/lower pairs with a few singles
        // The capital of 0xFF lies outside Latin-1, so this pair is joined by hand; the long s
        // below folds to a plain s.
        if (c == 0x178) return 0xFF;
        if (c == 0x17F) return 's';
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149) return c;
        // In these two stretches the capitals have odd numbers, elsewhere in the block even ones:
        // 0x141 folds to 0x142, and 0x100 to 0x101.
        bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        bool upper = oddUpper ? (c & 1) != 0 : (c & 1) == 0;
        return upper ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
    // The final sigma folds to the ordinary one. It also explains the gap at 0x3A2 above, where no
    // capital exists.
    if (c == 0x3C2) return 0x3C3;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

bool IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Applies map to each code point. ASCII bytes skip the decoder and are written back as one byte,
// so map must turn ASCII into ASCII. A malformed byte comes out as a three-byte replacement
// character, so the result can be longer than the input.
template <class Map>
std::string MapCodePoints(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        unsigned char byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            out += static_cast<char>(map(byte));
            ++pos;
        } else {
            AppendUtf8(out, map(NextCodePoint(text, pos)));
        }
    }
    return out;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

[[noreturn]] void ThrowBadBase64() {
    throw FormatException("The input is not a valid Base-64 string as it contains a non-base 64 character, more "
                          "than two padding characters, or an illegal character among the padding characters.");
}

} // namespace

// Reads one code point and moves pos past it; pos must be below text.size(). The bytes E2 82 AC
// give 0x2, then 0x82, then 0x20AC. On a malformed sequence pos stops at the byte that did not
// fit, which the next call reads as a new lead: E2 82 41 gives a replacement character and then
// "A". Since pos moves by at least one byte, loops over it end.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
    const unsigned char lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int needed = 0;
    char32_t value = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms; leads above F4 would
    // pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF
    } else {
        return kReplacementCharacter;
    }
    for (int i = 0; i < needed; ++i) {
        if (pos >= text.size()) return kReplacementCharacter;
        const unsigned char byte = static_cast<unsigned char>(text[pos]);
        if (byte < low || byte > high) return kReplacementCharacter;
        // Only the second byte has a narrowed range; later ones may be any continuation byte.
        low = 0x80;
        high = 0xBF;
        value = (value << 6) | (byte & 0x3F);
        ++pos;
    }
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the Unicode range have no valid UTF-8 form, so the output stays
    // well formed whatever is passed in.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Code points from 0x10000 up become a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper
// bits give D83D and lower ten bits DE00, stored as 3D D8 00 DE. Two bytes per input byte is the
// most the result can need, as with plain ASCII.
std::vector<uint8_t> ToUtf16LE(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    auto put = [&](char32_t unit) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    };
    for (char32_t c : CodePoints(text)) {
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return bytes;
}

std::string FromUtf16LE(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const size_t units = bytes.size() / 2;
    auto unit = [&](size_t i) { return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (size_t i = 0; i < units; ++i) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            // The reverse of the split in ToUtf16LE: D83D DE00 gives 0x10000 + 0xF400 + 0x200, or
            // U+1F600. The low half is then skipped.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        }
        AppendUtf8(out, c); // a lone surrogate becomes U+FFFD there
    }
    // An odd last byte is half a unit and is shown as one replacement character.
    if (bytes.size() % 2 != 0) AppendUtf8(out, kReplacementCharacter);
    return out;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (char32_t c : CodePoints(text)) length += c >= 0x10000 ? 2 : 1;
    return length;
}

std::string Utf16Substring(std::string_view text, int start) {
    // A start beyond the end makes the length negative, which the other overload refuses.
    return Utf16Substring(text, start, Utf16Length(text) - start);
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    const int total = Utf16Length(text);
    // The last test subtracts instead of adding start and length, which could overflow; start is
    // known to be within the text by then.
    if (start < 0 || length < 0 || start > total || length > total - start)
        throw ArgumentOutOfRangeException("Index and length must refer to a location within the string.");
    const int end = start + length;
    std::string out;
    int unit = 0;
    for (char32_t c : CodePoints(text)) {
        if (unit >= end) break;
        const int width = c >= 0x10000 ? 2 : 1;
        // A character wider than one unit can straddle either end of the range. In "a", U+1F600,
        // "b" the units are 0, 1 to 2 and 3: taking two units from 0 gives "a" and a replacement
        // character, taking two from 2 gives a replacement character and "b". The result thus
        // keeps the requested length in units.
        if (unit >= start && unit + width <= end)
            AppendUtf8(out, c);
        else if (unit + width > start)
            AppendUtf8(out, kReplacementCharacter); // half of a surrogate pair
        unit += width;
    }
    return out;
}

std::string ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One question mark per code point, not per byte or UTF-16 unit.
    for (char32_t c : CodePoints(text)) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Letters beyond Latin-1 are left alone, unlike in CompareCulture, which folds Greek and Cyrillic
// too.
std::string ToLowerInvariant(std::string_view text) {
    return MapCodePoints(text, ToLowerLatin1);
}

std::string ToUpperInvariant(std::string_view text) {
    return MapCodePoints(text, ToUpperLatin1);
}

std::string Trim(std::string_view text) {
    // These starting values mean nothing found yet, so empty or blank text fails the final test
    // and gives an empty string. For "  a b " first becomes 2 and last 5, just past the "b".
    size_t first = text.size(), last = 0;
    for (size_t pos = 0; pos < text.size();) {
        const size_t at = pos;
        if (!IsWhiteSpace(NextCodePoint(text, pos))) {
            if (first == text.size()) first = at;
            last = pos;
        }
    }
    return first < last ? std::string(text.substr(first, last - first)) : std::string();
}

// Gives one field more than there are separators, empty ones included: "a,,b," yields "a", "", "b"
// and "". Empty text yields one empty field.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        fields.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    fields.emplace_back(text.substr(start));
    return fields;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere without moving start, so the loop below would never end.
    if (from.empty()) throw ArgumentException("String cannot be of zero length.");
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        // The search goes on after the match in the source, so replaced text is not searched
        // again: "aaa" with "aa" to "b" gives "ba".
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view part) {
    return text.starts_with(part);
}

bool EndsWith(std::string_view text, std::string_view part) {
    return text.ends_with(part);
}

int IndexOf(std::string_view text, std::string_view part, size_t start) {
    const size_t at = text.find(part, start);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int IndexOf(std::string_view text, char c, size_t start) {
    const size_t at = text.find(c, start);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// Orders by folded letters first, then by length, and only then by case, so "a" comes before "A"
// and both before "b". The result is -1, 0 or 1.
int CompareCulture(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    int caseOrder = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = NextCodePoint(a, i), cb = NextCodePoint(b, j);
        const char32_t fa = FoldCase(ca), fb = FoldCase(cb);
        if (fa != fb) return fa < fb ? -1 : 1;
        // Only the first difference in case counts, and the small letter goes first. If neither
        // character is its own folded form, the code points decide.
        if (caseOrder == 0 && ca != cb) caseOrder = ca == fa ? -1 : cb == fb ? 1 : (ca < cb ? -1 : 1);
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    if (caseOrder != 0) return caseOrder;
    // Reached when both texts decode to the same code points. Their bytes can still differ where
    // malformed bytes became the same replacement character; byte order then keeps unequal texts
    // from comparing as equal.
    const int ordinal = a.compare(b);
    return ordinal < 0 ? -1 : ordinal > 0 ? 1 : 0;
}

// 32-bit FNV-1a: XOR first, then multiply, wrapping modulo 2^32. The cast to unsigned char makes
// bytes from 0x80 up hash alike whether char is signed or not. Changing a constant or the order
// changes every hash.
uint32_t StableHash32(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsHangulSyllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

bool IsDigit(char32_t c) {
    // First code point ("0") of each run of ten decimal digits in the BMP.
    static constexpr char32_t kZeros[] = {
        0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
        0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
        0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    for (char32_t zero : kZeros)
        if (c >= zero && c <= zero + 9) return true;
    return false;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string HexUpper(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        // High half first, so 0xAF gives "AF".
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 0x0F];
    }
    return out;
}

std::string HexUpper(std::string_view bytes) {
    return HexUpper(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Three bytes form a 24-bit block, cut into four groups of six bits; missing bytes count
        // as zero. "Ma" gives the block 0x4D6100 and the groups 19, 22 and 4, so "TWE" and one "="
        // for the missing byte.
        const uint32_t block = (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        out += kBase64Alphabet[(block >> 18) & 63];
        out += kBase64Alphabet[(block >> 12) & 63];
        out += left > 1 ? kBase64Alphabet[(block >> 6) & 63] : '=';
        out += left > 2 ? kBase64Alphabet[block & 63] : '=';
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') symbols += c;
    // Whitespace is already gone here, so line breaks in the input do not count towards the groups
    // of four.
    if (symbols.size() % 4 != 0) ThrowBadBase64();
    size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;
    std::vector<uint8_t> bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    uint32_t block = 0;
    const size_t dataSymbols = symbols.size() - padding;
    for (size_t i = 0; i < symbols.size(); ++i) {
        // Trailing padding counts as zero bits. Any other "=", such as a third one, is looked up
        // like data, gives -1 and throws.
        const int value = i < dataSymbols ? Base64Value(symbols[i]) : 0;
        if (value < 0) ThrowBadBase64();
        block = (block << 6) | static_cast<uint32_t>(value);
        if (i % 4 == 3) {
            bytes.push_back(static_cast<uint8_t>(block >> 16));
            bytes.push_back(static_cast<uint8_t>(block >> 8));
            bytes.push_back(static_cast<uint8_t>(block));
            block = 0;
        }
    }
    // Each padding character stands for one byte that was never there. With padding present there
    // is at least one full group of three bytes, so the subtraction cannot go below zero.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace engine

#pragma once
// Text helpers over UTF-8 std::string: encodings, UTF-16 counting, invariant case mapping, the
// culture order, and small ordinal string operations on byte offsets.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `pos` and advances past it; an invalid sequence (its maximal
// prefix that could start a valid one) decodes to U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

// for (char32_t c : CodePoints(text))
class CodePoints {
public:
    class Iterator {
    public:
        Iterator(std::string_view text, size_t pos) : text_(text), pos_(pos), next_(pos) { Decode(); }
        char32_t operator*() const { return current_; }
        Iterator& operator++() {
            pos_ = next_;
            Decode();
            return *this;
        }
        bool operator==(const Iterator& other) const { return pos_ == other.pos_; }
        // Byte offset of the current code point.
        size_t Offset() const { return pos_; }

    private:
        void Decode() {
            next_ = pos_;
            if (pos_ < text_.size()) current_ = NextCodePoint(text_, next_);
        }
        std::string_view text_;
        size_t pos_;
        size_t next_;
        char32_t current_ = 0;
    };

    explicit CodePoints(std::string_view text) : text_(text) {}
    Iterator begin() const { return Iterator(text_, 0); }
    Iterator end() const { return Iterator(text_, text_.size()); }

private:
    std::string_view text_;
};

std::vector<uint8_t> ToUtf16LE(std::string_view text);
// An odd trailing byte or an unpaired surrogate decodes to U+FFFD.
std::string FromUtf16LE(std::span<const uint8_t> bytes);
// Length and substring in UTF-16 units; a cut through a surrogate pair leaves U+FFFD.
// Out-of-range arguments throw ArgumentOutOfRangeException.
int Utf16Length(std::string_view text);
std::string Utf16Substring(std::string_view text, int start);
std::string Utf16Substring(std::string_view text, int start, int length);
// 7-bit ASCII: '?' for every non-ASCII character.
std::string ToAscii(std::string_view text);

// ASCII and Latin-1 letters; other characters unchanged.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);
// Removes Unicode white space at both ends.
std::string Trim(std::string_view text);
// Empty fields are kept: Split("a,,b", ',') gives "a", "", "b"; Split("", ',') gives "".
std::vector<std::string> Split(std::string_view text, char separator);
// Every occurrence, left to right; an empty `from` throws ArgumentException.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
bool StartsWith(std::string_view text, std::string_view part);
bool EndsWith(std::string_view text, std::string_view part);
// Ordinal; the byte offset of the first match at or after `start`, -1 when none.
int IndexOf(std::string_view text, std::string_view part, size_t start = 0);
int IndexOf(std::string_view text, char c, size_t start = 0);
std::string Join(std::string_view separator, std::span<const std::string> parts);

// The culture text order: code points after simple case folding (Latin, Greek, Cyrillic and
// fullwidth Latin letters); when equal, lower case before upper case at the first difference;
// then ordinal. Negative, zero or positive.
int CompareCulture(std::string_view a, std::string_view b);
// FNV-1a over the UTF-8 bytes.
uint32_t StableHash32(std::string_view text);

bool IsAsciiLetterOrDigit(char32_t c);
// U+AC00..U+D7A3.
bool IsHangulSyllable(char32_t c);
// A decimal digit of any script in the Basic Multilingual Plane.
bool IsDigit(char32_t c);

// The value of a hexadecimal digit of either case; −1 for any other character.
int HexValue(char c);
std::string HexUpper(std::span<const uint8_t> bytes);
std::string HexUpper(std::string_view bytes);
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
// White space is skipped; anything else outside the alphabet or misplaced padding throws FormatException.
std::vector<uint8_t> Base64Decode(std::string_view text);

} // namespace engine

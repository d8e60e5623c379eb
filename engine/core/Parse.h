#pragma once
// Number and bool parsing: white space around, an optional sign,
// '.' as the decimal point. Parse* throws FormatException for malformed text and
// OverflowException for a value outside the type; TryParse* returns false instead.
#include <cstdint>
#include <string_view>

namespace engine {

int16_t ParseInt16(std::string_view text);
int32_t ParseInt32(std::string_view text);
int64_t ParseInt64(std::string_view text);
uint8_t ParseByte(std::string_view text);
uint16_t ParseUInt16(std::string_view text);
uint32_t ParseUInt32(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
// "True" or "False" in any letter case.
bool ParseBool(std::string_view text);

bool TryParseInt16(std::string_view text, int16_t& value);
bool TryParseInt32(std::string_view text, int32_t& value);
bool TryParseInt64(std::string_view text, int64_t& value);
bool TryParseByte(std::string_view text, uint8_t& value);
bool TryParseUInt16(std::string_view text, uint16_t& value);
bool TryParseUInt32(std::string_view text, uint32_t& value);
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);
bool TryParseBool(std::string_view text, bool& value);

// The digits appended to magnitude, unchecked for overflow; false at the first other character.
// Inline, for readers whose cells are mostly short digit runs.
inline bool TakeDigits(std::string_view digits, uint64_t& magnitude) {
    for (const char c : digits) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
        if (digit > 9) return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

} // namespace engine

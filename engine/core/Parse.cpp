/*
 * Turns text into integers, floating-point numbers and bools for two sets of public functions, one
 * that throws and one that returns false. Both run the same internal parsers, which answer Ok,
 * Malformed or Overflow and write the output only on Ok. A number parser first tries a cheap route
 * on the raw text; when that declines, it trims, takes a sign and does the full work. No state is
 * kept between calls.
 */
#include "engine/core/Parse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exception.h"

namespace engine {
namespace {

// Overflow means well-formed text whose value does not fit. ParseOrThrow gives it its own
// exception; the TryParse functions treat it like Malformed.
enum class ParseResult { Ok, Malformed, Overflow };

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// Takes a leading '+' or '-'; true when it was '-'.
bool TakeSign(std::string_view& text) {
    // At most one sign is taken, so the second one in "--5" stays in the text and is rejected as a
    // non-digit.
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
    bool negative = text[0] == '-';
    text.remove_prefix(1);
    return negative;
}

template <class T>
ParseResult ParseInteger(std::string_view text, T& value) {
    // The common cell: digits alone, few enough that the type cannot overflow.
    if (text.size() < static_cast<size_t>(std::numeric_limits<T>::digits10) && !text.empty()) {
        // For int32 digits10 is 9, so up to 8 digits take this route. On failure the partial
        // magnitude is dropped and the general path starts again from the whole text, which is how
        // " 42" and "-5" are handled.
        uint64_t magnitude = 0;
        if (TakeDigits(text, magnitude)) {
            value = static_cast<T>(magnitude);
            return ParseResult::Ok;
        }
    }
    text = TrimSpaces(text);
    bool negative = TakeSign(text);
    if (text.empty()) return ParseResult::Malformed;
    // Nineteen digits cannot overflow the magnitude; only a longer run is checked digit by digit.
    uint64_t magnitude = 0;
    bool overflow = false;
    const size_t unchecked = std::min<size_t>(text.size(), 19);
    if (!TakeDigits(text.substr(0, unchecked), magnitude)) return ParseResult::Malformed;
    // An overflow is only noted and the scan goes on, so a bad character further along still makes
    // the text Malformed instead of Overflow.
    for (size_t i = unchecked; i < text.size(); ++i) {
        // Characters below '0' wrap to huge unsigned values, so the one comparison with 9 rejects
        // both sides.
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
        if (digit > 9) return ParseResult::Malformed;
        uint64_t next = 0;
        if (__builtin_mul_overflow(magnitude, uint64_t{10}, &next) || __builtin_add_overflow(next, uint64_t{digit}, &next))
            overflow = true;
        else
            magnitude = next;
    }
    const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
    // A signed type reaches one further below zero: for int16 the limits are 32767 and 32768. For
    // an unsigned type the negative limit is 0, so "-0" gives 0 and "-1" is Overflow.
    const uint64_t maxNegative = std::is_signed_v<T> ? maxPositive + 1 : 0;
    if (overflow || magnitude > (negative ? maxNegative : maxPositive)) return ParseResult::Overflow;
    // The negation wraps in unsigned arithmetic, so magnitude 32768 becomes -32768 in an int16
    // although +32768 does not fit the type.
    value = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    return ParseResult::Ok;
}

// The powers of ten a float (to 1e10) or a double (to 1e22) holds exactly.
template <class T>
constexpr int kExactPowers = std::is_same_v<T, float> ? 10 : 22;
// Up to this value, 2^24 for float and 2^53 for double, integers convert without rounding.
template <class T>
constexpr uint64_t kExactMantissa = uint64_t{1} << std::numeric_limits<T>::digits;
// Both types get 23 entries, 1e0 to 1e22. Float entries above 1e10 may be rounded, but the
// kExactPowers check keeps the fraction count from reaching them.
template <class T>
constexpr std::array<T, 23> kPowersOfTen = [] {
    std::array<T, 23> powers{};
    T power = 1;
    for (T& p : powers) p = power, power *= 10;
    return powers;
}();

// digits [. digits] whose digits make an integer the type holds exactly, with no more fraction
// digits than it holds powers of ten exactly: the quotient of two exact values, which IEEE
// division rounds correctly, so it equals the full conversion. False for any other text.
template <class T>
bool ParseSimpleDecimal(std::string_view text, T& value) {
    uint64_t mantissa = 0;
    size_t i = 0, digits = 0, fraction = 0;
    for (; i < text.size(); ++i, ++digits) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
        if (digit > 9) break;
        mantissa = mantissa * 10 + digit;
        // The 20th digit gives up, as 19 digits fit 64 bits. The check follows the multiplication,
        // but a wrapped mantissa is not used because the function returns here.
        if (digits > 18) return false;
    }
    if (digits == 0) return false;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size()) return false;
        for (++i; i < text.size(); ++i, ++digits, ++fraction) {
            const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
            if (digit > 9 || digits > 18) return false;
            mantissa = mantissa * 10 + digit;
        }
    }
    if (mantissa > kExactMantissa<T> || fraction > static_cast<size_t>(kExactPowers<T>)) return false;
    // For "1.25" the mantissa is 125 and the fraction has 2 digits, so the value is 125 / 100.
    value = static_cast<T>(mantissa) / kPowersOfTen<T>[fraction];
    return true;
}

// digits [. digits] [e [sign] digits], at least one mantissa digit. Gives the decimal order of
// the first significant digit (0 for a zero mantissa), used to tell overflow from underflow.
bool CheckFloatSyntax(std::string_view text, int64_t& order) {
    size_t i = 0;
    int64_t intDigits = 0, leadingFractionZeros = 0, mantissaDigits = 0;
    bool nonZero = false;
    for (; i < text.size() && IsDigitChar(text[i]); ++i, ++mantissaDigits) {
        if (text[i] != '0') nonZero = true;
        if (nonZero) ++intDigits;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigitChar(text[i]); ++i, ++mantissaDigits) {
            if (text[i] != '0') nonZero = true;
            if (!nonZero) ++leadingFractionZeros;
        }
    }
    if (mantissaDigits == 0) return false;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string_view rest = text.substr(i + 1);
        bool negative = TakeSign(rest);
        if (rest.empty()) return false;
        for (char c : rest) {
            if (!IsDigitChar(c)) return false;
            // Further digits are still checked but no longer added, so a very long exponent cannot
            // overflow; it stays below ten million.
            if (exponent < 1000000) exponent = exponent * 10 + (c - '0');
        }
        if (negative) exponent = -exponent;
        i = text.size();
    }
    if (i != text.size()) return false;
    // "120" gives 3, "0.005" gives -2, and "0.005e3" gives -2 + 3 = 1, the same as "5".
    order = nonZero ? (intDigits > 0 ? intDigits : -leadingFractionZeros) + exponent : 0;
    return true;
}

template <class T>
ParseResult ParseFloating(std::string_view text, T& value) {
    if (ParseSimpleDecimal(text, value)) return ParseResult::Ok;
    text = TrimSpaces(text);
    // Compared before the sign is taken, so "-NaN" is Malformed. The letter case must match, as it
    // must for "Infinity" below.
    if (text == "NaN") {
        value = std::numeric_limits<T>::quiet_NaN();
        return ParseResult::Ok;
    }
    bool negative = TakeSign(text);
    T result = 0;
    int64_t order = 0;
    if (text == "Infinity") {
        result = std::numeric_limits<T>::infinity();
    } else if (!ParseSimpleDecimal(text, result)) {
        // The syntax check comes first because from_chars by itself also takes words such as "inf"
        // and a minus sign of its own.
        if (!CheckFloatSyntax(text, order)) return ParseResult::Malformed;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
        if (error == std::errc::result_out_of_range) {
            // from_chars reports the same error for too large and too small. "1e400" has order 401
            // and is Overflow; "1e-400" has order -399 and becomes zero.
            if (order > 0) return ParseResult::Overflow;
            result = 0;
        } else if (error != std::errc() || end != text.data() + text.size()) {
            return ParseResult::Malformed;
        } else if (std::isinf(result)) {
            return ParseResult::Overflow;
        }
    }
    // The sign is applied last, so "-0" gives negative zero.
    value = negative ? -result : result;
    return ParseResult::Ok;
}

template <class T>
T ParseOrThrow(std::string_view text, const char* typeName, ParseResult (*parse)(std::string_view, T&)) {
    T value{};
    switch (parse(text, value)) {
    case ParseResult::Ok:
        return value;
    case ParseResult::Overflow:
        throw OverflowException(std::string("Value was either too large or too small for ") + typeName + ".");
    case ParseResult::Malformed:
        break;
    }
    throw FormatException("Input string was not in a correct format.");
}

// Only the input is folded to lower case, and only its ASCII letters, so the words given to the
// lambda must be lower case.
ParseResult ParseBoolText(std::string_view text, bool& value) {
    text = TrimSpaces(text);
    auto equalsIgnoreCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase("true")) {
        value = true;
        return ParseResult::Ok;
    }
    if (equalsIgnoreCase("false")) {
        value = false;
        return ParseResult::Ok;
    }
    return ParseResult::Malformed;
}

} // namespace

int16_t ParseInt16(std::string_view text) { return ParseOrThrow<int16_t>(text, "an Int16", ParseInteger<int16_t>); }
int32_t ParseInt32(std::string_view text) { return ParseOrThrow<int32_t>(text, "an Int32", ParseInteger<int32_t>); }
int64_t ParseInt64(std::string_view text) { return ParseOrThrow<int64_t>(text, "an Int64", ParseInteger<int64_t>); }
uint8_t ParseByte(std::string_view text) { return ParseOrThrow<uint8_t>(text, "an unsigned byte", ParseInteger<uint8_t>); }
uint16_t ParseUInt16(std::string_view text) { return ParseOrThrow<uint16_t>(text, "a UInt16", ParseInteger<uint16_t>); }
uint32_t ParseUInt32(std::string_view text) { return ParseOrThrow<uint32_t>(text, "a UInt32", ParseInteger<uint32_t>); }
float ParseFloat(std::string_view text) { return ParseOrThrow<float>(text, "a Single", ParseFloating<float>); }
double ParseDouble(std::string_view text) { return ParseOrThrow<double>(text, "a Double", ParseFloating<double>); }

bool ParseBool(std::string_view text) {
    bool value = false;
    if (ParseBoolText(text, value) != ParseResult::Ok)
        throw FormatException("String was not recognized as a valid Boolean.");
    return value;
}

// A default put into value beforehand survives a failed parse. The result does not tell malformed
// text from a value out of range.
bool TryParseInt16(std::string_view text, int16_t& value) { return ParseInteger(text, value) == ParseResult::Ok; }
bool TryParseInt32(std::string_view text, int32_t& value) { return ParseInteger(text, value) == ParseResult::Ok; }
bool TryParseInt64(std::string_view text, int64_t& value) { return ParseInteger(text, value) == ParseResult::Ok; }
bool TryParseByte(std::string_view text, uint8_t& value) { return ParseInteger(text, value) == ParseResult::Ok; }
bool TryParseUInt16(std::string_view text, uint16_t& value) { return ParseInteger(text, value) == ParseResult::Ok; }
bool TryParseUInt32(std::string_view text, uint32_t& value) { return ParseInteger(text, value) == ParseResult::Ok; }
bool TryParseFloat(std::string_view text, float& value) { return ParseFloating(text, value) == ParseResult::Ok; }
bool TryParseDouble(std::string_view text, double& value) { return ParseFloating(text, value) == ParseResult::Ok; }
bool TryParseBool(std::string_view text, bool& value) { return ParseBoolText(text, value) == ParseResult::Ok; }

} // namespace engine

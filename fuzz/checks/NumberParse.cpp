// engine/core/Parse on outside text (table cells, server fields, script words): every integer
// width, float and double against a plain reading of the rules, the throwing form agreeing with
// the quiet one (FormatException for malformed text, OverflowException for a value out of range),
// and "True"/"False" in any case. Each line of the input is one text.
#include "engine/core/Exception.h"
#include "engine/core/Parse.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ReferenceNumbers.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The three results a text can have, so one comparison can hold the throwing form to the
// reference: Value when it returned, Malformed for FormatException, Overflow for
// OverflowException.
enum class Outcome { Value, Malformed, Overflow };

// Integer digits after the sign and white space, whatever their value.
bool IntegerSyntax(std::string_view s) {
    s = orv3fuzz::Trim(s);
    // At most one sign is taken off, so in "+-5" the '-' is left over and fails the digit loop.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    // Blank text and a lone sign stop here; without this the loop below would pass them as having
    // no wrong character.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The throwing forms capture a stack trace per failure, so only the first lines of an input
// take them (`throwing`); every line takes the quiet ones.
template <class T>
void CheckInteger(std::string_view text, bool (*tryParse)(std::string_view, T&), T (*parse)(std::string_view),
                  bool throwing) {
    const auto expected = orv3fuzz::ReferenceInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    // The reference gives no value both for bad text and for a number out of range, so the syntax
    // test tells the two apart. For uint8_t, "300" has sound digits and becomes Overflow, while
    // "3x" becomes Malformed.
    const Outcome want = expected ? Outcome::Value : IntegerSyntax(text) ? Outcome::Overflow : Outcome::Malformed;
    T quiet{};
    const bool ok = tryParse(text, quiet);
    ORV3_FUZZ_CHECK(ok == (want == Outcome::Value), "integer TryParse differs from the reference");
    // Both sides are compared as __int128, which holds every value of the signed and unsigned
    // widths tested, so no sign conversion can make two different numbers look equal.
    if (ok) ORV3_FUZZ_CHECK(static_cast<__int128>(quiet) == *expected, "integer value differs from the reference");
    if (!throwing) return;
    // Stays Value unless one of the two exceptions arrives, so a Parse that returns a number for
    // text TryParse refused is caught by the last check.
    Outcome got = Outcome::Value;
    try {
        const T value = parse(text);
        ORV3_FUZZ_CHECK(value == quiet, "integer Parse and TryParse disagree");
    } catch (const engine::OverflowException&) {
        got = Outcome::Overflow;
    } catch (const engine::FormatException&) {
        got = Outcome::Malformed;
    }
    ORV3_FUZZ_CHECK(got == want, "integer Parse failed with the wrong kind");
}

// A float text by the rules whose value lies outside the type (the reference refused it).
template <class T>
bool FloatingSyntax(std::string_view s) {
    s = orv3fuzz::Trim(s);
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    // `mantissa` counts the digits on both sides of the point together, so "5." and ".5" are both
    // well formed while "." alone is not.
    size_t i = 0, mantissa = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mantissa;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++mantissa;
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        // An exponent needs at least one digit: "1e" and "1e+" both reach the end here and are
        // malformed.
        if (i == s.size()) return false;
        for (; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9') return false;
    }
    // Anything left after the number, such as the 'f' of "1.5f", makes the text malformed rather
    // than out of range.
    return i == s.size();
}

// Follows the same steps as CheckInteger, with FloatingSyntax sorting the texts that the reference
// gives no value for. The width matters: "1e39" is beyond float and so an Overflow there, yet an
// ordinary value for double.
template <class T>
void CheckFloating(std::string_view text, bool (*tryParse)(std::string_view, T&), T (*parse)(std::string_view),
                   bool throwing) {
    const std::optional<T> expected = orv3fuzz::ReferenceFloating<T>(text);
    const Outcome want = expected ? Outcome::Value : FloatingSyntax<T>(text) ? Outcome::Overflow : Outcome::Malformed;
    T quiet{};
    const bool ok = tryParse(text, quiet);
    ORV3_FUZZ_CHECK(ok == (want == Outcome::Value), "floating TryParse differs from the reference");
    if (ok) ORV3_FUZZ_CHECK(orv3fuzz::SameFloating(quiet, *expected), "floating value differs from the reference");
    if (!throwing) return;
    Outcome got = Outcome::Value;
    try {
        const T value = parse(text);
        ORV3_FUZZ_CHECK(orv3fuzz::SameFloating(value, quiet), "floating Parse and TryParse disagree");
    } catch (const engine::OverflowException&) {
        got = Outcome::Overflow;
    } catch (const engine::FormatException&) {
        got = Outcome::Malformed;
    }
    ORV3_FUZZ_CHECK(got == want, "floating Parse failed with the wrong kind");
}

// A flag has no range to leave, so one bool replaces Outcome: ParseBool must throw FormatException
// exactly when TryParseBool returned false. The reference lowers only A to Z by hand, which keeps
// it independent of the locale.
void CheckBool(std::string_view text, bool throwing) {
    std::string lower(orv3fuzz::Trim(text));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    bool value = false;
    const bool ok = engine::TryParseBool(text, value);
    ORV3_FUZZ_CHECK(ok == (lower == "true" || lower == "false"), "TryParseBool differs from the reference");
    if (ok) ORV3_FUZZ_CHECK(value == (lower == "true"), "TryParseBool gave the other value");
    if (!throwing) return;
    bool threw = false;
    try {
        ORV3_FUZZ_CHECK(engine::ParseBool(text) == value, "ParseBool and TryParseBool disagree");
    } catch (const engine::FormatException&) {
        threw = true;
    }
    // Also catches a ParseBool that returns false for bad text: that would match the untouched
    // `value` above, but `threw` would still be false while `ok` is false.
    ORV3_FUZZ_CHECK(threw == !ok, "ParseBool failed for a flag or took another text");
}

} // namespace

ORV3_FUZZ_TARGET(NumberParse) {
    if (size > orv3fuzz::kMaxInput) return 0;
    const std::string_view input = orv3fuzz::Text(data, size);
    int line = 0;
    // The bound is `<=` so that the empty text after a final newline is tested too: "a\n" gives
    // "a" and then "", and an empty input gives one empty text.
    for (size_t start = 0; start <= input.size(); ++line) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view text = input.substr(start, end - start);
        const bool throwing = line < 2;
        // The same text goes through every width, so one line can be a value for one type and an
        // overflow for another: "70000" is too large for the 16-bit types and fits the 32-bit
        // ones.
        CheckInteger<int16_t>(text, engine::TryParseInt16, engine::ParseInt16, throwing);
        CheckInteger<int32_t>(text, engine::TryParseInt32, engine::ParseInt32, throwing);
        CheckInteger<int64_t>(text, engine::TryParseInt64, engine::ParseInt64, throwing);
        CheckInteger<uint8_t>(text, engine::TryParseByte, engine::ParseByte, throwing);
        CheckInteger<uint16_t>(text, engine::TryParseUInt16, engine::ParseUInt16, throwing);
        CheckInteger<uint32_t>(text, engine::TryParseUInt32, engine::ParseUInt32, throwing);
        CheckFloating<float>(text, engine::TryParseFloat, engine::ParseFloat, throwing);
        CheckFloating<double>(text, engine::TryParseDouble, engine::ParseDouble, throwing);
        CheckBool(text, throwing);
        // Steps over the newline. On the last line `end` is the input's size, so `start` passes it
        // and the loop ends.
        start = end + 1;
    }
    return 0;
}

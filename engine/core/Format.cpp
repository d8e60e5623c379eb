#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/Text.h"

namespace engine {
namespace {

// Errors travel as their message (nullptr: none), so TryFormat throws nothing.
using Error = const char*;
constexpr Error kBadFormat = "Input string was not in a correct format.";
constexpr Error kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
constexpr Error kBadSpecifier = "Format specifier was invalid.";

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Item indexes and alignments beyond this are malformed (keeps hostile formats cheap).
constexpr int kItemNumberLimit = 1000000;
// An alignment that would pad the text past this many bytes is malformed: each may ask for
// almost a million spaces, so a short format of many items would otherwise take gigabytes.
constexpr size_t kPaddedTextLimit = 2 * kItemNumberLimit;

// 0.d1d2...dn x 10^scale with no trailing zeros; zero has no digits, scale 0 and no sign.
struct Number {
    static constexpr int kMaxDigits = 40;
    char digits[kMaxDigits];
    int count = 0;
    int scale = 0;
    bool negative = false;
};

// Keeps `pos` digits, rounding half away from zero; a result of zero loses its sign.
void Round(Number& n, int pos) {
    int i = std::clamp(pos, 0, n.count);
    if (i == pos && i < n.count && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++n.digits[i - 1];
        } else {
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    n.count = i;
}

Number FromInteger(bool negative, uint64_t magnitude) {
    Number n;
    char buffer[24];
    const int length = static_cast<int>(std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr - buffer);
    std::memcpy(n.digits, buffer, static_cast<size_t>(length));
    n.count = length;
    n.scale = length;
    n.negative = negative;
    Round(n, length); // drops trailing zeros; zero loses its sign
    return n;
}

// Reads to_chars' scientific form "d.ddde+XX".
Number FromScientific(const char* text, const char* end, bool negative) {
    Number n;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.' && n.count < Number::kMaxDigits) n.digits[n.count++] = *p;
    int exponent = 0;
    if (p + 1 < end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    n.scale = exponent + 1;
    n.negative = negative;
    return n;
}

// The value taken to `significant` digits, half away from zero. Twenty more exact digits than
// kept make a misrounding from the intermediate step practically impossible.
Number FromFloating(double value, int significant) {
    char buffer[64];
    const int precision = std::min(significant + 20, Number::kMaxDigits) - 1;
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision).ptr;
    Number n = FromScientific(buffer, end, std::signbit(value));
    Round(n, significant);
    return n;
}

// The shortest digits that read back to the same value.
Number Shortest(double value, bool isFloat) {
    char buffer[64];
    auto end = isFloat ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                                       std::chars_format::scientific).ptr
                       : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific).ptr;
    Number n = FromScientific(buffer, end, std::signbit(value));
    Round(n, n.count);
    return n;
}

char DigitAt(const Number& n, int index) {
    return index >= 0 && index < n.count ? n.digits[index] : '0';
}

void AppendUnsigned(std::string& out, uint64_t value, int minDigits) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    for (auto length = end - buffer; length < minDigits; ++length) out += '0';
    out.append(buffer, end);
}

void AppendHex(std::string& out, uint64_t value, int minDigits, bool upper) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    if (upper) std::transform(buffer, end, buffer, [](char c) { return c >= 'a' ? static_cast<char>(c - 32) : c; });
    for (auto length = end - buffer; length < minDigits; ++length) out += '0';
    out.append(buffer, end);
}

void AppendExponent(std::string& out, char symbol, int exponent, int minDigits) {
    out += symbol;
    out += exponent < 0 ? '-' : '+';
    AppendUnsigned(out, static_cast<uint64_t>(exponent < 0 ? -exponent : exponent), minDigits);
}

// Integer part (grouped if asked) and exactly `decimals` decimals of an already rounded number.
void WriteFixed(std::string& out, const Number& n, int decimals, bool grouped) {
    if (n.negative) out += '-';
    if (n.scale <= 0) out += '0';
    for (int k = 0; k < n.scale; ++k) {
        out += DigitAt(n, k);
        const int left = n.scale - k - 1;
        if (grouped && left > 0 && left % 3 == 0) out += ',';
    }
    if (decimals > 0) {
        out += '.';
        for (int k = 0; k < decimals; ++k) out += DigitAt(n, n.scale + k);
    }
}

void WriteScientific(std::string& out, const Number& n, int decimals, char symbol) {
    if (n.negative) out += '-';
    out += DigitAt(n, 0);
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k) out += DigitAt(n, k);
    }
    AppendExponent(out, symbol, n.count > 0 ? n.scale - 1 : 0, 3);
}

// Fixed-point unless the exponent is at least `precision` or at most -5.
void WriteGeneral(std::string& out, const Number& n, int precision, char symbol) {
    if (n.negative) out += '-';
    const int exponent = n.scale - 1;
    const bool scientific = n.count > 0 && (exponent >= precision || exponent <= -5);
    int digPos = scientific ? 1 : n.scale;
    int k = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) out += DigitAt(n, k++);
    } else {
        out += '0';
    }
    if (k < n.count || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (k < n.count) out += n.digits[k++];
    }
    if (scientific) AppendExponent(out, symbol, exponent, 2);
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

struct StandardFormat {
    char letter = 'G';
    int precision = -1; // none given
};

// A letter and at most two digits is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, StandardFormat& standard) {
    if (format.empty()) {
        standard = {};
        return true;
    }
    const char letter = Upper(format[0]);
    if (letter < 'A' || letter > 'Z' || format.size() > 3) return false;
    int precision = -1;
    for (char c : format.substr(1)) {
        if (!IsDigitChar(c)) return false;
        precision = (precision < 0 ? 0 : precision * 10) + (c - '0');
    }
    standard = {format[0], precision};
    return true;
}

// F N P E G on a number already at its first precision; `generalDigits` is G's default.
Error WriteStandard(std::string& out, Number n, StandardFormat standard, int generalDigits) {
    const int precision = standard.precision;
    switch (Upper(standard.letter)) {
    case 'F':
    case 'N': {
        const int decimals = precision < 0 ? 2 : precision;
        Round(n, n.scale + decimals);
        WriteFixed(out, n, decimals, Upper(standard.letter) == 'N');
        return nullptr;
    }
    case 'P': {
        const int decimals = precision < 0 ? 2 : precision;
        if (n.count > 0) n.scale += 2;
        Round(n, n.scale + decimals);
        WriteFixed(out, n, decimals, true);
        out += '%';
        return nullptr;
    }
    case 'E': {
        const int decimals = precision < 0 ? 6 : precision;
        Round(n, decimals + 1);
        WriteScientific(out, n, decimals, standard.letter == 'e' ? 'e' : 'E');
        return nullptr;
    }
    case 'G': {
        const int digits = precision > 0 ? precision : generalDigits;
        Round(n, digits);
        WriteGeneral(out, n, digits, standard.letter == 'g' ? 'e' : 'E');
        return nullptr;
    }
    default:
        return kBadSpecifier;
    }
}

// Start of section `section` (0 positive, 1 negative, 2 zero) of a custom format; a missing or
// empty section gives the first.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i++];
        if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i);
            i = close == std::string_view::npos ? format.size() : close + 1;
        } else if (c == '\\') {
            if (i < format.size()) ++i;
        } else if (c == ';') {
            if (--section != 0) continue;
            return i < format.size() && format[i] != ';' ? i : 0;
        }
    }
    return 0;
}

// What a custom section asks for, positions counted in digit placeholders.
struct CustomLayout {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = INT_MAX; // first '0'
    int lastDigit = 0;        // just after the last '0'
    int scaleAdjust = 0;      // powers of ten from '%' and from ',' before the decimal point
    bool groups = false;
};

CustomLayout ScanSection(std::string_view format, size_t start) {
    CustomLayout layout;
    int thousandPos = -1, thousandCount = 0;
    for (size_t i = start; i < format.size() && format[i] != ';'; ++i) {
        const char c = format[i];
        switch (c) {
        case '#':
            ++layout.digitCount;
            break;
        case '0':
            if (layout.firstDigit == INT_MAX) layout.firstDigit = layout.digitCount;
            layout.lastDigit = ++layout.digitCount;
            break;
        case '.':
            if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
            break;
        case ',':
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                if (thousandPos >= 0) {
                    if (thousandPos == layout.digitCount) {
                        ++thousandCount;
                        break;
                    }
                    layout.groups = true;
                }
                thousandPos = layout.digitCount;
                thousandCount = 1;
            }
            break;
        case '%':
            layout.scaleAdjust += 2;
            break;
        case '\'':
        case '"': {
            const size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
            break;
        }
        case '\\':
            if (i + 1 < format.size()) ++i;
            break;
        default:
            break;
        }
    }
    if (layout.decimalPos < 0) layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == layout.decimalPos)
            layout.scaleAdjust -= thousandCount * 3; // "0," divides by a thousand
        else
            layout.groups = true;
    }
    return layout;
}

// Custom numeric format: 0 # . , % 'literal' "literal" \x and ; sections.
void WriteCustom(std::string& out, Number number, std::string_view format) {
    size_t section = FindSection(format, number.count == 0 ? 2 : number.negative ? 1 : 0);
    CustomLayout layout;
    for (;;) {
        layout = ScanSection(format, section);
        if (number.count == 0) break;
        number.scale += layout.scaleAdjust;
        Round(number, number.scale + layout.digitCount - layout.decimalPos);
        if (number.count > 0) break;
        const size_t zeroSection = FindSection(format, 2);
        if (zeroSection == section) break;
        section = zeroSection; // rounded to zero: the zero section shows it
    }

    if (number.negative && section == 0) out += '-';
    const int firstDigit = layout.firstDigit < layout.decimalPos ? layout.decimalPos - layout.firstDigit : 0;
    const int lastDigit = layout.lastDigit > layout.decimalPos ? layout.decimalPos - layout.lastDigit : 0;
    int digPos = std::max(number.scale, layout.decimalPos); // > 0: integer places left, <= 0: decimals
    int adjust = number.scale - layout.decimalPos;            // > 0: integer digits beyond the placeholders
    int next = 0;
    bool decimalWritten = false;
    auto groupSeparator = [&] {
        if (layout.groups && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
    };
    for (size_t i = section; i < format.size() && format[i] != ';'; ++i) {
        const char c = format[i];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            for (; adjust > 0; --adjust, --digPos) {
                out += DigitAt(number, next++);
                groupSeparator();
            }
        }
        switch (c) {
        case '#':
        case '0': {
            char digit = 0;
            if (adjust < 0) {
                ++adjust;
                digit = digPos <= firstDigit ? '0' : 0;
            } else {
                digit = next < number.count ? number.digits[next++] : digPos > lastDigit ? '0' : 0;
            }
            if (digit != 0) {
                out += digit;
                groupSeparator();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break;
            if (lastDigit < 0 || (layout.decimalPos < layout.digitCount && next < number.count)) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case ',':
            break;
        case '\'':
        case '"': {
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) close = format.size();
            out.append(format.substr(i + 1, close - i - 1));
            i = close;
            break;
        }
        case '\\':
            if (i + 1 < format.size()) out += format[++i];
            break;
        default:
            out += c;
            break;
        }
    }
}

Error FormatInteger(std::string& out, bool negative, uint64_t magnitude, uint64_t bits, std::string_view format) {
    StandardFormat standard;
    if (!ParseStandard(format, standard)) {
        WriteCustom(out, FromInteger(negative, magnitude), format);
        return nullptr;
    }
    switch (Upper(standard.letter)) {
    case 'D':
        if (negative) out += '-';
        AppendUnsigned(out, magnitude, standard.precision);
        return nullptr;
    case 'X':
        AppendHex(out, bits, standard.precision, standard.letter == 'X');
        return nullptr;
    case 'G':
        if (standard.precision <= 0) {
            if (negative) out += '-';
            AppendUnsigned(out, magnitude, 1);
            return nullptr;
        }
        break;
    default:
        break;
    }
    return WriteStandard(out, FromInteger(negative, magnitude), standard, Number::kMaxDigits);
}

Error FormatFloating(std::string& out, double value, bool isFloat, std::string_view format) {
    if (std::isnan(value)) {
        out += "NaN";
        return nullptr;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return nullptr;
    }
    const int digits = isFloat ? kFloatDigits : kDoubleDigits;
    StandardFormat standard;
    if (!ParseStandard(format, standard)) {
        WriteCustom(out, FromFloating(value, digits), format);
        return nullptr;
    }
    const char letter = Upper(standard.letter);
    if (letter == 'R') {
        WriteGeneral(out, Shortest(value, isFloat), digits, standard.letter == 'r' ? 'e' : 'E');
        return nullptr;
    }
    if (letter == 'D' || letter == 'X') return kBadSpecifier;
    // Asked for more digits than the usual precision, the value shows what it holds.
    int first = digits;
    if ((letter == 'G' && standard.precision > digits) || (letter == 'E' && standard.precision + 1 > digits))
        first = isFloat ? 9 : 17;
    return WriteStandard(out, FromFloating(value, first), standard, digits);
}

Error FormatEnum(std::string& out, const FormatArg& arg, std::string_view format) {
    const int64_t value = arg.enumeration.value;
    const uint64_t bits = arg.width >= 8 ? static_cast<uint64_t>(value)
                                         : static_cast<uint64_t>(value) & ((uint64_t{1} << (8 * arg.width)) - 1);
    if (format.empty() || format == "G" || format == "g") {
        if (const char* name = arg.enumeration.table ? arg.enumeration.table->NameOf(value) : nullptr) {
            out += name;
            return nullptr;
        }
        format = "D";
    }
    if (format == "D" || format == "d") {
        if (arg.isSigned && value < 0) {
            out += '-';
            AppendUnsigned(out, 0 - static_cast<uint64_t>(value), 1);
        } else {
            AppendUnsigned(out, arg.isSigned ? static_cast<uint64_t>(value) : bits, 1);
        }
        return nullptr;
    }
    if (format == "X" || format == "x") {
        AppendHex(out, bits, 2 * arg.width, format == "X");
        return nullptr;
    }
    return kBadSpecifier;
}

Error FormatValue(std::string& out, const FormatArg& arg, std::string_view format) {
    switch (arg.kind) {
    case FormatArg::Kind::Empty:
        return nullptr;
    case FormatArg::Kind::Signed: {
        const uint64_t bits = static_cast<uint64_t>(arg.i);
        const uint64_t mask = arg.width >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * arg.width)) - 1;
        return FormatInteger(out, arg.i < 0, arg.i < 0 ? 0 - bits : bits, bits & mask, format);
    }
    case FormatArg::Kind::Unsigned:
        return FormatInteger(out, false, arg.u, arg.u, format);
    case FormatArg::Kind::Float:
        return FormatFloating(out, arg.f, true, format);
    case FormatArg::Kind::Double:
        return FormatFloating(out, arg.d, false, format);
    case FormatArg::Kind::Bool:
        out += arg.b ? "True" : "False";
        return nullptr;
    case FormatArg::Kind::Char:
        out += arg.c;
        return nullptr;
    case FormatArg::Kind::Text:
        out += arg.text;
        return nullptr;
    case FormatArg::Kind::Enum:
        return FormatEnum(out, arg, format);
    case FormatArg::Kind::Object:
        arg.object.write(arg.object.pointer, format, out);
        return nullptr;
    }
    return nullptr;
}

// Pads what was written from `start` to the alignment's width in UTF-16 units.
Error Align(std::string& out, size_t start, int alignment) {
    const int width = alignment < 0 ? -alignment : alignment;
    const int length = Utf16Length(std::string_view(out).substr(start));
    if (length >= width) return nullptr;
    const auto pad = static_cast<size_t>(width - length);
    if (out.size() + pad > kPaddedTextLimit) return kBadFormat;
    if (alignment > 0)
        out.insert(start, pad, ' ');
    else
        out.append(pad, ' ');
    return nullptr;
}

// {index[,alignment][:format]}, `i` just after the '{'.
Error FormatItem(std::string& out, std::string_view f, size_t& i, std::span<const FormatArg> args) {
    auto number = [&](int& value) {
        if (i >= f.size() || !IsDigitChar(f[i])) return false;
        for (value = 0; i < f.size() && IsDigitChar(f[i]); ++i)
            if ((value = value * 10 + (f[i] - '0')) >= kItemNumberLimit) return false;
        return true;
    };
    auto spaces = [&] {
        while (i < f.size() && f[i] == ' ') ++i;
    };
    int index = 0, alignment = 0;
    if (!number(index)) return kBadFormat;
    spaces();
    if (i < f.size() && f[i] == ',') {
        ++i;
        spaces();
        const bool left = i < f.size() && f[i] == '-';
        if (left) ++i;
        if (!number(alignment)) return kBadFormat;
        if (left) alignment = -alignment;
        spaces();
    }
    std::string_view itemFormat;
    if (i < f.size() && f[i] == ':') {
        const size_t start = ++i;
        while (i < f.size() && f[i] != '}') {
            if (f[i] == '{') return kBadFormat;
            ++i;
        }
        itemFormat = f.substr(start, i - start);
    }
    if (i >= f.size() || f[i] != '}') return kBadFormat;
    ++i;
    if (static_cast<size_t>(index) >= args.size()) return kBadIndex;
    const size_t start = out.size();
    if (Error error = FormatValue(out, args[static_cast<size_t>(index)], itemFormat)) return error;
    if (alignment != 0) return Align(out, start, alignment);
    return nullptr;
}

Error FormatTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    for (size_t i = 0; i < format.size();) {
        const size_t brace = format.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, brace - i));
        const char c = format[brace];
        if (brace + 1 < format.size() && format[brace + 1] == c) {
            out += c;
            i = brace + 2;
            continue;
        }
        if (c == '}') return kBadFormat;
        i = brace + 1;
        if (Error error = FormatItem(out, format, i, args)) return error;
    }
    return nullptr;
}

} // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    if (Error error = FormatTo(out, format, args)) throw FormatException(error);
    return out;
}

std::optional<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    try {
        if (FormatTo(out, format, args)) return std::nullopt;
    } catch (const FormatException&) { // from an argument's own ToString(format)
        return std::nullopt;
    }
    return out;
}

bool TryFormatArgsInto(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    out.clear();
    try {
        return !FormatTo(out, format, args);
    } catch (const FormatException&) {
        return false;
    }
}

void AppendFormatted(std::string& out, const FormatArg& arg, std::string_view format) {
    if (Error error = FormatValue(out, arg, format)) throw FormatException(error);
}

} // namespace engine

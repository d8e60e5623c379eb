// engine/core/Format's composite formats taken from outside text (table strings, server texts
// through TryFormat). The input is a format; it is run over one argument of every kind and
// held to a reference reading of the composite syntax ({{ }} escapes, {index[,alignment][:format]}
// items whose value is AppendFormatted's), to a bound on the text it makes, and to throwing
// nothing. Numbers the input's first bytes give must read back through Parse from their
// default and round-trip ("R") texts.
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ReferenceNumbers.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

ENGINE_ENUM(Colour, (Red, 1), (Blue, 4))

struct Named {
    std::string ToString(std::string_view format) const { return "named:" + std::string(format); }
};

constexpr int kLimit = 1000000;  // indexes and alignments at or past it are malformed
constexpr size_t kPaddedLimit = 2000000;  // the longest text an alignment pads to

// The composite syntax read plainly; nothing for a malformed format or a missing argument.
std::optional<std::string> Reference(std::string_view f, std::span<const engine::FormatArg> args) {
    std::string out;
    size_t i = 0;
    auto number = [&](int& value) {
        if (i >= f.size() || f[i] < '0' || f[i] > '9') return false;
        long long v = 0;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
            v = v * 10 + (f[i++] - '0');
            if (v >= kLimit) return false;
        }
        value = static_cast<int>(v);
        return true;
    };
    while (i < f.size()) {
        const char c = f[i];
        if (c != '{' && c != '}') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') return std::nullopt;
        ++i;
        int index = 0, alignment = 0;
        if (!number(index)) return std::nullopt;
        while (i < f.size() && f[i] == ' ') ++i;
        if (i < f.size() && f[i] == ',') {
            ++i;
            while (i < f.size() && f[i] == ' ') ++i;
            const bool left = i < f.size() && f[i] == '-';
            if (left) ++i;
            if (!number(alignment)) return std::nullopt;
            if (left) alignment = -alignment;
            while (i < f.size() && f[i] == ' ') ++i;
        }
        std::string_view itemFormat;
        if (i < f.size() && f[i] == ':') {
            const size_t start = ++i;
            while (i < f.size() && f[i] != '}') {
                if (f[i] == '{') return std::nullopt;
                ++i;
            }
            itemFormat = f.substr(start, i - start);
        }
        if (i >= f.size() || f[i] != '}') return std::nullopt;
        ++i;
        if (static_cast<size_t>(index) >= args.size()) return std::nullopt;
        std::string value;
        try {
            engine::AppendFormatted(value, args[static_cast<size_t>(index)], itemFormat);
        } catch (const engine::FormatException&) {
            return std::nullopt;
        }
        const int width = alignment < 0 ? -alignment : alignment;
        const int length = engine::Utf16Length(value);
        const std::string pad(length < width ? static_cast<size_t>(width - length) : 0, ' ');
        if (!pad.empty() && out.size() + value.size() + pad.size() > kPaddedLimit) return std::nullopt;
        out += alignment > 0 ? pad + value : value + pad;
    }
    return out;
}

template <class T>
T Take(const uint8_t*& data, size_t& size) {
    T value{};
    const size_t n = std::min(size, sizeof value);
    if (n > 0) std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

void CheckNumbersReadBack(int64_t i, double d, float f) {
    ORV3_FUZZ_CHECK(engine::ParseInt64(engine::Format("{0}", i)) == i, "an Int64 does not read back");
    ORV3_FUZZ_CHECK(engine::ParseInt64(engine::ToString(i, "D")) == i, "an Int64 in D does not read back");
    const double dBack = engine::ParseDouble(engine::ToString(d, "R"));
    ORV3_FUZZ_CHECK(orv3fuzz::SameFloating(dBack, d) || (d == 0 && dBack == 0), "a double in R does not read back");
    const float fBack = engine::ParseFloat(engine::ToString(f, "R"));
    ORV3_FUZZ_CHECK(orv3fuzz::SameFloating(fBack, f) || (f == 0 && fBack == 0), "a float in R does not read back");
    // The default texts are rounded (7 and 15 digits) but stay numbers of the same sign; at the
    // top of the range the rounding goes past the largest double, which then reads as too large.
    const std::optional<double> shown = orv3fuzz::ReferenceFloating<double>(engine::Format("{0}", d));
    ORV3_FUZZ_CHECK(shown || std::isinf(d) || std::fabs(d) >= 1.797693134862315e308, "a double's default text is no number");
    if (shown && !std::isnan(d) && d != 0) ORV3_FUZZ_CHECK(std::signbit(*shown) == std::signbit(d), "sign lost");
}

} // namespace

ORV3_FUZZ_TARGET(FormatText) {
    if (size > orv3fuzz::kMaxInput) return 0;
    const uint8_t* at = data;
    size_t left = size;
    const auto i = Take<int64_t>(at, left);
    const auto d = Take<double>(at, left);
    const auto f = Take<float>(at, left);
    CheckNumbersReadBack(i, d, f);

    const std::string_view format = orv3fuzz::Text(at, left);
    const std::string text = "t\xC3\xA9xt";
    const Named named;
    const std::array<engine::FormatArg, 12> args{
        engine::MakeFormatArg(i),           engine::MakeFormatArg(d),
        engine::MakeFormatArg(f),           engine::MakeFormatArg(static_cast<uint64_t>(i)),
        engine::MakeFormatArg(static_cast<int8_t>(i)), engine::MakeFormatArg(true),
        engine::MakeFormatArg('c'),         engine::MakeFormatArg(text),
        engine::MakeFormatArg(Colour::Blue), engine::MakeFormatArg(static_cast<Colour>(i & 0xff)),
        engine::MakeFormatArg(named),       engine::MakeFormatArg(nullptr),
    };
    std::optional<std::string> got;
    try {
        got = engine::TryFormatArgs(format, args);
    } catch (...) {
        ORV3_FUZZ_CHECK(false, "TryFormat threw");
    }
    const std::optional<std::string> expected = Reference(format, args);
    ORV3_FUZZ_CHECK(got.has_value() == expected.has_value(), "TryFormat refused or took what the reference did not");
    if (got) ORV3_FUZZ_CHECK(*got == *expected, "TryFormat's text differs from the reference");
    // Alignments may pad to a bounded length; every other byte comes from a few of the format's.
    if (got) ORV3_FUZZ_CHECK(got->size() <= kPaddedLimit + 16 * format.size() + 1024, "the text outgrows its format");
    // The throwing form agrees.
    try {
        const std::string thrown = engine::FormatArgs(format, args);
        ORV3_FUZZ_CHECK(got && thrown == *got, "Format took what TryFormat refused");
    } catch (const engine::FormatException&) {
        ORV3_FUZZ_CHECK(!got, "Format refused what TryFormat took");
    }
    return 0;
}

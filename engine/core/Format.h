#pragma once
// .NET-style composite formatting in the engine's one culture: "," groups of three, "." decimal
// point, "-" sign, "n%" percent, "NaN", "Infinity", "-Infinity".
//
//   Format("[{0:X2}{1:X2}{2:X2}]{3}[-]", r, g, b, text);  Format("{0,-8}|{1:n0}", name, gold);
//   ToString(ratio, "P0");  TryFormat(serverText, value)  // nullopt instead of FormatException
//
// Arguments: integers of every width, float, double, bool, char, text, enums (member names),
// none (nullptr, std::nullopt, an empty std::optional: empty text) and any type with a
// `std::string ToString(std::string_view format) const` or `std::string ToString() const`.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Enum.h"
#include "engine/core/Exception.h"

namespace engine {

template <class T>
concept FormattableWithFormat = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

template <class T>
concept FormattableObject = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// One argument, type-erased. It refers to the caller's value, so it lives only for the call.
struct FormatArg {
    enum class Kind : uint8_t { Empty, Signed, Unsigned, Float, Double, Bool, Char, Text, Enum, Object };
    using ObjectWriter = void (*)(const void* object, std::string_view format, std::string& out);

    Kind kind = Kind::Empty;
    uint8_t width = 0;      // bytes of an integer or enum: hexadecimal shows its two's complement
    bool isSigned = false;  // of an enum's underlying type
    union {
        int64_t i;
        uint64_t u;
        float f;
        double d;
        bool b;
        char c;
        std::string_view text;
        struct {
            int64_t value;
            const EnumTable* table; // nullptr: an enum without names formats as its number
        } enumeration;
        struct {
            const void* pointer;
            ObjectWriter write;
        } object;
    };

    FormatArg() : i(0) {}
};

template <class T>
FormatArg MakeFormatArg(const T& value);

namespace detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
FormatArg IntegerArg(T value) {
    FormatArg arg;
    arg.width = sizeof(T);
    if constexpr (std::is_signed_v<T>) {
        arg.kind = FormatArg::Kind::Signed;
        arg.i = value;
    } else {
        arg.kind = FormatArg::Kind::Unsigned;
        arg.u = value;
    }
    return arg;
}

template <class T>
FormatArg EnumArg(T value) {
    using U = std::underlying_type_t<T>;
    if constexpr (!NamedEnum<T>) {
        return IntegerArg(static_cast<U>(value));
    } else {
        FormatArg arg;
        arg.kind = FormatArg::Kind::Enum;
        arg.width = sizeof(U);
        arg.isSigned = std::is_signed_v<U>;
        arg.enumeration.value = static_cast<int64_t>(static_cast<U>(value));
        arg.enumeration.table = &EnumTableOf<T>();
        return arg;
    }
}

template <class T>
FormatArg ObjectArg(const T& value) {
    FormatArg arg;
    arg.kind = FormatArg::Kind::Object;
    arg.object.pointer = &value;
    if constexpr (FormattableWithFormat<T>)
        arg.object.write = [](const void* p, std::string_view format, std::string& out) {
            out += static_cast<const T*>(p)->ToString(format);
        };
    else
        arg.object.write = [](const void* p, std::string_view, std::string& out) {
            out += static_cast<const T*>(p)->ToString();
        };
    return arg;
}

template <class>
inline constexpr bool kUnsupported = false;

} // namespace detail

template <class T>
FormatArg MakeFormatArg(const T& value) {
    FormatArg arg;
    if constexpr (std::is_same_v<T, bool>) {
        arg.kind = FormatArg::Kind::Bool;
        arg.b = value;
    } else if constexpr (std::is_same_v<T, char>) {
        arg.kind = FormatArg::Kind::Char;
        arg.c = value;
    } else if constexpr (std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                         std::is_same_v<T, char32_t>) {
        static_assert(detail::kUnsupported<T>, "Format takes text as UTF-8 char");
    } else if constexpr (std::is_integral_v<T>) {
        return detail::IntegerArg(value);
    } else if constexpr (std::is_same_v<T, float>) {
        arg.kind = FormatArg::Kind::Float;
        arg.f = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.kind = FormatArg::Kind::Double;
        arg.d = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        return detail::EnumArg(value);
    } else if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
        // empty text
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        if (value) {
            arg.kind = FormatArg::Kind::Text;
            arg.text = std::string_view(value);
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        arg.kind = FormatArg::Kind::Text;
        arg.text = std::string_view(value);
    } else if constexpr (detail::kIsOptional<T>) {
        if (value) return MakeFormatArg(*value);
    } else if constexpr (FormattableWithFormat<T> || FormattableObject<T>) {
        return detail::ObjectArg(value);
    } else {
        static_assert(detail::kUnsupported<T>, "type cannot be formatted: give it a ToString() member");
    }
    return arg;
}

// Composite formatting of already erased arguments; FormatException for a malformed format
// item, an index without an argument or a numeric format the argument does not take.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
// The same, giving nullopt instead of throwing.
std::optional<std::string> TryFormatArgs(std::string_view format, std::span<const FormatArg> args);
// The same into `out`, which keeps its room; false (and `out` unspecified) where TryFormatArgs
// gives nullopt.
bool TryFormatArgsInto(std::string& out, std::string_view format, std::span<const FormatArg> args);
// One value with one format (the part after ':' in a format item).
void AppendFormatted(std::string& out, const FormatArg& arg, std::string_view format);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return FormatArgs(format, list);
}

template <class... Args>
std::optional<std::string> TryFormat(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return TryFormatArgs(format, list);
}

// A single value, like `value.ToString(format)`: ToString(1234567, "n0") is "1,234,567".
template <class T>
std::string ToString(const T& value, std::string_view format = {}) {
    std::string out;
    AppendFormatted(out, MakeFormatArg(value), format);
    return out;
}

} // namespace engine

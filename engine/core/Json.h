#pragma once
// JSON texts mapped onto a struct's declared fields, by exact key name and back.
//
//   struct ServerEntry {
//       std::string type;
//       std::string serverAddress;
//       std::vector<int> ports;
//       JSON_FIELDS(ServerEntry, type, serverAddress, ports)
//   };
//   ServerEntry entry;
//   JsonFields::FromJson(text, entry);
//
// Reading: a missing key keeps the field's value; unknown keys are ignored; a value of another
// JSON type keeps the field's value too (no conversion: a number never fills a text field, a
// text never fills a number or a flag, a fraction never fills an integer). A list is replaced
// by the array's elements; an element of the wrong type gives the element type's default.
// Writing lists the fields in declaration order. Malformed text throws JsonException.
// Field types: bool, integers, float, double, std::string, std::vector of those, and structs
// that declare JSON_FIELDS.
//
// Resource readers take single values through JsonFloat, JsonInteger and JsonInt, which refuse
// what would change on conversion: 1e39 is finite as a double but infinite as a float, and
// 2^64 - 1 (stored unsigned) reads as -1 through int64_t.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

template <class Owner, class Member>
struct JsonField {
    const char* name;
    Member Owner::*member;
};

template <class T>
concept JsonStruct = requires(const T* p) { EngineJsonFields(p); };

class JsonFields {
public:
    // Throws JsonException for malformed text.
    static nlohmann::json Parse(const std::string& text);

    template <class T>
    static void FromJson(const std::string& text, T& obj) {
        Read(Parse(text), obj);
    }

    template <class T>
    static std::string ToJson(const T& obj) {
        return Write(obj).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // Fills obj from an already parsed value, by the rules above.
    template <class T>
    static void Read(const nlohmann::json& value, T& obj);
    template <class T>
    static nlohmann::ordered_json Write(const T& obj);

private:
    // The shortest text that reads back as the same float, as a double ("0.1", not
    // "0.10000000149011612").
    static double ShortestDouble(float value);
};

// A number that a float holds as a finite value.
std::optional<float> JsonFloat(const nlohmann::json& value);
// A list of minCount to maxCount numbers, each a finite float; none for anything else.
std::optional<std::vector<float>> JsonFloats(const nlohmann::json& value, size_t minCount, size_t maxCount);
// An integer in [min, max], stored signed or unsigned; a fraction is none.
std::optional<int64_t> JsonInteger(const nlohmann::json& value, int64_t min, int64_t max);
// An integer an int holds.
std::optional<int> JsonInt(const nlohmann::json& value);
// Whether arrays and objects nest more than `levels` deep (a number or text is 0 deep, [] is 1);
// looks no deeper than levels + 1, so a file of any depth is safe to ask about.
bool JsonNestsDeeperThan(const nlohmann::json& value, int levels);
// The value for an error line: JSON text, a list or object cut short.
std::string JsonExcerpt(const nlohmann::json& value);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
} // namespace detail

template <class T>
void JsonFields::Read(const nlohmann::json& value, T& obj) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) obj = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            uint64_t v = value.get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) obj = static_cast<T>(v);
        } else if (value.is_number_integer()) {
            int64_t v = value.get<int64_t>();
            bool fits = std::is_signed_v<T>
                            ? v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                  v <= static_cast<int64_t>(std::numeric_limits<T>::max())
                            : v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max());
            if (fits) obj = static_cast<T>(v);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) {
            double v = value.get<double>();
            if (v >= -static_cast<double>(std::numeric_limits<T>::max()) &&
                v <= static_cast<double>(std::numeric_limits<T>::max()))
                obj = static_cast<T>(v);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) obj = value.get<std::string>();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!value.is_array()) return;
        T list;
        list.reserve(value.size());
        for (const auto& element : value) {
            typename T::value_type item{};
            Read(element, item);
            list.push_back(std::move(item));
        }
        obj = std::move(list);
    } else if constexpr (JsonStruct<T>) {
        if (!value.is_object()) return;
        std::apply(
            [&](const auto&... fields) {
                auto readField = [&](const auto& field) {
                    auto it = value.find(field.name);
                    if (it != value.end()) Read(*it, obj.*(field.member));
                };
                (readField(fields), ...);
            },
            EngineJsonFields(static_cast<const T*>(nullptr)));
    } else {
        static_assert(sizeof(T) == 0, "JsonFields: unsupported field type");
    }
}

template <class T>
nlohmann::ordered_json JsonFields::Write(const T& obj) {
    if constexpr (std::is_same_v<T, float>) {
        return ShortestDouble(obj);
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return obj;
    } else if constexpr (detail::IsVector<T>::value) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& item : obj) list.push_back(Write(item));
        return list;
    } else if constexpr (JsonStruct<T>) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        std::apply([&](const auto&... fields) { ((out[fields.name] = Write(obj.*(fields.member))), ...); },
                   EngineJsonFields(static_cast<const T*>(nullptr)));
        return out;
    } else {
        static_assert(sizeof(T) == 0, "JsonFields: unsupported field type");
    }
}

} // namespace engine

// Declares the JSON fields of a struct, inside its body, in output order.
#define JSON_FIELDS(Type, ...)                                                                    \
    friend auto EngineJsonFields(const Type*) {                                                   \
        return std::make_tuple(ENGINE_JSON_FOR_EACH(ENGINE_JSON_FIELD, Type, __VA_ARGS__));       \
    }

#define ENGINE_JSON_FIELD(Type, field) ::engine::JsonField<Type, decltype(Type::field)>{#field, &Type::field}

// Applies macro(Type, x) to each further argument, comma separated (up to 256 arguments).
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...) ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4(...) ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, Type, ...) \
    __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, Type, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(macro, Type, first, ...) \
    macro(Type, first) __VA_OPT__(, ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, Type, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

/*
 * Wraps the JSON library with strict conversions. Parse turns library errors into JsonException.
 * The number readers return an empty optional rather than a clamped or wrapped value, and the list
 * and int readers build on the single-value ones. JsonExcerpt uses the nesting check to keep error
 * lines short.
 */
#include "engine/core/Json.h"

#include "engine/core/Exception.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

nlohmann::json JsonFields::Parse(const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonException(std::string("malformed JSON: ") + e.what());
    }
}

double JsonFields::ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // Writes the fewest digits that identify the float: 0.1f gives "0.1", read back below as the
    // double 0.1.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

std::optional<float> JsonFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.get<double>();
    // Negated so that NaN, for which the comparison is false, is refused as well.
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(v);
}

std::optional<std::vector<float>> JsonFloats(const nlohmann::json& value, size_t minCount, size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return std::nullopt;
    std::vector<float> numbers;
    numbers.reserve(value.size());
    for (const nlohmann::json& v : value) {
        auto number = JsonFloat(v);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<int64_t> JsonInteger(const nlohmann::json& value, int64_t min, int64_t max) {
    // Tested first because is_number_integer is also true for unsigned values.
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        // A negative max must be caught before the cast, which would turn -1 into 2^64 - 1 and let
        // any value pass.
        if (max < 0 || v > static_cast<uint64_t>(max) || static_cast<int64_t>(v) < min) return std::nullopt;
        return static_cast<int64_t>(v);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const int64_t v = value.get<int64_t>();
    if (v < min || v > max) return std::nullopt;
    return v;
}

std::optional<int> JsonInt(const nlohmann::json& value) {
    auto v = JsonInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

bool JsonNestsDeeperThan(const nlohmann::json& value, int levels) {
    if (!value.is_structured()) return false;
    // For [[1]] with levels 1, the inner array arrives here with levels 0, so the answer is true.
    if (levels <= 0) return true;
    for (const nlohmann::json& item : value)
        if (JsonNestsDeeperThan(item, levels - 1)) return true;
    return false;
}

std::string JsonExcerpt(const nlohmann::json& value) {
    constexpr size_t longest = 60;
    // Checked before dump, which recurses into nested values.
    if (JsonNestsDeeperThan(value, 4)) return value.is_array() ? "[...]" : "{...}";
    // The replace handler matters: by default dump throws on invalid UTF-8.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

} // namespace engine

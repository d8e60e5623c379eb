#include "engine/core/Json.h"

#include "engine/core/Exception.h"

#include <charconv>
#include <cmath>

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
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

} // namespace engine

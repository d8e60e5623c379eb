#pragma once
// JsonLoader: a JSON text onto a new object of type T (object keys to fields by exact name,
// arrays to lists, by the rules of engine::JsonFields), or into a JSON value tree. Every failure
// of the reader passes to the caller as engine::JsonException.
#include "engine/core/Exception.h"
#include "engine/core/Json.h"

#include <string>

class JsonLoader {
public:
    JsonLoader() = delete;

    template <class T>
    static T Load(const std::string& json) {
        nlohmann::json value = engine::JsonFields::Parse(json);
        if (value.is_null()) throw engine::JsonException("[ JSON LOADER ] jsonClass is Null!");
        T result{};
        engine::JsonFields::Read(value, result);
        return result;
    }

    static nlohmann::json Load(const std::string& json) { return engine::JsonFields::Parse(json); }
};

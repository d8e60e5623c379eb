/*
 * Reads a bridge value out as the kind the caller wants and writes it as text for records. Each
 * getter asks the variant for its own kind and falls back to a default on a mismatch instead of
 * throwing, so a call that got no answer still gives its caller something to use.
 */
#include "engine/java/Java.h"

#include "engine/java/JavaStub.h"

#include <charconv>

namespace engine::java {

std::string Value::Text() const {
    const std::string* text = std::get_if<std::string>(&value_);
    return text ? *text : std::string();
}

int32_t Value::Int() const {
    if (const int32_t* n = std::get_if<int32_t>(&value_)) return *n;
    // Keeps the low 32 bits: 4294967297, which is 2^32 + 1, gives 1.
    if (const int64_t* n = std::get_if<int64_t>(&value_)) return static_cast<int32_t>(*n);
    return 0;
}

int64_t Value::Long() const {
    if (const int64_t* n = std::get_if<int64_t>(&value_)) return *n;
    if (const int32_t* n = std::get_if<int32_t>(&value_)) return *n;
    return 0;
}

float Value::Float() const {
    // Numbers of other kinds are not converted: a value holding the int 3 gives 0 here.
    const float* f = std::get_if<float>(&value_);
    return f ? *f : 0.0f;
}

bool Value::Bool() const {
    const bool* b = std::get_if<bool>(&value_);
    return b ? *b : false;
}

java::Object Value::AsObject() const {
    const java::Object* o = std::get_if<java::Object>(&value_);
    return o ? *o : java::Object();
}

std::string Value::ToString() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(int32_t n) const { return std::to_string(n); }
        std::string operator()(int64_t n) const { return std::to_string(n) + "L"; }
        std::string operator()(float f) const {
            char buffer[32];
            // to_chars writes the shortest text that reads back as the same float and adds no
            // ending zero, so the string is cut at the returned pointer: 0.5 gives "0.5f".
            auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
            return std::string(buffer, end) + "f";
        }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const java::Object& o) const {
            return o.IsNull() ? "null" : o.ClassName() + "#" + std::to_string(o.Id());
        }
    };
    return std::visit(Visitor{}, value_);
}

Object CurrentActivity() { return Class(PlayerClassName).GetStaticObject("currentActivity"); }

} // namespace engine::java

#pragma once
// Builds one SQL command in a text buffer. Only constant SQL is written here: values from
// outside must never be formatted into the text.
#include "engine/core/Format.h"

#include <cstdint>
#include <string>

namespace Vark::DB {

class DataBaseWriter {
public:
    int32_t execKey = 0;

    void Reset(int32_t key) {
        execKey = key;
        builder.clear();
    }
    void Reset() { builder.clear(); }
    DataBaseWriter& Line(const std::string& message) {
        builder += message;
        return *this;
    }
    template <class... Args>
    DataBaseWriter& Line(const std::string& message, const Args&... args) {
        builder += engine::Format(message, args...);
        return *this;
    }
    // Cuts `length` characters off the end.
    DataBaseWriter& Delete(size_t length) {
        builder.resize(length >= builder.size() ? 0 : builder.size() - length);
        return *this;
    }
    const std::string& ToCommand() const { return builder; }

private:
    std::string builder;
};

} // namespace Vark::DB

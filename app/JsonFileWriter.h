#pragma once
// JsonFileWriter: the JSON text of an object, followed by a line break, written into
// "{path}/{fileName}" (the folder made when missing, an existing file replaced).
#include "engine/core/Json.h"

#include <string>

class JsonFileWriter {
public:
    JsonFileWriter() = delete;

    // True without writing for no target; false when anything fails.
    template <class T>
    static bool Write(const T* target, const std::string& path, const std::string& fileName) {
        if (!target) return true;
        std::string text;
        try {
            text = engine::JsonFields::ToJson(*target);
        } catch (const std::exception&) {
            return false;
        }
        return WriteText(text + "\n", path, fileName);
    }

private:
    static bool WriteText(const std::string& text, const std::string& path, const std::string& fileName);
};

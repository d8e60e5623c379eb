#pragma once
// The preferences store: case-sensitive keys, each holding an int32, a float or a text.
// Kept in memory; Save writes "<persistent-data folder>/prefs.json" atomically.
#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class Prefs {
public:
    // Loads "<folder>/prefs.json" (absent: empty store). A malformed file is logged and left
    // on disk untouched until the next Save; the store starts empty. A bad entry (a value of
    // another type, an integer outside int32) is logged and left out, so it reads as its
    // default; the other entries load.
    static void Open(const std::string& folder);
    // Forgets the store and its folder.
    static void Close();

    static bool HasKey(const std::string& key);
    // A key of another type reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // Setting replaces value and type.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store when a folder is open; a write failure is logged.
    static void Save();

    // Tests: every key with its type and value.
    static std::map<std::string, PrefValue> Snapshot();
};

} // namespace engine

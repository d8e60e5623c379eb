/*
 * Keeps typed preference values in one process-wide map and mirrors them to a JSON file. Opening a
 * folder replaces the map with the file's readable entries; getters and setters then touch memory
 * alone, and changes reach the disk only through Save. Without a folder the store still works in
 * memory and saving does nothing. An Exception while loading or saving is logged and not passed on
 * to the caller.
 */
#include "engine/core/Prefs.h"

#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

using nlohmann::json;

// The file: {"<key>": {"type": "int"|"float"|"string", "value": ...}, ...}. JSON has no
// non-finite numbers, so those floats are stored as the texts below.
constexpr const char* kFileName = "prefs.json";

// An empty folder means no file is attached; the values work the same either way.
struct PrefsState {
    std::string folder;
    std::map<std::string, PrefValue> values;
};

// Built at first use, so it is ready even for a call made during static initialisation.
PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string FilePath() { return State().folder + "/" + kFileName; }

// A float widens to double exactly and narrows back to the same float: 0.1f is written as about
// 0.10000000149.
json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

bool FloatFromJson(const json& value, float& out) {
    // Integers are accepted as well, so a 3 in the file loads as 3.0.
    if (value.is_number()) {
        double d = value.get<double>();
        // Tested on the double, since narrowing a value beyond the float range is undefined.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
    else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
}

json ToJson(const PrefValue& value) {
    json entry = json::object();
    if (auto* i = std::get_if<int>(&value)) {
        entry["type"] = "int";
        entry["value"] = *i;
    } else if (auto* f = std::get_if<float>(&value)) {
        entry["type"] = "float";
        entry["value"] = FloatToJson(*f);
    } else {
        entry["type"] = "string";
        entry["value"] = std::get<std::string>(value);
    }
    return entry;
}

// Nothing, with the reason, for an entry that is not {"type": ..., "value": ...} of one of the
// three types with a value that fits it.
std::optional<PrefValue> FromJson(const json& entry, std::string& reason) {
    // The order matters: indexing a const json object needs the key to exist, so the contains
    // calls come before entry["type"].
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string()) {
        reason = "not a typed entry";
        return std::nullopt;
    }
    const std::string& type = entry["type"].get_ref<const std::string&>();
    const json& value = entry["value"];
    if (type == "int") {
        if (!value.is_number_integer()) {
            reason = "the value is not an integer";
            return std::nullopt;
        }
        // The library keeps parsed non-negative integers as unsigned. They are compared as
        // unsigned, since a value above the int64 range would turn negative if read as int64
        // first. 2147483647 fits, 2147483648 does not.
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                              : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            reason = "the integer is outside the 32-bit range";
            return std::nullopt;
        }
        return static_cast<int>(value.get<int64_t>());
    }
    if (type == "float") {
        float f = 0;
        if (!FloatFromJson(value, f)) {
            reason = "the value is not a float";
            return std::nullopt;
        }
        return f;
    }
    if (type == "string") {
        if (!value.is_string()) {
            reason = "the value is not a text";
            return std::nullopt;
        }
        return value.get<std::string>();
    }
    reason = "unknown type '" + type + "'";
    return std::nullopt;
}

// Throws JsonException when the text is not a JSON object. A bad entry is left out with an
// error line: it reads as its default, the other entries stay.
std::map<std::string, PrefValue> Parse(const std::string& text, const std::string& path) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        throw JsonException(e.what());
    }
    if (!root.is_object()) throw JsonException("the top level is not an object");
    // Filled locally and returned whole, so a throw leaves the caller's map as it was.
    std::map<std::string, PrefValue> values;
    for (auto it = root.begin(); it != root.end(); ++it) {
        std::string reason;
        if (std::optional<PrefValue> value = FromJson(it.value(), reason)) {
            values[it.key()] = std::move(*value);
            continue;
        }
        Log::Error("Prefs: entry '" + it.key() + "' of '" + path + "' refused (" + reason +
                   "); it reads as its default");
    }
    return values;
}

// Types are not converted: a key set to the float 1 gives GetInt its default, although HasKey says
// true.
template <class T>
T Get(const std::string& key, T defaultValue) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

} // namespace

void Prefs::Open(const std::string& folder) {
    PrefsState& state = State();
    state.folder = folder;
    // Cleared before the early returns, so values of the former folder do not carry over, saved or
    // not.
    state.values.clear();
    if (folder.empty()) return;
    const std::string path = FilePath();
    if (!Fs::FileExists(path)) return;
    try {
        // When this throws, the assignment does not happen and the store stays empty, but the
        // folder stays set, so a later Save replaces the file.
        state.values = Parse(Fs::ReadAllText(path), path);
    } catch (const Exception& e) {
        Log::Error("Prefs: could not load '" + path + "' (" + e.Message() + "); starting empty");
    }
}

// Does not save: changes made since the last Save are lost.
void Prefs::Close() {
    State().folder.clear();
    State().values.clear();
}

bool Prefs::HasKey(const std::string& key) { return State().values.count(key) > 0; }
int Prefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

// The parameter type picks the variant alternative, so setting an int over a stored float changes
// the key's type.
void Prefs::SetInt(const std::string& key, int value) { State().values[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { State().values[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { State().values[key] = value; }
void Prefs::DeleteKey(const std::string& key) { State().values.erase(key); }
void Prefs::DeleteAll() { State().values.clear(); }

void Prefs::Save() {
    PrefsState& state = State();
    if (state.folder.empty()) return;
    // Built from memory alone, so deleted keys, and entries refused while loading, are absent from
    // the new file.
    json root = json::object();
    for (const auto& [key, value] : state.values) root[key] = ToJson(value);
    // Texts are stored as given; invalid UTF-8 is replaced rather than refused.
    std::string text = root.dump(1, ' ', false, json::error_handler_t::replace);
    text += '\n';
    try {
        Fs::WriteAllBytesAtomic(FilePath(), std::vector<uint8_t>(text.begin(), text.end()));
    } catch (const Exception& e) {
        Log::Error("Prefs: could not save (" + e.Message() + ")");
    }
}

// Returns a copy, so later changes to the store do not show in it.
std::map<std::string, PrefValue> Prefs::Snapshot() { return State().values; }

} // namespace engine

// The preferences store's file. A leading byte picks the form:
//   even: the rest is prefs.json, opened; the store then holds exactly the entries a plain
//         reading of the file format accepts, a refused file leaves it empty with an error
//         line and its bytes untouched, and a Save of what was read opens to the same store;
//   odd:  the rest is a list of sets (key, type, value) and deletes applied to an empty store,
//         saved and opened again: the same store comes back (texts that are not UTF-8 aside).
// Slow: about 650 inputs/s in the sanitizer replay: two atomic file writes an input, and each
// malformed file throws an engine exception that symbolizes its stack trace when made.
#include "engine/core/Prefs.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>

namespace {

using Store = std::map<std::string, engine::PrefValue>;

const std::string& Folder() {
    static const std::string folder = [] {
        const std::string f = orv3fuzz::ScratchFolder() + "/prefs";
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

std::string FilePath() { return Folder() + "/prefs.json"; }

void WriteFile(std::string_view bytes) {
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile() {
    std::ifstream in(FilePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Same(const engine::PrefValue& a, const engine::PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        return (std::isnan(*x) && std::isnan(y)) || std::memcmp(x, &y, sizeof y) == 0;
    }
    return a == b;
}

bool Same(const Store& a, const Store& b) {
    if (a.size() != b.size()) return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || !Same(x->second, y->second)) return false;
    return true;
}

// The file format read plainly: {"key": {"type": "int"|"float"|"string", "value": ...}}; an
// int within int32, a float finite within float range or "NaN" / "Infinity" / "-Infinity".
std::optional<Store> Reference(const std::string& text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    if (!root.is_object()) return std::nullopt;
    Store store;
    for (auto& [key, entry] : root.items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) continue;
        const nlohmann::json& type = entry["type"];
        const nlohmann::json& value = entry["value"];
        if (type == "int" && value.is_number_integer()) {
            const double d = value.get<double>();  // only its range matters here
            if (d >= -2147483648.0 && d <= 2147483647.0) store[key] = value.get<int>();
        } else if (type == "float") {
            if (value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max())
                store[key] = static_cast<float>(value.get<double>());
            else if (value == "NaN")
                store[key] = std::numeric_limits<float>::quiet_NaN();
            else if (value == "Infinity")
                store[key] = std::numeric_limits<float>::infinity();
            else if (value == "-Infinity")
                store[key] = -std::numeric_limits<float>::infinity();
        } else if (type == "string" && value.is_string()) {
            store[key] = value.get<std::string>();
        }
    }
    return store;
}

// Saved and opened again, the store is what it was.
void CheckSaveOpens(const Store& before, bool allUtf8) {
    engine::Prefs::Save();
    engine::Prefs::Open(Folder());
    const Store after = engine::Prefs::Snapshot();
    if (allUtf8) {
        ORV3_FUZZ_CHECK(Same(before, after), "a saved store opens to another");
        return;
    }
    // Texts that are not UTF-8 are written with replacements: keys may merge, so only the
    // entries whose key and text are UTF-8 (and hold no replacement character) must be back.
    ORV3_FUZZ_CHECK(after.size() <= before.size(), "a saved store opens larger");
    for (const auto& [key, value] : before) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!orv3fuzz::IsValidUtf8(key) || key.find("\xEF\xBF\xBD") != std::string::npos) continue;
        if (text && !orv3fuzz::IsValidUtf8(*text)) continue;
        auto it = after.find(key);
        ORV3_FUZZ_CHECK(it != after.end() && Same(it->second, value), "an entry was lost or changed by save and open");
    }
}

void OpenFile(std::string_view bytes) {
    WriteFile(bytes);
    const std::string text(bytes);
    engine::Prefs::Open(Folder());
    const Store got = engine::Prefs::Snapshot();
    const std::optional<Store> expected = Reference(text);
    if (!expected) {
        ORV3_FUZZ_CHECK(got.empty(), "a refused file left entries");
        ORV3_FUZZ_CHECK(orv3fuzz::LoggedError(), "a refused file was not logged");
    } else {
        ORV3_FUZZ_CHECK(Same(got, *expected), "the store differs from the reference reading");
    }
    ORV3_FUZZ_CHECK(ReadFile() == text, "opening changed the file");
    CheckSaveOpens(got, true);
}

// Sets and deletes from the bytes: op, key length, key, then the value by op.
void SetsSaveOpen(const uint8_t* data, size_t size) {
    engine::Prefs::Open(Folder());
    engine::Prefs::DeleteAll();
    bool allUtf8 = true;
    size_t at = 0;
    auto take = [&](size_t n) {
        n = std::min(n, size - at);
        std::string bytes(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return bytes;
    };
    while (at < size) {
        const uint8_t op = data[at++];
        const std::string key = take(at < size ? data[at++] % 24 : 0);
        allUtf8 = allUtf8 && orv3fuzz::IsValidUtf8(key);
        switch (op % 4) {
        case 0: {
            int value = 0;
            const std::string raw = take(sizeof value);
            std::memcpy(&value, raw.data(), raw.size());
            engine::Prefs::SetInt(key, value);
            break;
        }
        case 1: {
            float value = 0;
            const std::string raw = take(sizeof value);
            std::memcpy(&value, raw.data(), raw.size());
            engine::Prefs::SetFloat(key, value);
            break;
        }
        case 2: {
            const std::string value = take(at < size ? data[at++] % 40 : 0);
            allUtf8 = allUtf8 && orv3fuzz::IsValidUtf8(value);
            engine::Prefs::SetString(key, value);
            break;
        }
        default:
            engine::Prefs::DeleteKey(key);
            break;
        }
    }
    // Only what is still stored counts for the texts.
    allUtf8 = true;
    for (const auto& [key, value] : engine::Prefs::Snapshot()) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!orv3fuzz::IsValidUtf8(key) || (text && !orv3fuzz::IsValidUtf8(*text))) allUtf8 = false;
    }
    CheckSaveOpens(engine::Prefs::Snapshot(), allUtf8);
}

} // namespace

ORV3_FUZZ_TARGET(PrefsFile) {
    if (size == 0 || size > orv3fuzz::kMaxInput) return 0;
    orv3fuzz::EnsureEngine();
    orv3fuzz::ClearLog();
    if (data[0] % 2 == 0) OpenFile(orv3fuzz::Text(data + 1, size - 1));
    else SetsSaveOpen(data + 1, size - 1);
    engine::Prefs::Close();
    return 0;
}

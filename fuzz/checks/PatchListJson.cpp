// The content server's patch list (AssetBundlePatchList::Parse): a JSON array of entry objects.
// Anything else is refused with JsonException; a list taken has one entry per element, each
// with the element's texts and flags of the right kind, numbers that fit their fields, the
// defaults elsewhere, and the lookups by index and by name agree with the list.
#include "app/AssetBundlePatchList.h"
#include "engine/core/Exception.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

// Gives the fallback for a missing key, for a value that is no integer (1.0 and "1" included) and
// for one outside T, never a cut-down number: 3000000000 fits a uint32_t `crc`, but as an int32_t
// `bytes` it gives 0.
template <class T>
T Integer(const json& element, const char* key, T fallback) {
    if (!element.contains(key)) return fallback;
    const json& v = element[key];
    // Asked first because is_number_integer is true for unsigned values as well, and one above the
    // int64_t range would turn negative if read below.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        return u <= static_cast<uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(u) : fallback;
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        // Reached by negative numbers, so -1 for an unsigned field falls below the minimum of 0
        // and gives the fallback.
        if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) || i > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return fallback;
        return static_cast<T>(i);
    }
    return fallback;
}

// A missing key and a value of another kind both read as an empty text, so neither is grounds for
// refusing the entry.
std::string Text(const json& element, const char* key) {
    return element.contains(key) && element[key].is_string() ? element[key].get<std::string>() : std::string();
}

// Expects `element` to be an object, which the target has made sure of through `listOfObjects`.
void CheckEntry(const json& element, const AssetBundlePatchData& got) {
    ORV3_FUZZ_CHECK(got.url == Text(element, "url") && got.name == Text(element, "name") &&
                        got.fileHash == Text(element, "fileHash") && got.revision == Text(element, "revision") &&
                        got.desc == Text(element, "desc"),
                    "a text field differs from the element");
    ORV3_FUZZ_CHECK(got.bytes == Integer<int32_t>(element, "bytes", 0) && got.crc == Integer<uint32_t>(element, "crc", 0) &&
                        got.obsolete == Integer<int32_t>(element, "obsolete", 0) &&
                        got.phase == Integer<int32_t>(element, "phase", 0),
                    "a number field differs from the element");
    // Only a JSON boolean counts: 1 or "true" leaves the flag false.
    const bool flag = element.contains("isStatic") && element["isStatic"].is_boolean() && element["isStatic"].get<bool>();
    ORV3_FUZZ_CHECK(got.isStatic == flag, "the static flag differs from the element");
    const bool list = element.contains("dependencies") && element["dependencies"].is_array();
    ORV3_FUZZ_CHECK(got.dependencies.size() == (list ? element["dependencies"].size() : 0), "dependencies differ");
    if (list)
        for (size_t i = 0; i < got.dependencies.size(); ++i) {
            const json& d = element["dependencies"][i];
            // An element that is no string keeps its place as an empty text, so ["a", 3] gives "a"
            // and "" and the counts still match.
            ORV3_FUZZ_CHECK(got.dependencies[i] == (d.is_string() ? d.get<std::string>() : std::string()),
                            "a dependency differs");
        }
    // An entry without a name has no file name at all, rather than a bare ".abf".
    ORV3_FUZZ_CHECK(got.fileName() == (got.name.empty() ? std::string() : got.name + ".abf"), "the file name is off");
    // 32 hexadecimal digits in either case are a hash that writes back in lower case; any other
    // text is the invalid hash.
    std::string lower = got.fileHash;
    bool digits = lower.size() == 32;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        // Tested after the lowering, so 'A' to 'F' pass as 'a' to 'f', while a 'G' stays as it is
        // and clears `digits` for good.
        digits = digits && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    }
    const engine::Hash128 hash = got.hash();
    // Thirty-two zeros are well-formed digits but stand for the invalid hash, so they belong to
    // the other branch.
    if (digits && lower != std::string(32, '0'))
        ORV3_FUZZ_CHECK(hash.IsValid() && hash.ToString() == lower, "a hash does not write back as read");
    else
        ORV3_FUZZ_CHECK(!hash.IsValid(), "a text that is no hash gave one");
}

} // namespace

ORV3_FUZZ_TARGET(PatchListJson) {
    if (size > orv3fuzz::kMaxInput) return 0;
    const std::string text(orv3fuzz::Text(data, size));
    std::optional<json> value;
    try {
        value = json::parse(text);
    } catch (const json::exception&) {
    }
    // The parsed value is tested before the lambda reads it, so text that is not JSON simply gives
    // false. An empty array passes and must be taken as an empty list.
    const bool listOfObjects = value && value->is_array() && [&] {
        for (const json& e : *value)
            if (!e.is_object()) return false;
        return true;
    }();
    AssetBundlePatchList list;
    try {
        list.patchList = AssetBundlePatchList::Parse(text);
    } catch (const engine::JsonException&) {
        // Only JsonException counts as a refusal; any other exception leaves the target uncaught.
        ORV3_FUZZ_CHECK(!listOfObjects, "a list of entry objects was refused");
        return 0;
    }
    ORV3_FUZZ_CHECK(listOfObjects, "a text that is no list of objects was taken");
    ORV3_FUZZ_CHECK(list.patchListCount() == static_cast<int>(value->size()), "one entry per element");
    for (int i = 0; i < list.patchListCount(); ++i) {
        const AssetBundlePatchData* entry = list.Get(i);
        // Compares addresses, not contents: Get must hand out the list's own entry, which the
        // pointer comparison for Get2Name below also depends on.
        ORV3_FUZZ_CHECK(entry == &list.patchList[static_cast<size_t>(i)], "Get by index is off");
        CheckEntry((*value)[static_cast<size_t>(i)], *entry);
        const AssetBundlePatchData* byName = list.Get2Name(entry->name);
        // Names may repeat. For "a", "b", "a" the third entry may find the first, but the first
        // can only find itself, so over the whole loop this proves that the earliest entry wins.
        ORV3_FUZZ_CHECK(byName && byName <= entry && byName->name == entry->name, "Get2Name is not the first of the name");
    }
    // Tries the index just outside each end; for an empty list the second call is Get(0).
    ORV3_FUZZ_CHECK(!list.Get(-1) && !list.Get(list.patchListCount()), "Get out of range gave an entry");
    return 0;
}

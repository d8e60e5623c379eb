/*
 * Looks up entries of the patch list and parses its JSON text into a new list, which the caller
 * must store itself.
 */
#include "app/AssetBundlePatchList.h"

#include "engine/core/Exception.h"

const AssetBundlePatchData* AssetBundlePatchList::Get(int index) const {
    // The negative check must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= patchListCount()) return nullptr;
    return &patchList[static_cast<size_t>(index)];
}

// A linear, case-sensitive search; the pointer refers into patchList and is invalid once that
// vector reallocates or is replaced.
const AssetBundlePatchData* AssetBundlePatchList::Get2Name(const std::string& name) const {
    for (const AssetBundlePatchData& entry : patchList)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::vector<AssetBundlePatchData> AssetBundlePatchList::Parse(const std::string& json) {
    nlohmann::json value = engine::JsonFields::Parse(json);
    if (!value.is_array()) throw engine::JsonException("[ JSON LOADER ] patch list is not an array");
    std::vector<AssetBundlePatchData> list;
    list.reserve(value.size());
    for (const nlohmann::json& element : value) {
        // One bad entry rejects the whole text, so callers never get a partial list. An empty
        // array is valid and gives an empty list.
        if (!element.is_object()) throw engine::JsonException("[ JSON LOADER ] patch list entry is not an object");
        AssetBundlePatchData entry;
        engine::JsonFields::Read(element, entry);
        list.push_back(std::move(entry));
    }
    return list;
}

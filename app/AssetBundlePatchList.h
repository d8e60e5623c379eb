#pragma once
// The patch list of the content server: AssetBundlePatchData, one entry of
// "PatchList.json" (keys matched to the fields by exact name, unknown keys ignored), and
// AssetBundlePatchList, the list the asset manager holds as patchData.
#include "app/PatchPhase.h"
#include "engine/core/Hash128.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <vector>

class AssetBundlePatchData {
public:
    std::string url;
    std::string name;
    int32_t bytes = 0;
    uint32_t crc = 0;
    std::string fileHash;
    std::string revision;
    int32_t obsolete = 0;
    std::string desc;
    int32_t phase = 0;
    std::vector<std::string> dependencies;
    bool isStatic = false;
    JSON_FIELDS(AssetBundlePatchData, url, name, bytes, crc, fileHash, revision, obsolete, desc, phase, dependencies,
                isStatic)

    engine::Hash128 hash() const { return engine::Hash128::Parse(fileHash); }
    // name + ".abf"; empty when name is empty.
    std::string fileName() const { return name.empty() ? std::string() : name + ".abf"; }
    PatchPhase downLoadPhase() const { return static_cast<PatchPhase>(phase); }
    bool isObsolete() const { return obsolete > 0; }
    bool onDependencie() const { return !dependencies.empty(); }
};

class AssetBundlePatchList {
public:
    std::string gameVersion;
    std::vector<AssetBundlePatchData> patchList;

    int patchListCount() const { return static_cast<int>(patchList.size()); }
    // None when the index is not below the count.
    const AssetBundlePatchData* Get(int index) const;
    // The first entry whose name equals the text exactly, or none.
    const AssetBundlePatchData* Get2Name(const std::string& name) const;

    // Parses a patch list text: a JSON array of entry objects. JsonException for malformed
    // text or another JSON value.
    static std::vector<AssetBundlePatchData> Parse(const std::string& json);
};

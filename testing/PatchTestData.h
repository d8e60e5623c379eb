#pragma once
// Test data of the patch side: bundles in the engine's bundle format with their patch-list
// entries, the two content-server documents, and a reset of the process-wide patch state.
#include "app/AppConfig.h"
#include "app/AssetBundle_HTTP.h"
#include "app/AssetManager.h"
#include "app/PatchAnalisysManager.h"
#include "engine/core/Bundle.h"
#include "engine/core/Crc32.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace patch_testing {

struct PatchBundle {
    AssetBundlePatchData entry;
    std::vector<uint8_t> bytes;
    std::string Body() const { return std::string(bytes.begin(), bytes.end()); }
};

// A bundle holding one text asset "<asset>", served at "<bundleBase>/<name>.abf"; the version
// hash is made from `version`.
inline PatchBundle MakeBundle(const std::string& name, PatchPhase phase, const std::string& bundleBase,
                              const std::string& asset, const std::string& text, int version = 1) {
    PatchBundle bundle;
    bundle.bytes = engine::BundleWriter(name).AddText(asset, text).ToBytes();
    AssetBundlePatchData& entry = bundle.entry;
    entry.url = bundleBase + "/" + name + ".abf";
    entry.name = name;
    entry.bytes = static_cast<int32_t>(bundle.bytes.size());
    entry.crc = engine::Crc32(bundle.bytes);
    std::string hash = std::to_string(version);
    entry.fileHash = std::string(32 - hash.size(), 'a') + hash;
    entry.desc = name + " data";
    entry.phase = static_cast<int32_t>(phase);
    return bundle;
}

inline std::string PatchListJson(const std::vector<PatchBundle>& bundles) {
    std::vector<AssetBundlePatchData> entries;
    for (const PatchBundle& bundle : bundles) entries.push_back(bundle.entry);
    return engine::JsonFields::ToJson(entries);
}

inline std::string ServerConfigJson(const std::string& address = "10.0.0.7", const std::string& port = "20100") {
    return R"({"selectedConfig":"live","serverList":[{"type":"live","serverAddress":")" + address +
           R"(","serverPort":")" + port + R"("}]})";
}

// The application configuration of a patching build: bundle mode patch, version 1.0.0.
inline AppConfigData PatchAppConfig() {
    AppConfigData config;
    config.gameVersion = "1.0.0";
    config.bundleMode = static_cast<int>(BundleMode::patch);
    return config;
}

// The patch side as a new process has it: a new protocol, nothing analysed, registered or
// installed.
inline void ResetPatchSide() {
    AssetManager& mgr = AssetManager::Inst();
    mgr.downloader->SetProtocol(std::make_unique<AssetBundle_HTTP>(*mgr.downloader));
    mgr.downloader->Initialize();
    mgr.downloader->downLoadPhase = PatchPhase::None;
    mgr.assetloader.hashBundle.clear();
    mgr.patchData.patchList.clear();
    mgr.delComplete = nullptr;
    mgr.delFailed = nullptr;
    mgr.onDownLoading = nullptr;
    mgr.onDownLoadAgreementPopup = nullptr;
    mgr.onCachedAssetLoading = nullptr;
    PatchAnalisysManager::Clear();
}

} // namespace patch_testing

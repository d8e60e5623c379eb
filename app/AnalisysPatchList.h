#pragma once
// AnalisysPatchList: fetches "server_config.json" and then "PatchList.json" from the content
// server and hands them to the asset manager. A document that cannot be fetched or read fails
// the step; the configuration and the patch list loaded before stay as they were.
#include "app/AssetBundlePatchState.h"
#include "engine/core/Http.h"
#include "engine/core/Routine.h"

class AnalisysPatchList : public AssetBundlePatchState {
public:
    using AssetBundlePatchState::AssetBundlePatchState;

    // A document request that has not ended after this long fails.
    static constexpr int kRequestTimeoutSeconds = 30;

    void Enter() override;

private:
    engine::Routine Steps();
    // The started request of a content-server document; none (the step failed) for an address
    // the patch may not use.
    engine::HttpRequestPtr Request(const std::string& file);
    // Empty for a request that got its document, else why not.
    static std::string RequestError(const engine::HttpRequest& request);
};

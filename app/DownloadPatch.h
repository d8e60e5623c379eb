#pragma once
// DownloadPatch: downloads the download list of the running phase, one bundle at a time with
// progress, after the agreement (unless a list is already being worked through). Essential and
// Base count on together; Optional counts alone. A bundle that cannot be downloaded (a stalled
// download fails on the HTTP stall time-out, one longer than its entry's size is cut off), or
// whose size or CRC does not match its entry, is refused and fails the step: it is never
// registered.
#include "app/AssetBundlePatchState.h"
#include "app/IAssetDownProtocol.h"
#include "app/PatchAnalisysManager.h"
#include "engine/core/Routine.h"

class DownloadPatch : public AssetBundlePatchState {
public:
    DownloadPatch(AssetDownloader& _downloader, FinishAction _onFinish, FailAction _onFail,
                  IAssetDownProtocol::DownLoadAgreementPopupHandler _onDownLoadAgreementPopup,
                  IAssetDownProtocol::DownLoadingHandler _onDownLoading)
        : AssetBundlePatchState(_downloader, std::move(_onFinish), std::move(_onFail)),
          onDownLoadAgreementPopup(std::move(_onDownLoadAgreementPopup)), onDownLoading(std::move(_onDownLoading)) {}

    void Enter() override;

    IAssetDownProtocol::DownLoadAgreementPopupHandler onDownLoadAgreementPopup;
    IAssetDownProtocol::DownLoadingHandler onDownLoading;
    int currIndex = -1;
    int downloadMaxCount = 0;
    // A copy of the phase's list, taken on entry; empty for a phase without one.
    PatchAnalisysManager::PatchDataList downList;

private:
    // Starts the walk over the list; `entry` is the entry into the state it belongs to, so an
    // agreement answered after the state moved on starts nothing.
    void StartDownload(int entry);
    engine::Routine Steps();
    int entries = 0;
    bool started = false;
};

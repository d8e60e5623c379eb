#pragma once
// AnalisysCacheList: readies the bundle cache and sorts every entry of the patch list into
// the cached list and the phase lists of PatchAnalisysManager, then finishes at once.
#include "app/AssetBundlePatchState.h"

class AnalisysCacheList : public AssetBundlePatchState {
public:
    using AssetBundlePatchState::AssetBundlePatchState;

    void Enter() override;
};

/*
 * Reaches the asset manager through the downloader, using class definitions the header only
 * forward-declares.
 */
#include "app/AssetBundlePatchState.h"

#include "app/AssetDownloader.h"
#include "app/AssetManager.h"

AssetManager& AssetBundlePatchState::mgr() const { return downloader.mgr; }

engine::Ref<engine::Component> AssetBundlePatchState::runner() const { return mgr().runner(); }

#pragma once
// AssetBundlePatchState: the base of the four patch states. A state ends with onFinish (the
// protocol's Next) or, when it cannot complete, with onFail and the reason.
#include "common/StateManager.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

class AssetDownloader;
class AssetManager;

class AssetBundlePatchState : public IState {
public:
    using FinishAction = std::function<void()>;
    using FailAction = std::function<void(const std::string& reason)>;

    AssetBundlePatchState(AssetDownloader& _downloader, FinishAction _onFinish, FailAction _onFail)
        : downloader(_downloader), onFinish(std::move(_onFinish)), onFail(std::move(_onFail)) {}

    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

    // The downloader whose protocol holds this state.
    AssetDownloader& downloader;
    FinishAction onFinish;
    FailAction onFail;

protected:
    AssetManager& mgr() const;
    // The asset manager's scene object on which the steps spread over frames run.
    engine::Ref<engine::Component> runner() const;
    void Finish() const {
        if (onFinish) onFinish();
    }
    void Fail(const std::string& reason) const {
        if (onFail) onFail(reason);
    }
};

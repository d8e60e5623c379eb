#pragma once
// LoginSceneSequenceState: the base of every login sequence state, bound to the state machine
// and the login scene. The helpers install the patcher's handlers and run patch steps; every
// callback they hand out holds the scene weakly and does nothing once the scene is gone.
#include "app/PatchPhase.h"
#include "app/PatchState.h"
#include "common/StateManager.h"
#include "engine/core/Object.h"
#include "scenes/LoginSequence.h"

#include <functional>
#include <string>

class LoginScene;
class LoginSceneUI;

class LoginSceneSequenceState : public IState {
public:
    using Machine = TStateManager<LoginSequence>;

    LoginSceneSequenceState(Machine* _sequenceMgr, engine::Ref<LoginScene> _scene)
        : sequenceMgr_(_sequenceMgr), scene_(std::move(_scene)) {}

    Machine* sequenceMgr() const { return sequenceMgr_; }
    engine::Ref<LoginScene> scene() const { return scene_; }
    engine::Ref<LoginSceneUI> sceneUI() const;

    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

    // The scene's sequence moves on (never forced); nothing once the scene is gone.
    static void Change(const engine::Ref<LoginScene>& scene, LoginSequence key);

protected:
    // One patch step on the scene: completion runs onComplete, a failure leads to ERROR.
    void ExecutePatch(PatchState state, PatchPhase phase,
                      std::function<void(const engine::Ref<LoginScene>&)> onComplete) const;
    // The download progress (two bars labelled with the phase) and the cached-bundle progress.
    void BindDownLoading(PatchPhase phase) const;
    void BindCachedAssetLoading() const;
    // The agreement before a download: the size question of text `textId`; Ok starts the
    // download, any other answer runs onRefuse.
    void BindAgreementQuestion(int textId, std::function<void(const engine::Ref<LoginScene>&)> onRefuse) const;
    // The agreement answered at once.
    void BindAgreementAtOnce() const;

    // Texts of the size question and the failure box.
    static constexpr int kTitleText = 900958;
    static constexpr int kOkText = 900951;
    static constexpr int kCancelText = 900952;

private:
    // The state machine that owns this state.
    Machine* sequenceMgr_;
    engine::Ref<LoginScene> scene_;
};

/*
 * Gives login states their link to the scene and to the asset manager's patch callbacks. A state
 * installs its progress and agreement handlers on the AssetManager singleton, then starts a patch
 * step; the step's outcome moves the scene's sequence on through Change. Each handler slot is
 * assigned, not added to, so the handler bound last is the one in force.
 */
#include "scenes/LoginSceneSequenceState.h"

#include "app/AssetManager.h"
#include "engine/core/Format.h"
#include "model/Utility.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "ui/MessageBoxUI.h"

engine::Ref<LoginSceneUI> LoginSceneSequenceState::sceneUI() const {
    return scene_ ? scene_->sceneUI : engine::Ref<LoginSceneUI>();
}

void LoginSceneSequenceState::Change(const engine::Ref<LoginScene>& scene, LoginSequence key) {
    if (scene && scene->sequenceMgr) scene->sequenceMgr->ChangeState(key, false);
}

// The handlers capture a copy of the scene reference, not this state, so they don't depend on the
// state object still existing when the patcher answers.
void LoginSceneSequenceState::ExecutePatch(PatchState state, PatchPhase phase,
                                           std::function<void(const engine::Ref<LoginScene>&)> onComplete) const {
    engine::Ref<LoginScene> scene = scene_;
    AssetManager::Inst().ExecutePatch(
        engine::Ref<engine::Component>(scene.Get()), state,
        [scene, onComplete] {
            if (scene && onComplete) onComplete(scene);
        },
        phase, [scene](const std::string&) { Change(scene, LoginSequence::ERROR); });
}

void LoginSceneSequenceState::BindDownLoading(PatchPhase phase) const {
    engine::Ref<LoginScene> scene = scene_;
    AssetManager::Inst().onDownLoading = [scene, phase](int current, int max, const std::string& name, float rate) {
        if (!scene || !scene->sceneUI) return;
        // With current 3 and max 12 the upper bar gets 0.25 and the text "3/12"; a max of 0 gives
        // 0 instead of a division by zero.
        const float top = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
        scene->sceneUI->SetPatchStateUI(phase, top, engine::Format("{0}/{1}", current, max), rate, name);
    };
}

void LoginSceneSequenceState::BindCachedAssetLoading() const {
    engine::Ref<LoginScene> scene = scene_;
    AssetManager::Inst().onCachedAssetLoading = [scene](float percent) {
        if (scene && scene->sceneUI) scene->sceneUI->SetPatchStateUI(percent, "Cached Asset Loading");
    };
}

void LoginSceneSequenceState::BindAgreementQuestion(
    int textId, std::function<void(const engine::Ref<LoginScene>&)> onRefuse) const {
    engine::Ref<LoginScene> scene = scene_;
    AssetManager::Inst().onDownLoadAgreementPopup = [scene, textId, onRefuse](std::function<void()> onOK,
                                                                              const std::string& dataSize) {
        // Looked up when the question opens, not when it is bound. If the size can't be formatted
        // into it, the box shows the raw text.
        const std::string format = Manage::Utility::GetString(textId);
        MessageBoxUI::Open(
            MsgType::OkCancel,
            [scene, onOK, onRefuse](MsgID selMsgID) {
                if (selMsgID == MsgID::Ok) {
                    if (onOK) onOK();
                } else if (onRefuse) {
                    // No scene check comes first here, so onRefuse must cope with an empty
                    // reference, as Change does.
                    onRefuse(scene);
                }
            },
            engine::TryFormat(format, dataSize).value_or(format), Manage::Utility::GetString(kTitleText),
            Manage::Utility::GetString(kOkText), Manage::Utility::GetString(kCancelText));
    };
}

void LoginSceneSequenceState::BindAgreementAtOnce() const {
    AssetManager::Inst().onDownLoadAgreementPopup = [](std::function<void()> onOK, const std::string&) {
        if (onOK) onOK();
    };
}

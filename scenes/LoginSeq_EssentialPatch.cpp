/*
 * Binds the download display, the question and the cache loading before ExecutePatch starts the
 * work they serve, then passes to SEQ_PATCH.
 */
#include "scenes/LoginSeq_EssentialPatch.h"

#include "app/AppMaster.h"
#include "scenes/LoginScene.h"
#include "ui/MainUI.h"

void LoginSeq_EssentialPatch::Enter() {
    MainUI::SettingUI();
    BindDownLoading(PatchPhase::Essential);
    // The refusal ignores the scene, since quitting needs no next state.
    BindAgreementQuestion(kQuestionText, [](const engine::Ref<LoginScene>&) { AppMaster::ForceQuit(); });
    BindCachedAssetLoading();
    ExecutePatch(PatchState::DownloadPatch, PatchPhase::Essential,
                 [](const engine::Ref<LoginScene>& scene) { Change(scene, LoginSequence::SEQ_PATCH); });
}

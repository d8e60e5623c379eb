/*
 * Offers the optional bundles, with every binding made before ExecutePatch starts. Refusal and
 * finished download share the next state, so the login goes on without these bundles.
 */
#include "scenes/LoginSeq_OptionalPatch.h"

#include "scenes/LoginScene.h"
#include "ui/MainUI.h"

void LoginSeq_OptionalPatch::Enter() {
    MainUI::SettingUI();
    BindDownLoading(PatchPhase::Optional);
    BindAgreementQuestion(
        kQuestionText, [](const engine::Ref<LoginScene>& scene) { Change(scene, LoginSequence::SEQ_PATCH_COMPLETE); });
    BindCachedAssetLoading();
    ExecutePatch(PatchState::DownloadPatch, PatchPhase::Optional,
                 [](const engine::Ref<LoginScene>& scene) { Change(scene, LoginSequence::SEQ_PATCH_COMPLETE); });
}

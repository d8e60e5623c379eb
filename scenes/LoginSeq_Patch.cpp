/*
 * Downloads the base bundles with the agreement given at once, then picks the next state.
 */
#include "scenes/LoginSeq_Patch.h"

#include "app/AssetManager.h"
#include "scenes/LoginScene.h"
#include "ui/MainUI.h"

void LoginSeq_Patch::Enter() {
    MainUI::SettingUI();
    BindDownLoading(PatchPhase::Base);
    BindAgreementAtOnce();
    BindCachedAssetLoading();
    ExecutePatch(PatchState::DownloadPatch, PatchPhase::Base, [](const engine::Ref<LoginScene>& scene) {
        // Asked only when the base download calls back; without optional bundles the question
        // state is skipped.
        Change(scene, AssetManager::Inst().existOptionalPatch() ? LoginSequence::SEQ_OPTIONAL_PATCH
                                                                : LoginSequence::SEQ_PATCH_COMPLETE);
    });
}

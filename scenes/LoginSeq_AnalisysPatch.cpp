/*
 * Runs the analysis step, whose callback sends bundle mode patch to SEQ_CACHING and others to
 * SEQ_PATCH_COMPLETE.
 */
#include "scenes/LoginSeq_AnalisysPatch.h"

#include "app/AssetManager.h"
#include "scenes/LoginScene.h"
#include "ui/MainUI.h"

void LoginSeq_AnalisysPatch::Enter() {
    MainUI::SettingUI();
    // The mode is read when the step calls back, not on entry.
    ExecutePatch(PatchState::AnalisysPatchList, PatchPhase::None, [](const engine::Ref<LoginScene>& scene) {
        Change(scene, AssetManager::Inst().mode() == BundleMode::patch ? LoginSequence::SEQ_CACHING
                                                                       : LoginSequence::SEQ_PATCH_COMPLETE);
    });
}

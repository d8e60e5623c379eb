/*
 * Binds the loading display before it starts the caching step, whose callback moves on to
 * SEQ_ESSENTIAL_PATCH.
 */
#include "scenes/LoginSeq_Caching.h"

#include "scenes/LoginScene.h"
#include "ui/MainUI.h"

void LoginSeq_Caching::Enter() {
    MainUI::SettingUI();
    BindCachedAssetLoading();
    ExecutePatch(PatchState::CachingPatch, PatchPhase::None,
                 [](const engine::Ref<LoginScene>& scene) { Change(scene, LoginSequence::SEQ_ESSENTIAL_PATCH); });
}

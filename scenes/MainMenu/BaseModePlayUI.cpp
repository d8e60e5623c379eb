/*
 * Keeps the golden ball texts in step with UserInfo and starts the basic mode. A tap loads the
 * scene, and the join request goes out only from the load's completion, so the scene is already
 * there when it is sent.
 */
#include "scenes/MainMenu/BaseModePlayUI.h"

#include "app/AppScene.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "tables/GameCommonTBL.h"
#include "ui/UIUtil.h"

namespace MainMenu {

void BaseModePlayUI::Apply() {
    SetGoldenballInfo();
    SetGoldenballChargeInfo();
}

void BaseModePlayUI::SetGoldenballInfo() {
    UIUtil::SetText(txt_GoldenBallCount, kCountID, UserInfo::Inst().goldenBall(),
                    GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_GOLDBALL_MAX_VALUE));
}

void BaseModePlayUI::SetGoldenballChargeInfo() {
    const UserInfo& user = UserInfo::Inst();
    const ExpireTimer& timer = user.GetGoldenballUpdateTimer();
    const GameCommonTBL& common = GameCommonTBL::Inst();
    // Both conditions must hold: 3 balls of 5 with a running timer show the line, while 5 of 5, or
    // 3 of 5 with an expired timer, hide it.
    const bool charging =
        user.goldenBall() < common.GetValue(E_GameCommon::eGCOM_GOLDBALL_MAX_VALUE) && !timer.isExpire();
    UIUtil::SetActive(txt_ChargeInfo, charging);
    UIUtil::SetText(txt_ChargeInfo, kChargeID, timer.GetRemainTimeToString(),
                    common.GetValue(E_GameCommon::eGCOM_GOLDBALL_CHARGE_VALUE));
}

void BaseModePlayUI::Update() {
    // While the balls count as full nothing is redrawn here, so the texts then change only through
    // a direct call of Apply or its setters.
    if (!UserInfo::Inst().isGoldenballFullCharge()) Apply();
}

// Static, so it touches no member of the page, which need not exist any more when the load
// completes.
void BaseModePlayUI::OnBaseModeLoaded(const engine::Scene& scene) {
    engine::Log::Info(engine::Format("[{0}] load complete.", scene.Name()));
    Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE::E_BASIC_VERSUS);
}

void BaseModePlayUI::OnClick_BaseMode() {
    // Without an AppScene the tap does nothing, and no join request is sent.
    if (engine::Ref<AppScene> scenes = AppScene::Instance())
        scenes->Load(SceneType::BasicModeScene, false, AppScene::LoadComplete(OnBaseModeLoaded));
}

void BaseModePlayUI::Awake() {
    if (!btn_BaseMode) return;
    const engine::Ref<BaseModePlayUI> self(this);
    btn_BaseMode->onClick.AddListener([self] {
        if (self) self->OnClick_BaseMode();
    });
}

} // namespace MainMenu

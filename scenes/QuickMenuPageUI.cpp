/*
 * Fills the quick menu page and turns its button clicks into scene loads, a server request, the
 * option box or a toast. Awake wires the buttons and Init sets the fixed labels; the event part is
 * filled separately from the ranking battle manager, so it has to be filled again to follow a
 * change there. Closing goes through the top bar when there is one.
 */
#include "scenes/QuickMenuPageUI.h"

#include "app/AppScene.h"
#include "net/GProtocol.h"
#include "scenes/GameOptionBoxUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/RankingBattleManager.h"
#include "ui/ToastPopupUI.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kAtlas = "MainMenu";

// Skips a button the template lacks. The listener keeps its own copy of the page reference and
// tests it at click time, before the member function is called through it.
void Bind(const engine::Ref<engine::Button>& button, const engine::Ref<QuickMenuPageUI>& page,
          void (QuickMenuPageUI::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([page, handler] {
        if (page) (page.Get()->*handler)();
    });
}

} // namespace

void QuickMenuPageUI::Init() {
    UIBase::Init();
    SetDefaultUIs();
}

void QuickMenuPageUI::SetDefaultUIs() {
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
}

void QuickMenuPageUI::SetEventModeInfo() {
    const RankingBattleManager& ranking = RankingBattleManager::Inst();
    const bool running = ranking.isActiveRemainTimer;
    const RankingBattle_Mode mode = ranking.mode();
    engine::Ref<engine::SpriteAtlas> atlas = UIUtil::GetAtlas(kAtlas);
    UIUtil::SetImage(img_EventState, atlas, running ? "ico_modeOn" : "ico_modeOff", false);
    // Outside an event the time is emptied, so a remaining time from an earlier fill does not stay
    // on screen.
    UIUtil::SetText(txt_ExpireTime, running ? ranking.remainTimeToString() : std::string());
    UIUtil::SetActive(go_EventType, running);
    // The mode only matters while an event runs; the icon and type text keep their old content
    // here, with go_EventType already switched off.
    if (!running) return;
    // Any mode other than AI is shown as the event against users.
    const bool againstComputer = mode == RankingBattle_Mode::AI;
    UIUtil::SetImage(img_Icon, atlas, againstComputer ? "ico_battingMode" : "ico_liveBattle", true);
    UIUtil::SetText(txt_EvnetType, againstComputer ? kAIEventID : kUserEventID);
}

void QuickMenuPageUI::HidePage() {
    // Without a bar the page can only switch itself off.
    if (MainTopUI::instance) MainTopUI::instance->SetQuickMenuState(false);
    else SetActive(false);
}

void QuickMenuPageUI::OnClick_EventMode() {
    // The page closes here only if its target scene is already the current one. The request goes
    // out in both cases.
    if (AppScene::sceneType() == SceneType::RankingBattleScene) HidePage();
    Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO();
}

void QuickMenuPageUI::OnClick_TeamManage() {
    if (AppScene::sceneType() == SceneType::TeamManageScene) HidePage();
    // The load follows even when the team management scene is already current, with the lobby page
    // as its argument.
    if (engine::Ref<AppScene> scenes = AppScene::Instance()) scenes->Load(SceneType::TeamManageScene, kTeamManageLobby, false);
}

void QuickMenuPageUI::OnClick_Shop() {
    if (AppScene::sceneType() == SceneType::ShopScene) HidePage();
    if (engine::Ref<AppScene> scenes = AppScene::Instance()) scenes->Load(SceneType::ShopScene, false);
}

void QuickMenuPageUI::OnClick_Option() { GameOptionBoxUI::Open({}); }

void QuickMenuPageUI::NotAvailable() { ToastPopupUI::Open(kNotAvailableID); }

void QuickMenuPageUI::Awake() {
    // One reference is copied into each listener, so the handlers do not depend on this local.
    const engine::Ref<QuickMenuPageUI> self(this);
    Bind(btn_EventMode, self, &QuickMenuPageUI::OnClick_EventMode);
    Bind(btn_TeamManage, self, &QuickMenuPageUI::OnClick_TeamManage);
    Bind(btn_Shop, self, &QuickMenuPageUI::OnClick_Shop);
    Bind(btn_Option, self, &QuickMenuPageUI::OnClick_Option);
    Bind(btn_Community, self, &QuickMenuPageUI::OnClick_Community);
    Bind(btn_Friend, self, &QuickMenuPageUI::OnClick_Friend);
    Bind(btn_Season, self, &QuickMenuPageUI::OnClick_Season);
    Bind(btn_FreeAgent, self, &QuickMenuPageUI::OnClick_FreeAgent);
    Bind(btn_Achievement, self, &QuickMenuPageUI::OnClick_Achievement);
}

/*
 * Runs the ranking battle's main page: passes Init and Apply on to the ranking and info parts, and
 * looks after the play, refresh and video buttons itself. What the play button shows and whether a
 * click joins a match both depend on the ranking battle manager, read anew each time, so Apply has
 * to follow a change of the event information.
 */
#include "scenes/RankingBattle/RankingBattleMainUI.h"

#include "app/AppScene.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/MainTopUI.h"
#include "scenes/RankingBattle/RankingBattleInfoUI.h"
#include "scenes/RankingBattle/RankingBattleRankingUI.h"
#include "scenes/RankingBattleManager.h"
#include "tables/E_GAME_MODE.h"
#include "ui/ProtocolUI.h"
#include "ui/UIUtil.h"

void RankingBattleMainUI::Awake() {
    const engine::Ref<RankingBattleMainUI> self(this);
    // One helper for all buttons: it skips a missing one and checks the page reference again when
    // the click arrives.
    auto bind = [self](const engine::Ref<engine::Button>& button, void (RankingBattleMainUI::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    bind(button_Play, &RankingBattleMainUI::OnClickPlay);
    bind(button_Refresh, &RankingBattleMainUI::OnClickRefresh);
    bind(button_WatchVideo, &RankingBattleMainUI::OnClickWatchVideo);
}

void RankingBattleMainUI::Init() {
    UIBase::Init();
    if (rankingUI) rankingUI->Init();
    if (infoUI) infoUI->Init();
    UIUtil::SetText(text_Play, 3000111);
    UIUtil::SetText(text_WatchVideo, 3000112);
    // Starts with the play button visible and the video button hidden.
    SetWatchVideoButton(false);
}

void RankingBattleMainUI::Apply() {
    MainTopUI::Refresh();
    if (rankingUI) rankingUI->Apply();
    if (infoUI) infoUI->Apply();
    ApplyPlayButton();
}

void RankingBattleMainUI::ApplyPlayButton() {
    const RankingBattleManager& event = RankingBattleManager::Inst();
    // The event's own ticket, as its information names it.
    if (event.ticketInfo) {
        UIUtil::SetText(text_TicketCount, "-{0}", event.ticketInfo->ticketCost);
        UIUtil::SetImage(img_Ticket, Manage::Utility::GetItemIcon(event.ticketInfo->ticketTID), false);
    }
    // A match to be continued changes the button's text and hides the ticket icon and cost;
    // otherwise both are shown again.
    const bool resume = event.btContinue == 1;
    UIUtil::SetText(text_Play, resume ? 3000138 : 3000111);
    UIUtil::SetActive(img_Ticket, !resume);
    UIUtil::SetActive(text_TicketCount, !resume);
}

void RankingBattleMainUI::OnClickPlay() {
    const RankingBattleManager& event = RankingBattleManager::Inst();
    // Without ticket information nothing says the user may play.
    if (!event.ticketInfo || event.ticketInfo->ticketCount < event.ticketInfo->ticketCost) {
        ProtocolUI::Toast(3000152);
        return;
    }
    // Only the statuses after the matching time stop the click here. The grace period gives a
    // toast; the later ones give a box with the main menu load as its follow-up.
    switch (event.GetEventStatus()) {
    case EventStatus::GracePeriod: ProtocolUI::Toast(3000153); return;
    case EventStatus::RewardPeriod:
    case EventStatus::EventEnd:
        ProtocolUI::BoxThen(3000156, false, [] { ProtocolUI::Load(SceneType::MainMenuScene, false); });
        return;
    default: break;
    }
    // Play type 1 joins the queue against the computer, 2 the one against other users.
    if (event.btPlayType == 1) Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE::E_EVENT_RANKING_AI);
    else if (event.btPlayType == 2) Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(Match::E_GAME_MODE::E_EVENT_RANKING_NETWORK);
    // The callback is optional and runs after the join request, not before it.
    if (onClick_Match) onClick_Match();
}

void RankingBattleMainUI::OnClickRefresh() {
    // Refreshing is left to whoever set the callback; the page itself requests nothing here.
    if (onClick_Refresh) onClick_Refresh();
}

// The two buttons exclude each other, so both are set from the same flag in one place.
void RankingBattleMainUI::SetWatchVideoButton(bool isFree) {
    UIUtil::SetActive(button_WatchVideo, isFree);
    UIUtil::SetActive(button_Play, !isFree);
}

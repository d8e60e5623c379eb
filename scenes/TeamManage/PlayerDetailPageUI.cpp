/*
 * Runs the detail page with its two card panels, one for the lineup card and one for a card from
 * the other list. Apply stores the card and fills its panel, and the other panel being open
 * decides whether the swap button appears. Awake routes both panels' buttons and tabs to handlers
 * that take isRoster, and these send the lock request, call the owner's callbacks or switch tabs.
 * Refresh, registered under Card_Lock from Init until Clear, looks the stored cards up again by
 * UID and redraws the open panels.
 */
#include "scenes/TeamManage/PlayerDetailPageUI.h"

#include "engine/ui/Toggle.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "scenes/TeamManage/PlayerDetailInfoUI.h"
#include "ui/RefreshUI.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"

namespace {

// Labels 0 to 23 of the page.
constexpr int kLabels[PlayerDetailPageUI::kLabelCount] = {
    2100021, 2100022, 2100023, 2100024, 2100021, 2100022, 2100023, 2100024, 2100062, 2100063, 2100064, 2100070,
    2100062, 2100063, 2100064, 2100070, 9999899, 9999899, 2100021, 2100022, 2100024, 2100021, 2100022, 2100024};

// Does nothing for a missing or already hidden panel, so callers need no test of their own.
void Hide(const engine::Ref<PlayerDetailInfoUI>& panel) {
    if (panel && panel->IsActive()) panel->SetActive(false);
}

bool Shown(const engine::Ref<PlayerDetailInfoUI>& panel) { return panel && panel->IsActive(); }

} // namespace

void PlayerDetailPageUI::Init() {
    UIBase::Init();
    for (int i = 0; i < kLabelCount; ++i) Unit::UnitStringUI::Set(unitStrings, i, kLabels[i]);
    ResetUI();
    engine::Ref<PlayerDetailPageUI> self(this);
    // Removing first keeps a single registration when Init runs again without a Clear between.
    RefreshUI::Remove(RefreshKey::Card_Lock, self);
    RefreshUI::Add([self] { if (self) self->Refresh(); }, RefreshKey::Card_Lock, 0, self);
}

void PlayerDetailPageUI::Clear() {
    UIBase::Clear();
    rosterPlayer.reset();
    invenPlayer.reset();
    // Only this page's refresh: other panels keep theirs.
    RefreshUI::Remove(RefreshKey::Card_Lock, engine::Ref<PlayerDetailPageUI>(this));
    Hide(uiRosterPlayerDetail);
    Hide(uiInvenPlayerDetail);
}

// Unlike Clear, this leaves the Card_Lock registration in place, so the page can be emptied and
// used again.
void PlayerDetailPageUI::ResetUI() {
    rosterPlayer.reset();
    invenPlayer.reset();
    if (uiRosterPlayerDetail) uiRosterPlayerDetail->SetActive(false);
    if (uiInvenPlayerDetail) uiInvenPlayerDetail->SetActive(false);
}

engine::Ref<PlayerDetailInfoUI> PlayerDetailPageUI::Panel(bool isRoster) const {
    return isRoster ? uiRosterPlayerDetail : uiInvenPlayerDetail;
}

void PlayerDetailPageUI::Apply(const std::shared_ptr<PlayerBase>& card, bool isRoster) {
    (isRoster ? rosterPlayer : invenPlayer) = card;
    engine::Ref<PlayerDetailInfoUI> panel = Panel(isRoster);
    if (!panel) return;
    panel->SetActive(true);
    // An open panel on the other side means there is a card to swap with. Opening a lineup card
    // alone gives the growth section; opening a second card beside it gives that second panel the
    // swap button, while the lineup panel stays unchanged.
    panel->Apply(card, Shown(Panel(!isRoster)));
}

void PlayerDetailPageUI::Refresh() {
    Roster* roster = UserTeamManager::Inst().roster.get();
    for (bool isRoster : {true, false}) {
        engine::Ref<PlayerDetailInfoUI> panel = Panel(isRoster);
        if (!Shown(panel)) continue;
        // A reference, so the card found below also replaces the stored member that the button
        // handlers use.
        std::shared_ptr<PlayerBase>& card = isRoster ? rosterPlayer : invenPlayer;
        // The roster may hold a different object for the same UID by now. Without a roster the
        // stored card is kept.
        if (card && roster) card = roster->FindCard(card->cardUID);
        // Read from the panel instead of worked out as in Apply: with both panels open, that test
        // would give the lineup panel a swap button too.
        const bool isSwap = panel->IsSwapState();
        // Showing the panel again also puts its tabs back on the first one, so a refresh does not
        // keep the open tab.
        panel->SetActive(true);
        panel->Apply(card, isSwap);
    }
}

void PlayerDetailPageUI::PlayLevelUpEffect(int32_t playerUID) { PlayGrowthEffect(playerUID, true); }

void PlayerDetailPageUI::PlayRankUpEffect(int32_t playerUID) { PlayGrowthEffect(playerUID, false); }

void PlayerDetailPageUI::PlayGrowthEffect(int32_t playerUID, bool isLevelup) {
    // Refresh comes first so the effect plays over the card's new values, and so the UID test
    // below sees the card just looked up.
    Refresh();
    // A UID other than the lineup card's goes to the second panel.
    const bool onRoster = rosterPlayer && rosterPlayer->cardUID == playerUID;
    if (engine::Ref<PlayerDetailInfoUI> panel = Panel(onRoster)) panel->PlayEffect(true, isLevelup);
}

void PlayerDetailPageUI::Update() {
    // Passed on whether or not the panel is shown; the panel itself tests its effects.
    if (uiRosterPlayerDetail) uiRosterPlayerDetail->Update();
    if (uiInvenPlayerDetail) uiInvenPlayerDetail->Update();
}

// ---- buttons

void PlayerDetailPageUI::OnClick_Lock(bool isRoster) {
    const std::shared_ptr<PlayerBase>& card = Card(isRoster);
    if (!card) return;
    // Sends the wanted state, the opposite of the current one. The card is not changed here, so
    // the lock icon stays until the panel is filled again.
    Net::GProtocol::OnSend_R_TEAMCARD_LOCK(card->cardUID, !card->isLock);
}

// Both panels lead to the same swap, so the flag is unused; it stays in the signature because bind
// in Awake needs handlers that take a bool.
void PlayerDetailPageUI::OnClick_Swap(bool) {
    if (onClickSwap) onClickSwap();
}

void PlayerDetailPageUI::OnClick_LevelUp(bool isRoster) {
    if (onClickLevelUp) onClickLevelUp(Card(isRoster));
}

void PlayerDetailPageUI::OnClick_RankUp(bool isRoster) {
    if (onClickRankUp) onClickRankUp(Card(isRoster));
}

void PlayerDetailPageUI::OnChange_Ability(bool isRoster) {
    if (engine::Ref<PlayerDetailInfoUI> panel = Panel(isRoster)) panel->SetToggle(DetailPageType::Ability);
}

void PlayerDetailPageUI::OnChange_Stat(bool isRoster) {
    if (engine::Ref<PlayerDetailInfoUI> panel = Panel(isRoster)) panel->SetToggle(DetailPageType::Stat);
}

void PlayerDetailPageUI::OnChange_Pitch(bool isRoster) {
    if (engine::Ref<PlayerDetailInfoUI> panel = Panel(isRoster)) panel->SetToggle(DetailPageType::Pitch);
}

void PlayerDetailPageUI::OnChange_Skill(bool isRoster) {
    if (engine::Ref<PlayerDetailInfoUI> panel = Panel(isRoster)) panel->SetToggle(DetailPageType::Skill);
}

void PlayerDetailPageUI::OnCloseDetail_RosterPlayer() {
    // The second panel does not stay open without the lineup panel, so both close and the owner is
    // told once, with true.
    Hide(uiRosterPlayerDetail);
    Hide(uiInvenPlayerDetail);
    if (onCloseDetailPage) onCloseDetailPage(true);
}

void PlayerDetailPageUI::OnCloseDetail_InvenPlayer() {
    // With the second card gone there is nothing to swap with, so the lineup panel returns to its
    // growth section.
    if (Shown(uiRosterPlayerDetail)) uiRosterPlayerDetail->SetButton(rosterPlayer, false);
    Hide(uiInvenPlayerDetail);
    if (onCloseDetailPage) onCloseDetailPage(false);
}

void PlayerDetailPageUI::Awake() {
    engine::Ref<PlayerDetailPageUI> self(this);
    for (bool isRoster : {true, false}) {
        engine::Ref<PlayerDetailInfoUI> panel = Panel(isRoster);
        if (!panel) continue;
        auto bind = [&](const engine::Ref<engine::Button>& button, void (PlayerDetailPageUI::*click)(bool)) {
            // self, click and isRoster are captured by value because the action runs long after
            // this loop pass has ended.
            UIUtil::SetButtonAction(button, [self, click, isRoster] {
                if (self) (self.Get()->*click)(isRoster);
            });
        };
        bind(panel->btn_Lock, &PlayerDetailPageUI::OnClick_Lock);
        bind(panel->btn_Swap, &PlayerDetailPageUI::OnClick_Swap);
        bind(panel->btn_LevelUp, &PlayerDetailPageUI::OnClick_LevelUp);
        bind(panel->btn_RankUp, &PlayerDetailPageUI::OnClick_RankUp);
        UIUtil::SetButtonAction(panel->btn_Close, [self, isRoster] {
            if (!self) return;
            if (isRoster) self->OnCloseDetail_RosterPlayer();
            else self->OnCloseDetail_InvenPlayer();
        });
        // The tabs in order Ability, Record, Pitch, Skill; the batter group has no Pitch tab.
        void (PlayerDetailPageUI::*pitcherTabs[])(bool) = {&PlayerDetailPageUI::OnChange_Ability,
                                                          &PlayerDetailPageUI::OnChange_Stat,
                                                          &PlayerDetailPageUI::OnChange_Pitch,
                                                          &PlayerDetailPageUI::OnChange_Skill};
        // Position 2 is Skill here but Pitch for pitchers, so one shared table would open the
        // wrong tab.
        void (PlayerDetailPageUI::*batterTabs[])(bool) = {&PlayerDetailPageUI::OnChange_Ability,
                                                         &PlayerDetailPageUI::OnChange_Stat,
                                                         &PlayerDetailPageUI::OnChange_Skill};
        auto tabs = [&](const std::vector<engine::Ref<engine::Toggle>>& toggles, auto& changes) {
            // Pairs toggles and handlers by position up to the shorter list: three pitcher toggles
            // would bind Ability, Stat and Pitch, and a fifth toggle would get no listener.
            const size_t count = std::min(toggles.size(), std::size(changes));
            for (size_t i = 0; i < count; ++i) {
                if (!toggles[i]) continue;
                // Copied because the handler tables are locals of this loop pass, while the
                // listener lives on.
                auto change = changes[i];
                toggles[i]->onValueChanged.AddListener([self, change, isRoster](bool on) {
                    // Changing tabs can report both the toggle going off and the one going on;
                    // only the latter chooses the sub-panel.
                    if (self && on) (self.Get()->*change)(isRoster);
                });
            }
        };
        tabs(panel->toggles_pitcher, pitcherTabs);
        tabs(panel->toggles_batter, batterTabs);
    }
}

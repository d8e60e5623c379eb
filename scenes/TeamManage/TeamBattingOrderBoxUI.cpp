/*
 * Lets the user rearrange the starting batters one place at a time and sends the new order on OK.
 * Open calls Init, which clones the roster's starters into lstLineup, and then draws one row per
 * clone. A row's up or down click comes back to the box, where SwapOrder exchanges two batterIndex
 * values, sorts, rebuilds the rows and plays the effect on the two that moved. The roster's own
 * cards are not written here, so closing without OK leaves them as they were, and the next Open
 * starts again from the roster.
 */
#include "scenes/TeamManage/TeamBattingOrderBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitStringUI.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr const char* kContents = "TeamManage";
constexpr const char* kBoxName = "TeamBattingOrderBoxUI";

// Both cards are dereferenced, so the list must hold no null; Init keeps nulls out. Cards that
// compare equal keep their relative order.
void SortByBatterIndex(TeamBattingOrderBoxUI::PlayerList& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return Manage::Utility::CompareToBatterIndex(*a, *b) < 0;
    });
}

} // namespace

// ---- row

int TeamBattingOrderItemUI::BatterIndex() const { return playerBase ? playerBase->batterIndex : 0; }

// A row without a card reports 0.
int TeamBattingOrderItemUI::cardUID() const { return playerBase ? playerBase->cardUID : 0; }

// The card is stored even when there is no root to draw it under, but then the texts and buttons
// stay unchanged.
void TeamBattingOrderItemUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    playerBase = card;
    if (!go_cardRoot || !card) return;
    // batterIndex counts from 0 and the label from 1, so index 0 reads "1".
    UIUtil::SetText(txt_OrderNo, std::to_string(card->batterIndex + 1));
    cardUI = Card::Utility::CreatePlayerCard_Big(go_cardRoot, card);
    // The first place has no up button and the last starter no down button, matching the limits in
    // the box's click handlers.
    UIUtil::SetActive(go_BtnUp, card->batterIndex != 0);
    UIUtil::SetActive(go_BtnDown, card->batterIndex != TeamBattingOrderBoxUI::kLastStarter);
}

void TeamBattingOrderItemUI::PlayEffect() {
    if (cardUI) cardUI->PlayEffect(true);
}

void TeamBattingOrderItemUI::OnClick_OrderUp() {
    if (onClick_OrderUp) onClick_OrderUp(playerBase);
}

void TeamBattingOrderItemUI::OnClick_OrderDown() {
    if (onClick_OrderDown) onClick_OrderDown(playerBase);
}

void TeamBattingOrderItemUI::Awake() {
    engine::Ref<TeamBattingOrderItemUI> self(this);
    // Both buttons share this helper; the member pointer picks the handler to run. A missing
    // button is skipped.
    auto bind = [self](const engine::Ref<engine::Object>& button, void (TeamBattingOrderItemUI::*click)()) {
        if (!button) return;
        UIUtil::SetButtonAction(button->GetComponent<engine::Button>(), [self, click] {
            if (self) (self.Get()->*click)();
        });
    };
    bind(go_BtnUp, &TeamBattingOrderItemUI::OnClick_OrderUp);
    bind(go_BtnDown, &TeamBattingOrderItemUI::OnClick_OrderDown);
}

// ---- box

engine::Ref<TeamBattingOrderBoxUI> TeamBattingOrderBoxUI::Open() {
    engine::Ref<TeamBattingOrderBoxUI> box = MainUI::ActiveUI<TeamBattingOrderBoxUI>(
        UI::TeamBattingOrderBoxUI, UIResc(kContents, kBoxName), kDepth, true, false);
    if (!box) {
        engine::Log::Error("[TeamBattingOrderBoxUI] the box could not be opened");
        return {};
    }
    // Init must come first because SetBatterLineup draws the lstLineup that Init fills.
    box->Init();
    box->SetBatterLineup(true);
    return box;
}

bool TeamBattingOrderBoxUI::IsActive() { return MainUI::IsActiveUI(UI::TeamBattingOrderBoxUI); }

void TeamBattingOrderBoxUI::Close() {
    if (engine::Ref<TeamBattingOrderBoxUI> box = MainUI::GetUI<TeamBattingOrderBoxUI>(UI::TeamBattingOrderBoxUI))
        box->Closed();
}

void TeamBattingOrderBoxUI::Closed() { SetActive(false); }

void TeamBattingOrderBoxUI::Apply() { SetBatterLineup(true); }

void TeamBattingOrderBoxUI::RefreshScroll() { SetBatterLineup(false); }

void TeamBattingOrderBoxUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
    // Emptied before the roster check, so without a roster the box shows no batters rather than
    // those of the last opening.
    lstLineup.clear();
    const Roster* roster = UserTeamManager::Inst().roster.get();
    if (!roster) return;
    for (const std::shared_ptr<PlayerBase>& batter : roster->GetMainRosterBatters()) {
        // Batters outside places 0 to kLastStarter, such as one with index -1, don't take part in
        // the order.
        if (!batter || batter->batterIndex < 0 || batter->batterIndex > kLastStarter) continue;
        // Swaps write batterIndex, so they need copies: on the roster's own cards a cancelled
        // change would remain.
        if (std::shared_ptr<PlayerBase> copy = batter->Clone()) lstLineup.push_back(std::move(copy));
    }
    SortByBatterIndex(lstLineup);
}

void TeamBattingOrderBoxUI::Clear() {
    UIBase::Clear();
    lstLineup.clear();
    if (unit_Scroll) unit_Scroll->RemoveAll();
}

bool TeamBattingOrderBoxUI::Shuts() {
    SetActive(false);
    return true;
}

// The rows are thrown away and built anew from lstLineup in its current order, so the list must be
// sorted before the call. isForceReset also resets the scroll position; a swap passes false so the
// view isn't reset on each click.
void TeamBattingOrderBoxUI::SetBatterLineup(bool isForceReset) {
    if (!unit_Scroll) return;
    unit_Scroll->RemoveAll();
    engine::Ref<TeamBattingOrderBoxUI> self(this);
    for (const std::shared_ptr<PlayerBase>& card : lstLineup) {
        engine::Ref<TeamBattingOrderItemUI> row = unit_Scroll->AddItem<TeamBattingOrderItemUI>();
        // If a row can't be made, drawing stops and the rows added so far stay.
        if (!row) break;
        row->Apply(card);
        row->onClick_OrderUp = [self](const std::shared_ptr<PlayerBase>& c) {
            if (self) self->OnClick_OrderUp(c);
        };
        row->onClick_OrderDown = [self](const std::shared_ptr<PlayerBase>& c) {
            if (self) self->OnClick_OrderDown(c);
        };
    }
    if (isForceReset) unit_Scroll->ResetPosition();
}

// Looks up by batterIndex, not by position in the list, and gives null for a place nobody holds.
std::shared_ptr<PlayerBase> TeamBattingOrderBoxUI::EntryAt(int batterIndex) const {
    for (const std::shared_ptr<PlayerBase>& entry : lstLineup)
        if (entry && entry->batterIndex == batterIndex) return entry;
    return nullptr;
}

void TeamBattingOrderBoxUI::SwapOrder(int from, int to) {
    // Both cards are fetched before either index changes; after the first write two cards would
    // share a place and the lookup could return the wrong one.
    std::shared_ptr<PlayerBase> moving = EntryAt(from);
    std::shared_ptr<PlayerBase> other = EntryAt(to);
    // Both places must be held in the working list.
    if (!moving || !other) return;
    // Moving up from 3 to 2 gives the clicked card 2 and its neighbour 3, and the sort then puts
    // them in that order.
    moving->batterIndex = to;
    other->batterIndex = from;
    SortByBatterIndex(lstLineup);
    SetBatterLineup(false);
    // This has to follow the rebuild, since an effect started on the old rows would vanish with
    // them.
    PlayEffectSwapPlayer(from, to);
}

void TeamBattingOrderBoxUI::OnClick_OrderUp(const std::shared_ptr<PlayerBase>& card) {
    // Place 0 has nothing above it; letting it through would ask for place -1.
    if (!card || card->batterIndex <= 0 || card->batterIndex > kLastStarter) return;
    SwapOrder(card->batterIndex, card->batterIndex - 1);
}

void TeamBattingOrderBoxUI::OnClick_OrderDown(const std::shared_ptr<PlayerBase>& card) {
    // The upper limit is one lower than for moving up, because the last starter has no place
    // below: kLastStarter itself is refused.
    if (!card || card->batterIndex < 0 || card->batterIndex > kLastStarter - 1) return;
    SwapOrder(card->batterIndex, card->batterIndex + 1);
}

// Rows are matched by the place they hold now. After a swap of 3 and 2 these are the two exchanged
// cards, so the order of the arguments makes no difference.
void TeamBattingOrderBoxUI::PlayEffectSwapPlayer(int first, int second) {
    if (!unit_Scroll) return;
    for (const engine::Ref<engine::Object>& item : unit_Scroll->list()) {
        engine::Ref<TeamBattingOrderItemUI> row = item ? item->GetComponent<TeamBattingOrderItemUI>() : engine::Ref<TeamBattingOrderItemUI>();
        if (!row || !row->playerBase) continue;
        if (row->BatterIndex() == first || row->BatterIndex() == second) row->PlayEffect();
    }
}

void TeamBattingOrderBoxUI::OnClickOk() {
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
    // The whole working list is sent, even if nothing was moved, and before the box is closed.
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(&lstLineup);
    Close();
}

void TeamBattingOrderBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Close();
}

void TeamBattingOrderBoxUI::Awake() {
    engine::Ref<TeamBattingOrderBoxUI> self(this);
    UIUtil::SetButtonAction(btn_Ok, [self] {
        if (self) self->OnClickOk();
    });
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
    // The frame plays its own sound.
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}

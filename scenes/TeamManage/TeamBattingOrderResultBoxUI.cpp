/*
 * Shows the starting batters as rows of large cards in batting order. Open gets the panel from the
 * main UI, then runs Init for the frame, title and captions, and Apply for the rows. Apply reads
 * the roster afresh, keeps the starters, sorts them and passes them to the nested list, which
 * makes one pooled row per card. The box only displays: both buttons and the frame's close event
 * end in Closed, which hides the panel.
 */
#include "scenes/TeamManage/TeamBattingOrderResultBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Small.h"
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
constexpr const char* kBoxName = "TeamBattingOrderResultBoxUI";

} // namespace

void TeamBattingOrderResultItemUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    playerBase = card;
    if (go_PlayerRoot) Card::Utility::CreatePlayerCard_Large(go_PlayerRoot, card);
    // batterIndex counts from zero, so 0 is shown as "1" and 8 as "9". With a null card the text
    // keeps its last value.
    if (card) UIUtil::SetText(txt_OrderNo, std::to_string(card->batterIndex + 1));
}

void TeamBattingOrderResultBoxUI::LineupListUI::Apply(const PlayerList& cards) {
    if (!unit_Scroll) return;
    // Without this, rows of an earlier opening would stay in front of the new ones.
    unit_Scroll->RemoveAll();
    for (const std::shared_ptr<PlayerBase>& card : cards) {
        engine::Ref<TeamBattingOrderResultItemUI> row = unit_Scroll->AddItem<TeamBattingOrderResultItemUI>();
        // A row that can't be made ends the fill; the rows already added stay and the scroll is
        // still reset.
        if (!row) break;
        row->Apply(card);
    }
    unit_Scroll->ResetPosition();
}

engine::Ref<TeamBattingOrderResultBoxUI> TeamBattingOrderResultBoxUI::Open() {
    engine::Ref<TeamBattingOrderResultBoxUI> box = MainUI::ActiveUI<TeamBattingOrderResultBoxUI>(
        UI::TeamBattingOrderResultBoxUI, UIResc(kContents, kBoxName), kDepth, true, false);
    if (!box) {
        engine::Log::Error("[TeamBattingOrderResultBoxUI] the box could not be opened");
        return {};
    }
    box->Init();
    box->Apply();
    return box;
}

bool TeamBattingOrderResultBoxUI::IsActive() { return MainUI::IsActiveUI(UI::TeamBattingOrderResultBoxUI); }

void TeamBattingOrderResultBoxUI::Close() {
    if (engine::Ref<TeamBattingOrderResultBoxUI> box =
            MainUI::GetUI<TeamBattingOrderResultBoxUI>(UI::TeamBattingOrderResultBoxUI))
        box->Closed();
}

void TeamBattingOrderResultBoxUI::Closed() { SetActive(false); }

void TeamBattingOrderResultBoxUI::Apply() {
    PlayerList starters;
    // slotIndex decides who is listed, the batter index only the order. Null entries are dropped
    // here because the comparator below dereferences both sides. Without a roster the list is
    // applied empty, which clears the old rows.
    if (const Roster* roster = UserTeamManager::Inst().roster.get())
        for (const std::shared_ptr<PlayerBase>& batter : roster->GetMainRosterBatters())
            if (batter && batter->slotIndex() >= 0 && batter->slotIndex() <= kLastStarter) starters.push_back(batter);
    // Batters that compare equal keep their roster order.
    std::stable_sort(starters.begin(), starters.end(), [](const auto& a, const auto& b) {
        return Manage::Utility::CompareToBatterIndex(*a, *b) < 0;
    });
    uiBatterList.Apply(starters);
}

void TeamBattingOrderResultBoxUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    // Ids pair with labels by position, so kLabelIDs has to follow the order in which the template
    // adds its labels.
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
}

void TeamBattingOrderResultBoxUI::Clear() {
    UIBase::Clear();
    if (uiBatterList.unit_Scroll) uiBatterList.unit_Scroll->RemoveAll();
}

bool TeamBattingOrderResultBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void TeamBattingOrderResultBoxUI::OnClickOk() {
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
    Close();
}

void TeamBattingOrderResultBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Close();
}

void TeamBattingOrderResultBoxUI::Awake() {
    engine::Ref<TeamBattingOrderResultBoxUI> self(this);
    UIUtil::SetButtonAction(btn_Ok, [self] {
        if (self) self->OnClickOk();
    });
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
    // The frame's close event goes straight to Closed, so no sound is played from here, unlike
    // with btn_Close.
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}

/*
 * Shows a proposed lineup for the pitchers or the batters together with the current main roster of
 * the other group. Open gets the box, sets its fixed texts through Init and then calls Apply.
 * Apply collects both card lists, the ids of the current lineup and a copy of the account, which
 * SetLineup and SetUserInfo pass on to the four lists, the user block and the team power.
 * Confirming sends only the lineup type, not the cards on display.
 */
#include "scenes/TeamManage/AutoLineupBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"

#include <algorithm>
#include <limits>

namespace {

using PlayerList = AutoLineupBoxUI::PlayerList;

constexpr const char* kContents = "TeamManage";
constexpr const char* kBoxName = "AutoLineupBoxUI";

// The cards whose own slot lies in [first, last], by slot.
PlayerList BySlot(const PlayerList& cards, bool pitcher, int first, int last) {
    PlayerList picked;
    for (const std::shared_ptr<PlayerBase>& card : cards) {
        if (!card) continue;
        const int slot = card->slotIndex();
        if (slot >= first && slot <= last) picked.push_back(card);
    }
    // The stable sort keeps cards that compare as equal in the order of the input list.
    std::stable_sort(picked.begin(), picked.end(), [pitcher](const auto& a, const auto& b) {
        return pitcher ? Manage::Utility::CompareToPitcherIndex(*a, *b) < 0
                       : Manage::Utility::CompareToBatterIndex(*a, *b) < 0;
    });
    return picked;
}

} // namespace

engine::Ref<AutoLineupBoxUI> AutoLineupBoxUI::Open(int lineupType) {
    engine::Ref<AutoLineupBoxUI> box =
        MainUI::ActiveUI<AutoLineupBoxUI>(UI::AutoLineupBoxUI, UIResc(kContents, kBoxName), kDepth, true, false);
    if (!box) {
        engine::Log::Error("[AutoLineupBoxUI] the box could not be opened");
        return {};
    }
    box->Init();
    box->Apply(lineupType);
    return box;
}

bool AutoLineupBoxUI::IsActive() { return MainUI::IsActiveUI(UI::AutoLineupBoxUI); }

void AutoLineupBoxUI::Close() {
    // Does nothing when there is no box to get.
    if (engine::Ref<AutoLineupBoxUI> box = MainUI::GetUI<AutoLineupBoxUI>(UI::AutoLineupBoxUI)) box->Closed();
}

void AutoLineupBoxUI::Closed() { SetActive(false); }

void AutoLineupBoxUI::Apply(int type) {
    // Any value other than kBatters counts as pitchers, so the type sent on confirming is one of
    // these two.
    lineupType = type == kBatters ? kBatters : kPitchers;
    const Roster* roster = UserTeamManager::Inst().roster.get();
    // The chosen group comes from the automatic lineup and the other one from the roster. A
    // missing roster or proposal gives an empty list, so the lists below can still be filled.
    if (lineupType == kBatters) {
        lstPitchers = roster ? roster->GetMainRosterPitchers() : PlayerList();
        lstBatters = Manage::Utility::GetBatterAutoLineup().value_or(PlayerList());
    } else {
        lstPitchers = Manage::Utility::GetPitcherAutoLineup().value_or(PlayerList());
        lstBatters = roster ? roster->GetMainRosterBatters() : PlayerList();
    }
    lstOrgPlayerUID = Manage::Utility::GetLineupPlayerUIDs();
    const UserInfo& user = UserInfo::Inst();
    // The box keeps its own copy of the account, so it does not depend on the user's object
    // staying in place.
    accountInfo = user.account ? std::optional<User::Account>(*user.account) : std::nullopt;
    SetLineup();
    SetUserInfo();
}

void AutoLineupBoxUI::SetLineup() {
    constexpr int kEnd = std::numeric_limits<int>::max();
    // Both bounds are inclusive, hence the - 1: the first reserve slot goes to the second list and
    // never to both. A card with a negative slot appears in neither.
    uiStartPitcherList.Apply(BySlot(lstPitchers, true, 0, kStartPitcherSlots - 1), lstOrgPlayerUID);
    uiReliefPitcherList.Apply(BySlot(lstPitchers, true, kStartPitcherSlots, kEnd), lstOrgPlayerUID);
    uiStartBatterList.Apply(BySlot(lstBatters, false, 0, kStartBatterSlots - 1), lstOrgPlayerUID);
    uiSubBatterList.Apply(BySlot(lstBatters, false, kStartBatterSlots, kEnd), lstOrgPlayerUID);
}

void AutoLineupBoxUI::SetUserInfo() {
    // The pointer leads into this box's own copy, and it is null when the user has no account.
    uiUserInfo.Apply(accountInfo ? &*accountInfo : nullptr);
    uiTeamPower.Apply(lstPitchers, lstBatters);
}

void AutoLineupBoxUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    // The labels take consecutive ids except the last one, whose id lies outside the run and is
    // set separately.
    for (int i = 0; i < kLabelCount - 1; ++i) Unit::UnitStringUI::Set(unit_Strings, i, kFirstLabelID + i);
    Unit::UnitStringUI::Set(unit_Strings, kLabelCount - 1, kLastLabelID);
}

void AutoLineupBoxUI::Clear() {
    UIBase::Clear();
    lstPitchers.clear();
    lstBatters.clear();
    lstOrgPlayerUID.clear();
}

// Hides the box without the sound that OnClickClose plays.
bool AutoLineupBoxUI::Shuts() {
    SetActive(false);
    return true;
}

void AutoLineupBoxUI::OnClick_Confirm() {
    // The request carries the normalised type that Apply stored. The box is not hidden here.
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(lineupType);
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
}

void AutoLineupBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Close();
}

void AutoLineupBoxUI::Awake() {
    // The actions keep this reference and test it before each call, so an empty one makes a press
    // do nothing.
    engine::Ref<AutoLineupBoxUI> self(this);
    UIUtil::SetButtonAction(btn_Confirm, [self] {
        if (self) self->OnClick_Confirm();
    });
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}

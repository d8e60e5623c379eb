/*
 * Fills one popup with a lineup taken from one of three sources. Each static Open gets the box
 * through OpenSlot, which runs Init, and then calls the matching Apply overload. An Apply copies
 * its source into the member lists, club id, account and isUserLineup, and Show then draws every
 * block from those members alone. isUserLineup decides between the club block and the user block
 * with its power figures. The four card lists are cut out of the two member lists by slot number.
 */
#include "scenes/LineupPreviewBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/UserTeamData.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Small.h"
#include "tables/ManagePowerGradeTBL.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTeamUI.h"

#include <algorithm>
#include <limits>

namespace {

using PlayerList = LineupPreviewBoxUI::PlayerList;

// Folder and name of the box's template. OpenSlot passes them as a pair, and together they must
// match the path given to UITemplate::Register.
constexpr const char* kContents = "TeamManage";
constexpr const char* kBoxName = "LineupPreviewBoxUI";
constexpr const char* kItemName = "LineupPreviewItemUI";
constexpr const char* kProfileAtlas = "Profile";
constexpr const char* kFlagAtlas = "Flag";
// Features that are not available yet answer with this toast.
constexpr int kNotAvailableID = 9999897;

// The cards whose own slot lies in [first, last], by slot.
PlayerList BySlot(const PlayerList& cards, bool pitcher, int first, int last) {
    // Both bounds are inclusive. A card with a slot below first, such as a negative one, is left
    // out. Null entries are dropped here so that the sort can dereference every element it
    // compares.
    PlayerList picked;
    for (const std::shared_ptr<PlayerBase>& card : cards) {
        if (!card) continue;
        const int slot = pitcher ? card->pitcherIndex : card->batterIndex;
        if (slot >= first && slot <= last) picked.push_back(card);
    }
    // Stable, so two cards that share a slot keep the order they had in the source list.
    std::stable_sort(picked.begin(), picked.end(), [pitcher](const auto& a, const auto& b) {
        return pitcher ? a->pitcherIndex < b->pitcherIndex : a->batterIndex < b->batterIndex;
    });
    return picked;
}

} // namespace

// ---- parts

void LineupPreviewBoxUI::LineupListUI::Apply(const PlayerList& cards, const std::vector<int>& changedUIDs) {
    // The old rows go first, because a reopened box may still hold the rows of the lineup shown
    // before.
    if (!unit_Scroll) return;
    unit_Scroll->RemoveAll();
    for (const std::shared_ptr<PlayerBase>& card : cards) {
        engine::Ref<LineupPreviewItemUI> row = unit_Scroll->AddItem<LineupPreviewItemUI>();
        // A row that cannot be made ends the filling. The rows added so far stay, and the list is
        // still scrolled back to its start.
        if (!row) break;
        // With the ids {11, 12}, card 12 gets no mark and card 30 does. The test for an empty list
        // comes first because the search alone would find nothing in it and mark every card.
        const bool isNew = !changedUIDs.empty() && card &&
                           std::find(changedUIDs.begin(), changedUIDs.end(), card->cardUID) == changedUIDs.end();
        row->Apply(card, isNew);
    }
    unit_Scroll->ResetPosition();
}

// The two sides are computed separately from the same lists the rows use, so the figures always
// belong to the lineup on screen.
void LineupPreviewBoxUI::TeamPowerUI::Apply(const PlayerList& pitchers, const PlayerList& batters) {
    const int batter = Manage::Utility::GetBatterPower(batters);
    const int pitcher = Manage::Utility::GetPitcherPower(pitchers);
    // Summed wide: two sides near the int limit must not wrap to a negative total.
    const int64_t total = static_cast<int64_t>(batter) + pitcher;
    // The grade lookup gets an int, so the sum is capped for it only. Sides of 2,000,000,000 and
    // 1,000,000,000 give the text 3,000,000,000 and the grade lookup 2,147,483,647.
    const int gradePower = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
    UIUtil::SetText(txt_TotalPower, Manage::Utility::GetNumberString(total));
    UIUtil::SetText(txt_TotalPowerRank, Manage::Utility::GetString_PowerGrade(PowerGradeType::All, gradePower));
    UIUtil::SetText(txt_BatterPower, Manage::Utility::GetNumberString(batter));
    UIUtil::SetText(txt_PitcherPower, Manage::Utility::GetNumberString(pitcher));
}

void LineupPreviewBoxUI::UserInfoUI::Apply(const User::Account* account) {
    if (!account) return;
    // The name as the server sent it: no markup, no line-break rule.
    if (txt_TeamName) {
        txt_TeamName->richText = false;
        txt_TeamName->text = account->accountName;
    }
    UIUtil::SetText(txt_UserTier, Manage::Utility::GetUserTierGradeName(account->accountTierExp));
    UIUtil::SetImage(img_UserTierIcon, Manage::Utility::GetUserTierGradeIcon(account->accountTierExp), false);
    UIUtil::SetImage(img_UserNation, Manage::Utility::GetUIAtlas(kFlagAtlas),
                     Manage::Utility::GetNationIconName(account->accountNationTID), false);
}

// The mark is set in both directions, so applying another card to the same row also removes an
// earlier mark.
void LineupPreviewItemUI::Apply(const std::shared_ptr<PlayerBase>& card, bool isNew) {
    playerBase = card;
    if (go_PlayerRoot) Card::Utility::CreatePlayerCard_Small(go_PlayerRoot, card);
    UIUtil::SetActive(go_NewIcon, isNew);
}

// ---- opening

engine::Ref<LineupPreviewBoxUI> LineupPreviewBoxUI::OpenSlot() {
    // An existing box may come back from an earlier open, so Init runs here each time, before the
    // caller's Apply, and renews the title and labels.
    engine::Ref<LineupPreviewBoxUI> box =
        MainUI::ActiveUI<LineupPreviewBoxUI>(UI::LineupPreviewBoxUI, UIResc(kContents, kBoxName), kDepth, true, false);
    if (!box) {
        engine::Log::Error("[LineupPreviewBoxUI] the box could not be opened");
        return {};
    }
    box->Init();
    return box;
}

// The result can be empty, so callers must test it before use.
engine::Ref<LineupPreviewBoxUI> LineupPreviewBoxUI::Open() {
    engine::Ref<LineupPreviewBoxUI> box = OpenSlot();
    if (box) box->Apply();
    return box;
}

engine::Ref<LineupPreviewBoxUI> LineupPreviewBoxUI::Open(const PlayerList* pitchers, const PlayerList* batters,
                                                         uint8_t teamGroupID) {
    engine::Ref<LineupPreviewBoxUI> box = OpenSlot();
    if (box) box->Apply(pitchers, batters, teamGroupID);
    return box;
}

engine::Ref<LineupPreviewBoxUI> LineupPreviewBoxUI::Open(const User::UserTeamData& userData) {
    engine::Ref<LineupPreviewBoxUI> box = OpenSlot();
    if (box) box->Apply(userData);
    return box;
}

bool LineupPreviewBoxUI::IsActive() { return MainUI::IsActiveUI(UI::LineupPreviewBoxUI); }

void LineupPreviewBoxUI::Close() {
    // Goes through the UI slot and not a kept pointer, so calling it with no box in the slot does
    // nothing.
    if (engine::Ref<LineupPreviewBoxUI> box = MainUI::GetUI<LineupPreviewBoxUI>(UI::LineupPreviewBoxUI)) box->Closed();
}

void LineupPreviewBoxUI::Closed() { SetActive(false); }

// ---- sources

void LineupPreviewBoxUI::Apply() {
    const UserTeamManager& team = UserTeamManager::Inst();
    // Without a roster both lists become empty, which also wipes the lineup of the previous open.
    lstPitchers = team.roster ? team.roster->GetMainRosterPitchers() : PlayerList();
    lstBatters = team.roster ? team.roster->GetMainRosterBatters() : PlayerList();
    teamGroupID = static_cast<uint8_t>(team.teamGroupTID);
    const UserInfo& user = UserInfo::Inst();
    // A copy of the account, so the box does not depend on the user's account object staying alive
    // or unchanged.
    accountInfo = user.account ? std::optional<User::Account>(*user.account) : std::nullopt;
    isUserLineup = true;
    Show();
}

void LineupPreviewBoxUI::Apply(const PlayerList* pitchers, const PlayerList* batters, uint8_t teamGroupTID) {
    // One list alone is ignored and both sides come from the roster, so a preview never mixes
    // pitchers of one team with batters of another.
    if (pitchers && batters) {
        lstPitchers = *pitchers;
        lstBatters = *batters;
    } else {
        const UserTeamManager& team = UserTeamManager::Inst();
        lstPitchers = team.roster ? team.roster->GetMainRosterPitchers() : PlayerList();
        lstBatters = team.roster ? team.roster->GetMainRosterBatters() : PlayerList();
    }
    teamGroupID = teamGroupTID;
    // Drops the account of an earlier open, which would otherwise stay behind in the reused box.
    accountInfo.reset();
    isUserLineup = false;
    Show();
}

void LineupPreviewBoxUI::Apply(const User::UserTeamData& userData) {
    lstPitchers.clear();
    lstBatters.clear();
    // The card's own type decides the list, not its position in the lineup. Positions without a
    // card are skipped, and BySlot later orders the rest by the cards' slots.
    for (int i = 0; i < userData.lstLineup.cardCount(); ++i) {
        std::shared_ptr<PlayerBase> card = userData.lstLineup[i];
        if (!card) continue;
        (card->IsPitcher() ? lstPitchers : lstBatters).push_back(card);
    }
    teamGroupID = userData.teamGroupTID;
    accountInfo = userData.account;
    isUserLineup = true;
    Show();
}

void LineupPreviewBoxUI::Show() {
    // Every block reads the members, so an Apply must have set all of them before it calls Show.
    SetTeamInfo();
    SetLineup();
    SetUserInfo();
    SetTeamPowerInfo();
}

// ---- blocks

void LineupPreviewBoxUI::SetTeamInfo() {
    UIUtil::SetActive(go_TeamMainInfo, !isUserLineup);
    if (!isUserLineup && unit_TeamInfoUI) unit_TeamInfoUI->ApplyByGroupTID(teamGroupID);
}

void LineupPreviewBoxUI::SetLineup() {
    // The ranges meet without a gap or overlap: pitcher slots 0 to 4 are starters and 5 upwards
    // relievers, batter slots 0 to 8 are starters and 9 upwards the bench.
    uiStartPitcherList.Apply(BySlot(lstPitchers, true, 0, kStartPitcherSlots - 1), lstChangePlayerUID);
    uiReliefPitcherList.Apply(BySlot(lstPitchers, true, kStartPitcherSlots, std::numeric_limits<int>::max()),
                              lstChangePlayerUID);
    uiStartBatterList.Apply(BySlot(lstBatters, false, 0, kStartBatterSlots - 1), lstChangePlayerUID);
    uiSubBatterList.Apply(BySlot(lstBatters, false, kStartBatterSlots, std::numeric_limits<int>::max()),
                          lstChangePlayerUID);
}

void LineupPreviewBoxUI::SetUserInfo() {
    UIUtil::SetActive(go_UserMainInfo, isUserLineup);
    if (!isUserLineup) return;
    // Without an account the pointer is null: the picture and the account texts are left alone,
    // while the club widget below is still filled.
    const User::Account* account = accountInfo ? &*accountInfo : nullptr;
    if (account)
        UIUtil::SetImage(img_Profile, Manage::Utility::GetUIAtlas(kProfileAtlas),
                         Manage::Utility::GetUserProfileIconName(account->accountProfileUID), false);
    uiUserInfo.Apply(account);
    if (unit_UserTeamInfoUI) unit_UserTeamInfoUI->ApplyByGroupTID(teamGroupID);
}

void LineupPreviewBoxUI::SetTeamPowerInfo() {
    UIUtil::SetActive(go_UserMainInfo, isUserLineup);
    if (unit_TeamInfoUI) UIUtil::SetActive(unit_TeamInfoUI->gameObject(), !isUserLineup);
    // The power texts sit inside the user block, which is hidden for a club's lineup, so nothing
    // is computed then.
    if (isUserLineup) uiTeamPower.Apply(lstPitchers, lstBatters);
}

// ---- panel

void LineupPreviewBoxUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    // Labels are addressed by their place in unit_Strings, so the template must add them in this
    // order: four list captions, three power captions, then the boast button.
    for (int i = 0; i < kLabelCount - 1; ++i) Unit::UnitStringUI::Set(unit_Strings, i, kFirstLabelID + i);
    Unit::UnitStringUI::Set(unit_Strings, kLabelCount - 1, kLastLabelID);
}

void LineupPreviewBoxUI::Clear() {
    UIBase::Clear();
    // Only the lists are released. The club id, account and block choice are overwritten by the
    // next Apply.
    lstPitchers.clear();
    lstBatters.clear();
}

bool LineupPreviewBoxUI::Shuts() {
    // Hides the box without the sound that OnClickClose plays.
    SetActive(false);
    return true;
}

void LineupPreviewBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Close();
}

void LineupPreviewBoxUI::OnClick_Boast() {
    ToastPopupUI::Open(kNotAvailableID);
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
}

// The template's buttons and the frame's close button; bound here so a copy calls itself.
void LineupPreviewBoxUI::Awake() {
    // The callbacks hold this reference and test it on each click, so a click after the box has
    // gone does nothing.
    engine::Ref<LineupPreviewBoxUI> self(this);
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
    UIUtil::SetButtonAction(btn_Boast, [self] {
        if (self) self->OnClick_Boast();
    });
    // The frame plays its own sound.
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            // Closed and not OnClickClose, which would play the cancel sound on top of the frame's
            // own.
            if (self) self->Closed();
        });
}

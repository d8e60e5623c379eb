/*
 * Shows win, ranking and tier figures in a panel, and lists the records per game type in a popup.
 * The panel has two sources, the signed-in user's managers or another user's team data, and both
 * end in the same small setters. The popup's Apply takes one pooled block per game type, and each
 * block asks UserRecord which value belongs in each of its slots. Blocks need Init before Apply,
 * because Init hides the rows and Apply shows just those that have a value. Closing gives the
 * blocks back to the pool.
 */
#include "scenes/UserInfo/UserInfoRecordUI.h"

#include "app/ObjectPool.h"
#include "model/UserInfo.h"
#include "model/UserTeamData.h"
#include "model/Utility.h"
#include "scenes/UserInfo/UserInfoTierInfoPopupUI.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/UIUtil.h"

#include <cmath>

namespace {

constexpr const char* kContents = "UserInfo";
constexpr int kBlockPoolSize = 10;
constexpr int kBlockPoolStep = 5;

// A whole number as text (truncated); a value outside the 64-bit range is clamped to it.
std::string WholeNumber(float value) {
    // fmin and fmax return the other operand when one is NaN, so without this test NaN would come
    // out as the upper limit, 9200000000000000000.
    if (std::isnan(value)) return "0";
    // Just under the largest 64-bit value, about 9.223e18; converting a floating value beyond the
    // integer's range is undefined.
    constexpr double kLimit = 9.2e18;
    const double clamped = std::fmax(-kLimit, std::fmin(kLimit, static_cast<double>(value)));
    // The cast cuts toward zero: 12.9 gives "12" and -0.5 gives "0".
    return std::to_string(static_cast<int64_t>(clamped));
}

} // namespace

// ---- record panel

void UserInfoRecordUI::Init() {
    UIBase::Init();
    UIUtil::SetText(text_RecordTitle, kRecordTitleID);
    UIUtil::SetText(text_RecordRankingTitle, kRankingTitleID);
    UIUtil::SetText(text_RankingPointTitle, kRankingPointTitleID);
    UIUtil::SetText(text_TierTitle, kTierTitleID);
    UIUtil::SetText(text_RecordCount, kRecordCountID);
    UIUtil::SetText(text_RecordRankingCount, kRankingCountID);
}

void UserInfoRecordUI::Clear() { UIBase::Clear(); }

void UserInfoRecordUI::Apply() {
    RecordManager& records = RecordManager::Inst();
    UIUtil::SetText(text_RecordValue, WholeNumber(records.GetTotalWin(static_cast<int>(UserRecord::Type::TotalWin))));
    SetRecordRanking(records.ranking);
    SetRankingPoint(records.rankingPoint);
    // The tier comes from the account's experience in UserInfo, not from RecordManager like the
    // other three values.
    SetTier(UserInfo::Inst().accountExp());
}

void UserInfoRecordUI::Apply(const User::UserTeamData& teamData) {
    SetRecord(teamData.modeInfo.winTotalCount);
    SetRecordRanking(teamData.modeInfo.ranking);
    SetRankingPoint(teamData.modeInfo.rankPoint);
    SetTier(teamData.account.accountTierExp);
}

void UserInfoRecordUI::SetRecord(int value) { UIUtil::SetText(text_RecordValue, std::to_string(value)); }
void UserInfoRecordUI::SetRecordRanking(int value) { UIUtil::SetText(text_RecordRankingValue, std::to_string(value)); }
void UserInfoRecordUI::SetRankingPoint(int value) { UIUtil::SetText(text_RankingPointValue, std::to_string(value)); }

void UserInfoRecordUI::SetTier(int64_t exp) {
    // Name and icon are both worked out from the same experience value, so they have to be set
    // together to stay in step.
    UIUtil::SetText(text_TierValue, Manage::Utility::GetUserTierGradeName(exp));
    UIUtil::SetImage(img_Tier, Manage::Utility::GetUserTierGradeIcon(exp), false);
}

void UserInfoRecordUI::OnClickRecord() { UserInfoRecordPopupUI::Open(); }
void UserInfoRecordUI::OnClickTier() { UserInfoTierInfoPopupUI::Open(); }
void UserInfoRecordUI::OnClickRank() { ToastPopupUI::Open(kRankToastID); }

void UserInfoRecordUI::Awake() {
    engine::Ref<UserInfoRecordUI> self(this);
    UIUtil::SetButtonAction(btn_Record, [self] {
        if (self) self->OnClickRecord();
    });
    UIUtil::SetButtonAction(btn_Tier, [self] {
        if (self) self->OnClickTier();
    });
    UIUtil::SetButtonAction(btn_Rank, [self] {
        if (self) self->OnClickRank();
    });
}

// ---- record block

void UserInfoRecordItemUI::Init() {
    UIBase::Init();
    // A pooled block may still show rows from its last use, and Apply shows rows but does not hide
    // them.
    for (Record& row : records) UIUtil::SetActive(row.go_Main, false);
}

void UserInfoRecordItemUI::Clear() { UIBase::Clear(); }

void UserInfoRecordItemUI::Apply(RecordManager::GameType gameType, UserRecord* record) {
    currType = gameType;
    const int type = static_cast<int>(gameType);
    UIUtil::SetText(text_SubTitle, UserRecord::GetGameTypeString(type));
    if (img_SubTitle) img_SubTitle->color = UserRecord::GetGameTypeColor(type);
    // The subtitle is already set at this point, so a game type without a record still appears as
    // a heading, with its rows left hidden by Init.
    if (!record) return;
    for (size_t slot = 0; slot < records.size(); ++slot) {
        Record& row = records[slot];
        const UserRecord::Type value = UserRecord::SwitchGameRecord(type, static_cast<int>(slot));
        // Max marks a slot with no value for this game type. The row stays hidden and later values
        // keep their own slots: if slot 1 is Max, slot 2 still fills records[2].
        if (value == UserRecord::Type::Max) continue;
        row.type = value;
        UIUtil::SetActive(row.go_Main, true);
        UIUtil::SetText(row.text_Title, UserRecord::GetTypeString(value));
        UIUtil::SetText(row.text_Value, record->GetValueToString(value));
    }
}

// ---- record popup

void UserInfoRecordPopupUI::Open() {
    engine::Ref<UserInfoRecordPopupUI> popup = MainUI::ActiveUI<UserInfoRecordPopupUI>(
        UI::UserInfoRecordPopupUI, UIResc(kContents, "UserInfoRecordPopupUI"), kDepth, true, false);
    if (!popup) {
        engine::Log::Error("[UserInfo] UserInfoRecordPopupUI could not be opened");
        return;
    }
    popup->Init();
    popup->Apply();
}

bool UserInfoRecordPopupUI::IsActive() { return MainUI::IsActiveUI(UI::UserInfoRecordPopupUI); }

void UserInfoRecordPopupUI::Close() {
    if (engine::Ref<UserInfoRecordPopupUI> popup = MainUI::GetUI<UserInfoRecordPopupUI>(UI::UserInfoRecordPopupUI))
        popup->Closed();
}

void UserInfoRecordPopupUI::Init() {
    UIBase::Init();
    // Made on the first Init that has a template, then reused each time the popup opens.
    if (!goPool && goItem) goPool = ObjectPool::MakeComponent(gameObject(), goItem, kBlockPoolSize, kBlockPoolStep);
    if (uiFrame) uiFrame->Init();
}

void UserInfoRecordPopupUI::Apply() {
    if (uiFrame) uiFrame->SetTitle(kTitleID);
    // Without a pool there is nothing to take blocks from, so the popup opens with its title
    // alone.
    if (!goPool) return;
    // A popup opened again over itself starts from no blocks.
    Clear();
    for (int type = 0; type < RecordManager::kGameTypeCount; ++type) {
        const auto gameType = static_cast<RecordManager::GameType>(type);
        engine::Ref<UserInfoRecordItemUI> block = goPool->AddChild<UserInfoRecordItemUI>(goParent);
        // Stops at the first block the pool cannot supply; the blocks before it are already in the
        // list and are given back by Clear.
        if (!block) break;
        block->Init();
        // The record may be null here, which the block's Apply accepts.
        block->Apply(gameType, RecordManager::Inst().GetRecordByGameType(gameType));
        lstItem.push_back(block);
    }
}

void UserInfoRecordPopupUI::Clear() {
    UIBase::Clear();
    if (goPool)
        for (const engine::Ref<UserInfoRecordItemUI>& block : lstItem)
            if (block) goPool->Push(block->gameObject());
    // The list is emptied even without a pool, so a block is not pushed twice when Clear runs from
    // both Closed and the next Apply.
    lstItem.clear();
}

void UserInfoRecordPopupUI::Closed() {
    // Blocks go back before the popup is hidden, so a hidden popup holds none.
    Clear();
    SetActive(false);
}

void UserInfoRecordPopupUI::Awake() {
    engine::Ref<UserInfoRecordPopupUI> self(this);
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}

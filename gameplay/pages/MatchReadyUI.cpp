/*
 * Fills the page shown before a match: the two teams, the user's money, the power comparison and
 * the buffs on offer. Apply reads the teams and the mode from the shared match data and runs each
 * part only if its data and widgets exist. ApplyBuffs writes the buff entries and counts them in
 * currentCount. GetList_SelectedBuffTid later reads the toggles up to that count, so the two must
 * agree on it.
 */
#include "gameplay/pages/MatchReadyUI.h"

#include "app/GameData.h"
#include "gameplay/pages/MatchInfoUI.h"
#include "match/loading/DataManager.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/ItemsUtility.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "scenes/MainTopUI.h"
#include "tables/GameModeBuffTBL.h"
#include "tables/ItemTBL.h"
#include "ui/UIUtil.h"

namespace Vark::Orv3::GamePlay {

namespace {

// Buffs are offered in Basic_AI, RankingBattle_Simul and RankingBattle_Network.
constexpr int kLastBuffSubMode = 2;

void SmallItemIcon(const engine::Ref<engine::Image>& image, int itemTID) {
    UIUtil::SetImage(image, UIUtil::GetAtlas("SmallItemIcon"), Items::Utility::GetItemIconName(itemTID, false), false);
}

} // namespace

// side must not be null; MatchReadyUI::Apply tests it first. The shared pointer is kept, so the
// team lives at least as long as this panel holds it.
void MatchReadyUI::MatchTeamInfoUI::Apply(const std::shared_ptr<Match::TeamInfo>& side) {
    teamInfo = side;
    if (engine::Ref<engine::Texture2D> emblem = PrimaryEmblem(side->teamTID)) UIUtil::SetRawImage(tex_TeamEmblem, emblem);
    UIUtil::SetText(txt_TeamName, Manage::Utility::GetTeamnameString(side->teamTID));
    UIUtil::SetActive(go_MyTeam, side->isUserTeam());
    UIUtil::SetImage(img_NationIcon, UIUtil::GetAtlas("Flag"), Manage::Utility::GetNationIconName(side->countryCode),
                     false);
}

void MatchReadyUI::Init() {
    UIBase::Init();
    if (!unitStrings) return;
    // The position in the array is the slot number, so inserting an id moves all the captions
    // after it.
    const int ids[] = {1100031, 1100032, 3000001, 3000001, 3000013, 3000014, 3000015, 3000016, 1100017};
    for (int slot = 0; slot < static_cast<int>(std::size(ids)); ++slot) unitStrings->Set(slot, ids[slot]);
}

void MatchReadyUI::Apply() {
    Match::DataManager* data = GameData::matchDataMgr.get();
    // The manager and its team manager may both be missing; the team is then null and the steps
    // that need it are skipped.
    std::shared_ptr<Match::TeamInfo> away = data && data->teamMgr ? data->teamMgr->awayTeam() : nullptr;
    std::shared_ptr<Match::TeamInfo> home = data && data->teamMgr ? data->teamMgr->homeTeam() : nullptr;
    if (away) uiAwayTeamInfo.Apply(away);
    if (home) uiHomeTeamInfo.Apply(home);
    // The money comes from the signed-in user, not the match, so it is filled even without match
    // data.
    ApplyMoney();
    // The comparison takes both teams by reference, so one team alone is not enough.
    if (uiTeamPowerInfo && away && home)
        for (const auto& power : uiTeamPowerInfo->uiTeamPower)
            if (power) power->Apply(*away, *home);
    if (data) ApplyBuffs(static_cast<int>(data->gameSubMode));
}

void MatchReadyUI::ApplyMoney() {
    if (!uiMoneyInfo) return;
    SmallItemIcon(uiMoneyInfo->img_GoldIcon, ItemTBL::goldTID());
    SmallItemIcon(uiMoneyInfo->img_CashIcon, ItemTBL::cashTID());
    UIUtil::SetText(uiMoneyInfo->text_Gold, Manage::Utility::GetNumberString(UserInfo::Inst().GetMoney(MoneyType::Gold)));
    UIUtil::SetText(uiMoneyInfo->text_Cash, Manage::Utility::GetNumberString(UserInfo::Inst().GetMoney(MoneyType::Cash)));
}

void MatchReadyUI::ApplyBuffs(int gameSubMode) {
    if (!uiBuffInfo) return;
    MatchTeamBuffUI& buffs = *uiBuffInfo;
    UIUtil::SetImage(buffs.img_TotalCostIcon, UIUtil::GetAtlas("Common"), "ico_gold", false);
    UIUtil::SetText(buffs.txt_TotalCostValue, "0");
    // Entries left from another mode's rows are not offered in this one.
    buffs.currentCount = 0;
    // Leaves currentCount at 0, so a mode without buffs also yields an empty selection.
    if (gameSubMode < 0 || gameSubMode > kLastBuffSubMode) return;
    const auto rows = GameModeBuffTBL::Inst().GetList(static_cast<Match::E_GAME_MODE>(gameSubMode));
    // Bounded by both sides: five table rows and three entries fill three, and the last two rows
    // are not offered.
    for (size_t i = 0; i < rows.size() && i < buffs.tog_Buffs.size(); ++i) {
        const GameModeBuffData& row = *rows[i];
        UnitS::MatchBuff& entry = buffs.tog_Buffs[i];
        UIUtil::SetText(entry.txt_BuffName, row.strTID);
        UIUtil::SetImage(entry.img_BuffIcon, UIUtil::GetAtlas("BuffIcon"), row.iconName, false);
        // Cost type 0 is paid in gold and 1 in cash. Any other type gives 0, which hides the cost
        // icon.
        const int item = row.costType == 0 ? ItemTBL::goldTID() : row.costType == 1 ? ItemTBL::cashTID() : 0;
        if (item != 0) SmallItemIcon(entry.img_BuffCostIcon, item);
        UIUtil::SetActive(entry.img_BuffCostIcon, item != 0);
        // A free buff shows a caption in place of the number 0.
        if (row.costValue == 0)
            UIUtil::SetText(entry.txt_BuffCostValue, 3000018);
        else
            UIUtil::SetText(entry.txt_BuffCostValue, Manage::Utility::GetNumberString(row.costValue));
        entry.tid = row.tid;
        // Raised only once the entry is filled, so the count covers entries whose tid belongs to
        // this mode.
        buffs.currentCount = i + 1;
    }
}

std::optional<std::vector<int>> MatchReadyUI::GetList_SelectedBuffTid() const {
    // No value means the page has no buff entries at all; an empty list means there are entries
    // but none is switched on. Callers can tell the two apart.
    if (!uiBuffInfo || uiBuffInfo->tog_Buffs.empty()) return std::nullopt;
    std::vector<int> selected;
    // Toggles past currentCount may still be on from another mode, and their tid would be out of
    // date, so they are not read.
    const size_t current = std::min(uiBuffInfo->currentCount, uiBuffInfo->tog_Buffs.size());
    for (size_t i = 0; i < current; ++i) {
        const UnitS::MatchBuff& entry = uiBuffInfo->tog_Buffs[i];
        if (entry.tog_Buff && entry.tog_Buff->isOn()) selected.push_back(entry.tid);
    }
    return selected;
}

// This page is shown without the top bar, so a bar left by the page before it is hidden.
void MatchReadyUI::OnEnable() { MainTopUI::Hide(); }

void MatchReadyUI::OnDisable() { MainTopUI::Hide(); }

} // namespace Vark::Orv3::GamePlay

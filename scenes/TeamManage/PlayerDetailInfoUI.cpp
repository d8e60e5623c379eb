/*
 * Fills one card detail panel: the big card, the lock icon, four tabbed sub-panels and the buttons
 * for the card's next step. Apply is the entry point and fills the ability, record and pitch
 * sub-panels even while they are hidden, so SetToggle later only switches visibility. SetButton
 * chooses between swap, level-up and rank-up, and SetCost then fills the cost slots of the chosen
 * growth section. Effects run apart from this: PlayEffect starts one, and Update has to keep being
 * called to notice its end and hide it.
 */
#include "scenes/TeamManage/PlayerDetailInfoUI.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "model/GameTotalRecord.h"
#include "model/ItemsUtility.h"
#include "model/PlayerBase.h"
#include "model/RealRecord.h"
#include "model/Utility.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "tables/ItemUnit.h"
#include "tables/LevelupDefineTBL.h"
#include "ui/UIUtil.h"
#include "ui/anim/SpriteAnimation.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitPitchUI.h"
#include "ui/unit/UnitRecordUI.h"
#include "ui/unit/UnitStatUI.h"
#include "ui/unit/UnitStringUI.h"

#include <algorithm>

namespace {

using PS = UnitEnum::PlayerStat;
using PR = UnitEnum::PlayerRecord;

constexpr const char* kCommonAtlas = "Common";
constexpr const char* kItemAtlas = "SmallItemIcon";
constexpr const char* kLocked = "ico_locked_L";
constexpr const char* kUnlocked = "ico_unlocked_L";

// The position in the table is the widget row. Both stat tables hold kStatRows (5) entries, which
// InitStatKind relies on when it limits the index.
constexpr PS kBatterStats[] = {PS::B_Contact, PS::B_Power, PS::B_RunningSpeed, PS::B_Defense, PS::B_Throw};
constexpr PS kPitcherStats[] = {PS::P_Control, PS::P_Stuff, PS::P_Movement, PS::P_Stamina, PS::P_Mental};
// The position is again the widget row. InitRecordKind reads exactly kRecordRows (10) entries, so
// neither record table may be shorter than that.
constexpr PR kBatterRecords[] = {PR::B_AB,    PR::B_Runs, PR::B_HIT, PR::B_Homerun, PR::B_RBI,
                                 PR::B_Balls, PR::B_SB,   PR::B_AVG, PR::B_OBP,     PR::B_SLG};
constexpr PR kPitcherRecords[] = {PR::P_Win,    PR::P_Lose,  PR::P_ERA,        PR::P_Game, PR::P_Save,
                                  PR::P_Inning, PR::P_Balls, PR::P_PStrikeOut, PR::P_WHIP, PR::P_Hold};

void ShowCost(UnitS::ItemCost& slot, const ItemUnit& item) {
    UIUtil::SetImage(slot.img_itemIcon, Manage::Utility::GetUIAtlas(kItemAtlas),
                     Items::Utility::GetItemIconName(item.itemTID, false), false);
    UIUtil::SetText(slot.txt_itemValue, Manage::Utility::GetNumberString(item.itemCount));
}

} // namespace

// ---- abilities

void PlayerDetailInfoUI::AbilityDetailInfoUI::Apply(const PlayerBase& card) {
    SetTitle();
    // The same widgets serve pitchers and batters, so the rows get their stat kinds before the
    // values of the new card go in.
    InitStatKind(card.IsPitcher());
    SetStat(card);
}

void PlayerDetailInfoUI::AbilityDetailInfoUI::SetTitle() {
    for (int i = 0; i < 6; ++i) Unit::UnitStringUI::Set(unitStrings, i, 2100001 + i);
}

void PlayerDetailInfoUI::AbilityDetailInfoUI::InitStatKind(bool isPitcher) {
    const PS* kinds = isPitcher ? kPitcherStats : kBatterStats;
    for (const engine::Ref<Unit::UnitStatUI>& widget : unitStats) {
        if (!widget) continue;
        std::vector<UnitS::Stat>& rows = widget->stats();
        // The index stops at 4 because the tables end there: with seven rows and a pitcher, rows 5
        // and 6 both become P_Mental like row 4.
        for (size_t i = 0; i < rows.size(); ++i) rows[i].statType = kinds[std::min<size_t>(i, kStatRows - 1)];
    }
}

void PlayerDetailInfoUI::AbilityDetailInfoUI::SetStat(const PlayerBase& card) {
    // The total widget works from the card itself, while each layer below gets only its own
    // StatUnit.
    SetTotalStat(card);
    SetAddStat(StatType::Base, card.baseStatus());
    SetAddStat(StatType::LevelUp, card.levelUpStatus());
    SetAddStat(StatType::RankUp, card.rankUpStatus());
    SetAddStat(StatType::Equip, card.equipStatus());
    SetAddStat(StatType::TeamDeck, card.teamDeckStatus());
}

void PlayerDetailInfoUI::AbilityDetailInfoUI::SetTotalStat(const PlayerBase& card) {
    if (const auto& widget = unitStats[static_cast<size_t>(StatType::Total)])
        widget->Apply(&card, UnitEnum::Length::Full);
}

void PlayerDetailInfoUI::AbilityDetailInfoUI::SetAddStat(StatType type, const StatUnit* statUnit) {
    // The type doubles as the index into unitStats, whose size is Max (6). TeamDeck (5) is the
    // last one let through; Max itself would read past the array.
    if (type < StatType::Total || type >= StatType::Max) return;
    if (const auto& widget = unitStats[static_cast<size_t>(type)]) widget->Apply(statUnit, UnitEnum::Length::Full);
}

void PlayerDetailInfoUI::AbilityDetailInfoUI::SetActive(bool isActive) { UIUtil::SetActive(go_Main, isActive); }

// ---- records

void PlayerDetailInfoUI::StatDetailInfoUI::Apply(const PlayerBase& card) {
    SetTitle();
    InitRecordKind(card.IsPitcher());
    SetRecords(card);
    SetScrollSnap();
    // selRecordIdx is not reset for a new card, so the navigation keeps marking the page last
    // reported by the scroll snap.
    SetNaviInfo();
    SetScrollArrow();
}

void PlayerDetailInfoUI::StatDetailInfoUI::SetTitle() {
    // These ids are not consecutive, unlike the ability labels, so they are listed instead of
    // counted up.
    const int ids[] = {2100025, 2100089, 2100090, 2100091};
    for (int i = 0; i < 4; ++i) Unit::UnitStringUI::Set(unitStrings, i, ids[i]);
}

void PlayerDetailInfoUI::StatDetailInfoUI::InitRecordKind(bool isPitcher) {
    const PR* kinds = isPitcher ? kPitcherRecords : kBatterRecords;
    // Both widgets get the same kind in the same row, so a row means the same on the real and the
    // game page.
    for (const engine::Ref<Unit::UnitRecordUI>& widget : {unitRecords_Real, unitRecords_Game}) {
        if (!widget) continue;
        for (int i = 0; i < kRecordRows; ++i) widget->SetType(kinds[i], i);
    }
}

void PlayerDetailInfoUI::StatDetailInfoUI::SetRecords(const PlayerBase& card) {
    if (unitRecords_Real) unitRecords_Real->Apply(card.realRecord.get());
    if (!unitRecords_Game) return;
    // Stays null when the card has no game total. Apply is still called with it, so the widget
    // hears about a card without a record too. The casts give both branches of the conditional one
    // common type.
    const IRecord* game = nullptr;
    if (card.gameTotalRecord)
        game = card.IsPitcher() ? static_cast<const IRecord*>(card.gameTotalRecord->pitcherRecord.get())
                                : static_cast<const IRecord*>(card.gameTotalRecord->batterRecord.get());
    unitRecords_Game->Apply(game);
}

void PlayerDetailInfoUI::StatDetailInfoUI::SetScrollSnap() {
    if (!uiScrollSnap) return;
    // SetScrollSnap runs for each card applied. Without the removal, listeners would pile up, and
    // after three cards one page change would run OnPageChanged three times.
    uiScrollSnap->onPageChanged.RemoveAllListeners();
    uiScrollSnap->onPageChanged.AddListener([this](int page) { OnPageChanged(page); });
}

void PlayerDetailInfoUI::StatDetailInfoUI::SetNaviInfo() {
    if (uiNaviInfo) uiNaviInfo->SetDivisionNaviInfo(selRecordIdx);
}

void PlayerDetailInfoUI::StatDetailInfoUI::SetScrollArrow() {
    if (uiScrollArrow) uiScrollArrow->Init();
}

void PlayerDetailInfoUI::StatDetailInfoUI::OnPageChanged(int page) {
    // The snap counts pages from 0 and selRecordIdx from 1 in eight bits. Page 254 becomes 255,
    // the largest value that fits; page 255 would wrap to 0, so it is refused and the old page
    // stays.
    if (page < 0 || page > 254) {
        engine::Log::Error(engine::Format("[PlayerDetailInfoUI] record page {0} outside the pages", page));
        return;
    }
    selRecordIdx = static_cast<uint8_t>(page + 1);
    SetNaviInfo();
}

void PlayerDetailInfoUI::StatDetailInfoUI::SetActive(bool isActive) { UIUtil::SetActive(go_Main, isActive); }

// ---- pitches and skills

void PlayerDetailInfoUI::PitchDetailInfoUI::Apply(const PlayerBase& card) {
    SetTitle();
    if (unitPitchs) unitPitchs->Apply(card);
}

void PlayerDetailInfoUI::PitchDetailInfoUI::SetTitle() {
    Unit::UnitStringUI::Set(unitStrings, 0, 2100026);
    Unit::UnitStringUI::Set(unitStrings, 1, 2100028);
}

void PlayerDetailInfoUI::PitchDetailInfoUI::SetActive(bool isActive) { UIUtil::SetActive(go_Main, isActive); }

void PlayerDetailInfoUI::SkillDetailInfoUI::SetActive(bool isActive) { UIUtil::SetActive(go_Main, isActive); }

// ---- panel

bool PlayerDetailInfoUI::IsActive() const { return go_MainPage && go_MainPage->ActiveSelf(); }

// The page's Refresh reads this to keep the panel's state, so go_Swap's visibility is the only
// record of it.
bool PlayerDetailInfoUI::IsSwapState() const { return go_Swap && go_Swap->ActiveSelf(); }

void PlayerDetailInfoUI::SetActive(bool isActive) {
    UIUtil::SetActive(go_MainPage, isActive);
    if (!isActive) return;
    // The card's kind is not known here, so both groups go back to their first tab; Apply then
    // shows the group that fits. An empty group or a null first toggle is skipped.
    for (const auto* group : {&toggles_pitcher, &toggles_batter})
        if (!group->empty() && group->front()) group->front()->SetIsOn(true);
}

void PlayerDetailInfoUI::Apply(const std::shared_ptr<PlayerBase>& card, bool isSwap) {
    // Without a card the panel keeps what it showed before.
    if (!card) return;
    // The big card is created once under go_PlayerRoot and reused by later calls, which only hand
    // it the new player.
    if (!playerUI && go_PlayerRoot) playerUI = Card::Utility::CreatePlayerCard_Big(go_PlayerRoot, card);
    else if (playerUI) playerUI->SetPlayer(card);
    if (playerUI) playerUI->CheckInactiveState();
    SetLockButtonImage(card->isLock);

    // The sub-panels are switched here directly, so the panel opens on abilities without depending
    // on a toggle event.
    abilityInfoUI.SetActive(true);
    abilityInfoUI.Apply(*card);
    statInfoUI.Apply(*card);
    statInfoUI.SetActive(false);
    skillInfoUI.SetActive(false);
    pitchInfoUI.Apply(*card);
    pitchInfoUI.SetActive(false);

    const bool isPitcher = card->IsPitcher();
    UIUtil::SetActive(go_PitcherTog, isPitcher);
    UIUtil::SetActive(go_BatterTog, !isPitcher);
    SetButton(card, isSwap);
}

void PlayerDetailInfoUI::SetLockButtonImage(bool isLock) {
    UIUtil::SetImage(img_Lock, Manage::Utility::GetUIAtlas(kCommonAtlas), isLock ? kLocked : kUnlocked, false);
}

void PlayerDetailInfoUI::SetToggle(DetailPageType type) {
    // Hiding the four sub-panels first means no caller has to know which was open. Max or an
    // unknown value leaves none shown.
    SetInactiveAll();
    switch (type) {
    case DetailPageType::Ability: abilityInfoUI.SetActive(true); break;
    case DetailPageType::Stat: statInfoUI.SetActive(true); break;
    case DetailPageType::Pitch: pitchInfoUI.SetActive(true); break;
    case DetailPageType::Skill: skillInfoUI.SetActive(true); break;
    default: break;
    }
}

void PlayerDetailInfoUI::SetInactiveAll() {
    abilityInfoUI.SetActive(false);
    statInfoUI.SetActive(false);
    pitchInfoUI.SetActive(false);
    skillInfoUI.SetActive(false);
}

// ---- growth

void PlayerDetailInfoUI::SetButton(const std::shared_ptr<PlayerBase>& card, bool isSwap) {
    UIUtil::SetActive(go_Swap, isSwap);
    // With the swap button up, the growth objects and their costs are not updated; a later call
    // with isSwap false does that.
    if (isSwap || !card) return;
    // Rank range 0 goes straight to the rank-up section, with no look at the level table.
    bool isRankup = card->rankRange() == 0;
    if (!isRankup) {
        const LevelupDefineData* define =
            LevelupDefineTBL::GetData(card->cardKindTID(), card->cardTitleTID(), card->playerRank());
        // A level above the table's limit is logged, and the growth section stays as it was. The
        // swap button is already hidden by then.
        if (define && card->playerLevel() > define->levelMax) {
            engine::Log::Error(engine::Format("[PlayerDetailInfoUI] card {0} level {1} is past its rank's last level {2}",
                                              card->cardUID, static_cast<int>(card->playerLevel()),
                                              static_cast<int>(define->levelMax)));
            return;
        }
        // Reaching the rank's last level turns level-up into rank-up: with levelMax 10, level 9
        // still shows level-up and level 10 shows rank-up. Without a table row the card counts as
        // not there yet.
        isRankup = define && define->levelMax == card->playerLevel();
    }
    UIUtil::SetActive(go_LevelUp, !isRankup);
    UIUtil::SetActive(go_RankUp, isRankup);
    if (isRankup) {
        // At the maximum the rank-up section stays open but shows the max group in place of the
        // rank-up group.
        const bool isMax = Manage::Utility::IsRankUpMaxState(*card);
        UIUtil::SetActive(go_RankupGroup, !isMax);
        UIUtil::SetActive(go_MaxGroup, isMax);
        // Rank range 0 is tested first, so it decides the title even if isRankupMax is also true.
        // The title is set below the maximum as well, where its group is hidden.
        const int title = card->rankRange() == 0 ? kMaxNoRankRangeID : card->isRankupMax() ? kMaxRankID : kMaxTierID;
        UIUtil::SetText(txt_MaxTitle, title);
    }
    SetCost(card, isRankup);
}

void PlayerDetailInfoUI::SetCost(const std::shared_ptr<PlayerBase>& card, bool isRankup) {
    if (!card) return;
    std::shared_ptr<ItemUnit> first, second;
    const bool found = isRankup ? Manage::Utility::GetRankUpCostInfo(*card, first, second)
                                : Manage::Utility::GetLevelUpCostInfo(*card, first, second);
    // Both items are required; if one is missing, the slots keep their earlier contents.
    if (!found || !first || !second) return;
    std::vector<UnitS::ItemCost>& slots = isRankup ? item_RankupCost : item_levelupCost;
    // Slot 0 takes the first item and later slots the second, so a third slot would repeat the
    // second.
    for (size_t i = 0; i < slots.size(); ++i) ShowCost(slots[i], i == 0 ? *first : *second);
}

void PlayerDetailInfoUI::PlayEffect(bool isActive, bool isLevelup) {
    const engine::Ref<engine::Object>& effect = isLevelup ? go_LevelupEff : go_RankupEff;
    if (effect) {
        // Hidden first, so that showing an effect already shown starts it again.
        effect->SetActive(false);
        effect->SetActive(isActive);
    }
    // Level-up and rank-up share this one animation, so stopping either effect stops it too.
    if (!ani_CommonEff) return;
    if (isActive) ani_CommonEff->Play();
    else ani_CommonEff->Stop();
}

bool PlayerDetailInfoUI::EffectEnded(const engine::Ref<engine::Object>& effect) {
    // A hidden effect does not count as ended. Update therefore stops an effect once: PlayEffect
    // hides it and the next call gets false here.
    if (!effect || !effect->ActiveSelf()) return false;
    engine::Ref<Unit::SpriteAnimation> frames = effect->GetComponentInChildren<Unit::SpriteAnimation>();
    // An effect without a frame animation counts as ended at once, so the next Update hides it.
    return !frames || !frames->isPlaying;
}

void PlayerDetailInfoUI::Update() {
    if (EffectEnded(go_LevelupEff)) PlayEffect(false, true);
    if (EffectEnded(go_RankupEff)) PlayEffect(false, false);
}

/*
 * Gives tests two lists of shared table instances and a way to bring them back to an unloaded
 * state. DestroyAll joins the lists, walks them backwards and then resets the values that Destroy
 * leaves in place; the fixture runs it after each test, ahead of the base TearDown. The order
 * within the lists therefore matters, as it decides which table is destroyed while others still
 * hold their rows. The fixture also hands out the log in portions, so a test can check the
 * messages of one step at a time.
 */
#pragma once
// The card, team, appearance and meta tables: the registered ones in their load order, then the
// ones that are never registered. Tests destroy them in reverse order.
#include "engine/core/Log.h"
#include "testing/TableFixture.h"
#include "tables/AchievementsTBL.h"
#include "tables/BasicModeAITeamTBL.h"
#include "tables/BasicModeDefineTBL.h"
#include "tables/BasicModeMatchingTBL.h"
#include "tables/BasicModeRewardTBL.h"
#include "tables/ConditionBuffTBL.h"
#include "tables/ConditionCommonDefineTBL.h"
#include "tables/DefineManagementTBL.h"
#include "tables/DefinePartsItemTBL.h"
#include "tables/EquipListTBL.h"
#include "tables/GameModeBuffTBL.h"
#include "tables/ItemCategoryTBL.h"
#include "tables/ItemKindTBL.h"
#include "tables/ItemTBL.h"
#include "tables/LevelupCostTBL.h"
#include "tables/LevelupDefineTBL.h"
#include "tables/LoginAccountSelectTBL.h"
#include "tables/ManagePowerGradeTBL.h"
#include "tables/MissionGamePlayRewardTBL.h"
#include "tables/MissionGamePlayTBL.h"
#include "tables/NewAccountCreateGiftTBL.h"
#include "tables/NoticeFreeItemTBL.h"
#include "tables/NoticePriorityTBL.h"
#include "tables/NoticeUserItemTBL.h"
#include "tables/PartsColorTBL.h"
#include "tables/PartsItemTBL.h"
#include "tables/PartsMaterialTBL.h"
#include "tables/PartsRescPathTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerCardConditionResourceTBL.h"
#include "tables/PlayerCardResouceTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/PlayerDefineCardPositionIdTBL.h"
#include "tables/PlayerDefineClassTBL.h"
#include "tables/PlayerDefineGroupTBL.h"
#include "tables/PlayerDefineKindTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerDefinePartsItemTBL.h"
#include "tables/PlayerDefinePitchGradeTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "tables/PlayerDefinePositionIdTBL.h"
#include "tables/PlayerDefineRankCardResouceTBL.h"
#include "tables/PlayerDefineRosterPositionIdTBL.h"
#include "tables/PlayerDefineSECardResouceTBL.h"
#include "tables/PlayerInventoryTBL.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerReportBatterTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/PlayerScaleTBL.h"
#include "tables/PlayerSkinResourceTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/RankingBattleAITeamTBL.h"
#include "tables/RankingBattleBeginnerCareTBL.h"
#include "tables/RankingBattleBonusRewardItemTBL.h"
#include "tables/RankingBattleDefineTBL.h"
#include "tables/RankingBattleGameResultPointTBL.h"
#include "tables/RankingBattleGameResultRewardTBL.h"
#include "tables/RankingBattleGracePeriodNoticeTBL.h"
#include "tables/RankingBattlePitchStaminaTBL.h"
#include "tables/RankingBattleRewardTBL.h"
#include "tables/RankingBattleStreakWinBonusTBL.h"
#include "tables/RankupCostTBL.h"
#include "tables/RankupDefineTBL.h"
#include "tables/RuleDraftTBL.h"
#include "tables/RuleItemTBL.h"
#include "tables/RuleMoneyTBL.h"
#include "tables/RulePackageTBL.h"
#include "tables/ShopCategoryTBL.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamCreateLineupTBL.h"
#include "tables/TeamDivisionTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamPartsTBL.h"
#include "tables/TeamResourceTBL.h"
#include "tables/TeamUniformTBL.h"
#include "tables/TradeKindOptionTBL.h"
#include "tables/TradeOvrOptionTBL.h"
#include "tables/TradeRankOptionTBL.h"
#include "tables/UniformListTBL.h"
#include "tables/UserInfoChangeTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserInfoStatColorTBL.h"
#include "tables/UserInfoTeamListTBL.h"
#include "tables/UserSettingDefineTBL.h"
#include "tables/UserTierTBL.h"

#include <vector>

namespace card_tables {

// The pointers do not own the tables, which live as shared instances behind Inst(). The vector is
// built afresh on each call, so a caller may extend or reorder its copy without changing what the
// next caller gets.
inline std::vector<ITable*> Registered() {
    // A table belongs after the ones whose rows it refers to, because teardown runs from the end.
    // TeamListTBL follows the group, uniform and division tables and so is destroyed before them;
    // TeamCreateLineupTBL follows PlayerTBL for the same reason. Moving an entry up the list can
    // leave it pointing at rows that are already gone.
    return {
        &TeamGroupTBL::Inst(),
        &TeamResourceTBL::Inst(),
        &TeamColorTBL::Inst(),
        &TeamUniformTBL::Inst(),
        &UniformListTBL::Inst(),
        &TeamDivisionTBL::Inst(),
        &TeamListTBL::Inst(),
        &PlayerTBL::Inst(),
        &PlayerBallStatTBL::Inst(),
        &PlayerBaseRecordTBL::Inst(),
        &PlayerStatTBL::Inst(),
        &PlayerPositionTBL::Inst(),
        &PlayerReportBatterTBL::Inst(),
        &PlayerReportPitcherTBL::Inst(),
        &PlayerConditionTBL::Inst(),
        &PlayerDefinePitchTBL::Inst(),
        &PlayerDefinePitchGradeTBL::Inst(),
        &PlayerDefineOverallValueTBL::Inst(),
        &PlayerDefinePositionIdTBL::Inst(),
        &PlayerDefinePartsItemTBL::Inst(),
        &PlayerDefinePositionGradeTBL::Inst(),
        &PartsItemTBL::Inst(),
        &ConditionBuffTBL::Inst(),
        &PlayerScaleTBL::Inst(),
        &PartsColorTBL::Inst(),
        &PartsMaterialTBL::Inst(),
        &PartsRescPathTBL::Inst(),
        &PlayerPartsTBL::Inst(),
        &TeamPartsTBL::Inst(),
        &PlayerSkinResourceTBL::Inst(),
        &DefineManagementTBL::Inst(),
        &LoginAccountSelectTBL::Inst(),
        &ItemTBL::Inst(),
        &UserTierTBL::Inst(),
        &UserSettingDefineTBL::Inst(),
        &PlayerInventoryTBL::Inst(),
        &PlayerDefineKindTBL::Inst(),
        &PlayerCardResouceTBL::Inst(),
        &PlayerDefineRankCardResouceTBL::Inst(),
        &PlayerDefineCardPositionIdTBL::Inst(),
        &PlayerDefineRosterPositionIdTBL::Inst(),
        &PlayerDefineSECardResouceTBL::Inst(),
        &RuleDraftTBL::Inst(),
        &RulePackageTBL::Inst(),
        &RuleItemTBL::Inst(),
        &RuleMoneyTBL::Inst(),
        &TeamCreateLineupTBL::Inst(),
        &NoticePriorityTBL::Inst(),
        &NoticeFreeItemTBL::Inst(),
        &NoticeUserItemTBL::Inst(),
        &LevelupDefineTBL::Inst(),
        &LevelupCostTBL::Inst(),
        &RankupDefineTBL::Inst(),
        &RankupCostTBL::Inst(),
        &ManagePowerGradeTBL::Inst(),
        &TradeRankOptionTBL::Inst(),
        &TradeOvrOptionTBL::Inst(),
        &TradeKindOptionTBL::Inst(),
        &GameModeBuffTBL::Inst(),
        &BasicModeMatchingTBL::Inst(),
        &BasicModeRewardTBL::Inst(),
        &BasicModeDefineTBL::Inst(),
        &BasicModeAITeamTBL::Inst(),
        &UserInfoChangeTBL::Inst(),
        &UserInfoStatColorTBL::Inst(),
        &UserInfoTeamListTBL::Inst(),
        &UserInfoNationListTBL::Inst(),
        &UserInfoProfileTBL::Inst(),
        &RankingBattleRewardTBL::Inst(),
        &RankingBattleGameResultPointTBL::Inst(),
        &RankingBattleStreakWinBonusTBL::Inst(),
    };
}

// DestroyAll puts these after the registered tables, so they are destroyed before them. An entry
// here may therefore refer to registered rows, but a registered table should not depend on one of
// these during teardown.
inline std::vector<ITable*> Unregistered() {
    return {
        &AchievementsTBL::Inst(),
        &ConditionCommonDefineTBL::Inst(),
        &ItemCategoryTBL::Inst(),
        &ItemKindTBL::Inst(),
        &NewAccountCreateGiftTBL::Inst(),
        &PlayerCardConditionResourceTBL::Inst(),
        &ShopCategoryTBL::Inst(),
        &MissionGamePlayRewardTBL::Inst(),
        &MissionGamePlayTBL::Inst(),
        &RankingBattleAITeamTBL::Inst(),
        &RankingBattleBeginnerCareTBL::Inst(),
        &RankingBattleBonusRewardItemTBL::Inst(),
        &RankingBattleDefineTBL::Inst(),
        &RankingBattleGameResultRewardTBL::Inst(),
        &RankingBattleGracePeriodNoticeTBL::Inst(),
        &RankingBattlePitchStaminaTBL::Inst(),
        &DefinePartsItemTBL::Inst(),
        &EquipListTBL::Inst(),
        &PlayerDefineClassTBL::Inst(),
        &PlayerDefineGroupTBL::Inst(),
    };
}

// Destroys every table, the last loaded first (the team list links club rows, lineups hold cards).
inline void DestroyAll() {
    // This is a local copy, so appending the second list does not alter what Registered() returns
    // elsewhere.
    std::vector<ITable*> all = Registered();
    for (ITable* table : Unregistered()) all.push_back(table);
    // The walk starts at PlayerDefineGroupTBL, goes back to AchievementsTBL, then from
    // RankingBattleStreakWinBonusTBL back to TeamGroupTBL. It takes no account of what a test has
    // loaded, so Destroy has to work on a table that was never initialized, and also on one the
    // test has already destroyed.
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->Destroy();
    // These keep their values through Destroy: back to the state of a table never loaded.
    ConditionCommonDefineTBL::Inst().data = {};
    // Without these resets, numbers read by one test would still be returned in the next, and a
    // test of an unloaded table would depend on which tests ran before it. A table whose Destroy
    // keeps some of its values needs a line here as well as its place in a list.
    RankingBattleDefineTBL::Inst().arr = {};
    // This table and the next are in the registered list, so Destroy has already run on them; the
    // assignment puts value-initialized contents in place of what it kept.
    BasicModeDefineTBL::Inst().arr = {};
    DefineManagementTBL::Inst().data = {};
}

// A headless engine with the shipped resources; every card table is dropped after each test.
class CardTablesFixture : public testing_support::TableFixture {
protected:
    // GoogleTest calls this after a failed assertion too, so a test that stops early still leaves
    // the tables empty. A fixture derived from this one that overrides TearDown has to call this
    // version, or its tables stay loaded for the next test.
    void TearDown() override {
        DestroyAll();
        TableFixture::TearDown();
    }
    // The log lines so far, then an empty log.
    static std::vector<std::string> TakeLog() {
        // The lines are copied into a local vector before the log is cleared, so the result stays
        // valid whatever is logged later. Two calls in a row split the log: if A is logged, then
        // the log is taken, then B is logged, the second call returns B alone. Calling it once
        // before the step under test and ignoring the result discards the messages from loading.
        std::vector<std::string> lines = engine::Log::Lines();
        engine::Log::Clear();
        return lines;
    }
};

} // namespace card_tables

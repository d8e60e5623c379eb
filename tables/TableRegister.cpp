// The registration lists of the static tables, in load order.
#include "tables/TableManager.h"

#include "tables/AIBatterChangeConstTBL.h"
#include "tables/AIDefenseChangeConstTBL.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIPlayerChangeConstTBL.h"
#include "tables/AIPlayerChangeInduceTBL.h"
#include "tables/AIRunnerChangeConstTBL.h"
#include "tables/AIRunnerConditionTBL.h"
#include "tables/AISimulationDataTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AddBatterTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddPitcherTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/AssetBundleLoadTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/BallDataTBL.h"
#include "tables/BallPhysicsConstantsTBL.h"
#include "tables/BasicModeAITeamTBL.h"
#include "tables/BasicModeDefineTBL.h"
#include "tables/BasicModeMatchingTBL.h"
#include "tables/BasicModeRewardTBL.h"
#include "tables/CameraDataTBL.h"
#include "tables/CommentatorListTBL.h"
#include "tables/CommentatorTBL.h"
#include "tables/CommonBroadCastTBL.h"
#include "tables/CommonMailTypeTBL.h"
#include "tables/CommonMessageTBL.h"
#include "tables/CommonSceneTypeTBL.h"
#include "tables/CommonSlangTBL.h"
#include "tables/CommonTopMenuTBL.h"
#include "tables/ConditionBuffTBL.h"
#include "tables/ContentsColorTBL.h"
#include "tables/ContentsGradientTBL.h"
#include "tables/ContentsOutLineTBL.h"
#include "tables/ContentsShadowTBL.h"
#include "tables/CorrectionStatVSTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotion_Dynamic_GroundTBL.h"
#include "tables/DHitCatchMotion_Easy_GroundTBL.h"
#include "tables/DHitCatchMotion_Easy_HeightTBL.h"
#include "tables/DHitCatchMotion_Easy_High_FlyTBL.h"
#include "tables/DHitCatchMotion_Easy_WaistTBL.h"
#include "tables/DHitCatchMotion_Fence_PlayTBL.h"
#include "tables/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/DHitCatchMotion_SafeFast_GroundTBL.h"
#include "tables/DHitCatchMotion_SafeFast_HeightTBL.h"
#include "tables/DHitCatchMotion_SafeFast_WaistTBL.h"
#include "tables/DHitCatchMotion_Tough_GroundTBL.h"
#include "tables/DHitCatchMotion_Tough_HeightTBL.h"
#include "tables/DHitCatchMotion_Tough_WaistTBL.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/DefineManagementTBL.h"
#include "tables/GameCommonTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/GameModeBuffTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/GlobalConstTBL.h"
#include "tables/HitCameraMovementTBL.h"
#include "tables/InGameColorTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "tables/IngameDirectionConstTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tables/ItemTBL.h"
#include "tables/LevelupCostTBL.h"
#include "tables/LevelupDefineTBL.h"
#include "tables/LoginAccountSelectTBL.h"
#include "tables/ManagePowerGradeTBL.h"
#include "tables/NoticeFreeItemTBL.h"
#include "tables/NoticePriorityTBL.h"
#include "tables/NoticeUserItemTBL.h"
#include "tables/PartsColorTBL.h"
#include "tables/PartsItemTBL.h"
#include "tables/PartsMaterialTBL.h"
#include "tables/PartsRescPathTBL.h"
#include "tables/PatchListTBL.h"
#include "tables/PatternHitTBL.h"
#include "tables/PlaySettingDefineTBL.h"
#include "tables/PlaySettingTypeTBL.h"
#include "tables/PlayTypeSettingTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerCardResouceTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/PlayerDefineCardPositionIdTBL.h"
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
#include "tables/RankingBattleGameResultPointTBL.h"
#include "tables/RankingBattleRewardTBL.h"
#include "tables/RankingBattleStreakWinBonusTBL.h"
#include "tables/RankupCostTBL.h"
#include "tables/RankupDefineTBL.h"
#include "tables/RuleDraftTBL.h"
#include "tables/RuleItemTBL.h"
#include "tables/RuleMoneyTBL.h"
#include "tables/RulePackageTBL.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "tables/ServerAlertStringTBL.h"
#include "tables/ShaderPropertyTBL.h"
#include "tables/ShaderTBL.h"
#include "tables/SliceBattedBallTBL.h"
#include "tables/SoundGroupTBL.h"
#include "tables/SoundListTBL.h"
#include "tables/StadiumConfigTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/StringPlayerTBL.h"
#include "tables/StringTBL.h"
#include "tables/StringTipTBL.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamCreateLineupTBL.h"
#include "tables/TeamDivisionTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamPartsTBL.h"
#include "tables/TeamResourceTBL.h"
#include "tables/TeamUniformTBL.h"
#include "tables/TextUIEffectTBL.h"
#include "tables/TimeSettingTBL.h"
#include "tables/TradeKindOptionTBL.h"
#include "tables/TradeOvrOptionTBL.h"
#include "tables/TradeRankOptionTBL.h"
#include "tables/UniformListTBL.h"
#include "tables/UserInfoChangeTBL.h"
#include "tables/UserInfoNameSlangTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserInfoStatColorTBL.h"
#include "tables/UserInfoTeamListTBL.h"
#include "tables/UserSettingDefineTBL.h"
#include "tables/UserTierTBL.h"
#include "tables/WeatherSettingTBL.h"

namespace {

// The ball kinds, the clubs and their looks.
void RegisterBallAndTeamTBLs(TableManager& mgr) {
    // Position 0 of an empty registry, as OnMatchTBLs runs this group first; the nine tables here
    // fill 0 to 8. Registering loads nothing. The manager stores the address of the object that
    // Inst() gives, so that object has to stay where it is until TableManager::Destroy.
    mgr.Register(&BallDataTBL::Inst());
    // The argument keeps the table's own type, which lets the template form of Register be chosen
    // for a class derived from both ITable and its own Singleton. Its load then fills a spare and
    // moves the rows in on success. A cast to ITable* would select the plain form, which loads
    // straight over the rows already held.
    mgr.Register(&TeamGroupTBL::Inst());
    mgr.Register(&TeamResourceTBL::Inst());
    mgr.Register(&TeamColorTBL::Inst());
    mgr.Register(&TeamUniformTBL::Inst());
    mgr.Register(&UniformListTBL::Inst());
    mgr.Register(&TeamDivisionTBL::Inst());
    mgr.Register(&TeamListTBL::Inst());
    // A table put in the middle of a group moves the later ones along by one, and their load
    // functions with them, since both lists grow in the same call. What matters is the order, not
    // the number.
    mgr.Register(&PatchListTBL::Inst());
}

// Players, their stats, reports and card definitions.
void RegisterPlayerTBLs(TableManager& mgr) {
    // Positions 9 to 23. When one of these loads, the nine ball and team tables have had their
    // turn, so their rows can be looked up if their loads succeeded. Tables further down have not
    // been loaded by this pass yet.
    mgr.Register(&PlayerTBL::Inst());
    mgr.Register(&PlayerBallStatTBL::Inst());
    mgr.Register(&PlayerBaseRecordTBL::Inst());
    mgr.Register(&PlayerStatTBL::Inst());
    mgr.Register(&PlayerPositionTBL::Inst());
    mgr.Register(&PlayerReportBatterTBL::Inst());
    mgr.Register(&PlayerReportPitcherTBL::Inst());
    mgr.Register(&PlayerConditionTBL::Inst());
    // Further PlayerDefine tables are registered in OnPlayerTBLs, from position 121 on. A table
    // belongs in one list: a second Register is refused with an error line, and the table keeps
    // its earlier position.
    mgr.Register(&PlayerDefinePitchTBL::Inst());
    mgr.Register(&PlayerDefinePitchGradeTBL::Inst());
    mgr.Register(&PlayerDefineOverallValueTBL::Inst());
    mgr.Register(&PlayerDefinePositionIdTBL::Inst());
    mgr.Register(&PlayerDefinePartsItemTBL::Inst());
    mgr.Register(&PlayerDefinePositionGradeTBL::Inst());
    // Loads at 23, apart from PartsColorTBL, PartsMaterialTBL and PartsRescPathTBL, which follow
    // at 64 to 66 with the stage tables. On a first pass their rows are not there yet when this
    // one loads.
    mgr.Register(&PartsItemTBL::Inst());
}

// Base and added values of pitchers, batters and fielders, with their corrections.
void RegisterPlayerValueTBLs(TableManager& mgr) {
    // Positions 24 to 33, with the common values, the condition table and the two correction
    // tables ahead of the pairs below.
    mgr.Register(&DefaultCommonTBL::Inst());
    mgr.Register(&ConditionBuffTBL::Inst());
    mgr.Register(&CorrectionStatValueTBL::Inst());
    mgr.Register(&CorrectionStatVSTBL::Inst());
    // Default and Add tables go in pairs with the Default one first, so the base values have had
    // their load before the added ones. The runners' pair keeps the same order but sits in the
    // next group, at 45 and 46.
    mgr.Register(&DefaultPitcherTBL::Inst());
    mgr.Register(&AddPitcherTBL::Inst());
    mgr.Register(&DefaultBatterTBL::Inst());
    mgr.Register(&AddBatterTBL::Inst());
    mgr.Register(&DefaultDefenderTBL::Inst());
    mgr.Register(&AddDefenderTBL::Inst());
}

// The computer side's play, change and formation rules, and the runners' constants.
void RegisterPlayAITBLs(TableManager& mgr) {
    // Positions 34 to 46. The bool from Register says that the table was listed, not that it
    // loaded, and it is dropped here; a refusal shows as an error line in the log, and a failed
    // load shows later in Failed().
    mgr.Register(&AISimulationDataTBL::Inst());
    mgr.Register(&AIDefenseConstTBL::Inst());
    mgr.Register(&AIPlayerChangeConstTBL::Inst());
    mgr.Register(&AIBatterChangeConstTBL::Inst());
    mgr.Register(&AIRunnerChangeConstTBL::Inst());
    mgr.Register(&AIDefenseChangeConstTBL::Inst());
    // DefenseFormationTBL at 40 goes ahead of AutoDefenseFormationTBL at 41; keep the two in this
    // order when adding tables around them.
    mgr.Register(&DefenseFormationTBL::Inst());
    mgr.Register(&AutoDefenseFormationTBL::Inst());
    mgr.Register(&AIRunnerConditionTBL::Inst());
    mgr.Register(&AISituationTBL::Inst());
    mgr.Register(&RunnerMotionConstTBL::Inst());
    mgr.Register(&DefaultRunnerConstTBL::Inst());
    mgr.Register(&AddRunnerConstTBL::Inst());
}

// Match settings: scale, cameras, speed, sound, commentary, weather and time of day.
void RegisterGameSettingTBLs(TableManager& mgr) {
    // Positions 47 to 61. A table that fails here stays registered, so the next
    // TableManager::Initialize tries it again at the same place.
    mgr.Register(&PlayerScaleTBL::Inst());
    mgr.Register(&CameraDataTBL::Inst());
    mgr.Register(&IngameCommonTBL::Inst());
    mgr.Register(&GlobalConstTBL::Inst());
    mgr.Register(&GameConfigTBL::Inst());
    mgr.Register(&PatternHitTBL::Inst());
    mgr.Register(&GameSpeedTBL::Inst());
    mgr.Register(&IngameDirectionInfoTBL::Inst());
    // SoundGroupTBL (55) precedes SoundListTBL (56), and CommentatorTBL (57) precedes
    // CommentatorListTBL (58). The order counts on a reload as well: while 56 loads, 0 to 55 have
    // been through this pass, and 57 onwards still hold what they had before it.
    mgr.Register(&SoundGroupTBL::Inst());
    mgr.Register(&SoundListTBL::Inst());
    mgr.Register(&CommentatorTBL::Inst());
    mgr.Register(&CommentatorListTBL::Inst());
    mgr.Register(&PlayTypeSettingTBL::Inst());
    mgr.Register(&WeatherSettingTBL::Inst());
    mgr.Register(&TimeSettingTBL::Inst());
}

// Stadiums, directions, shaders and the figures' parts.
void RegisterStageTBLs(TableManager& mgr) {
    // Positions 62 to 74. ShaderPropertyTBL opens the group at 62, nine places ahead of ShaderTBL
    // at 71, and StadiumConfigTBL (67) comes directly before StadiumTBL (68).
    mgr.Register(&ShaderPropertyTBL::Inst());
    mgr.Register(&InGameColorTBL::Inst());
    mgr.Register(&PartsColorTBL::Inst());
    mgr.Register(&PartsMaterialTBL::Inst());
    mgr.Register(&PartsRescPathTBL::Inst());
    mgr.Register(&StadiumConfigTBL::Inst());
    mgr.Register(&StadiumTBL::Inst());
    mgr.Register(&IngameDirectionConstTBL::Inst());
    mgr.Register(&IngameDirectionConditionTBL::Inst());
    mgr.Register(&ShaderTBL::Inst());
    mgr.Register(&PlayerPartsTBL::Inst());
    mgr.Register(&TeamPartsTBL::Inst());
    mgr.Register(&PlayerSkinResourceTBL::Inst());
}

// Sliced batted balls and the fielders' catch, throw and tag motions.
void RegisterFieldingMotionTBLs(TableManager& mgr) {
    // Positions 75 to 95, the largest group of the match block with 21 tables.
    mgr.Register(&SliceBattedBallTBL::Inst());
    // The thirteen DHitCatchMotion_ tables, 76 to 88, all come before DHitCatchMotionInfoTBL at
    // 89. A new table of this kind goes above that line to keep the info table last among them.
    mgr.Register(&DHitCatchMotion_Easy_GroundTBL::Inst());
    mgr.Register(&DHitCatchMotion_Easy_High_FlyTBL::Inst());
    mgr.Register(&DHitCatchMotion_Easy_WaistTBL::Inst());
    mgr.Register(&DHitCatchMotion_Easy_HeightTBL::Inst());
    mgr.Register(&DHitCatchMotion_SafeFast_GroundTBL::Inst());
    mgr.Register(&DHitCatchMotion_SafeFast_WaistTBL::Inst());
    mgr.Register(&DHitCatchMotion_SafeFast_HeightTBL::Inst());
    mgr.Register(&DHitCatchMotion_Tough_GroundTBL::Inst());
    mgr.Register(&DHitCatchMotion_Tough_WaistTBL::Inst());
    mgr.Register(&DHitCatchMotion_Tough_HeightTBL::Inst());
    mgr.Register(&DHitCatchMotion_Dynamic_GroundTBL::Inst());
    mgr.Register(&DHitCatchMotion_Fence_PlayTBL::Inst());
    mgr.Register(&DHitCatchMotion_Line_DriveTBL::Inst());
    mgr.Register(&DHitCatchMotionInfoTBL::Inst());
    // Throw, throw-catch and tag tables go in pairs with the condition table first: 90 and 91, 92
    // and 93, 94 and 95. This differs from the catch tables above, where the info table closes the
    // run.
    mgr.Register(&DThrowMotionConditionTBL::Inst());
    mgr.Register(&DThrowMotionInfoTBL::Inst());
    mgr.Register(&DThrowCatchMotionConditionTBL::Inst());
    mgr.Register(&DThrowCatchMotionInfoTBL::Inst());
    mgr.Register(&DTagCastMotionConditionTBL::Inst());
    mgr.Register(&DTagCastMotionInfoTBL::Inst());
}

// Running paths, ball physics and the hit camera.
void RegisterPathTBLs(TableManager& mgr) {
    // Positions 96 to 98, which end the match block.
    mgr.Register(&RunPathTBL::Inst());
    mgr.Register(&BallPhysicsConstantsTBL::Inst());
    mgr.Register(&HitCameraMovementTBL::Inst());
}

} // namespace

// Appends the eight groups to the one registry, so the order of these calls is the load order of
// whole blocks: 9, 15, 10, 13, 15, 13, 21 and 3 tables, 99 together. Swapping two calls changes
// which rows are present while the tables between them load.
void TableRegister::OnMatchTBLs() {
    auto& mgr = TableManager::Inst();
    RegisterBallAndTeamTBLs(mgr);
    RegisterPlayerTBLs(mgr);
    RegisterPlayerValueTBLs(mgr);
    RegisterPlayAITBLs(mgr);
    RegisterGameSettingTBLs(mgr);
    RegisterStageTBLs(mgr);
    RegisterFieldingMotionTBLs(mgr);
    RegisterPathTBLs(mgr);
}

// Positions 99 to 117 after the match block. StringTBL comes at 104, behind the colour, shadow,
// gradient, outline and text effect tables, so on a first pass its texts are not there while a
// match table loads.
void TableRegister::OnCommonTBLs() {
    auto& mgr = TableManager::Inst();
    mgr.Register(&ContentsColorTBL::Inst());
    mgr.Register(&ContentsShadowTBL::Inst());
    mgr.Register(&ContentsGradientTBL::Inst());
    mgr.Register(&ContentsOutLineTBL::Inst());
    mgr.Register(&TextUIEffectTBL::Inst());
    mgr.Register(&StringTBL::Inst());
    mgr.Register(&StringPlayerTBL::Inst());
    mgr.Register(&StringTipTBL::Inst());
    mgr.Register(&CommonSlangTBL::Inst());
    mgr.Register(&ServerAlertStringTBL::Inst());
    mgr.Register(&CommonBroadCastTBL::Inst());
    mgr.Register(&CommonMessageTBL::Inst());
    mgr.Register(&CommonMailTypeTBL::Inst());
    mgr.Register(&CommonSceneTypeTBL::Inst());
    mgr.Register(&CommonTopMenuTBL::Inst());
    mgr.Register(&DefineManagementTBL::Inst());
    mgr.Register(&LoginAccountSelectTBL::Inst());
    mgr.Register(&ItemTBL::Inst());
    mgr.Register(&AssetBundleLoadTBL::Inst());
}

// Positions 118 and 119 in the full run. The groups are public and can be called alone: on an
// empty registry these two would take 0 and 1, and a later AppTables::Register would refuse them
// as duplicates and leave them in front.
void TableRegister::OnAccountTBLs() {
    auto& mgr = TableManager::Inst();
    mgr.Register(&UserTierTBL::Inst());
    mgr.Register(&UserSettingDefineTBL::Inst());
}

// Positions 120 to 131. The match block's player tables, 9 to 23, have had their load well before
// these, so a lookup from here into them finds the rows of this pass where they loaded.
void TableRegister::OnPlayerTBLs() {
    auto& mgr = TableManager::Inst();
    mgr.Register(&PlayerInventoryTBL::Inst());
    mgr.Register(&PlayerDefineKindTBL::Inst());
    mgr.Register(&PlayerCardResouceTBL::Inst());
    mgr.Register(&PlayerDefineRankCardResouceTBL::Inst());
    mgr.Register(&PlayerDefineCardPositionIdTBL::Inst());
    mgr.Register(&PlayerDefineRosterPositionIdTBL::Inst());
    mgr.Register(&PlayerDefineSECardResouceTBL::Inst());
    mgr.Register(&RuleDraftTBL::Inst());
    mgr.Register(&RulePackageTBL::Inst());
    mgr.Register(&RuleItemTBL::Inst());
    mgr.Register(&RuleMoneyTBL::Inst());
    mgr.Register(&TeamCreateLineupTBL::Inst());
}

// Positions 132 to 134. TableManager::isValid has been true since the first table was listed, so
// it does not tell whether these or other tables hold rows.
void TableRegister::OnMainMenuTBLs() {
    auto& mgr = TableManager::Inst();
    mgr.Register(&NoticePriorityTBL::Inst());
    mgr.Register(&NoticeFreeItemTBL::Inst());
    mgr.Register(&NoticeUserItemTBL::Inst());
}

// Positions 135 to 142. For level-up and rank-up alike the define table is registered directly
// before its cost table: 135 and 136, then 137 and 138.
void TableRegister::OnTeamManageTBLs() {
    auto& mgr = TableManager::Inst();
    mgr.Register(&LevelupDefineTBL::Inst());
    mgr.Register(&LevelupCostTBL::Inst());
    mgr.Register(&RankupDefineTBL::Inst());
    mgr.Register(&RankupCostTBL::Inst());
    mgr.Register(&ManagePowerGradeTBL::Inst());
    mgr.Register(&TradeRankOptionTBL::Inst());
    mgr.Register(&TradeOvrOptionTBL::Inst());
    mgr.Register(&TradeKindOptionTBL::Inst());
}

// Positions 143 to 151. AIPlayerChangeInduceTBL closes the group at 151, far from the other AI
// tables at 34 to 43, so their loads are over when its own starts.
void TableRegister::OnDirectTBLs() {
    auto& mgr = TableManager::Inst();
    mgr.Register(&GameCommonTBL::Inst());
    mgr.Register(&PlaySettingDefineTBL::Inst());
    mgr.Register(&PlaySettingTypeTBL::Inst());
    mgr.Register(&GameModeBuffTBL::Inst());
    mgr.Register(&BasicModeMatchingTBL::Inst());
    mgr.Register(&BasicModeRewardTBL::Inst());
    mgr.Register(&BasicModeDefineTBL::Inst());
    mgr.Register(&BasicModeAITeamTBL::Inst());
    mgr.Register(&AIPlayerChangeInduceTBL::Inst());
}

// Positions 152 to 157. TableManager::Destroy also walks the list from the front, so these are
// dropped after the tables of the groups before them.
void TableRegister::OnUserInfoTBLs() {
    auto& mgr = TableManager::Inst();
    mgr.Register(&UserInfoChangeTBL::Inst());
    mgr.Register(&UserInfoStatColorTBL::Inst());
    mgr.Register(&UserInfoNameSlangTBL::Inst());
    mgr.Register(&UserInfoTeamListTBL::Inst());
    mgr.Register(&UserInfoNationListTBL::Inst());
    mgr.Register(&UserInfoProfileTBL::Inst());
}

// Positions 158 to 160, which makes 161 tables in the full run. A new group function also needs
// its call in AppTables::Register, or its tables are neither loaded nor dropped with the others.
// After Destroy the lists are empty, and a new run gives the same positions again.
void TableRegister::OnRankingBattleTBLs() {
    auto& mgr = TableManager::Inst();
    mgr.Register(&RankingBattleRewardTBL::Inst());
    mgr.Register(&RankingBattleGameResultPointTBL::Inst());
    mgr.Register(&RankingBattleStreakWinBonusTBL::Inst());
}

// The computer manager's choice of a relief pitcher and of a pinch hitter.
#include "match/ActState.h"
#include "match/GameAct.h"
#include "match/GameInfo.h"
#include "match/GameManager.h"
#include "match/GameRecorder.h"
#include "match/Player.h"
#include "match/Team.h"
#include "mechanism/Instance.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/PlayerBase.h"
#include "tables/AIBatterChangeConstTBL.h"
#include "tables/AIPlayerChangeConstTBL.h"

#include <cstdlib>

namespace Match {

namespace {

using PlayerPtr = std::shared_ptr<Player>;
using PType = PitcherRecord::Type;
using BType = BatterRecord::Type;

// A column holding -1 places no restriction, so the row passes that check whatever the match
// state.
bool Any(int value) { return value == -1; }

// The runs of the side and of its opponent.
int ScoreOf(const GameInfo& info, const Team& team) {
    // Only the given side's runs are returned. Callers subtract two calls to get a lead: 3 for the
    // defence and 5 for the attack give -2.
    return team.fieldType() == FieldType::Home ? info.homeScore() : info.awayScore();
}

// 0 empty, 1 first only, 2 second only, 3 third only, 4 loaded, 5 first and second, 6 first and
// third, 7 second and third.
int RunnerPattern() {
    using Vark::Mechanism::Instance;
    const bool first = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B) != nullptr;
    const bool second = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B) != nullptr;
    const bool third = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B) != nullptr;
    // The fullest patterns must be tested first. If the single bases came earlier, runners on
    // first and third would answer 1 instead of 6.
    if (first && second && third) return 4;
    if (first && second) return 5;
    if (first && third) return 6;
    if (second && third) return 7;
    if (first) return 1;
    if (second) return 2;
    if (third) return 3;
    return 0;
}

// No relief for a pitcher who entered in this inning or later and has faced at most two batters.
bool KeepsTheMound(const Player& pitcher, int inning) {
    // A pitcher without a record is not protected. One who entered in the 7th stays through two
    // batters in that inning and can be relieved after the third, or as soon as the 8th begins.
    const PitcherRecord* record = pitcher.pitcherRec();
    return record && record->enterInning >= inning && record->GetRecord(PType::OpponentBat) <= 2;
}

// Null covers a slot out of range, an empty slot and a player who can no longer be changed, so
// callers simply try the next one. The range is tested before the cast, because a negative slot
// would turn into a huge index.
PlayerPtr ChangeablePitcher(const Team& team, int slot) {
    if (slot < 0 || slot >= static_cast<int>(team.pitchers.size())) return nullptr;
    const PlayerPtr& player = team.pitchers[static_cast<size_t>(slot)];
    return player && player->isChangable() ? player : nullptr;
}

// Every condition has to hold, and the first that fails rejects the row. The lead is the defending
// side's runs minus the attacking side's.
bool RowApplies(const AIPlayerChangeData& row, const GameManager& gm, const GameInfo& info, const Player& pitcher,
                int slotClass, int lead) {
    const bool network = gm.isNetworkGame();
    // Mode 1 limits a row to matches off the network and mode 2 to network matches; other values
    // allow both.
    if ((row.mode == 1 && network) || (row.mode == 2 && !network)) return false;
    // A slotClass of 0 means the pitcher's slot is outside 0 to 10; the position column is then
    // ignored.
    if (!Any(row.position) && slotClass != 0 && row.position != slotClass) return false;
    if (!Any(row.inning) && row.inning != info.inning()) return false;
    if (!Any(row.outCount) && row.outCount != info.outCount) return false;
    if (!Any(row.strikeCount) && row.strikeCount != info.strikeCount) return false;
    if (!Any(row.ballCount) && row.ballCount != info.ballCount) return false;
    // Values outside 0 to 7 count as no restriction, like -1.
    if (!Any(row.runnerState) && row.runnerState >= 0 && row.runnerState <= 7 && row.runnerState != RunnerPattern())
        return false;
    // Here 0 asks for a tie, 1 for a lead and 2 for a deficit; any other value leaves the sign of
    // the lead open.
    if (row.lead == 0 && lead != 0) return false;
    if (row.lead == 1 && lead < 1) return false;
    if (row.lead == 2 && lead >= 0) return false;
    // The gap is a ceiling in both directions: 3 accepts leads from -3 to 3.
    if (!Any(row.scoreGap) && std::abs(lead) > row.scoreGap) return false;
    // The next four columns are minimums against the recorder's inning record, while runs and outs
    // further down use the pitcher's own record. For BSD the two ball counters are added, so 2 and
    // 1 satisfy a row asking for 3.
    const PitcherRecord& stint = GameRecorder::InningPitcherRecord();
    if (!Any(row.hits) && stint.GetRecord(PType::PHit) < row.hits) return false;
    if (!Any(row.homerun) && stint.GetRecord(PType::PHomerun) < row.homerun) return false;
    if (!Any(row.BSD) && stint.GetRecord(PType::Balls) + stint.GetRecord(PType::BallD) < row.BSD) return false;
    if (!Any(row.inningRuns) && stint.GetRecord(PType::ER) < row.inningRuns) return false;
    const PitcherRecord* match = pitcher.pitcherRec();
    // Without a match record, a row that asks for runs or outs cannot apply.
    if (!Any(row.runs) && (!match || match->GetRecord(PType::ER) < row.runs)) return false;
    if (!Any(row.outs) && (!match || match->GetRecord(PType::Outs) < row.outs)) return false;
    // This is stamina already used, not what remains, and the column is a minimum: 60 needs at
    // least 60 used. A missing card counts as 0 used.
    const float used = pitcher.playerBase ? static_cast<float>(pitcher.playerBase->useStamina) : 0.0f;
    if (row.stamina != -1.0f && row.stamina > used) return false;
    return true;
}

// The three outfield places are interchangeable when a pinch hitter is matched to the batter's
// position.
bool IsOutfield(PlayerPosition position) {
    return position == PlayerPosition::LF || position == PlayerPosition::CF || position == PlayerPosition::RF;
}

int Hits(const BatterRecord& record) {
    return record.GetRecord(BType::Hit1) + record.GetRecord(BType::Hit2) + record.GetRecord(BType::Hit3) +
           record.GetRecord(BType::Homerun);
}

// Apart from -1, each condition first requires a batter without a hit. With no hits in 4 at-bats,
// condition 2 holds while 1 and 3 do not; an unlisted condition accepts any hitless batter.
bool HitConditionHolds(int condition, const BatterRecord& record) {
    if (Any(condition)) return true;
    if (Hits(record) > 0) return false;
    const int atBats = record.AB();
    switch (condition) {
    case 1: return atBats == 3;
    case 2: return atBats == 4;
    case 3: return atBats >= 5;
    default: return true;
    }
}

} // namespace

// Takes the table rows in order and returns the first available reliever named by a row that
// applies, so row order is priority. Null means no change.
PlayerPtr GameAct::GetPitcherChange(GameManager* gameMgr) {
    const GameInfo* info = gameMgr ? gameMgr->gameInfo.get() : nullptr;
    const Team* defense = gameMgr ? gameMgr->defenseTeam() : nullptr;
    const Team* attack = gameMgr ? gameMgr->attackTeam() : nullptr;
    if (!info || !defense || !attack) return nullptr;
    const PlayerPtr pitcher = defense->pitcher();
    if (!pitcher || !pitcher->playerBase || !pitcher->playerBase->IsPitcher()) return nullptr;
    if (KeepsTheMound(*pitcher, info->inning())) return nullptr;

    const int lead = ScoreOf(*info, *defense) - ScoreOf(*info, *attack);
    const int slot = pitcher->pitcherIdx();
    // Starting slots map to the codes of the position column: 0 to 4 give 10, 5 to 9 give 11, and
    // slot 10 gives 12. A pitcher in slot 7 thus matches rows with position 11 or -1.
    const int slotClass = slot >= 0 && slot <= 4 ? 10 : slot >= 5 && slot <= 9 ? 11 : slot == 10 ? 12 : 0;
    for (const AIPlayerChangeData& row : AIPlayerChangeConstTBL::GetData()) {
        if (!RowApplies(row, *gameMgr, *info, *pitcher, slotClass, lead)) continue;
        // The listed types are tried in order, each shifted by 4 to a slot: type 1 is slot 5 and
        // type 6 is slot 10. If none is available, the search goes on with the next row.
        for (int type : row.pitcherType)
            if (PlayerPtr relief = ChangeablePitcher(*defense, type + 4)) return relief;
    }
    return nullptr;
}

// Uses no table: apart from the mound rule, only the inning and the availability of the slots
// decide.
PlayerPtr GameAct::GetPitcherChange_AllStar(GameManager* gameMgr) {
    const GameInfo* info = gameMgr ? gameMgr->gameInfo.get() : nullptr;
    const Team* defense = gameMgr ? gameMgr->defenseTeam() : nullptr;
    if (!info || !defense) return nullptr;
    const PlayerPtr pitcher = defense->pitcher();
    if (!pitcher || KeepsTheMound(*pitcher, info->inning())) return nullptr;
    // In the ninth, slot 10 gets the first try; if it is unavailable the scan below still runs.
    if (info->inning() == 9)
        if (PlayerPtr closer = ChangeablePitcher(*defense, 10)) return closer;
    // The lowest available slot wins, and slot 0 is never offered.
    for (int slot = 1; slot <= 10; ++slot)
        if (PlayerPtr relief = ChangeablePitcher(*defense, slot)) return relief;
    return nullptr;
}

PlayerPtr GameAct::GetBatterChange(GameManager* gameMgr) {
    const GameInfo* info = gameMgr ? gameMgr->gameInfo.get() : nullptr;
    const Team* attack = gameMgr ? gameMgr->attackTeam() : nullptr;
    const Team* defense = gameMgr ? gameMgr->defenseTeam() : nullptr;
    if (!info || !attack || !defense) return nullptr;
    const PlayerPtr batter = attack->curBatter();
    const BatterRecord* record = batter ? batter->batterRec() : nullptr;
    // A batter whose Bat count is still 0 is never replaced.
    if (!batter || !batter->playerBase || !record || record->GetRecord(BType::Bat) == 0) return nullptr;

    // Seen from the attacking side, so the sign is opposite to the lead in GetPitcherChange. A gap
    // of -2 gives score type 2, 0 gives 0 and 3 gives 1.
    const int gap = ScoreOf(*info, *attack) - ScoreOf(*info, *defense);
    const int scoreType = gap == 0 ? 0 : gap >= 1 ? 1 : 2;
    const bool pitcherAtBat = batter->playerBase->IsPitcher();
    const PlayerPosition position = batter->batterPos();
    for (const AIBatterChangeData& row : AIBatterChangeConstTBL::GetData()) {
        // Equality skips the row: a batter flag of 0 serves a pitcher at bat, and 1 serves any
        // other batter.
        if (row.batter == pitcherAtBat) continue;
        if (info->inning() < row.inning) continue;
        if (!HitConditionHolds(row.hitCondition, *record)) continue;
        if (!ActState::IsEqualSituation(row.situationID, scoreType, gap)) continue;
        // Bench slots are tried from 9 upward and the first fit is taken. A batter in left field
        // accepts a bench player whose main position is centre field, and a DH accepts any main
        // position.
        for (int slot = 9; slot <= 13; ++slot) {
            const PlayerPtr bench = attack->FindBatterByIndex(slot);
            if (!bench || !bench->isChangable() || !bench->playerBase) continue;
            const PlayerPosition main = bench->playerBase->mainPosition();
            if (main == position || (IsOutfield(main) && IsOutfield(position)) || position == PlayerPosition::DH)
                return bench;
        }
        if (batter->isChangable()) return batter;
    }
    return nullptr;
}

} // namespace Match

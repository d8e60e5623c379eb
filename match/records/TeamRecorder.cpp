/*
 * Owns one side's player recorders and answers questions about them by walking the list in order.
 * Initialize places the recorders in one block and attaches each to its player. During the match
 * the recorders add hits, walks and errors to the side's line through this class, and
 * RefreshRecords can rebuild that line from their counters. GameEnd, then GetTeamRecord, close the
 * side's part: the first credits the starter and the streaks, the second copies the records out.
 */
#include "match/records/TeamRecorder.h"

#include "match/records/GameRecorder.h"
#include "match/team/Player.h"
#include "match/team/Team.h"

namespace Match {

using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;

bool TeamRecorder::Initialize(Team& team, std::shared_ptr<BaseRecord> gsRecord) {
    isUser = team.teamInfo && team.teamInfo->isUserTeam();
    userID = team.teamInfo ? team.teamInfo->userCode : 0;
    teamTID = team.teamInfo ? team.teamInfo->teamTID : 0;
    record = std::move(gsRecord);
    holdCondition = 0;
    // An upper bound: empty places and a player listed in both arrays are counted too, so the
    // block cannot run out during the loop below.
    const size_t count = team.batters.size() + team.pitchers.size();
    playerRecorders.clear();
    playerRecorders.reserve(count);
    blocks.clear();
    blocks.push_back(std::make_unique<PlayerRecorder[]>(count));
    blockSize = count;
    blockUsed = 0;
    for (const Team::PlayerArray* array : {&team.batters, &team.pitchers}) {
        for (const std::shared_ptr<Player>& player : *array) {
            // The test on the attached recorder gives a player in both arrays one recorder, at his
            // first place. A player who comes in with a recorder already attached gets no new one
            // here.
            if (player && !player->recorder) player->recorder = NewPlayerRecorder(*player, isUser);
        }
    }
    return true;
}

PlayerRecorder* TeamRecorder::NewPlayerRecorder(Player& player, bool user) {
    // With 25 places all handed out, a 26th player gets a block of his own and the first block
    // stays where it is. Players and opposing recorders hold plain pointers to recorders, so these
    // must not move.
    if (blockUsed == blockSize) {
        blocks.push_back(std::make_unique<PlayerRecorder[]>(1));
        blockSize = 1;
        blockUsed = 0;
    }
    PlayerRecorder* recorder = &blocks.back()[blockUsed++];
    recorder->Initialize(this, player, user);
    playerRecorders.push_back(recorder);
    return recorder;
}

void TeamRecorder::GameStart(Team& team) {
    for (const std::shared_ptr<Player>& batter : team.batters) {
        if (!batter) continue;
        // Only batting places 0 to 8 start; a substitute's index lies outside that range.
        const int index = batter->batterIdx();
        if (index >= 0 && index <= 8) GameRecorder::OnStartPlayer(batter, index, 1, true);
    }
    if (std::shared_ptr<Player> pitcher = team.pitcher()) GameRecorder::OnStartPlayer(pitcher, 0, 1, false);
}

void TeamRecorder::GameEnd() {
    // The starter's credits come first, because the quality-start streak in OnStreakGame reads the
    // QS counter they add.
    if (PlayerRecorder* starter = GetPitcherByOrder(1)) starter->OnStarterPoint();
    for (const auto& recorder : playerRecorders) recorder->OnStreakGame();
}

PlayerRecorder* TeamRecorder::GetPitcherByOrder(int order) const {
    for (const auto& recorder : playerRecorders) {
        const int own = recorder->pitcherRecord.order;
        // Order 0 marks a recorder that has not pitched, so asking for order 0 finds nobody.
        if (own != 0 && own == order) return recorder;
    }
    return nullptr;
}

int TeamRecorder::MaxPitcherOrder() const {
    int order = 0;
    for (const auto& recorder : playerRecorders) order = std::max<int>(order, recorder->pitcherRecord.order);
    return order;
}

PlayerRecorder* TeamRecorder::GetLastPitcher(int& order) const {
    order = 0;
    PlayerRecorder* last = nullptr;
    for (const auto& recorder : playerRecorders) {
        const int own = recorder->pitcherRecord.order;
        if (own > order) {
            order = own;
            last = recorder;
        }
    }
    return last;
}

PlayerRecorder* TeamRecorder::FindPlayerRecorder(int uniqueID) const {
    for (const auto& recorder : playerRecorders) {
        if (recorder->cardUID == uniqueID) return recorder;
    }
    return nullptr;
}

int TeamRecorder::MaxBatterOrder(int lineup) const {
    int order = 0;
    for (const auto& recorder : playerRecorders) {
        if (recorder->batterRecord.lineup == lineup) order = std::max<int>(order, recorder->batterRecord.order);
    }
    return order;
}

PlayerRecorder* TeamRecorder::GetBatterByOrder(int lineup, int order) const {
    for (const auto& recorder : playerRecorders) {
        const BatterRecord& r = recorder->batterRecord;
        // A recorder that has not entered is passed over, whatever lineup and order it holds.
        if (r.isGamePlay() && r.lineup == lineup && r.order == order) return recorder;
    }
    return nullptr;
}

void TeamRecorder::AddHits(int value) {
    if (record) record->AddHits(value);
}

void TeamRecorder::AddBaseOnBalls(int value) {
    if (record) record->AddBalls(value);
}

void TeamRecorder::AddError(int value) {
    if (record) record->AddErrors(value);
}

// Starts from zero, so it can be repeated without counting twice. Walks include hit batters, as
// they do when OnHitByPitchedBall adds to the line.
void TeamRecorder::RefreshRecords() {
    if (!record) return;
    record->Reset();
    for (const auto& recorder : playerRecorders) {
        const BatterRecord& b = recorder->batterRecord;
        if (b.isGamePlay()) {
            record->AddHits(b.HIT());
            record->AddBalls(b.GetRecord(BType::Balls) + b.GetRecord(BType::BallD));
            record->AddErrors(b.GetRecord(BType::BError));
        }
        if (recorder->pitcherRecord.isGamePlay()) record->AddErrors(recorder->pitcherRecord.GetRecord(PType::PError));
    }
}

// The records are cloned, so the result does not change with the recorders later. A streak record
// goes along only for a player who batted or pitched.
std::shared_ptr<TeamRecord> TeamRecorder::GetTeamRecord() const {
    auto teamRecord = std::make_shared<TeamRecord>(userID, teamTID, isUser);
    for (const auto& recorder : playerRecorders) {
        const bool batted = recorder->batterRecord.isGamePlay();
        const bool pitched = recorder->pitcherRecord.isGamePlay();
        if (batted) teamRecord->InsertBatterRecord(std::make_shared<BatterRecord>(recorder->batterRecord.Clone()), false);
        if (pitched) {
            teamRecord->InsertPitcherRecord(std::make_shared<PitcherRecord>(recorder->pitcherRecord.Clone()), false);
        }
        if ((batted || pitched) && recorder->streakRecord) {
            teamRecord->InsertStreakRecord(std::make_shared<StreakRecord>(recorder->streakRecord->Clone(false)), false);
        }
    }
    return teamRecord;
}

void TeamRecorder::Reset() {
    if (record) record->Reset();
    for (const auto& recorder : playerRecorders) recorder->Reset();
}

void TeamRecorder::Destroy() {
    userID = 0;
    teamTID = 0;
    record.reset();
    // The recorders are emptied while their blocks still exist; the pointer list is cleared before
    // the memory behind it is freed.
    for (PlayerRecorder* recorder : playerRecorders) recorder->Destroy();
    playerRecorders.clear();
    blocks.clear();
    blockSize = 0;
    blockUsed = 0;
}

} // namespace Match

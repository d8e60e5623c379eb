#pragma once
// Match::TeamRecorder: one side's player recorders (batters first, then pitchers, in the side's
// array order), the side's hold condition and its scoreboard line. At the end of the match it
// credits the starter and updates the per-game streaks, and it hands the side's records to the
// result as a TeamRecord.
#include "match/live/BaseRecord.h"
#include "match/records/PlayerRecorder.h"
#include "model/TeamRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Match {

class Player;
class Team;

class TeamRecorder {
public:
    TeamRecorder() = default;
    TeamRecorder(const TeamRecorder&) = delete;
    TeamRecorder& operator=(const TeamRecorder&) = delete;

    // One recorder per player of the side (a player in both arrays gets one), attached to it.
    bool Initialize(Team& team, std::shared_ptr<BaseRecord> gsRecord);
    PlayerRecorder* NewPlayerRecorder(Player& player, bool isUser);
    // The nine starters enter, and the pitcher at P starts.
    void GameStart(Team& team);
    // Starter credits, then the per-game streaks.
    void GameEnd();
    void SetHoldCondition(int condition) { holdCondition = condition; }

    // The first recorder that pitched with that order; none when absent.
    PlayerRecorder* GetPitcherByOrder(int order) const;
    // 0 when nobody has pitched.
    int MaxPitcherOrder() const;
    // GetPitcherByOrder(MaxPitcherOrder()) in one pass, with that order in order.
    PlayerRecorder* GetLastPitcher(int& order) const;
    PlayerRecorder* FindPlayerRecorder(int uniqueID) const;
    int MaxBatterOrder(int lineup) const;
    PlayerRecorder* GetBatterByOrder(int lineup, int order) const;

    void AddHits(int value);
    void AddBaseOnBalls(int value);
    void AddError(int value);
    // Rebuilds hits, errors and walks of the side's line from the players' records.
    void RefreshRecords();
    // Clones of the records of every player who took part.
    std::shared_ptr<TeamRecord> GetTeamRecord() const;
    void Reset();
    void Destroy();

    bool isUser = false;
    int32_t userID = 0;
    int32_t teamTID = 0;
    int32_t holdCondition = 0;
    std::shared_ptr<BaseRecord> record;
    // The side's recorders in order; each lives in one of the blocks.
    std::vector<PlayerRecorder*> playerRecorders;

private:
    // One block for the side as Initialize finds it, then one per recorder added later; a
    // recorder never moves.
    std::vector<std::unique_ptr<PlayerRecorder[]>> blocks;
    // The last block's size and the recorders of it handed out, from its front.
    size_t blockSize = 0;
    size_t blockUsed = 0;
};

} // namespace Match

#pragma once
// Match::ChangeManager: one substitution run, for the user's panel or the computer: whether it
// may start, the player to replace, the candidates, the previewed swap and the resulting list.
#include "engine/core/Enum.h"
#include "match/changes/ChangeData.h"
#include "match/changes/PlayerChangeData.h"

#include <memory>
#include <vector>

namespace Match {

class Team;

class ChangeManager {
public:
    ENGINE_ENUM_IN_CLASS(ReturnCode, int, (Start, 0), (Fail_P_Change_Condition, 1), (Fail_B_Not_Exist_Sub_Pitcher, 2),
                         (Fail_A_Not_Exist_Sub_Player, 3), (UnknownError, 100))

    ChangeManager() = default;

    void Clear();
    void Destroy() { Clear(); }

    // Resets the run for the batting side (isAttack) or the fielding side and applies the rules.
    ReturnCode GetReturnCode(bool isAttack);
    ReturnCode Start(bool isAttack);
    void Reset();
    // The bench batters who may bat for the main player, highest game overall first.
    std::vector<std::shared_ptr<PlayerChangeData>> GetChangeableSubBatters(const Team* team) const;
    // The relievers who have not entered, lowest slot first.
    std::vector<std::shared_ptr<PlayerChangeData>> GetChangeableSubPitchers(const Team* team) const;
    std::shared_ptr<PlayerChangeData> FindSubPlayer(int cardTID) const;
    // Swaps the candidate in for the main player; false unless outID is the main player.
    bool Change(int inID, int outID);
    // The change made, as one ChangeData of the inning; false when nothing changed.
    bool ChangeComplete(uint8_t inning, std::vector<ChangeData>& changeDatas) const;

    std::shared_ptr<PlayerChangeData> mainPlayer;
    std::vector<std::shared_ptr<PlayerChangeData>> subPlayers;
    bool isStart = false;
    // The side whose line-up changes; owned by the match.
    Team* changeTeam = nullptr;
    bool isAttack = false;

private:
    std::shared_ptr<Player> CurrentPlayer() const;
};

} // namespace Match

#pragma once
// The rewards of finished matches, the golden-ball reward box (7401/7402) and the golden-ball
// charge (7031, pushed to signed-in links once a second of the backend's clock when a charge
// fell due), on the backend.
#include "app/GameMode.h"
#include "server/game/RewardRules.h"

#include <cstdint>
#include <optional>

namespace Server {

class Backend;

class RewardService {
public:
    static void Register(Backend& backend);
};

// What the match result message carries of the reward.
struct MatchRewardResult {
    // Rank points gained (negative when lost).
    int32_t rankPoint = 0;
    // Golden balls moved from the wallet into the reward box.
    int32_t goldenBalls = 0;
    int32_t streakWinBonusPoint = 0;
    int32_t streakWin = 0;
};

// Grants and stores the reward of a finished match of `mode` (Basic_AI, RankingBattle_Simul or
// RankingBattle_Network) to one account: rank points, the golden balls moved into the box, for
// the ranking modes the streak and the reward items (also sent as E_EVENT_VERSUS_REWARD to the
// account's game link when it is signed in). Runs within the caller's transaction when one is
// open, else in one of its own. None, with one line and nothing stored, for an unknown account
// or another mode.
std::optional<MatchRewardResult> GrantMatchReward(Backend& backend, int32_t accountID, Match::GameSubMode mode,
                                                  MatchOutcome outcome);

} // namespace Server

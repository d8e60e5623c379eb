/*
 * Makes a player's card stat read a chosen value by adding the missing difference to a status
 * layer, then checks the outcome.
 */
#include "match/tests/RulesTestMatch.h"

#include "match/team/Player.h"
#include "model/PlayerBase.h"
#include "model/StatUnit.h"

namespace rules_test {

void RulesMatch::SetStat(Match::Player& player, PlayerStat stat, int value) {
    StatUnit* layer = player.playerBase->addStatus();
    ASSERT_NE(layer, nullptr);
    layer->Add(stat, value - player.playerBase->GetStat(stat));
    ASSERT_EQ(player.playerBase->GetStat(stat), value);
}

} // namespace rules_test

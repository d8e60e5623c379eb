/*
 * Records a substitution on the incoming player's recorder; the outgoing player is only checked,
 * not changed.
 */
#include "match/GameRecorder.h"

#include "match/Player.h"
#include "match/PlayerRecorder.h"

namespace Match {

void GameRecorder::OnChangePlayer(const std::shared_ptr<Player>& inPlayer, const std::shared_ptr<Player>& outPlayer,
                                  bool isBatter, uint8_t enterInning) {
    if (!inPlayer || !outPlayer || !inPlayer->recorder || !outPlayer->recorder) return;
    // Having entered, the player can't be picked as a substitute again.
    inPlayer->recorder->isChangable = false;
    if (!isBatter) inPlayer->recorder->pitcherRecord.Set_EnterInning(enterInning);
}

} // namespace Match

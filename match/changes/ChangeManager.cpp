/*
 * Runs one substitution from the eligibility check to the list of changes to send. Start picks the
 * side, rebuilds the main player and the candidates through Reset and applies the rules; Change
 * then swaps a candidate with the main player in their private entries; ChangeComplete compares
 * the outcome with the player the team still has in place. The team's own line-up is not altered
 * here, and that comparison relies on it. Calling Start or Reset again discards an earlier
 * preview.
 */
#include "match/changes/ChangeManager.h"

#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PitcherRecord.h"
#include "model/PlayerBase.h"

#include <algorithm>

namespace Match {

namespace {

bool IsOutfield(PlayerPosition position) {
    return position == PlayerPosition::LF || position == PlayerPosition::CF || position == PlayerPosition::RF;
}

// A bench card of main position c may bat for a batter at position m.
bool CanBatFor(PlayerPosition m, PlayerPosition c) {
    // The slot being filled decides: an LF card may bat for an RF one, a DH or P slot takes a card
    // of any position, and other slots need the same main position.
    return (IsOutfield(m) && IsOutfield(c)) || m == PlayerPosition::DH || m == PlayerPosition::P || c == m;
}

} // namespace

void ChangeManager::Clear() {
    mainPlayer.reset();
    subPlayers.clear();
    changeTeam = nullptr;
    isStart = false;
}

std::shared_ptr<Player> ChangeManager::CurrentPlayer() const {
    if (!changeTeam) return nullptr;
    return isAttack ? changeTeam->curBatter() : changeTeam->pitcher();
}

void ChangeManager::Reset() {
    subPlayers.clear();
    changeTeam = isAttack ? Instance::attackTeam() : Instance::defenseTeam();
    // The main entry has to be rebuilt before the candidates, because GetChangeableSubBatters
    // reads the batting position from its lineup copy.
    mainPlayer = std::make_shared<PlayerChangeData>(CurrentPlayer());
    subPlayers = isAttack ? GetChangeableSubBatters(changeTeam) : GetChangeableSubPitchers(changeTeam);
}

ChangeManager::ReturnCode ChangeManager::GetReturnCode(bool attack) {
    isAttack = attack;
    Reset();
    // Reset creates the entry even without a team or a current player, so that case shows as an
    // empty player inside it.
    if (!mainPlayer || !mainPlayer->player) return ReturnCode::UnknownError;
    if (subPlayers.empty()) return ReturnCode::Fail_A_Not_Exist_Sub_Player;

    const Player& main = *mainPlayer->player;
    const bool pitcherCard = main.playerBase && main.playerBase->isPitcher();
    const GameInfo* info = Instance::gameInfo();
    const int inning = info ? info->inning() : 0;
    // A pitcher card at bat needs an available reliever as well as the bench batter found above,
    // and cannot be replaced at all in the top of the first inning.
    if (main.isBatter() && pitcherCard) {
        if (info && info->inningType() == InningType::Top && inning == 1) return ReturnCode::Fail_P_Change_Condition;
        if (!changeTeam) return ReturnCode::UnknownError;
        return GetChangeableSubPitchers(changeTeam).empty() ? ReturnCode::Fail_B_Not_Exist_Sub_Pitcher
                                                            : ReturnCode::Start;
    }
    // A pitcher on the mound may leave after three opposing batters or once a new inning has
    // begun: one who entered in inning 5 with a count of 2 must stay in inning 5 but may go in
    // inning 6.
    if (main.isPitcher() && pitcherCard) {
        const PitcherRecord* record = main.pitcherRec();
        if (!record) return ReturnCode::UnknownError;
        const bool earlierInning = record->enterInning < inning;
        const bool threeBatters = record->GetRecord(PitcherRecord::Type::OpponentBat) >= 3;
        return earlierInning || threeBatters ? ReturnCode::Start : ReturnCode::Fail_P_Change_Condition;
    }
    return ReturnCode::Start;
}

ChangeManager::ReturnCode ChangeManager::Start(bool attack) {
    ReturnCode code = GetReturnCode(attack);
    isStart = code == ReturnCode::Start;
    return code;
}

std::vector<std::shared_ptr<PlayerChangeData>> ChangeManager::GetChangeableSubBatters(const Team* team) const {
    std::vector<std::shared_ptr<Player>> found;
    if (team) {
        // Max means that no batting position is known; CanBatFor then accepts only cards whose
        // main position is Max too.
        const PlayerPosition m =
            mainPlayer && mainPlayer->lineupData ? mainPlayer->lineupData->batter_pos : PlayerPosition::Max;
        for (const auto& player : team->batters) {
            if (!player || !player->playerBase || player->batterPos() != PlayerPosition::Max) continue;
            if (!player->isChangable() || !CanBatFor(m, player->playerBase->mainPosition())) continue;
            found.push_back(player);
        }
    }
    // The sort is stable, so cards of equal overall keep their order from the team's list.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->gameOverall() > b->gameOverall(); });
    std::vector<std::shared_ptr<PlayerChangeData>> candidates;
    for (auto& player : found) candidates.push_back(std::make_shared<PlayerChangeData>(player));
    return candidates;
}

std::vector<std::shared_ptr<PlayerChangeData>> ChangeManager::GetChangeableSubPitchers(const Team* team) const {
    std::vector<std::shared_ptr<Player>> found;
    if (team) {
        const bool allStar = team->gameMgr && team->gameMgr->isAllStar();
        for (const auto& player : team->pitchers) {
            if (!player || !player->isChangable()) continue;
            const PlayerPosition position = player->pitcherPos();
            if (allStar || position == PlayerPosition::RP || position == PlayerPosition::CP) found.push_back(player);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->slotIndex() < b->slotIndex(); });
    std::vector<std::shared_ptr<PlayerChangeData>> candidates;
    for (auto& player : found) candidates.push_back(std::make_shared<PlayerChangeData>(player));
    return candidates;
}

std::shared_ptr<PlayerChangeData> ChangeManager::FindSubPlayer(int cardTID) const {
    for (const auto& candidate : subPlayers)
        if (candidate && candidate->cardTID() == cardTID) return candidate;
    return nullptr;
}

bool ChangeManager::Change(int inID, int outID) {
    // After a successful swap mainPlayer holds the incoming card, so a second choice must name
    // that card as outID: Change(20, 10) is followed by Change(30, 20), not Change(30, 10).
    if (!mainPlayer || outID != mainPlayer->cardTID()) return false;
    std::shared_ptr<PlayerChangeData> candidate = FindSubPlayer(inID);
    if (!candidate) return false;
    return PlayerChangeData::PlayerChange(candidate.get(), mainPlayer.get());
}

bool ChangeManager::ChangeComplete(uint8_t inning, std::vector<ChangeData>& changeDatas) const {
    changeDatas.clear();
    std::shared_ptr<Player> incoming = mainPlayer ? mainPlayer->player : nullptr;
    std::shared_ptr<Player> current = CurrentPlayer();
    // With card 20 previewed for card 10, the team still reports 10 and the result is one entry
    // with 20 in and 10 out. Swapping 10 back in leaves the list empty.
    if (incoming && current && incoming->cardTID() != current->cardTID())
        changeDatas.emplace_back(inning, incoming->cardTID(), current->cardTID());
    return !changeDatas.empty();
}

} // namespace Match

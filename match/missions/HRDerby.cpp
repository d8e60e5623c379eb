/*
 * Plays a home-run derby as a knock-out bracket. One HRDerbyPlayer is shared across the derby and
 * wrapped in a new HRDerbyPlayerEx for each round it enters, so round counts start at zero while
 * the derby totals carry on. Rounds have to be added before SetPlayer can seat anyone in level 1.
 * RoundFinish then settles a level, adds its counts to the totals and seats the winners in the
 * next level. It does not move info.roundNumber, which HRDerbyInfo::Reset sets.
 */
#include "match/missions/HRDerby.h"

#include "app/Log.h"
#include "match/game/GameManager.h"
#include "model/PlayerBase.h"

#include <algorithm>

namespace Match {

namespace {

constexpr const char* kTag = "[HRDerby]";

} // namespace

// ---- info ----

void HRDerbyInfo::Reset(HRDerbyStatus value, int round, bool isDraw, int hrCount) {
    status = value;
    // Passing 1 makes 2 the current round, and resultRound() then gives 1 back.
    roundNumber = round + 1;
    isDrawRound = isDraw;
    homerunCount = hrCount;
}

// ---- player ----

HRDerbyPlayer::HRDerbyPlayer(std::shared_ptr<PlayerBase> card, int no, int team, bool user)
    : player(std::move(card)), number(no), teamID(team), isUserCtrl(user) {
    // The card is shared, not copied, so its other holders see the new condition too.
    if (player) player->SetCondition(ConditionState::Normal);
}

void HRDerbyPlayer::SetRecord(int count, float distance, int point, int combo) {
    totalCount = count;
    maxDistance = distance;
    totalPoint = point;
    maxCombo = std::max(maxCombo, combo);
}

void HRDerbyPlayer::AddRecord(int count, float distance, int point, int combo) {
    totalCount += count;
    totalPoint += point;
    maxDistance = std::max(maxDistance, distance);
    maxCombo = std::max(maxCombo, combo);
}

int HRDerbyPlayer::cardTID() const { return player ? player->cardTID() : 0; }
int HRDerbyPlayer::cardUID() const { return player ? player->cardUID : 0; }

// ---- player in a round ----

void HRDerbyPlayerEx::SetSimul(int count, float distance) {
    // Kept apart from totalCount, so a simulated count has no say in isDraw or in the result
    // RoundFinish works out.
    simulCount = count;
    curDistance = distance;
    maxDistance = std::max(maxDistance, distance);
}

void HRDerbyPlayerEx::SetHomerun(int count, float distance, int point, int combo) {
    totalCount = count;
    curDistance = distance;
    curPoint = point;
    curCombo = combo;
    maxDistance = std::max(maxDistance, distance);
    maxPoint = std::max(maxPoint, point);
    maxCombo = std::max(maxCombo, combo);
}

// The maxima are raised after the sums are made. SetHomerun(3, 120, 300, 2) followed by
// AddHomerun(1, 110, 100, 1) leaves a count of 4, a current distance of 110 with a maximum of 120,
// 400 points and a combo of 3.
void HRDerbyPlayerEx::AddHomerun(int count, float distance, int point, int combo) {
    totalCount += count;
    curDistance = distance;
    curPoint += point;
    curCombo += combo;
    maxDistance = std::max(maxDistance, distance);
    maxPoint = std::max(maxPoint, curPoint);
    maxCombo = std::max(maxCombo, curCombo);
}

void HRDerbyPlayerEx::SetPlaying(float seconds, float value) {
    remainTime = seconds;
    concentrate = value;
}

void HRDerbyPlayerEx::SetResult(int value, int level) {
    result = value;
    if (player) {
        // AddRecord accumulates, so each call of SetResult adds the round's count and points to
        // the derby totals again. The combo and distance are maxima and do not grow that way.
        player->AddRecord(totalCount, maxDistance, curPoint, maxCombo);
        // A loser or a drawn player keeps the level of the last win.
        if (value > 0) player->result = level;
    }
    remainTime = 0.0f;
    isResult = true;
}

// The link to the derby player stays, and so does whatever SetResult has already added to its
// totals.
void HRDerbyPlayerEx::Reset() {
    simulCount = 0;
    totalCount = 0;
    maxDistance = 0.0f;
    curDistance = 0.0f;
    curPoint = 0;
    maxPoint = 0;
    maxCombo = 0;
    curCombo = 0;
    result = 0;
    remainTime = kRoundSeconds;
    concentrate = 0.0f;
    isResult = false;
}

int HRDerbyPlayerEx::sumTotalCount() const {
    const int derby = player ? player->totalCount : 0;
    // SetResult has already moved the round's count into the derby total, so adding it again would
    // count it twice. With 7 earlier home runs and 4 in this round, the sum is 11 both before and
    // after the result.
    return isResult ? derby : derby + totalCount;
}

// ---- round ----

HRDerbyRound::PlayerPtr HRDerbyRound::Wrap(const std::shared_ptr<HRDerbyPlayer>& player, const char* side) {
    // A missing player leaves the side null, which makes isValid false for the round.
    if (!player) {
        Vark::Log::Error(kTag, "Round({0},{1}) : {2} player is null", noRound, playIndex, side);
        return nullptr;
    }
    // One user batter on either side is enough to make this a user round.
    if (player->isUserCtrl) isUserCtrl = true;
    // Seating a player again starts a fresh wrapper, with the round counts back at zero.
    return std::make_shared<HRDerbyPlayerEx>(player);
}

void HRDerbyRound::SetAwayPlayer(const std::shared_ptr<HRDerbyPlayer>& player) { awayPlayer = Wrap(player, "away"); }
void HRDerbyRound::SetHomePlayer(const std::shared_ptr<HRDerbyPlayer>& player) { homePlayer = Wrap(player, "home"); }

// Only home runs are compared, not distance or points. A round with a side missing is not a draw,
// so callers test isValid as well.
bool HRDerbyRound::isDraw() const { return isValid() && awayPlayer->totalCount == homePlayer->totalCount; }

HRDerbyRound::PlayerPtr HRDerbyRound::GetWinner() const {
    if (!isValid()) {
        Vark::Log::Error(kTag, "Round({0},{1}) : player is null", noRound, playIndex);
        return nullptr;
    }
    // The results are 0 until SetResult has run, so asking earlier ends in the draw line below.
    if (awayPlayer->result > 0) return awayPlayer;
    if (homePlayer->result > 0) return homePlayer;
    Vark::Log::Error(kTag, "Round({0},{1}) : round draw!", noRound, playIndex);
    return nullptr;
}

HRDerbyRound::PlayerPtr HRDerbyRound::GetControlled(bool user) const {
    if (!isValid()) {
        Vark::Log::Error(kTag, "Round({0},{1}) : player is null", noRound, playIndex);
        return nullptr;
    }
    // The sides can be told apart only when exactly one of them is the user's; two user or two
    // computer batters give none.
    if (awayPlayer->isUserCtrl() != homePlayer->isUserCtrl()) {
        const bool awayIsUser = awayPlayer->isUserCtrl();
        // With a computer batter away and the user at home, GetAIPlayer passes false, which equals
        // awayIsUser, and gets the away side.
        return awayIsUser == user ? awayPlayer : homePlayer;
    }
    Vark::Log::Error(kTag, "Round({0},{1}) : round draw!", noRound, playIndex);
    return nullptr;
}

HRDerbyRound::PlayerPtr HRDerbyRound::GetUserPlayer() const { return GetControlled(true); }
HRDerbyRound::PlayerPtr HRDerbyRound::GetAIPlayer() const { return GetControlled(false); }

// ---- rounds ----

HRDerbyRounds::RoundPtr HRDerbyRounds::AddRound(int level, int playIndex, int awayIndex, int homeIndex) {
    // An existing round keeps its own away and home indices; the ones passed in are dropped.
    if (RoundPtr round = GetRound(level, playIndex)) {
        Vark::Log::Error(kTag, "Round({0},{1}) : round is exists", level, playIndex);
        return round;
    }
    rounds.push_back(std::make_shared<HRDerbyRound>(level, playIndex, awayIndex, homeIndex));
    return rounds.back();
}

HRDerbyRounds::RoundPtr HRDerbyRounds::GetRound(int level, int playIndex) const {
    for (const RoundPtr& round : rounds)
        if (round->noRound == level && round->playIndex == playIndex) return round;
    return nullptr;
}

HRDerbyRounds::RoundPtr HRDerbyRounds::FindRound(int level, int awayNumber, int homeNumber) const {
    for (const RoundPtr& round : rounds) {
        if (round->noRound != level || !round->isValid()) continue;
        // The sides matter: a round of 3 against 5 is not found when asked for as 5 against 3.
        if (round->awayPlayer->player && round->homePlayer->player &&
            round->awayPlayer->player->number == awayNumber && round->homePlayer->player->number == homeNumber)
            return round;
    }
    return nullptr;
}

std::vector<HRDerbyRounds::RoundPtr> HRDerbyRounds::GetRounds(int level, bool isSkipUserCtrl) const {
    std::vector<RoundPtr> list;
    for (const RoundPtr& round : rounds)
        if (round->noRound == level && !(isSkipUserCtrl && round->isUserCtrl)) list.push_back(round);
    return list;
}

// Seats the player once and returns. A number that no level-1 round names changes nothing.
void HRDerbyRounds::SetPlayer(const std::shared_ptr<HRDerbyPlayer>& player) {
    if (!player) return;
    for (const RoundPtr& round : rounds) {
        if (round->noRound != 1) continue;
        if (round->awayIndex == player->number) return round->SetAwayPlayer(player);
        if (round->homeIndex == player->number) return round->SetHomePlayer(player);
    }
}

void HRDerbyRounds::SetPlayer(const HRDerbyRound& prevRound) {
    // The previous round needs its results first, as GetWinner reads them.
    const HRDerbyRound::PlayerPtr winner = prevRound.GetWinner();
    if (!winner) return;
    for (const RoundPtr& round : rounds) {
        if (round->noRound != prevRound.noRound + 1) continue;
        // The winner of level 1, play index 3, goes to the level-2 round that has 3 as its away or
        // home index.
        if (round->awayIndex == prevRound.playIndex) return round->SetAwayPlayer(winner->player);
        if (round->homeIndex == prevRound.playIndex) return round->SetHomePlayer(winner->player);
    }
}

std::shared_ptr<HRDerbyPlayer> HRDerbyRounds::GetRoundWinner(int level, int playIndex) const {
    const RoundPtr round = GetRound(level, playIndex);
    if (!round) {
        Vark::Log::Error(kTag, "Round({0},{1}) : round find failed!", level, playIndex);
        return nullptr;
    }
    const HRDerbyRound::PlayerPtr winner = round->GetWinner();
    if (!winner || !winner->player) {
        Vark::Log::Error(kTag, "Round({0},{1}) : round winner error!", level, playIndex);
        return nullptr;
    }
    return winner->player;
}

// Works in two passes, since GetRoundWinner can only answer for the next level once the results of
// this one are set.
bool HRDerbyRounds::RoundFinish(int level) {
    for (const RoundPtr& round : rounds) {
        if (round->noRound != level) continue;
        round->isResult = true;
        if (round->awayPlayer && round->homePlayer) {
            const int away = round->awayPlayer->totalCount;
            const int home = round->homePlayer->totalCount;
            // Each side gets its lead over the other: 5 against 3 gives 2 and -2, and a draw gives
            // 0 to both.
            round->awayPlayer->SetResult(away - home, level);
            round->homePlayer->SetResult(home - away, level);
        }
        // Leaves at once, so later rounds of the level get no result and nobody is promoted.
        if (!round->isValid() || round->isDraw()) return false;
    }
    // The final has no next level to fill.
    if (level + 1 > noMaxRound) return true;

    bool filled = true;
    for (const RoundPtr& round : rounds) {
        if (round->noRound != level + 1) continue;
        round->SetAwayPlayer(GetRoundWinner(level, round->awayIndex));
        round->SetHomePlayer(GetRoundWinner(level, round->homeIndex));
        // A gap does not stop the loop, so the remaining rounds still get their players.
        if (!round->isValid()) filled = false;
    }
    return filled;
}

// ---- players ----

void HRDerbyPlayers::AddPlayer(std::shared_ptr<HRDerbyPlayer> player) {
    if (player) players.push_back(std::move(player));
}

std::shared_ptr<HRDerbyPlayer> HRDerbyPlayers::GetPlayer(int number) const {
    for (const auto& player : players)
        if (player->number == number) return player;
    return nullptr;
}

std::shared_ptr<HRDerbyPlayer> HRDerbyPlayers::FindPlayer(int uniqueID) const {
    // A player without a card has the unique id 0 and would match a search for 0.
    for (const auto& player : players)
        if (player->cardUID() == uniqueID) return player;
    return nullptr;
}

std::shared_ptr<HRDerbyPlayer> HRDerbyPlayers::FindUserControlPlayer() const {
    for (const auto& player : players)
        if (player->isUserCtrl) return player;
    return nullptr;
}

int HRDerbyPlayers::FindUserControlPlayerID() const {
    const auto player = FindUserControlPlayer();
    // This is the cardTID, neither the bracket number nor the unique id that FindPlayer takes.
    return player ? player->cardTID() : -1;
}

int HRDerbyRoundResult::Compare(const HRDerbyRoundResult& left, const HRDerbyRoundResult& right) {
    return left.roundNumber < right.roundNumber ? -1 : (left.roundNumber > right.roundNumber ? 1 : 0);
}

// ---- derby ----

HRDerby::HRDerby(int n) {
    info.noMaxRound = n;
    rounds.noMaxRound = n;
    // Three levels give 1 << 3 = 8, so room for 7 rounds and 8 players. Outside 1 to 15 nothing is
    // reserved, which keeps the shift and the allocation small. No round is created here.
    const size_t bracket = n > 0 && n < 16 ? size_t{1} << n : 0;
    rounds.rounds.reserve(bracket > 0 ? bracket - 1 : 0);
    players.players.reserve(bracket);
}

bool HRDerby::isRoundEnd() const {
    const auto level = rounds.GetRounds(info.roundNumber, false);
    // A level without rounds also counts as ended.
    return std::all_of(level.begin(), level.end(), [](const RoundPtr& r) { return r->isResult; });
}

HRDerby::RoundPtr HRDerby::GetPlayerRound(int level) const {
    for (const RoundPtr& round : rounds.rounds)
        if (round->noRound == level && round->isUserCtrl) return round;
    return nullptr;
}

std::vector<HRDerby::RoundPtr> HRDerby::GetOhterRounds() const { return rounds.GetRounds(info.roundNumber, true); }

// The level last played rather than the one coming up. With three levels, round 4 gives 3 and
// round 2 gives 1, but round 2 stays 2 while the derby is ending or the round is a draw replay. A
// new derby gives 0.
int HRDerby::GetRoundNumber() const {
    if (info.roundNumber > info.noMaxRound) return info.noMaxRound;
    if (info.isEnding() || info.isDrawRound) return info.roundNumber;
    return info.roundNumber - 1;
}

bool HRDerby::AdjustAIPlayer(GameManager* gameMgr, int level) {
    if (!gameMgr || !gameMgr->homeTeam) return false;
    const RoundPtr round = GetPlayerRound(level);
    if (!round) return false;
    const HRDerbyRound::PlayerPtr ai = round->GetAIPlayer();
    if (!ai || !ai->player || !ai->player->player) return false;

    Team& home = *gameMgr->homeTeam;
    const std::shared_ptr<PlayerBase>& card = ai->player->player;
    int slot = -1;
    // The slot already holding this card comes first; only without one is the batter with index 0
    // replaced.
    for (size_t i = 0; i < home.batters.size() && slot < 0; ++i)
        if (home.batters[i] && home.batters[i]->cardTID() == card->cardTID()) slot = static_cast<int>(i);
    for (size_t i = 0; i < home.batters.size() && slot < 0; ++i)
        if (home.batters[i] && home.batters[i]->batterIdx() == 0) slot = static_cast<int>(i);
    // With neither found the team stays as it is, and this still counts as success.
    if (slot < 0) return true;

    // Holding the old batter keeps its index and position readable after its slot is overwritten.
    const std::shared_ptr<Player> old = home.batters[static_cast<size_t>(slot)];
    auto batter = std::make_shared<Player>(card, false);
    batter->isHomeTeam = true;
    batter->batterIdx(old->batterIdx());
    batter->batterPos(card->mainPosition());
    home.batters[static_cast<size_t>(slot)] = batter;
    // The defence entry for the old batter's position is replaced too, so the batting list and the
    // field refer to the same new player.
    home.defender[old->batterPos()] = batter;
    return true;
}

} // namespace Match

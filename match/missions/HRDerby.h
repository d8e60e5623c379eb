#pragma once
// Match::HRDerby: a home-run derby: a knock-out bracket of one-on-one rounds between batters, each
// decided by home runs, with per-player totals, distances, points and combos kept across rounds.
// The bracket has noMaxRound levels; at level 1 a round names the bracket numbers of its two
// players, at later levels the play indices of the two rounds of the previous level feeding it.
#include "engine/core/Enum.h"

#include <cstdint>
#include <memory>
#include <vector>

class PlayerBase;

namespace Match {

class GameManager;

ENGINE_ENUM(HRDerbyStatus, (Waiting, 0), (Playing, 1), (Ending, 2))

class HRDerbyInfo {
public:
    bool isWaiting() const { return status == HRDerbyStatus::Waiting; }
    bool isPlaying() const { return status == HRDerbyStatus::Playing; }
    bool isEnding() const { return status == HRDerbyStatus::Ending; }
    int resultRound() const { return roundNumber - 1; }
    // Round number = round + 1.
    void Reset(HRDerbyStatus value, int round, bool isDraw, int hrCount);
    void Reset(HRDerbyStatus value) { status = value; }

    int32_t noMaxRound = 0;
    HRDerbyStatus status = HRDerbyStatus::Waiting;
    int32_t roundNumber = 1;
    bool isDrawRound = false;
    int32_t homerunCount = 0;
    float playTime = 0.0f;
};

// A player across the whole derby.
class HRDerbyPlayer {
public:
    // The card's condition becomes Normal.
    HRDerbyPlayer(std::shared_ptr<PlayerBase> card, int number, int teamID, bool isUserCtrl);

    // Overwrites the totals; the combo only when higher.
    void SetRecord(int count, float distance, int point, int combo);
    // Adds count and points, raises the maxima.
    void AddRecord(int count, float distance, int point, int combo);
    int cardTID() const;
    int cardUID() const;

    std::shared_ptr<PlayerBase> player;
    int number = 0;
    int teamID = 0;
    bool isUserCtrl = false;
    // The last level the player won.
    int result = 0;
    int totalCount = 0;
    float maxDistance = 0.0f;
    int maxCombo = 0;
    int totalPoint = 0;
};

// A player within one round.
class HRDerbyPlayerEx {
public:
    static constexpr float kRoundSeconds = 60.0f;

    explicit HRDerbyPlayerEx(std::shared_ptr<HRDerbyPlayer> player) : player(std::move(player)) {}

    void SetSimul(int count, float distance);
    // Sets the current values and raises the maxima.
    void SetHomerun(int count, float distance, int point, int combo);
    // Adds count, point and combo to the current values and raises the maxima.
    void AddHomerun(int count, float distance, int point, int combo);
    void SetPlaying(float seconds, float value);
    // Home runs over the opponent; the round's count and points go to the derby totals, the
    // remaining time to 0, and a positive result stores the level as the player's result.
    void SetResult(int value, int level);
    // The round values back to the start (60 seconds left).
    void Reset();
    // The derby total, plus this round's count while the round has no result.
    int sumTotalCount() const;
    bool isUserCtrl() const { return player && player->isUserCtrl; }

    std::shared_ptr<HRDerbyPlayer> player;
    int simulCount = 0;
    int totalCount = 0;
    float maxDistance = 0.0f;
    float curDistance = 0.0f;
    int curPoint = 0;
    int maxPoint = 0;
    int maxCombo = 0;
    int curCombo = 0;
    int result = 0;
    float remainTime = kRoundSeconds;
    float concentrate = 0.0f;
    bool isResult = false;
};

class HRDerbyRound {
public:
    using PlayerPtr = std::shared_ptr<HRDerbyPlayerEx>;

    HRDerbyRound(int noRound, int playIndex, int awayIndex, int homeIndex)
        : noRound(noRound), playIndex(playIndex), awayIndex(awayIndex), homeIndex(homeIndex) {}

    // Wraps the player for this round; none is logged.
    void SetAwayPlayer(const std::shared_ptr<HRDerbyPlayer>& player);
    void SetHomePlayer(const std::shared_ptr<HRDerbyPlayer>& player);
    bool isValid() const { return awayPlayer && homePlayer; }
    bool isDraw() const;
    void OnPlaying() { isPlaying = true; }
    // The side with a positive result; none, logged, on a draw or a missing side.
    PlayerPtr GetWinner() const;
    // The user's or the computer's side of a user round; none, logged, otherwise.
    PlayerPtr GetUserPlayer() const;
    PlayerPtr GetAIPlayer() const;

    int noRound = 0;
    int playIndex = 0;
    int awayIndex = 0;
    int homeIndex = 0;
    bool isPlaying = false;
    bool isResult = false;
    bool isUserCtrl = false;
    PlayerPtr awayPlayer;
    PlayerPtr homePlayer;

private:
    PlayerPtr Wrap(const std::shared_ptr<HRDerbyPlayer>& player, const char* side);
    PlayerPtr GetControlled(bool user) const;
};

class HRDerbyRounds {
public:
    using RoundPtr = std::shared_ptr<HRDerbyRound>;

    // The existing round of that level and play index (logged), else a new one appended.
    RoundPtr AddRound(int level, int playIndex, int awayIndex, int homeIndex);
    RoundPtr GetRound(int level, int playIndex) const;
    // The round of the level whose two players carry these bracket numbers.
    RoundPtr FindRound(int level, int awayNumber, int homeNumber) const;
    std::vector<RoundPtr> GetRounds(int level, bool isSkipUserCtrl) const;
    // Into the level-1 round whose away (else home) index is the player's bracket number.
    void SetPlayer(const std::shared_ptr<HRDerbyPlayer>& player);
    // The round's winner into the next level's round fed by its play index.
    void SetPlayer(const HRDerbyRound& prevRound);
    // Results the level's rounds and promotes the winners; false on a draw or a promotion that
    // leaves a round without a player.
    bool RoundFinish(int level);
    // The winner of the level's round with that play index; none, logged, when absent.
    std::shared_ptr<HRDerbyPlayer> GetRoundWinner(int level, int playIndex) const;

    int32_t noMaxRound = 0;
    std::vector<RoundPtr> rounds;
};

class HRDerbyPlayers {
public:
    void AddPlayer(std::shared_ptr<HRDerbyPlayer> player);
    // By bracket number.
    std::shared_ptr<HRDerbyPlayer> GetPlayer(int number) const;
    // By card unique id.
    std::shared_ptr<HRDerbyPlayer> FindPlayer(int uniqueID) const;
    std::shared_ptr<HRDerbyPlayer> FindUserControlPlayer() const;
    // -1 when none.
    int FindUserControlPlayerID() const;

    std::vector<std::shared_ptr<HRDerbyPlayer>> players;
};

class HRDerbyRoundResult {
public:
    // By roundNumber ascending.
    static int Compare(const HRDerbyRoundResult& left, const HRDerbyRoundResult& right);

    int32_t roundNumber = 0;
    int32_t homeNoPlayer = 0;
    int32_t awayNoPlayer = 0;
    int32_t homeHRCount = 0;
    int32_t awayHRCount = 0;
};

class HRDerby {
public:
    using RoundPtr = HRDerbyRounds::RoundPtr;

    // n bracket levels: 2^n - 1 rounds and 2^n players.
    explicit HRDerby(int noMaxRound);

    int noMaxRound() const { return info.noMaxRound; }
    int roundNumber() const { return info.roundNumber; }
    int roundIndex() const { return info.roundNumber - 1; }
    // Every round of the current level has its result.
    bool isRoundEnd() const;
    // The first round of the level with the user's batter; the current level without argument.
    RoundPtr GetPlayerRound() const { return GetPlayerRound(info.roundNumber); }
    RoundPtr GetPlayerRound(int level) const;
    // The current level's rounds without the user's batter; empty when none.
    std::vector<RoundPtr> GetOhterRounds() const;
    int GetRoundNumber() const;
    // The home side of the user's round of that level bats with the computer's derby batter.
    bool AdjustAIPlayer(GameManager* gameMgr, int level);

    HRDerbyInfo info;
    HRDerbyRounds rounds;
    HRDerbyPlayers players;
};

} // namespace Match

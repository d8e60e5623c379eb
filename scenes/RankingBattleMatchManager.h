#pragma once
// RankingBattleMatchManager: the ranking battle's match set-up, kept across scenes until the next
// pairing replaces it; whether the match is one continued from before; and the gate that runs
// the result step once both the match server's game result and the game server's match reward
// are in, whichever came first.
#include "common/Singleton.h"
#include "match/loading/DataManager.h"
#include "net/PacketRead.h"

#include <functional>
#include <memory>

class RankingBattleMatchManager : public Singleton<RankingBattleMatchManager> {
    friend class Singleton<RankingBattleMatchManager>;

public:
    // A new, initialised set-up of that mode and sub-mode replaces the kept one: not continued,
    // neither the result nor the reward in. Each call is counted.
    static std::shared_ptr<Match::DataManager> Create_MatchDataManager(Match::GameMode mode, Match::GameSubMode subMode);

    // The game number of the kept set-up; 0 without one.
    int32_t matchID() const;
    // Forgets the kept set-up.
    void Clear() { matchDataMgr.reset(); }

    // The join answer named an unfinished match (true) or the server paired a new one (false);
    // the match entry of this mode is read with this value.
    void SetContinue(bool value) { isContinue = value; }

    // The ranking battle's share of the match server's and game server's messages: the entry
    // read with isContinue; the result and the reward into the set-up, each counting as in
    // only when its body was taken.
    void OnRecv_E_NETWORKMATCH_MATCH_ENTER(Net::PacketRead& pr) const;
    void OnRecv_E_MATCH_GAME_RESULT(Net::PacketRead& pr);
    void OnRecv_E_EVENT_VERSUS_REWARD(Net::PacketRead& pr);

    // The game result or the reward arrived; the result step runs when the second of the two
    // comes in, once per match.
    void OnGameResult();
    void OnGameReward();
    // A join answer said a new match (or the unfinished one) is on its way: neither the result
    // nor the reward in, and the result step may run again.
    void ClearResultGate();

    std::shared_ptr<Match::DataManager> matchDataMgr;
    bool isContinue = false;
    bool isResultIn = false;
    bool isRewardIn = false;
    // The result step (the scene's result page); set by the running scene.
    std::function<void()> onResult;

private:
    RankingBattleMatchManager() = default;
    void RunResultWhenBothIn();
    bool isResultRun = false;
};

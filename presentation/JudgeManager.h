#pragma once
// JudgeManager: the four umpires of a match, slot = role - 14 (plate, first, second, third). A
// slot whose figure cannot be made stays empty; a simulated match has no figures at all, and
// every operation then does nothing.
#include "match/game/MatchUtility.h"
#include "presentation/Judge.h"

#include <array>
#include <memory>

namespace Match {
class GameInfo;
class GameManager;
class Team;
}

class JudgeManager {
public:
    explicit JudgeManager(Match::GameManager* gameMgr) : gameMgr(gameMgr) {}

    // Unless simulated, registers LoadJudge as the match's umpire load step.
    void Initialize(bool simulator);
    bool LoadJudge();
    // The figures from the model cache, under "[JUDGE]" when there is one.
    void CreateJudge();

    // Roles 14 to 17; none otherwise or for an empty slot.
    Match::Judge* GetJudge(E_PLAYER_POSITION role) const;
    // Bases 1 to 3 and home; none for any other.
    Match::Judge* FindJudgeOnBase(Match::BaseType base) const;

    void Reset(bool turnEnd);
    void Update();
    void Pause();
    void UnPause();
    // Destroys the figures: matches played one after another in one scene leave none behind.
    void Destroy();
    void SetActiveAll(bool active);
    // The umpire on the base waits for the throw.
    void SetJudgementWait(Match::BaseType base);
    // That base's umpire calls out or safe; no call on a strike-out pitch.
    void JudgeRunnerOut(bool bOut, Match::BaseType base);
    // That base's next call is the close-play variant.
    void JudgeCompeteState(bool bCompete, Match::BaseType base);

    Match::GameInfo* gameInfo() const;
    Match::Team* defenseTeam() const;
    Match::Team* attackTeam() const;

    Match::GameManager* gameMgr = nullptr;
    std::array<std::unique_ptr<Match::Judge>, 4> judges;

private:
    // The umpire of the base when this pitch's calls are not suppressed.
    Match::Judge* CallingJudge(Match::BaseType base) const;
};

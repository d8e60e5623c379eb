#pragma once
// JudgeManager: the four umpires of a match (roles 14 to 17).
#include "match/game/MatchUtility.h"
#include "presentation/Judge.h"

#include <array>
#include <memory>

namespace Match {
class GameManager;
}

class JudgeManager {
public:
    explicit JudgeManager(Match::GameManager* gameMgr) : gameMgr(gameMgr) {}

    // Makes the four umpires and, unless simulated, registers their load step.
    void Initialize(bool simulator);
    void Update() {}
    void Reset(bool turnEnd);
    void Pause() { isPaused = true; }
    void UnPause() { isPaused = false; }
    void Destroy() {}

    // Roles 14 to 17; none otherwise.
    Match::Judge* GetJudge(E_PLAYER_POSITION role);
    // The base umpire's out or safe signal; nothing after a strikeout.
    void JudgeRunnerOut(bool bOut, Match::BaseType base);

    // The match that owns this manager.
    Match::GameManager* gameMgr = nullptr;
    std::array<std::unique_ptr<Match::Judge>, 4> judges;
    bool isLoaded = false;
    bool isPaused = false;
};

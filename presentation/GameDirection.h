#pragma once
// Match::GameDirection: the match's cut-scene directions. A request picks one group of the
// direction table's rows whose conditions hold by a weighted draw, plays its shot and motions,
// reports its length and queues the follow-up the rows name.
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "tables/IngameDirectionType.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Match {

class Player;

class GameDirection {
public:
    using Group = std::vector<IngameDirectionConditionData>;

    // Advances the play time; starts the queued follow-up once the running direction has ended.
    void Update();
    void Initialize() { Clear(); }
    // No running direction and no follow-up.
    void Clear();
    // Chooses and plays a direction of the type; its length in seconds, 0 when nothing plays.
    // `position` serves the target codes 14 and 15; `link` marks a chained follow-up.
    float PlayDirection(IngameDirectionType type, bool mirror = false,
                        E_PLAYER_POSITION position = E_PLAYER_POSITION::TOTAL, bool link = false);
    // Plays the rows of one group in order; the longest row's time.
    float PlayDirection(const Group& rows, E_PLAYER_POSITION position);

    // Condition codes 0 to 4; any other code is logged and fails.
    static bool isDirectionCondition(int condition, int value);
    // The player a target code names in the current half-inning, or none.
    Player* GetDirectionTargetPlayer(int targetType, E_PLAYER_POSITION position);
    void PlayDirectionMotion(int targetType, E_PLAYER_POSITION position, const std::string& motion,
                             DirectionSetPositionType setPosType, DirectionPlayerPartsType partsType);
    // The candidate a draw r lands on (r walks the weights in order), or -1 when r passes them all.
    static int PickCandidate(const std::vector<int>& weights, int r);

    int curDirectionMainBattingOrder = -1;
    float directionPlayTime = 0;
    float directionTime = 0;
    IngameDirectionType curDirectionType = IngameDirectionType::None;
    IngameDirectionType nextDirectionType = IngameDirectionType::None;
    // Told the type of every direction that starts.
    std::function<void(IngameDirectionType)> Callback_PlayDirection;

private:
    bool RowPasses(const IngameDirectionConditionData& row, int scoreState, int scoreDiff, int stadiumTID) const;
    // The batting slot `back` places before the remembered order, wrapping over the nine slots.
    Player* RememberedBatter(int back);
};

} // namespace Match

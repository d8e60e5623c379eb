#pragma once
// Match::GameDirection: the match's cut-scene directions: the running one's length and play time
// and the one queued after it.
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/IngameDirectionType.h"

#include <functional>

namespace Match {

class GameDirection {
public:
    // Advances the play time; starts the queued direction when the running one has ended.
    void Update();
    // Forgets the running direction's times and the queued one.
    void Clear();
    // Plays a direction of the type; its length in seconds (0 when the tables hold none).
    float PlayDirection(IngameDirectionType type, bool mirror = false,
                        E_PLAYER_POSITION position = E_PLAYER_POSITION::TOTAL, bool link = false);

    int curDirectionMainBattingOrder = -1;
    float directionPlayTime = 0;
    float directionTime = 0;
    IngameDirectionType curDirectionType = IngameDirectionType::None;
    IngameDirectionType nextDirectionType = IngameDirectionType::None;
    // Told the type of every direction that starts.
    std::function<void(IngameDirectionType)> Callback_PlayDirection;
};

} // namespace Match

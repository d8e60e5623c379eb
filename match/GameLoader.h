#pragma once
// Match::GameLoader: the kept progress of a match to resume, and the rebuild of a final result.
#include "match/PlayType.h"

namespace Match {

class GameLoader {
public:
    PlayType playTypeBegin = PlayType::Play;
    PlayType playType = PlayType::Play;
};

} // namespace Match

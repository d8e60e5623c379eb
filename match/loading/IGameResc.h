#pragma once
// Match::IGameResc: one load step of a match; Load is true once the step is complete.
#include "match/loading/RescType.h"

namespace Match {

class IGameResc {
public:
    virtual ~IGameResc() = default;

    virtual RescType type() = 0;
    virtual bool Load() = 0;
};

} // namespace Match

#pragma once
// Match::xRunnerData: the runner on a base and the pitcher he reached against; a card id of 0 or
// less is an empty base.
#include "engine/core/Format.h"

#include <string>

namespace Match {

struct xRunnerData {
    bool isEmpty() const { return cardTID <= 0; }
    std::string ToString() const { return engine::Format("{0}/{1}", cardTID, pitcherTID); }

    int cardTID = 0;
    int pitcherTID = 0;
};

} // namespace Match

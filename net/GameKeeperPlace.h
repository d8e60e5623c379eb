#pragma once
// Match::GameKeeperPlace: where the match keeper held one card's counter at its last report,
// remembered by the reporter so that the next report of that counter finds its entry without a
// search. A place names a list and an index; the keeper uses it only while that entry still
// holds that card and counter and the list holds each card and counter once.
#include <cstdint>

namespace Match {

class GameKeeperPlace {
public:
    const void* list = nullptr;
    uint32_t index = 0;
};

} // namespace Match

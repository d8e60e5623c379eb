#pragma once
// BasicModeMatchManager: the basic mode's match set-up, kept across scenes until the next match
// of the mode (a pairing or a continued match) replaces it.
#include "common/Singleton.h"
#include "match/loading/DataManager.h"

#include <cstdint>
#include <memory>

namespace Vark::Orv3::GamePlay::BasicMode {

class BasicModeMatchManager : public Singleton<BasicModeMatchManager> {
    friend class Singleton<BasicModeMatchManager>;

public:
    // A new set-up of that mode and sub-mode, initialised, replaces the kept one.
    static std::shared_ptr<Match::DataManager> Create_MatchDataManager(Match::GameMode mode, Match::GameSubMode subMode);

    // The game number of the kept set-up; 0 without one.
    int32_t matchID() const;
    // Forgets the kept set-up.
    void Clear() { matchDataMgr.reset(); }

    std::shared_ptr<Match::DataManager> matchDataMgr;

private:
    BasicModeMatchManager() = default;
};

} // namespace Vark::Orv3::GamePlay::BasicMode

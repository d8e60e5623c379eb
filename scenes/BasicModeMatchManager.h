#pragma once
// BasicModeMatchManager: the basic mode's match set-up, kept across scenes until the next match
// of the mode replaces it.
#include "common/ScreenCalls.h"
#include "common/Singleton.h"
#include "match/loading/DataManager.h"

#include <memory>

namespace Vark::Orv3::GamePlay::BasicMode {

class BasicModeMatchManager : public Singleton<BasicModeMatchManager> {
    friend class Singleton<BasicModeMatchManager>;

public:
    // A new set-up of that mode and sub-mode replaces the kept one (recorded).
    static std::shared_ptr<Match::DataManager> Create_MatchDataManager(Match::GameMode mode, Match::GameSubMode subMode) {
        BasicModeMatchManager& self = Inst();
        self.matchDataMgr = std::make_shared<Match::DataManager>(mode, subMode);
        ScreenCalls::Record("BasicModeMatchManager.Create_MatchDataManager");
        return self.matchDataMgr;
    }

    std::shared_ptr<Match::DataManager> matchDataMgr;

private:
    BasicModeMatchManager() = default;
};

} // namespace Vark::Orv3::GamePlay::BasicMode

#pragma once
// BasicModeMatchManager: the current basic-mode match and its match set-up.
#include "common/Singleton.h"
#include "match/loading/DataManager.h"

#include <memory>

namespace Vark::Orv3::GamePlay::BasicMode {

class BasicModeMatchManager : public Singleton<BasicModeMatchManager> {
    friend class Singleton<BasicModeMatchManager>;

public:
    // The set-up of the current basic-mode match, or none.
    std::shared_ptr<Match::DataManager> matchDataMgr;

private:
    BasicModeMatchManager() = default;
};

} // namespace Vark::Orv3::GamePlay::BasicMode

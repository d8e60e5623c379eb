#pragma once
// Match::SingleViewModule: the play module of a local match watched.
#include "match/BasePlayModule.h"

namespace Match {

class SingleViewModule : public BasePlayModule {
public:
    PlayModuleType GetModuleType() override { return PlayModuleType::SingleView; }
};

} // namespace Match

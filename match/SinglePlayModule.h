#pragma once
// Match::SinglePlayModule: the play module of a local match against the computer.
#include "match/BasePlayModule.h"

namespace Match {

class SinglePlayModule : public BasePlayModule {
public:
    PlayModuleType GetModuleType() override { return PlayModuleType::SinglePlay; }
};

} // namespace Match

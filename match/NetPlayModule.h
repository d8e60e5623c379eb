#pragma once
// Match::NetPlayModule: the play module of a network match played.
#include "match/BasePlayModule.h"

namespace Match {

class NetPlayModule : public BasePlayModule {
public:
    PlayModuleType GetModuleType() override { return PlayModuleType::NetPlay; }
};

} // namespace Match

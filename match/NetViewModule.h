#pragma once
// Match::NetViewModule: the play module of a network match watched.
#include "match/BasePlayModule.h"

namespace Match {

class NetViewModule : public BasePlayModule {
public:
    PlayModuleType GetModuleType() override { return PlayModuleType::NetView; }
};

} // namespace Match

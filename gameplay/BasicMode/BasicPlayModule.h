#pragma once
// Vark::Orv3::GamePlay::BasicMode::BasicPlayModule: the play module of the basic mode.
#include "match/BasePlayModule.h"

namespace Vark::Orv3::GamePlay::BasicMode {

class BasicPlayModule : public Match::BasePlayModule {
public:
    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::Basic_AI; }
};

} // namespace Vark::Orv3::GamePlay::BasicMode

#pragma once
// NetPlayModuleUI: the module UI of a network match.
#include "gameplay/ModuleUIBase.h"

class NetPlayModuleUI : public Vark::Orv3::GamePlay::ModuleUIBase {
public:
    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::NetPlay; }
};

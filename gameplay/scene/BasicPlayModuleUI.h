#pragma once
// BasicPlayModuleUI: the module UI of the basic mode, with its automatic-play, inning-change,
// pitcher-change and player-comparison panels.
#include "gameplay/AutoPlayUI.h"
#include "gameplay/Basic_PlayerCompareUI.h"
#include "gameplay/ChangePitcherUI_AI.h"
#include "gameplay/InningChange_AI.h"
#include "gameplay/ModuleUIBase.h"
#include "gameplay/SelectPlayUI_AI.h"

class BasicPlayModuleUI : public Vark::Orv3::GamePlay::ModuleUIBase {
public:
    BasicPlayModuleUI();

    Match::PlayModuleType GetModuleType() override { return Match::PlayModuleType::Basic_AI; }

    Vark::Orv3::GamePlay::AutoPlayUI autoPlayUI;
    Vark::Orv3::GamePlay::SelectPlayUI_AI selectPlayUI;
    Vark::Orv3::GamePlay::InningChange_AI inningChangeUI;
    Vark::Orv3::GamePlay::ChangePitcherUI_AI changePitcherUI;
    Vark::Orv3::GamePlay::Basic_PlayerCompareUI playerCompareUI;
};

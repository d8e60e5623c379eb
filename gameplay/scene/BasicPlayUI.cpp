#include "gameplay/scene/BasicPlayUI.h"

#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/hud/MatchDefenderUI.h"
#include "gameplay/hud/MatchRunnerUI.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/GamePlayUI.h"

namespace Vark::Orv3::GamePlay {

namespace {

template <class T>
void Load(BasicPlayUI& container, BasicPlayUI::UI slot, bool active) {
    container.LoadUI<T>(static_cast<int>(slot), engine::EnumName(slot), active);
}

} // namespace

void BasicPlayUI::Init() {
    gameStateUI.emplace();
    NewBases(static_cast<int>(UI::Max));
    UIManager::Init();
    Load<GamePlayUI>(*this, UI::GamePlayUI, true);
    Load<MatchBatterUI>(*this, UI::BatterUI, false);
    Load<MatchRunnerUI>(*this, UI::RunnerUI, false);
    Load<MatchPitcherUI>(*this, UI::PitcherUI, false);
    Load<MatchDefenderUI>(*this, UI::DefenderUI, false);
    Load<ActionPlayUI>(*this, UI::ActionPlayUI, false);
    // Plain panels until the home-run, pitcher-change and auto-play screens exist; the
    // computer's prompts meanwhile follow the state on the root's list.
    Load<UIBase>(*this, UI::HomerunUI, false);
    Load<UIBase>(*this, UI::ChangePitcherUI_AI, false);
    Load<UIBase>(*this, UI::AutoPlayUI, false);
}

void BasicPlayUI::Clear() {
    if (gameStateUI) gameStateUI->Clear();
    gameStateUI.reset();
    UIManager::Clear();
}

} // namespace Vark::Orv3::GamePlay

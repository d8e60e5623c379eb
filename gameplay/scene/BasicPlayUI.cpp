/*
 * Builds the container of a local match by loading nine children, each named after its slot, and
 * joins two of them. Init creates the state list before it loads anything, and Clear drops that
 * list before the base class clears the slots. The pitcher-change prompt gets a callback into the
 * action-play container, so both must be loaded before they are connected.
 */
#include "gameplay/scene/BasicPlayUI.h"

#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/hud/MatchDefenderUI.h"
#include "gameplay/hud/MatchRunnerUI.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/screens/AutoPlayUI.h"
#include "gameplay/screens/ChangePlayerUI.h"
#include "gameplay/screens/HomerunUI.h"
#include "gameplay/scene/GamePlayUI.h"

namespace Vark::Orv3::GamePlay {

namespace {

template <class T>
engine::Ref<T> Load(BasicPlayUI& container, BasicPlayUI::UI slot, bool active) {
    // The slot's enum name is also the name of the child searched for, so renaming a slot means
    // renaming the child in the template.
    return container.LoadUI<T>(static_cast<int>(slot), engine::EnumName(slot), active);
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
    engine::Ref<ActionPlayUI> actionPlay = Load<ActionPlayUI>(*this, UI::ActionPlayUI, false);
    Load<HomerunUI>(*this, UI::HomerunUI, false);
    engine::Ref<ChangePitcherUI_AI> prompt = Load<ChangePitcherUI_AI>(*this, UI::ChangePitcherUI_AI, false);
    Load<AutoPlayUI>(*this, UI::AutoPlayUI, false);
    // The prompt's change button opens the player change of the screens over the play.
    if (prompt && actionPlay)
        prompt->onPlayerChange = [actionPlay] {
            // Tested at the time of the press, as the container may have been destroyed since the
            // callback was set.
            if (actionPlay) actionPlay->OnChangePlayer();
        };
}

void BasicPlayUI::Clear() {
    if (gameStateUI) gameStateUI->Clear();
    gameStateUI.reset();
    UIManager::Clear();
}

} // namespace Vark::Orv3::GamePlay

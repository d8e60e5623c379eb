/*
 * Builds the network container's state list and slots, and takes them down again in Clear. The
 * slot array is made before the loads that fill it by index.
 */
#include "gameplay/netplay/NetPlayUI.h"

#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/hud/MatchDefenderUI.h"
#include "gameplay/hud/MatchRunnerUI.h"
#include "gameplay/netplay/GameWaitUI.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/GamePlayUI.h"

namespace Vark::Orv3::GamePlay {

void NetPlayUI::Init() {
    gameStateUI.emplace();
    NewBases(kSlotCount);
    UIManager::Init();
    // The last parameter only lets the compiler deduce T, hence the typed null pointers below. The
    // enumerator's name is also passed as the child's name, so renaming a slot means renaming that
    // child in the template.
    auto load = [this]<class T>(UI slot, bool active, T*) { LoadUI<T>(static_cast<int>(slot), engine::EnumName(slot), active); };
    load(UI::GamePlayUI, true, static_cast<GamePlayUI*>(nullptr));
    load(UI::BatterUI, false, static_cast<MatchBatterUI*>(nullptr));
    load(UI::RunnerUI, false, static_cast<MatchRunnerUI*>(nullptr));
    load(UI::PitcherUI, false, static_cast<MatchPitcherUI*>(nullptr));
    load(UI::DefenderUI, false, static_cast<MatchDefenderUI*>(nullptr));
    load(UI::ActionPlayUI, false, static_cast<ActionPlayUI*>(nullptr));
    load(UI::GameWaitUI, false, static_cast<GameWaitUI*>(nullptr));
}

void NetPlayUI::Clear() {
    if (gameStateUI) gameStateUI->Clear();
    gameStateUI.reset();
    UIManager::Clear();
}

} // namespace Vark::Orv3::GamePlay

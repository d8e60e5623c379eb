#pragma once
// GamePlaySceneUI: the UI root of the match scene. The module UI of the current play module
// passes it the state calls, which it hands to its state list (the stadium display, the module
// container); it makes the module UIs for the match and reaches the module container's panels
// for the control panels.
#include "engine/core/Enum.h"
#include "engine/core/Vector3.h"
#include "gameplay/scene/ModulePlayUI.h"
#include "match/game/GameStateUI.h"
#include "match/game/Instance.h"
#include "match/modules/ModuleUI.h"
#include "ui/UIManager.h"

#include <memory>
#include <optional>

class GamePlayScene;
class GamePlaySceneProtocol;
class MatchBatterUI;
class MatchDefenderUI;
class MatchPitcherUI;
class MatchRunnerUI;
class PitcherControlUI;
class PitchPointUI;
class StrikeZoneUI;

namespace Match {
class DataManager;
class GameInterface;
class Player;
class Team;
} // namespace Match

namespace Vark::Orv3::GamePlay {
class ActionPlayUI;
class GamePlayUI;
} // namespace Vark::Orv3::GamePlay

class GamePlaySceneUI : public engine::Cloneable<GamePlaySceneUI, UIManager>, public Match::IGameStateUI {
public:
    // 0 to 5 address the module container's slots; the root fills only StadiumDisplay.
    ENGINE_ENUM_IN_CLASS(UIType, int, (GamePlayUI, 0), (BatterUI, 1), (RunnerUI, 2), (PitcherUI, 3), (DefenderUI, 4),
                         (ActionPlayUI, 5), (StadiumDisplay, 6), (StadiumTime, 7), (StadiumHR, 8), (Max, 9))

    // 9 slots and the container's initialisation, the menu bar and the ticker hidden, the state
    // list made.
    void Init() override;
    // The state list dropped, the slots cleared, the ticker shown again.
    void Clear() override;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType state) override;
    void OnExit(Match::GameStateType state) override;
    void OnModuleChange(Match::PlayModuleType) {}

    // The module-UI factory handed to the match: NetPlay, NetView and Basic_AI get a module UI
    // on this root, every other type none.
    std::unique_ptr<Match::ModuleUI> CreateModuleUI(Match::PlayModuleType type);
    // The same on any root; without one the module UI reaches only its own screens (a match
    // run without the scene).
    static std::unique_ptr<Match::ModuleUI> CreateModuleUI(Match::PlayModuleType type,
                                                           engine::Ref<GamePlaySceneUI> root);
    // The running stadium's display in slot 6, registered in the state list; the slot stays
    // empty without stadium data or display template.
    engine::Ref<UIBase> ActiveDisplayUI();

    void Set_ModulePlayUI(engine::Ref<Vark::Orv3::GamePlay::ModulePlayUI> container) { mModulePlayUI = container; }

    // ---- the module container's panels (none before it has loaded) ----
    engine::Ref<Vark::Orv3::GamePlay::ModulePlayUI> modulePlayUI() const { return mModulePlayUI; }
    engine::Ref<Vark::Orv3::GamePlay::GamePlayUI> uiGamePlay() const;
    engine::Ref<MatchBatterUI> uiBatterCtrl() const;
    engine::Ref<MatchRunnerUI> uiRunnerCtrl() const;
    engine::Ref<MatchPitcherUI> uiPitcherCtrl() const;
    engine::Ref<MatchDefenderUI> uiDefenderCtrl() const;
    engine::Ref<Vark::Orv3::GamePlay::ActionPlayUI> uiActionPlay() const;

    // ---- pass-throughs for the control panels (slots of the displays' own containers) ----
    // The pitcher to the pitching display's buttons (its slot ControlButton 3).
    void Set_PitcherControlUI_Player(Match::Player* player) const;
    // The strike zone (slot 1) of the pitching and batting displays.
    engine::Ref<StrikeZoneUI> GetPitcherStrikeZoneUI() const;
    engine::Ref<StrikeZoneUI> GetBatterStrikeZoneUI() const;
    // The world position of the pitch location marker (pitching slot BallPicker 6, batting slot
    // PitchPoint 6); zero without one.
    engine::Vector3 GetPitcherPointPickerPos() const;
    engine::Vector3 GetBatterPointPickerPos() const;

    // ---- the match ----
    Match::GameStateUI* gameStateUI() { return mGameStateUI ? &*mGameStateUI : nullptr; }
    static Match::DataManager* dataMgr() { return Match::Instance::dataMgr; }
    static Match::GameInterface* gameInterface() { return Match::Instance::gameInterface(); }
    static Match::Team* defenseTeam() { return Match::Instance::defenseTeam(); }
    static Match::Team* attackTeam() { return Match::Instance::attackTeam(); }
    // The registry's current scene when it is the match scene, else the first match scene found.
    static engine::Ref<GamePlayScene> gamePlayScene();
    static GamePlaySceneProtocol* sceneProtocol();

    void OnCloned(engine::CloneContext& context) override;

private:
    template <class T>
    engine::Ref<T> ModulePanel(UIType slot) const {
        return mModulePlayUI ? mModulePlayUI->template At<T>(static_cast<int>(slot)) : engine::Ref<T>();
    }
    // A slot of one of the displays' own containers.
    template <class T>
    engine::Ref<T> DisplayPanel(UIType display, int slot) const;
    engine::Vector3 PickerPos(UIType display) const;

    std::optional<Match::GameStateUI> mGameStateUI;
    engine::Ref<Vark::Orv3::GamePlay::ModulePlayUI> mModulePlayUI;
};


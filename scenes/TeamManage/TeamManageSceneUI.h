#pragma once
// TeamManageSceneUI: the team management scene's page container of two slots, the lobby and the
// lineup page, made from the templates "UI/TeamManage/TeamManageLobbyUI" and
// "UI/TeamManage/TeamManageLineupUI". It opens on the lineup page, pitcher tab, with the top bar
// of the roster.
#include "engine/core/Enum.h"
#include "ui/UIManager.h"

class TeamManageScene;
class TeamManageSceneProtocol;
class TeamManageLobbyUI;
class TeamManageLineupUI;

class TeamManageSceneUI : public engine::Cloneable<TeamManageSceneUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (Lobby, 0), (Lineup, 1), (Max, 2))

    void Init() override;
    // Both pages removed, the container cleared, the top bar hidden.
    void Clear() override;
    bool Shuts() override { return false; }
    bool LoadUI() { return true; }

    // Lineup: the lineup page alone, pitcher tab, applied, with the roster's top bar; Lobby:
    // every page hidden, the lobby page shown when it exists, the lobby's top bar.
    void ActiveUI(UIType type);
    // Loads the main menu.
    void OnBack();
    // Asks the running scene for that sub-scene.
    void OnClickSubSceneUI(int subSceneType);

    engine::Ref<TeamManageLobbyUI> ActiveTeamManageLobbyUI();
    engine::Ref<TeamManageLineupUI> ActiveTeamManageLineupUI();
    engine::Ref<TeamManageLobbyUI> InactiveTeamManageLobbyUI();
    engine::Ref<TeamManageLineupUI> InactiveTeamManageLineupUI();

    // The current scene when it is team management.
    engine::Ref<TeamManageScene> scene() const;
    TeamManageSceneProtocol* sceneProtocol() const;

    engine::Ref<TeamManageLobbyUI> teamManageLobbyUI;
    engine::Ref<TeamManageLineupUI> teamManageLineupUI;
    UIType currUI = UIType::Lineup;
};

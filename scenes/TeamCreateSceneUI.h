#pragma once
// TeamCreateSceneUI: the team creation scene's page container, three slots filled from its child
// objects named after the pages: welcome, team select (the club picker) and confirm. It starts
// on the welcome page with no club chosen, hides the top bar, and sends the club request with
// the nation of the device's region from the confirm page.
#include "engine/core/Enum.h"
#include "ui/UIManager.h"

#include <cstdint>

class TeamCreateScene;
class TeamCreateWelcomeUI;
class TeamCreateTeamSelectUI;
class TeamCreateConfirmUI;

class TeamCreateSceneUI : public engine::Cloneable<TeamCreateSceneUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (WelcomeUI, 0), (TeamSelectUI, 1), (SelectConfirmUI, 2), (Max, 3))

    // Toast of the back key outside the confirm page.
    static constexpr int kBackToastID = 9999007;

    void Init() override;
    void Clear() override;
    bool Shuts() override { return false; }

    // Hides every page and shows that one (the confirm page with the chosen club, the team-select
    // page from its start).
    void ActiveUI(UIType type);
    // Hides every page; the team-select page alone is shown again, from its start.
    void RefreshUI(UIType type);
    // The confirm page goes back to the team-select page; any other page shows the toast.
    void OnBack();
    // Asks the scene for a sub-scene, which team creation refuses.
    void OnClickSubSceneUI(int subSceneType);

    void OnChangeNextStep();
    // A club other than 0 becomes the choice and the confirm page shows.
    void OnSelectTeam(uint8_t teamGroupID);
    // R_TEAMGROUP_CREATE with the choice and the region's nation.
    void OnConfirmed();

    // The current scene when it is team creation.
    engine::Ref<TeamCreateScene> scene() const;

    engine::Ref<TeamCreateWelcomeUI> uiWelcome;
    engine::Ref<TeamCreateTeamSelectUI> uiTeamSelect;
    engine::Ref<TeamCreateConfirmUI> uiConfirm;
    UIType currUI = UIType::WelcomeUI;
    uint8_t selTeamID = 0;
    uint8_t nationTID = 0;
};

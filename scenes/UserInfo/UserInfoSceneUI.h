#pragma once
// UserInfoSceneUI: the profile scene's page container, one slot with the main page made from the
// template "UserInfoMainUI" of the contents "UserInfo". The receive dispatcher reaches the
// running profile scene's page through the static calls; without a profile scene they do
// nothing.
#include "ui/UIManager.h"

class UserInfoMainUI;
class UserInfoScene;

class UserInfoSceneUI : public engine::Cloneable<UserInfoSceneUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (UserInfoMainUI, 0), (Max, 1))

    void Init() override;
    void Clear() override;
    // The back key is the scene's.
    bool Shuts() override { return false; }

    // Shows the main page when hidden, then fills it for the signed-in user.
    static void Apply();
    // Fills the main page again.
    static void Refresh();
    // The header's change animations.
    static void RefreshProfile();
    static void RefreshNation();
    static void RefreshTeamGroup();
    static void RefreshTeamName();
    // Loads the main menu.
    static void OnBack();

    // The running profile scene's container; none in another scene.
    static engine::Ref<UserInfoSceneUI> Current();

    engine::Ref<UserInfoMainUI> userInfoMainUI;
};

#pragma once
// MainMenu::MainPageUI: the main menu's one page: the user block, the to-do list, the golden-ball
// box and the basic-mode entry. Each block may be absent; every use of a missing block is
// skipped. It applies itself again when a golden-ball box was opened.
#include "scenes/MainMenu/BaseModePlayUI.h"
#include "scenes/MainMenu/GoldenballRewardUI.h"
#include "scenes/MainMenu/MainToDoListUI.h"
#include "scenes/MainMenu/MainUserInfoUI.h"
#include "ui/UIBase.h"

namespace MainMenu {

class MainPageUI : public engine::Cloneable<MainPageUI, UIBase> {
public:
    // The blocks' Init, and Apply on the refresh bus under Main_GBBoxOpen.
    void Init() override;
    // The golden-ball box's Clear and the refresh registration dropped.
    void Clear() override;
    // The user block, the golden-ball box, the basic-mode entry, then the to-do list.
    void Apply();
    // Hands the record to the to-do list, which rebuilds itself from it.
    void RefreshTodoList(const Net::MainToDoListData& data);
    void Refresh() {}
    // A page destroyed without its Clear takes its own registration along.
    void OnDestroy() override;

    engine::Ref<MainUserInfoUI> uiUserInfo;
    engine::Ref<MainToDoListUI> uiTodoList;
    engine::Ref<GoldenballRewardUI> uiGoldenballReward;
    engine::Ref<BaseModePlayUI> uiBaseModePlay;
};

} // namespace MainMenu

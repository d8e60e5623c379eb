#pragma once
// MainMenu::MainPageUI: the main menu's one page. It holds the user block; the to-do list, the
// golden-ball box and the basic-mode entry are blocks it does not have yet, and every use of a
// missing block is skipped. It applies itself again when a golden-ball box was opened.
#include "scenes/MainMenu/MainUserInfoUI.h"
#include "ui/UIBase.h"

namespace Net {
class MainToDoListData;
}

namespace MainMenu {

class MainPageUI : public engine::Cloneable<MainPageUI, UIBase> {
public:
    // The blocks' Init, and Apply on the refresh bus under Main_GBBoxOpen.
    void Init() override;
    // The refresh registration dropped.
    void Clear() override;
    void Apply();
    // Hands the record to the to-do list (nothing while the page has none).
    void RefreshTodoList(const Net::MainToDoListData& data);
    void Refresh() {}
    // A page destroyed without its Clear takes its own registration along.
    void OnDestroy() override;

    engine::Ref<MainUserInfoUI> uiUserInfo;
};

} // namespace MainMenu

#pragma once
// MainMenuTodoTemplates: the templates of the main menu's to-do rows ("UI/MainMenu/
// MainMenuToDoListItemUI" and the six row contents), and the main page's to-do list, golden-ball
// box and basic-mode entry, built under the page by the main menu's scene data.
#include "engine/core/Object.h"

namespace MainMenu {
class BaseModePlayUI;
class GoldenballRewardUI;
class MainToDoListUI;
} // namespace MainMenu

class MainMenuTodoTemplates {
public:
    // Row and content sizes in the 1280x720 reference.
    static constexpr float kRowWidth = 300;
    static constexpr float kRowHeight = 110;

    MainMenuTodoTemplates() = delete;
    static void RegisterTemplates();

    // The blocks under a page (any UI parent will do: a benchmark builds the list on its own, runs
    // its Init, then times Apply).
    static engine::Ref<MainMenu::MainToDoListUI> BuildTodoList(const engine::Ref<engine::Object>& page);
    static engine::Ref<MainMenu::GoldenballRewardUI> BuildGoldenballReward(const engine::Ref<engine::Object>& page);
    static engine::Ref<MainMenu::BaseModePlayUI> BuildBaseModePlay(const engine::Ref<engine::Object>& page);
};

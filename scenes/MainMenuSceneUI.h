#pragma once
// MainMenuSceneUI: the main menu page: the re-apply that the language setting asks for and the
// to-do list that the game-info sync brings.
#include "common/ScreenCalls.h"

namespace Net {
class MainToDoListData;
}

class MainMenuSceneUI {
public:
    MainMenuSceneUI() = delete;
    // Re-applies the main menu page when it exists (counted until it does).
    static void Apply() { ++applyCount; }
    // Shows the to-do list (recorded until the page is built).
    static void RefreshTodoList(const Net::MainToDoListData&) { ScreenCalls::Record("MainMenuSceneUI.RefreshTodoList"); }
    static inline int applyCount = 0;
};

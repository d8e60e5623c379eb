#pragma once
// MainMenuSceneUI: the main menu page: the re-apply that the language setting asks for.
class MainMenuSceneUI {
public:
    MainMenuSceneUI() = delete;
    // Re-applies the main menu page when it exists (counted until it does).
    static void Apply() { ++applyCount; }
    static inline int applyCount = 0;
};

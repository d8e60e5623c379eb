#pragma once
// MainMenuTodoTemplates: registers the templates of the main menu's to-do list, golden-ball box and golden-ball opening effect.

class MainMenuTodoTemplates {
public:
    MainMenuTodoTemplates() = delete;
    static void RegisterTemplates();
};

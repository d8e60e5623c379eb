#pragma once
// AppMove: deferred moves run by key (a notification's target): a scene with a sub-page and an
// optional popup, or a popup. An unknown key is logged.
#include "app/IAction.h"
#include "app/SceneType.h"
#include "ui/UI.h"

#include <map>
#include <memory>

class AppMove {
public:
    class MoveScene : public IAction {
    public:
        MoveScene(SceneType type, int subScene) : sceneType(type), subScene(subScene) {}
        MoveScene(SceneType type, int subScene, int popUI, int popMainTab, int popSubTab)
            : sceneType(type), subScene(subScene), IsPopupAction(true), popUI(popUI), popMainTab(popMainTab),
              popSubTab(popSubTab) {}
        // Closes every panel of the main UI root, then a forced load of the scene.
        void Action() override;

        SceneType sceneType = SceneType::None;
        int subScene = 0;
        bool IsPopupAction = false;
        int popUI = -1;
        int popMainTab = -1;
        int popSubTab = -1;
    };

    class MovePopup : public IAction {
    public:
        MovePopup() = default;
        explicit MovePopup(UI uiType) : uiType(uiType) {}
        // Closes every panel of the main UI root.
        void Action() override;

        UI uiType = UI::Max;
    };

    AppMove() = delete;

    // A key already present is an error (engine::ArgumentException).
    static void Add(int key, std::shared_ptr<IAction> action);
    // Runs the key's action; "[MOVE] action({0}) isn't exites!" when none is registered.
    static void Action(int key);
    static void Clear() { dicMove.clear(); }
    static void Initialize() {}

    static inline std::map<int, std::shared_ptr<IAction>> dicMove;
};

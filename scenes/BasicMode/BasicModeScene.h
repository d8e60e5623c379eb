#pragma once
// BasicModeScene: the frame around a basic-mode match against the computer. At start it registers
// with the scene registry, takes the current match set-up, binds its receive dispatcher and brings
// up its pages. The match entry loads the match scene beside it with the load's progress on the
// match-info page; once loaded a new match shows the match-ready page (the start button buys the
// chosen buffs and unloads this scene), a continued one unloads this scene at once. After the
// match the scene is loaded again and shows the result, from which the reward and record pages
// lead to the next match or the main menu. The back key is the application's.
#include "app/IScene.h"
#include "engine/core/Object.h"

#include <memory>

class BasicModeSceneProtocol;
class BasicModeSceneUI;

namespace Match {
class DataManager;
class RescLoader;
} // namespace Match

class BasicModeScene : public engine::Cloneable<BasicModeScene>, public IScene {
public:
    void Start() override;

    // Not handled here.
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }

    // The match entry has been read: the top bar hides, the match-info page follows the load and
    // the match scene loads additively (this scene's audio listener goes off once it has).
    void OnLoadGamePlayScene();
    // The match scene has loaded; nothing without a basic-mode set-up with its game loader.
    void OnLoadComplete();
    // Start button of the match-ready page.
    void OnClick_GameStart();
    // The game result has been read; the result page when there are pages.
    void OnGameResult();
    // Buttons of the result page: the reward page, the record page.
    void OnClick_MoveGameReward();
    void OnClick_Record();
    // Buttons of the reward page: the next match (the page stays until its entry), the main menu.
    void OnClick_NewMatch();
    void OnClick_Exit();

    // The running match's resource loader; none between matches.
    static Match::RescLoader* loader();

    // The scene data: the scene object with its audio listener, the page container with its
    // waiting view, the pages and their buttons.
    static void BuildScene();

    engine::Ref<BasicModeSceneUI> sceneUI;
    std::shared_ptr<BasicModeSceneProtocol> sceneProtocol;
    std::shared_ptr<Match::DataManager> dataManager;

private:
    // The start button was pressed: this scene is on its way out.
    bool isStarting = false;
};

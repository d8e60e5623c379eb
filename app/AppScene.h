#pragma once
// AppScene: the persistent scene registry. It knows which scene runs, which scene the back key
// leads to and which sub-page of a scene is open; every scene registers its scene object with
// Push when it starts, and every scene change goes through Load and Back.
//
//   AppScene::Instance()->Load(SceneType::MainMenuScene, false);
//   AppScene::Instance()->Back(false);
//   AppScene::Instance()->Push(engine::Ref<IScene>(this));   // in a scene object's Start
#include "app/IScene.h"
#include "app/SceneType.h"
#include "app/TSceneManager.h"
#include "common/SceneSingleton.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>

class AppScene : public SceneSingleton<AppScene> {
public:
    // The state of one scene in the registry.
    class SceneInfo : public TSceneManager<SceneType>::IScene {
    public:
        SceneInfo(SceneType type, bool root, bool back, bool waiting)
            : sceneType(type), isWaitingUI(waiting), isRootScene_(root), isBackScene_(back) {}

        void Enter() override;
        void Execute() override {}
        void Exit() override;
        bool isRootScene() const override { return isRootScene_; }
        bool isBackScene() const override { return isBackScene_; }

        SceneType sceneType;
        // The sub-page the scene was left in.
        int subSceneType = 0;
        // Main-UI slot of a popup to open in the scene and its tabs; -1 for none.
        int popupUI = -1;
        int popupMainTab = -1;
        int popupSubTab = -1;
        bool isWaitingUI;

    private:
        bool isRootScene_;
        bool isBackScene_;
    };
    using InfoPtr = std::shared_ptr<SceneInfo>;
    // Receives the active engine scene once a load has finished.
    using LoadComplete = std::function<void(const engine::Scene&)>;
    using ChangeListener = std::function<void(SceneType, int)>;

    AppScene();

    // A scene change with sub-page 0 and no popup.
    void Load(SceneType type, bool force, LoadComplete onLoadComplete = {},
              engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    // A scene change opening that sub-page.
    void Load(SceneType type, int subType, bool force, LoadComplete onLoadComplete = {},
              engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    // A scene change with a sub-page and a popup to open there.
    void Load(SceneType type, int subType, int popupUI, int popupMainTab, int popupSubTab, bool force,
              LoadComplete onLoadComplete = {}, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    // The previous scene of the back stack (the force flag has no effect).
    void Back(bool force, LoadComplete onLoadComplete = {});
    // Registers the scene object of the scene that has just started.
    void Push(const engine::Ref<IScene>& sceneObject);
    // Switches the sub-page of the running scene.
    static void Change(int subType);
    // Unloads an additively loaded scene; nothing (no callback) when it is not loaded.
    void Unload(SceneType type, std::function<void()> onUnloadComplete = {});

    bool Initialize();
    void Destroy();
    static void OnChangeScene(ChangeListener listener);

    static void SetSubSceneType(const InfoPtr& info, int subType);
    static void SetPopupData(const InfoPtr& info, int popupUI, int mainTab, int subTab);
    static int GetSubSceneType(const InfoPtr& info);
    // The popup slot remembered for the current scene (-1 for none) and its tabs.
    int GetPopupUI(int& mainTab, int& subTab) const;

    // The running scene's object; none until the first scene registers.
    static engine::Ref<IScene> scene() { return scene_; }
    // The current key of the registry's scene manager.
    static SceneType sceneType();
    int subSceneType() const { return subSceneType_; }
    int stackCount() const { return sceneMgr ? sceneMgr->stackCount() : 0; }

    void Awake() override;

    float progress = 0;
    std::unique_ptr<TSceneManager<SceneType>> sceneMgr;
    SceneType currentSceneType = SceneType::None;
    ChangeListener onChangeScene;

private:
    void OnNextScene(SceneType type, engine::LoadSceneMode mode, int subType, bool force, LoadComplete onLoadComplete,
                     int popupUI, int popupMainTab, int popupSubTab);
    void OnPrevScene(LoadComplete onLoadComplete);
    void StartLoad(SceneType type, engine::LoadSceneMode mode, LoadComplete onLoadComplete);
    engine::Routine LoadStep(SceneType type, engine::LoadSceneMode mode, LoadComplete onLoadComplete);
    engine::Routine UnloadStep(SceneType type, std::function<void()> onUnloadComplete);
    InfoPtr CurrentInfo() const;
    InfoPtr PreviousInfo() const;

    int subSceneType_ = 0;
    bool pushed_ = false;
    static inline engine::Ref<IScene> scene_;
};

/*
 * Changes scenes in two stages: the stack in sceneMgr decides which scene is current, then
 * LoadStep loads it over several frames. The Load overloads meet in OnNextScene and Back leads to
 * OnPrevScene; both change the stack first, then the current types, start the load and tell the
 * listener. Sub-page and popup are kept in each scene's SceneInfo, which lets a return restore the
 * page that was left. Push takes in the running scene's object and sets time going again.
 */
#include "app/AppScene.h"

#include "app/AppSound.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "ui/WaitingUI.h"

namespace {

constexpr size_t kStackCapacity = 8;

// The three flags go to the SceneInfo constructor in this order. All are bool, so swapped columns
// would still compile.
struct SceneRow {
    SceneType type;
    bool root;
    bool back;
    bool waiting;
};

// In registration order.
constexpr SceneRow kScenes[] = {
    {SceneType::LogoScene, true, false, true},         {SceneType::LoginScene, true, true, true},
    {SceneType::TeamCreateScene, false, false, true},  {SceneType::MainMenuScene, true, true, true},
    {SceneType::TeamManageScene, false, true, true},   {SceneType::UserInfoScene, false, true, true},
    {SceneType::BasicModeScene, false, false, true},   {SceneType::RankingBattleScene, false, false, true},
    {SceneType::ShopScene, false, true, true},         {SceneType::GamePlayScene, false, false, false},
    {SceneType::LoadScene, false, false, false},
};

} // namespace

void AppScene::SceneInfo::Enter() { engine::Log::Info(engine::Format("[SCENE] {0} enter!", sceneType)); }

void AppScene::SceneInfo::Exit() { engine::Log::Info(engine::Format("[SCENE] {0} exit!", sceneType)); }

AppScene::AppScene() : sceneMgr(std::make_unique<TSceneManager<SceneType>>(kStackCapacity)) {}

void AppScene::Awake() {
    currentSceneType = SceneType::None;
    subSceneType_ = 0;
    Initialize();
    // LoadStep runs on this component and has to continue after the load has replaced the old
    // scene.
    engine::Object::KeepAcrossLoads(gameObject());
}

bool AppScene::Initialize() {
    if (!sceneMgr) sceneMgr = std::make_unique<TSceneManager<SceneType>>(kStackCapacity);
    for (const SceneRow& row : kScenes)
        sceneMgr->Add(row.type, std::make_shared<SceneInfo>(row.type, row.root, row.back, row.waiting));
    return true;
}

void AppScene::Destroy() {
    currentSceneType = SceneType::None;
    if (sceneMgr) sceneMgr->Destroy();
}

void AppScene::Load(SceneType type, bool force, LoadComplete onLoadComplete, engine::LoadSceneMode mode) {
    OnNextScene(type, mode, 0, force, std::move(onLoadComplete), -1, -1, -1);
}

void AppScene::Load(SceneType type, int subType, bool force, LoadComplete onLoadComplete, engine::LoadSceneMode mode) {
    OnNextScene(type, mode, subType, force, std::move(onLoadComplete), -1, -1, -1);
}

void AppScene::Load(SceneType type, int subType, int popupUI, int popupMainTab, int popupSubTab, bool force,
                    LoadComplete onLoadComplete, engine::LoadSceneMode mode) {
    OnNextScene(type, mode, subType, force, std::move(onLoadComplete), popupUI, popupMainTab, popupSubTab);
}

void AppScene::Back(bool, LoadComplete onLoadComplete) { OnPrevScene(std::move(onLoadComplete)); }

// Null without a stack or a current entry; the helpers that take an info accept null.
AppScene::InfoPtr AppScene::CurrentInfo() const {
    return sceneMgr ? std::dynamic_pointer_cast<SceneInfo>(sceneMgr->currentObject()) : nullptr;
}

AppScene::InfoPtr AppScene::PreviousInfo() const {
    return sceneMgr ? std::dynamic_pointer_cast<SceneInfo>(sceneMgr->previousObject()) : nullptr;
}

void AppScene::OnNextScene(SceneType type, engine::LoadSceneMode mode, int subType, bool force,
                           LoadComplete onLoadComplete, int popupUI, int popupMainTab, int popupSubTab) {
    if (type == SceneType::GamePlayScene) AppSound::StopBGMSound();
    // When the stack refuses the change, the current types, the saved page and the popup data all
    // stay as they were.
    if (!sceneMgr || !sceneMgr->Change(type, force)) return;
    // Change has already run, so the scene being left is now the previous one. Its page must be
    // saved before subSceneType_ is overwritten: leaving the shop on page 2 stores 2 there, and
    // OnPrevScene reads it back.
    SetSubSceneType(PreviousInfo(), subSceneType_);
    currentSceneType = sceneMgr->currentScene();
    subSceneType_ = subType;
    // Written on every forward load, so one without a popup puts -1 over the values of an earlier
    // visit.
    SetPopupData(CurrentInfo(), popupUI, popupMainTab, popupSubTab);
    StartLoad(currentSceneType, mode, std::move(onLoadComplete));
    // The listener hears of the change when the load has been started, not when it is done;
    // onLoadComplete reports the end.
    if (onChangeScene) onChangeScene(currentSceneType, subSceneType_);
}

void AppScene::OnPrevScene(LoadComplete onLoadComplete) {
    AppSound::PlayRandomBGM();
    if (!sceneMgr || !sceneMgr->Return()) return;
    // Return has made the earlier scene current again, so its info holds the page saved when it
    // was left.
    subSceneType_ = GetSubSceneType(CurrentInfo());
    currentSceneType = sceneMgr->currentScene();
    StartLoad(currentSceneType, engine::LoadSceneMode::Single, std::move(onLoadComplete));
    if (onChangeScene) onChangeScene(currentSceneType, subSceneType_);
}

void AppScene::StartLoad(SceneType type, engine::LoadSceneMode mode, LoadComplete onLoadComplete) {
    engine::StartRoutine(engine::Ref<engine::Component>(this), LoadStep(type, mode, std::move(onLoadComplete)));
}

engine::Routine AppScene::LoadStep(SceneType type, engine::LoadSceneMode mode, LoadComplete onLoadComplete) {
    WaitingUI::Active(true);
    const std::string name = engine::EnumName(type);
    std::shared_ptr<engine::SceneLoadOp> op = engine::Scenes::LoadAsync(name, mode);
    if (!op) {
        // No load was started, so the waiting display is closed here and onLoadComplete is not
        // called.
        WaitingUI::Active(false);
        co_return;
    }
    op->SetAllowActivation(false);
    while (!op->IsDone()) {
        // Activation is held back until progress reaches 0.9. The second test lets the switch
        // happen only once, while the loop goes on until the load is done.
        if (op->Progress() >= 0.9f && !op->AllowActivation()) op->SetAllowActivation(true);
        co_await engine::NextFrame();
    }
    // An additive load does not make the new scene active by itself. This has to come before the
    // callback, which is handed the active scene.
    if (mode == engine::LoadSceneMode::Additive) engine::Scenes::SetActiveScene(engine::Scenes::GetSceneByName(name));
    if (onLoadComplete) onLoadComplete(engine::Scenes::ActiveScene());
    WaitingUI::Active(false);
}

void AppScene::Push(const engine::Ref<IScene>& sceneObject) {
    // The first scene may be running without having been loaded through this class, so the stack
    // is brought into line with it once. The cast needs the SceneType values to equal the build
    // indices.
    if (!pushed_) {
        pushed_ = true;
        const int buildIndex = engine::Scenes::ActiveScene().BuildIndex();
        if (sceneMgr) sceneMgr->Change(static_cast<SceneType>(buildIndex), true);
    }
    scene_ = sceneObject;
    WaitingUI::Break();
    // AppCrash::StopGame sets the scale to 0, which would otherwise carry over into the new scene.
    engine::Time::SetTimeScale(1);
}

void AppScene::Change(int subType) {
    engine::Ref<AppScene> registry = Instance();
    engine::Log::Info(engine::Format("[SCENE] {0} change sub scene ({1}>{2})", sceneType(), registry->subSceneType_,
                                     subType));
    // Only the page changes: there is no load and no new stack entry. The number reaches the
    // scene's info when OnNextScene leaves the scene.
    registry->subSceneType_ = subType;
    if (registry->onChangeScene) registry->onChangeScene(registry->currentSceneType, subType);
}

void AppScene::Unload(SceneType type, std::function<void()> onUnloadComplete) {
    // For a scene that is not loaded the callback is not called, so a caller must not wait for it.
    if (!engine::Scenes::GetSceneByName(engine::EnumName(type)).IsLoaded()) return;
    engine::StartRoutine(engine::Ref<engine::Component>(this), UnloadStep(type, std::move(onUnloadComplete)));
}

engine::Routine AppScene::UnloadStep(SceneType type, std::function<void()> onUnloadComplete) {
    const std::string name = engine::EnumName(type);
    engine::Log::Warning(engine::Format("[AppScene] UnloadSceneAsync : {0}", name));
    // Without an unload operation there is nothing to wait for, but the clean-up and the callback
    // still follow.
    if (engine::AsyncOpPtr unload = engine::Scenes::UnloadAsync(name)) co_await engine::Await(unload);
    // Waits until the scene is gone, since what it still used would not count as unused.
    co_await engine::Await(engine::Resources::UnloadUnused());
    engine::Log::Info("[AppScene] UnloadSceneAsync Complete.");
    if (onUnloadComplete) onUnloadComplete();
}

// There is one listener: a new one replaces the old, and an empty function removes it.
void AppScene::OnChangeScene(ChangeListener listener) { Instance()->onChangeScene = std::move(listener); }

void AppScene::SetSubSceneType(const InfoPtr& info, int subType) {
    if (info) info->subSceneType = subType;
}

void AppScene::SetPopupData(const InfoPtr& info, int popupUI, int mainTab, int subTab) {
    if (!info) return;
    info->popupUI = popupUI;
    info->popupMainTab = mainTab;
    info->popupSubTab = subTab;
}

int AppScene::GetSubSceneType(const InfoPtr& info) { return info ? info->subSceneType : 0; }

// Both tabs are written in every case; without a current scene all three values are -1.
int AppScene::GetPopupUI(int& mainTab, int& subTab) const {
    InfoPtr info = CurrentInfo();
    mainTab = info ? info->popupMainTab : -1;
    subTab = info ? info->popupSubTab : -1;
    return info ? info->popupUI : -1;
}

SceneType AppScene::sceneType() {
    engine::Ref<AppScene> registry = Instance();
    return registry && registry->sceneMgr ? registry->sceneMgr->currentScene() : SceneType::None;
}

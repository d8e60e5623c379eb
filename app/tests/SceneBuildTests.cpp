// Every scene of the build list, loaded by the game's own builders in the application as the login
// leaves it: its scene object carries the scene's component, its UI root stands in the scene on a
// canvas, and neither the build nor the scene's start in its first frames logs an error.
#include "app/AppScene.h"
#include "app/GameScenes.h"
#include "app/LoadScene.h"
#include "app/LogoScene.h"
#include "app/LogoSceneUI.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "gameplay/scene/GamePlayScene.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "model/UserTeamManager.h"
#include "scenes/BasicMode/BasicModeScene.h"
#include "scenes/BasicMode/BasicModeSceneUI.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/RankingBattle/RankingBattleScene.h"
#include "scenes/RankingBattle/RankingBattleSceneUI.h"
#include "scenes/TeamCreateScene.h"
#include "scenes/TeamCreateSceneUI.h"
#include "scenes/TeamManage/TeamManageScene.h"
#include "scenes/TeamManage/TeamManageSceneUI.h"
#include "scenes/UserInfo/UserInfoScene.h"
#include "scenes/UserInfo/UserInfoSceneUI.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/ShopSceneUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "testing/MatchTestPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The scene object's component and the object of its UI root; none when missing.
struct Built {
    bool sceneComponent = false;
    engine::Ref<engine::Object> uiRoot;
};

template <class Scene, class UI>
Built Of(const std::string& name, engine::Ref<UI> Scene::*ui) {
    Built built;
    engine::Ref<engine::Object> object = engine::Object::Find(name);
    engine::Ref<Scene> scene = object ? object->GetComponent<Scene>() : engine::Ref<Scene>();
    built.sceneComponent = static_cast<bool>(scene);
    if (scene && (scene.Get()->*ui)) built.uiRoot = (scene.Get()->*ui)->gameObject();
    return built;
}

// A scene of the game: what finds its scene object and UI root once built, the pages its UI root
// finds among its children by name, and what the scene needs handed over before it loads, as the
// scene that opens it does.
struct SceneCase {
    SceneType type;
    std::function<Built(const std::string& name)> built;
    std::vector<std::string> pages;
    std::function<void()> handOver;
    engine::LoadSceneMode mode = engine::LoadSceneMode::Single;
};

template <class Scene, class UI>
std::function<Built(const std::string&)> Find(engine::Ref<UI> Scene::*ui) {
    return [ui](const std::string& name) { return Of(name, ui); };
}

std::vector<SceneCase> Scenes() {
    return {
        {SceneType::LogoScene, Find(&LogoScene::sceneUI), {}, {}},
        {SceneType::LoginScene, Find(&LoginScene::sceneUI), {}, {}},
        {SceneType::TeamCreateScene, Find(&TeamCreateScene::sceneUI), {"WelcomeUI", "TeamSelectUI", "SelectConfirmUI"},
         {}},
        {SceneType::MainMenuScene, Find(&MainMenuScene::sceneUI), {"MainPageUI"}, {}},
        {SceneType::TeamManageScene, Find(&TeamManageScene::sceneUI), {}, {}},
        {SceneType::UserInfoScene, Find(&UserInfoScene::sceneUI), {}, {}},
        {SceneType::BasicModeScene, Find(&BasicModeScene::sceneUI),
         {"MatchInfoUI", "MatchReadyUI", "GameResultUI", "GameRewardUI", "GameRecordUI"}, {}},
        {SceneType::RankingBattleScene, Find(&RankingBattleScene::sceneUI),
         {"MainUI", "MatchInfoUI", "MatchReadyUI", "GameResultUI", "GameRewardUI", "GameRecordUI", "MatchWaitingUI"},
         {}},
        // The match scene opens beside its mode scene, with a basic-mode match handed over.
        {SceneType::GamePlayScene, Find(&GamePlayScene::mSceneUI), {}, [] { scene_play::HandOverBasicMatch(1, 2); },
         engine::LoadSceneMode::Additive},
        {SceneType::ShopScene, Find(&ShopScene::sceneUI), {"ShopMainUI"}, {}},
        {SceneType::LoadScene, Find(&LoadScene::txtLoadingProgress), {}, {}},
    };
}

class SceneBuildTest : public menu_test::MainMenuFixture {
protected:
    void RegisterScenes() override { RegisterGameScenes(); }

    static std::vector<std::string> ErrorsSince(size_t from) {
        std::vector<std::string> out;
        const std::vector<engine::LogEntry>& entries = engine::Log::Entries();
        for (size_t i = from; i < entries.size(); ++i)
            if (entries[i].level == engine::LogLevel::Error) out.push_back(entries[i].text);
        return out;
    }
};

TEST_F(SceneBuildTest, EverySceneBuildsItsSceneObjectAndUIRootWithoutAnError) {
    // The game's own log switch may be off: its lines are kept all the same.
    engine::Log::CaptureWhileDisabled(true);
    const std::vector<SceneCase> cases = Scenes();
    EXPECT_EQ(static_cast<int>(cases.size()), engine::Scenes::BuildListCount() - 3)
        << "every scene of the game, the three stadiums aside";
    for (const SceneCase& c : cases) {
        const std::string name = engine::EnumName(c.type);
        SCOPED_TRACE(name);
        const size_t from = engine::Log::Entries().size();
        // The user as team creation leaves it, with a club (the login scene's start drops it).
        UserTeamManager::Inst().SetTeamGroupTID(1);
        if (c.handOver) c.handOver();
        const engine::Scene scene = engine::Scenes::LoadNow(name, c.mode);
        ASSERT_EQ(scene.Name(), name);
        const Built built = c.built(name);
        EXPECT_TRUE(built.sceneComponent) << "no scene object";
        ASSERT_TRUE(built.uiRoot) << "no UI root";
        engine::Ref<engine::Object> top = built.uiRoot;
        while (top->Parent()) top = top->Parent();
        const std::vector<engine::Ref<engine::Object>> roots = scene.RootObjects();
        EXPECT_NE(std::find(roots.begin(), roots.end(), top), roots.end()) << "the UI root is not in the scene";
        EXPECT_TRUE(built.uiRoot->GetComponentInParent<engine::Canvas>()) << "the UI root is on no canvas";
        for (const std::string& page : c.pages) EXPECT_TRUE(built.uiRoot->FindChild(page)) << "no page " << page;
        engine::Engine::RunFrames(3);
        EXPECT_EQ(ErrorsSince(from), std::vector<std::string>{});
    }
}

} // namespace

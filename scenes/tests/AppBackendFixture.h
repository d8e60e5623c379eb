#pragma once
// The application on the local backend: the shipped resources and start-up templates, the
// application data, the main UI root with its global popups and a network object whose game link
// the tests drive. Fixtures that load scenes register the main menu and the scenes they test by
// their own builders and every other scene as a stand-in (RegisterMenuScenes).
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/GameScenes.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "net/NetworkManager.h"
#include "scenes/MainMenuScene.h"
#include "testing/BackendFixture.h"
#include "ui/MainUI.h"

#include <functional>
#include <map>
#include <string>

namespace menu_test {

// A scene without a builder of its own: it only registers with the scene registry.
class SceneStandIn : public engine::Cloneable<SceneStandIn>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

// The main menu and the given scenes by their builders, every other scene a stand-in.
inline void RegisterMenuScenes(const std::map<SceneType, std::function<void()>>& builders) {
    for (SceneType type : engine::EnumValues<SceneType>()) {
        if (type == SceneType::None) continue;
        const std::string name = engine::EnumName(type);
        if (type == SceneType::MainMenuScene)
            engine::Scenes::Register(name, [] { MainMenuScene::BuildScene(); });
        else if (auto found = builders.find(type); found != builders.end())
            engine::Scenes::Register(name, found->second);
        else
            engine::Scenes::Register(name, [name] { engine::Object::Create(name)->AddComponent<SceneStandIn>(); });
    }
}

class AppBackendFixture : public testing_support::BackendFixture {
protected:
    void SetUp() override {
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        BackendFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterGameStartup();
        ASSERT_TRUE(AppData::Initialize());
        MainUI::SettingUI();
        NetworkManager::Initialize(nullptr);
        ResetModel();
    }
    void TearDown() override {
        NetworkManager::Inst().RegistRecvCallback({});
        if (AppData::isValid) AppData::Destroy();
        BackendFixture::TearDown();
        SetBuiltInResourceRoot("");
    }
};

} // namespace menu_test

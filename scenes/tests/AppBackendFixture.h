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
#include "scenes/tests/MenuScenes.h"
#include "testing/BackendFixture.h"
#include "ui/MainUI.h"

#include <functional>
#include <map>
#include <string>

namespace menu_test {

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

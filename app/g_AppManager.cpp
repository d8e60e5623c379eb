/*
 * Turns back key presses into AppMaster::OnBack and drives AppData each frame, whether or not a
 * key was accepted.
 */
#include "app/g_AppManager.h"

#include "app/AppData.h"
#include "app/AppMaster.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "ui/MainUI.h"

namespace {

bool HasBackKey() {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::WindowsEditor;
}

} // namespace

void g_AppManager::Update() {
    // The comparison is strict: after a press accepted at 10.0, one at 10.5 is ignored and one at
    // 10.6 passes. Unscaled time keeps this working while the time scale is 0.
    if (HasBackKey() && engine::Input::GetKeyDown(engine::KeyCode::Escape) &&
        engine::Time::UnscaledTime() > backTime + kBackKeyInterval) {
        backTime = engine::Time::UnscaledTime();
        AppMaster::OnBack();
    }
    AppData::Update();
}

void g_AppManager::OnDestroy() { MainUI::CleanUIs(); }

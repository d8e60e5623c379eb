/*
 * Builds the main UI root and gives the rest of the program static access to its panels.
 * Initialize clones the root and publishes its UIManager and DepthManager, SettingUI then adds the
 * global popups, and Destroy takes the root down. The other calls go through the shared
 * UIManager::uiMainMgr and do nothing, or return an empty result, while it is unset. A UI value
 * cast to int is the slot number throughout.
 */
#include "ui/MainUI.h"

#include "app/GameSetting.h"
#include "engine/core/Log.h"
#include "scenes/GameNotiIconUIManager.h"
#include "scenes/MainTopUI.h"
#include "ui/boxes/AlarmBoxUI.h"
#include "ui/boxes/BroadcastUI.h"
#include "ui/boxes/LongTouchUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/boxes/TimerBoxUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/WaitingUI.h"

bool MainUI::Initialize() {
    engine::Ref<engine::Object> root = UIManager::MakeOBJ(UIResc("In_Common", "MainUI"));
    if (!root) {
        engine::Log::Error("[UI] MainUI_UGUI object load failed!");
        return false;
    }
    // A component already in the template is preferred; one is added to the root only when none is
    // found. The depth manager and event system below are obtained the same way.
    engine::Ref<UIManager> mgr = root->GetComponentInChildren<UIManager>();
    if (!mgr) mgr = root->AddComponent<UIManager>();
    if (!mgr) {
        engine::Log::Error("[UI] MainUI_UGUI's UIManager load failed!");
        return false;
    }
    UIManager::uiMainMgr = mgr;

    engine::Ref<DepthManager> depth = root->GetComponentInChildren<DepthManager>();
    if (!depth) depth = root->AddComponent<DepthManager>();
    if (!depth) {
        engine::Log::Error("[UI] MainUI_UGUI's DepthManager load failed!");
        return false;
    }
    depthMgr = depth;
    depth->Initialize(root);

    GameNotiIconUIManager::Inst().MakePool();

    engine::Ref<engine::EventSystem> events = root->GetComponentInChildren<engine::EventSystem>();
    if (!events) events = root->AddComponent<engine::EventSystem>();
    if (!events) {
        engine::Log::Error("[UI] MainUI_UGUI's EventSystem load failed!");
        return false;
    }
    eventSystem = events;

    // One slot per UI value below Max, so each value can index the container directly.
    mgr->NewBases(kSlotCount);
    mgr->Init();
    engine::Object::KeepAcrossLoads(root);
    return true;
}

// Fills a global popup's static holder once. A holder already set is left alone, so SettingUI can
// run again and make only what is missing.
template <class T>
void MainUI::MakeGlobal(engine::Ref<T>& holder, UI type, const char* contents, const char* path, const char* name,
                        int depth, bool active) {
    if (holder) return;
    holder = UIManager::uiMainMgr->AddByMake<T>(depth, static_cast<int>(type), UIResc(contents, path, name), {}, active,
                                                true);
}

void MainUI::SettingUI() {
    if (!UIManager::uiMainMgr || !UIManager::uiMainMgr->isValid()) Initialize();
    // Runs after Initialize, which sets the event system this call needs.
    UpdateTouchSens();
    if (!UIManager::uiMainMgr) return;
    // Creation order is drawing order inside the depth-1000 layer.
    MakeGlobal(MainTopUI::instance, UI::MainTopUI, "In_Common", "", "MainTopUI", 910, false);
    // Depth decides between layers, whatever the creation order: this panel at 900 draws under
    // MainTopUI at 910 although it is made later.
    MakeGlobal(BroadcastUI::instance, UI::BroadcastUI, "In_Common", "", "BroadcastUI", 900, false);
    MakeGlobal(AlarmBoxUI::instance, UI::AlarmBoxUI, "In_Common", "", "AlarmBoxUI", 1000, false);
    MakeGlobal(TimerBoxUI::main, UI::TimerBox, "In_Common", "BoxUI", "TimerBoxUI", 1000, false);
    MakeGlobal(ToastPopupUI::main, UI::ToastPopup, "In_Common", "BoxUI", "ToastPopupUI", 1000, false);
    MakeGlobal(MessageBoxUI::main, UI::MessageBox, "In_Common", "BoxUI", "MessageBoxUI", 1000, false);
    MakeGlobal(WaitingUI::main, UI::Waiting, "In_Common", "", "WaitingUI", 1000, false);
    // Unlike the popups above it starts active, and at 1100 it draws over them all.
    MakeGlobal(LongTouchUI::instance, UI::LongTouch, "In_Common", "", "LongTouchUI", 1100, true);
}

bool MainUI::IsActiveUI(UI type) {
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    if (!root) return false;
    engine::Ref<UIBase> panel = root->At(static_cast<int>(type));
    // An empty slot counts as inactive.
    return panel && panel->isActive();
}

void MainUI::RemoveUI(UI type) {
    if (engine::Ref<UIManager> root = UIManager::uiMainMgr) root->Remove(static_cast<int>(type));
}

void MainUI::CleanUIs() {
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    if (!root) return;
    for (int i = 0; i < kSlotCount; ++i) {
        engine::Ref<UIBase> panel = root->At(i);
        // Static panels survive, so the popups marked that way remain usable in the next scene.
        if (panel && !panel->isStatic) root->Remove(i);
    }
}

void MainUI::ShutsUIs() {
    if (engine::Ref<UIManager> root = UIManager::uiMainMgr) root->ShutsAll();
}

void MainUI::ApplyCameraClear(engine::CameraClearFlags flags) {
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    if (root && root->uiCamera) root->uiCamera->clearFlags = flags;
}

engine::Ref<engine::Object> MainUI::Layer(int depth) {
    return depthMgr ? depthMgr->GetDepthObject(depth) : engine::Ref<engine::Object>();
}

engine::Ref<engine::Canvas> MainUI::GetCanvas() {
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    // The canvas is looked up on the manager's own object, not on its children.
    return root ? root->GetComponent<engine::Canvas>() : engine::Ref<engine::Canvas>();
}

void MainUI::UpdateTouchSens() {
    if (!eventSystem) return;
    int sens = GameSetting::GetSetting_Int(SettingType::TouchSens);
    // A stored 0 is overwritten with 30 and read back, so the setting and the threshold agree; a
    // stored 1 or 12 is used as it stands.
    if (sens < 1) {
        GameSetting::UpdateSetting(SettingType::TouchSens, kDefaultTouchSens);
        sens = GameSetting::GetSetting_Int(SettingType::TouchSens);
    }
    eventSystem->dragThreshold = sens;
}

void MainUI::Destroy() {
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    if (!root) return;
    WaitingUI::main = {};
    GameNotiIconUIManager::Inst().Destroy();
    // The manager may sit on a child of the cloned root, so destruction starts from the topmost
    // object of its hierarchy.
    engine::Object::Destroy(engine::Ref<engine::Object>(root->Owner()->Root()));
    // With the shared reference cleared, the next SettingUI or ActiveUI with a template builds a
    // new root.
    UIManager::uiMainMgr = {};
}

#pragma once
// MainUI: the persistent main UI root, cloned once from "In_Common"/"MainUI" and kept across
// scene loads. Its container (UIManager::uiMainMgr) holds the 41 slots of enum UI; its depth
// manager sorts panels into one canvas layer per depth. SettingUI builds the root and the global
// popups once; a scene opens its popups with ActiveUI and loses them at its end (CleanUIs),
// except the static ones.
//
//   MainUI::SettingUI();
//   auto box = MainUI::ActiveUI<MessageCostBoxUI>(UI::MessageCostBoxUI,
//                                                  UIResc("Common", "Base", "MessageCostBoxUI"), 999, true);
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/DepthManager.h"
#include "ui/UI.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"

class MainUI {
public:
    MainUI() = delete;

    static constexpr int kSlotCount = static_cast<int>(UI::Max);
    // Drag threshold used when the setting is below 1.
    static constexpr int kDefaultTouchSens = 30;
    // The reference screen the root's canvas scaler fits to the screen (the smaller ratio wins).
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    // Clones the root and wires its container, depth manager and event system; false (with an
    // error line) when a part cannot be had.
    static bool Initialize();
    // The root when missing, the touch sensitivity, and every missing global popup, in order.
    static void SettingUI();

    // Opens a panel in a slot: the slot's panel re-activated, or a clone of the template in the
    // layer of that depth; then the active and static flags and to the front of its layer.
    template <class T>
    static engine::Ref<T> ActiveUI(UI type, UIResc resc, int depth, bool active = false, bool isStatic = false);
    // The slot's T re-activated; none when the slot is empty.
    template <class T>
    static engine::Ref<T> ActiveUI(UI type);
    template <class T>
    static engine::Ref<T> InactiveUI(UI type);
    template <class T>
    static engine::Ref<T> GetUI(UI type);
    static bool IsActiveUI(UI type);
    static void RemoveUI(UI type);
    // Removes every non-static panel (scene end).
    static void CleanUIs();
    // Shuts on every active panel of the root.
    static void ShutsUIs();
    static void ApplyCameraClear(engine::CameraClearFlags flags);
    // The layer object of that depth, made when missing; none without the root.
    static engine::Ref<engine::Object> Layer(int depth);
    static engine::Ref<engine::Canvas> GetCanvas();
    // The TouchSens setting (30 stored when below 1) as the drag threshold.
    static void UpdateTouchSens();
    // Tears the root down.
    static void Destroy();

    static inline engine::Ref<DepthManager> depthMgr;
    static inline engine::Ref<engine::EventSystem> eventSystem;

private:
    template <class T>
    static void MakeGlobal(engine::Ref<T>& holder, UI type, const char* contents, const char* path, const char* name,
                           int depth, bool active);
};

template <class T>
engine::Ref<T> MainUI::ActiveUI(UI type, UIResc resc, int depth, bool active, bool isStatic) {
    if (!UIManager::uiMainMgr) Initialize();
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    if (!root) return {};
    engine::Ref<T> panel = root->Active<T>(depth, static_cast<int>(type), std::move(resc), {}, false, true);
    if (!panel) return {};
    panel->SetActive(active);
    panel->SetStatic(isStatic);
    panel->gameObject()->SetAsLastSibling();
    return panel;
}

template <class T>
engine::Ref<T> MainUI::ActiveUI(UI type) {
    engine::Ref<T> panel = GetUI<T>(type);
    if (panel) panel->SetActive(true);
    return panel;
}

template <class T>
engine::Ref<T> MainUI::InactiveUI(UI type) {
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    return root ? root->Inactive<T>(static_cast<int>(type)) : engine::Ref<T>();
}

template <class T>
engine::Ref<T> MainUI::GetUI(UI type) {
    engine::Ref<UIManager> root = UIManager::uiMainMgr;
    return root ? root->GetUI<T>(static_cast<int>(type)) : engine::Ref<T>();
}

/*
 * Writes a line to ScreenCalls first and then hands the request to the toast, message box, refresh
 * bus or scene loader. The record is therefore made even when the target does nothing, such as a
 * box while MessageBoxUI has no `main`. Texts are resolved here from string ids, so the boxes
 * receive finished strings.
 */
#include "ui/ProtocolUI.h"

#include "common/ScreenCalls.h"
#include "model/Utility.h"
#include "ui/MessageBoxUI.h"
#include "ui/ToastPopupUI.h"

#include "engine/core/Enum.h"

void ProtocolUI::Toast(int stringId) {
    ScreenCalls::Record("Toast " + std::to_string(stringId));
    ToastPopupUI::Open(stringId);
}

void ProtocolUI::ToastFormat(int stringId, const std::string& text) {
    ScreenCalls::Record("Toast " + std::to_string(stringId) + "(" + text + ")");
    ToastPopupUI::Open(Manage::Utility::GetStringFormat(stringId, text));
}

void ProtocolUI::Box(int stringId, int code) {
    ScreenCalls::Record("Box " + std::to_string(stringId) + "(" + std::to_string(code) + ")");
    MessageBoxUI::Open(MsgType::Ok, Manage::Utility::GetStringFormat(stringId, code));
}

void ProtocolUI::BoxString(int stringId, int titleId) {
    ScreenCalls::Record("Box " + std::to_string(stringId) + (titleId ? " title " + std::to_string(titleId) : ""));
    // An empty title makes the message box fall back to its default title.
    MessageBoxUI::Open(MsgType::Ok, nullptr, Manage::Utility::GetString(stringId),
                       titleId ? Manage::Utility::GetString(titleId) : std::string());
}

void ProtocolUI::BoxText(const std::string& text, const std::string& label, int titleId, int titleCode) {
    ScreenCalls::Record("Box " + label + (titleId ? " title " + std::to_string(titleId) : ""));
    std::string title;
    // 0 counts as a code: titleCode 0 formats the title with 0, while -1 takes the string as it
    // stands.
    if (titleId) title = titleCode < 0 ? Manage::Utility::GetString(titleId) : Manage::Utility::GetStringFormat(titleId, titleCode);
    MessageBoxUI::Open(MsgType::Ok, nullptr, text, title);
}

void ProtocolUI::BoxThen(int stringId, bool closeButton, std::function<void()> onOk) {
    ScreenCalls::Record("Box " + std::to_string(stringId) + (closeButton ? "" : " no close"));
    MessageBoxUI::Open(
        MsgType::Ok, [onOk = std::move(onOk)](MsgID) { if (onOk) onOk(); }, Manage::Utility::GetString(stringId),
        closeButton);
}

void ProtocolUI::BoxCodeThen(int stringId, int code, std::function<void()> onOk) {
    ScreenCalls::Record("Box " + std::to_string(stringId) + "(" + std::to_string(code) + ")");
    MessageBoxUI::Open(
        MsgType::Ok, [onOk = std::move(onOk)](MsgID) { if (onOk) onOk(); },
        Manage::Utility::GetStringFormat(stringId, code));
}

void ProtocolUI::Refresh(RefreshKey key) {
    ScreenCalls::Record("Refresh " + engine::EnumName(key));
    RefreshUI::Refresh(key);
}

void ProtocolUI::Load(SceneType type, bool force, std::function<void()> onLoaded) {
    ScreenCalls::Record("Load " + engine::EnumName(type));
    engine::Ref<AppScene> app = AppScene::Instance();
    // Without an app scene nothing is loaded and onLoaded is not called, though the record above
    // is already written.
    if (!app) return;
    AppScene::LoadComplete done;
    // Wrapped only when set: a lambda around an empty std::function would throw
    // std::bad_function_call once the scene has loaded.
    if (onLoaded) done = [onLoaded = std::move(onLoaded)](const engine::Scene&) { onLoaded(); };
    app->Load(type, force, std::move(done));
}

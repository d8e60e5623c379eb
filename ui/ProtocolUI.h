#pragma once
// ProtocolUI: what the receive dispatchers show of an answer: a toast, an Ok box, a refresh of
// the refresh bus and a scene load. Each is also recorded in ScreenCalls ("Toast 2100077",
// "Box 2100056(4)", "Refresh Card_Swap", "Load MainMenuScene"), so the dispatch of every
// (message, code) pair can be followed.
#include "app/AppScene.h"
#include "ui/MsgType.h"
#include "ui/RefreshUI.h"

#include <functional>
#include <string>

class ProtocolUI {
public:
    ProtocolUI() = delete;

    // The toast of a string id (default time, input blocked, tap to skip).
    static void Toast(int stringId);
    // The toast of string stringId formatted with the text as {0}.
    static void ToastFormat(int stringId, const std::string& text);
    // A box of type Ok without a callback: the text of string stringId formatted with the code.
    static void Box(int stringId, int code);
    // A box of type Ok without a callback: a string id's text, with a title string when not 0.
    static void BoxString(int stringId, int titleId = 0);
    // A box of type Ok without a callback: a text as it stands (recorded by its label), with a
    // title string when not 0 (formatted with titleCode when that is not negative).
    static void BoxText(const std::string& text, const std::string& label, int titleId = 0, int titleCode = -1);
    // A box of type Ok whose Ok (or break) runs the action; the frame's close button shown or
    // not.
    static void BoxThen(int stringId, bool closeButton, std::function<void()> onOk);
    // A box of type Ok with the text of string stringId formatted with the code, whose Ok (or
    // break) runs the action; recorded as Box.
    static void BoxCodeThen(int stringId, int code, std::function<void()> onOk);
    static void Refresh(RefreshKey key);
    // AppScene.Load, single; `onLoaded` when it has loaded.
    static void Load(SceneType type, bool force, std::function<void()> onLoaded = {});
};

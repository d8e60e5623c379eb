#pragma once
// ToastPopupUI: a short message of the main UI root (slot ToastPopup, depth 1000) shown for a
// few seconds of wall-clock time, optionally blocking input, and dismissed by a tap once half a
// second has passed. A new toast replaces the one on screen; there is no queue.
//
//   ToastPopupUI::Open(2000010);                   // the table's time, blocking, skippable
//   ToastPopupUI::Open("Saved.", 1.5f, false);
#include "app/ExpireTimer.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

class ToastPopupUI : public engine::Cloneable<ToastPopupUI, UIBase> {
public:
    // A time of exactly 0 takes the common table's toast time. None without the toast.
    static engine::Ref<ToastPopupUI> Open(int stringId, float time = 0, bool block = true, bool skip = true);
    static engine::Ref<ToastPopupUI> Open(const std::string& text, float time = 0, bool block = true, bool skip = true);
    // Forced: hidden at once; else as a tap. (No default: Close() is the instance's hide.)
    static void Close(bool isForce);

    void Apply(const std::string& text, float time, bool block, bool skip);
    void SetMessage(const std::string& text);
    void SetActiveTime(float time, bool skip);
    void SetActiveBlock(bool block);
    // The tap: hides the toast when it may be skipped and half a second has passed.
    void OnClose();
    // Hides the toast.
    void Close();

    void Init() override {}
    void Clear() override {}
    // The UI sound Cancel, then hidden.
    bool Shuts() override;
    void Update() override;
    void Awake() override;
    engine::Ref<engine::Object> go_Block;
    engine::Ref<engine::Text> txtMessage;
    // Objects whose button is the tap (set in the template).
    std::vector<engine::Ref<engine::Object>> tapTargets;
    bool isSkip = true;
    ExpireTimer hideTimer;
    ExpireTimer skipTimer;

    // Set by the main root.
    static inline engine::Ref<ToastPopupUI> main;

    static constexpr float kSkipDelay = 0.5f;
};

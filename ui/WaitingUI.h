#pragma once
// WaitingUI: the waiting overlay of the main UI root (slot Waiting, depth 1000), shown while
// requests are in flight. It counts raises and lowers, shows its indicator only after a second
// of game time and cycles "Waiting." with one to three dots.
//
//   WaitingUI::Active(true);    // a request written
//   WaitingUI::Active(false);   // its answer read
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <string>

class WaitingUI : public engine::Cloneable<WaitingUI, UIBase> {
public:
    using UIBase::SetActive;

    // Sets the text (empty clears it), then raises (true) or lowers (false) the count. Nothing
    // without the overlay.
    static void Active(bool value, const std::string& text = {});
    // Drops every request and hides the overlay.
    static void Break();

    // The counting body of Active and Break; the panel shows while the count is above 0.
    void SetActive(bool value, bool force);
    void SetText(const std::string& text);
    template <class... Args>
    void LOG(const std::string&, const Args&...) {}

    void Init() override;
    void Clear() override;
    // Swallows the back key while shown.
    bool Shuts() override { return true; }
    void Update() override;
    engine::Ref<engine::Text> text_Waiting;
    engine::Ref<engine::Object> go_Waiting;
    int32_t activeCount = 0;
    bool isRealActive = false;
    // Since the count last rose (or fell to a value above 0): the indicator delay.
    float activeTimer = 0;
    // The dot cycle's clock.
    float timer = 0;

    // Set by the main root.
    static inline engine::Ref<WaitingUI> main;
};

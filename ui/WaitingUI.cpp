#include "ui/WaitingUI.h"

#include "engine/core/Time.h"
#include "ui/UIUtil.h"

void WaitingUI::Active(bool value, const std::string& text) {
    if (!main) return;
    main->SetText(text);
    main->SetActive(value, false);
}

void WaitingUI::Break() {
    if (main) main->SetActive(false, true);
}

void WaitingUI::SetActive(bool value, bool force) {
    if (force) {
        activeCount = 0;
        UIUtil::SetActive(go_Waiting, false);
    } else if (value) {
        ++activeCount;
        activeTimer = 0;
    } else if (activeCount >= 1) {
        --activeCount;
        if (activeCount == 0)
            UIUtil::SetActive(go_Waiting, false);
        else
            activeTimer = 0;
    } else {
        UIUtil::SetActive(go_Waiting, false);
    }
    UIBase::SetActive(activeCount > 0);
}

void WaitingUI::SetText(const std::string& text) { UIUtil::SetText(text_Waiting, text); }

void WaitingUI::Init() {
    UIBase::Init();
    activeCount = 0;
    isRealActive = false;
    activeTimer = 0;
    timer = 0;
    UIUtil::SetActive(go_Waiting, false);
}

void WaitingUI::Clear() {
    activeCount = 0;
    UIBase::Clear();
}

void WaitingUI::Update() {
    if (activeCount < 1) return;
    const float delta = engine::Time::DeltaTime();
    timer += delta;
    activeTimer += delta;
    if (timer > 3) {
        SetText("Waiting...");
        timer = 0;
    } else if (timer > 2) {
        SetText("Waiting..");
    } else if (timer > 1) {
        SetText("Waiting.");
    }
    if (activeTimer > 1) {
        activeTimer = 0;
        UIUtil::SetActive(go_Waiting, true);
    }
}

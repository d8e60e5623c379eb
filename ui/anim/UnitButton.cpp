#include "ui/anim/UnitButton.h"

#include "engine/ui/LayoutRebuilder.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace Unit {

void UnitButton::Init() {
    UIBase::Init();
    if (!button_Object) return;
    button_Object->onClick.RemoveAllListeners();
    engine::Ref<UnitButton> self(this);
    button_Object->onClick.AddListener([self] {
        if (self) self->OnClickButton();
    });
    button_Object->onClick.AddListener([self] {
        if (self) self->OnClickSound();
    });
}

void UnitButton::OnClickButton() {
    if (onAction) onAction();
}

void UnitButton::OnClickSound() { AppSound::PlayUISound(uiSound, true, 0, 0); }

void UnitButton::Store(const std::string& name, std::function<void()> action, UIEffectSound clickSound) {
    uiSound = clickSound;
    onAction = std::move(action);
    UIUtil::SetText(text_Name, name);
}

void UnitButton::Rebuild(const engine::Ref<engine::RectTransform>& rect) {
    if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UnitButton::Apply(const std::string& name, std::function<void()> action, UIEffectSound clickSound) {
    Store(name, std::move(action), clickSound);
    UIUtil::SetActive(go_MoneyGroup, false);
    UIUtil::SetActive(image_MoneyIcon, false);
    UIUtil::SetActive(text_MoneyText, false);
    if (text_Name) Rebuild(text_Name->GetComponent<engine::RectTransform>());
    Rebuild(rt_Layout);
}

void UnitButton::Apply(const std::string& name, MoneyType moneyType, int64_t amount, std::function<void()> action,
                       UIEffectSound clickSound) {
    Store(name, std::move(action), clickSound);
    UIUtil::SetActive(go_MoneyGroup, true);
    UIUtil::SetActive(image_MoneyIcon, true);
    UIUtil::SetActive(text_MoneyText, true);
    Manage::Utility::SetMoneyIcon(image_MoneyIcon, moneyType, true);
    UIUtil::SetText(text_MoneyText, Manage::Utility::GetNumberString(amount));
    if (text_MoneyText) Rebuild(text_MoneyText->GetComponent<engine::RectTransform>());
    if (text_Name) Rebuild(text_Name->GetComponent<engine::RectTransform>());
    Rebuild(rt_Layout);
}

void UnitButton::SetEnable(bool flag) { UIUtil::SetButtonEnabled(button_Object, flag); }

} // namespace Unit

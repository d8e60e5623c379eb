#pragma once
// Unit::UnitButton: a labelled button with an optional price (currency icon and amount), a click
// action and a click sound; a click runs the action first, then the sound.
//
//   button->Apply("Buy", MoneyType::Gold, 12345, [] { ... }, UIEffectSound::Ok);   // "12,345"
#include "app/AppSound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/MoneyType.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Unit {

class UnitButton : public engine::Cloneable<UnitButton, UIBase> {
public:
    engine::Ref<engine::Button> button_Object;
    engine::Ref<engine::RectTransform> rt_Layout;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Object> go_MoneyGroup;
    engine::Ref<engine::Image> image_MoneyIcon;
    engine::Ref<engine::Text> text_MoneyText;
    UIEffectSound uiSound = UIEffectSound::Ok;
    std::function<void()> onAction;

    // The button's listeners: the action, then the sound.
    void Init() override;
    void Apply(const std::string& name, std::function<void()> action, UIEffectSound clickSound);
    void Apply(const std::string& name, MoneyType moneyType, int64_t amount, std::function<void()> action,
               UIEffectSound clickSound);
    void SetEnable(bool flag);

    void OnClickButton();
    void OnClickSound();

private:
    void Store(const std::string& name, std::function<void()> action, UIEffectSound clickSound);
    static void Rebuild(const engine::Ref<engine::RectTransform>& rect);
};

} // namespace Unit

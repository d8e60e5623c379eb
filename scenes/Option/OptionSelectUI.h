#pragma once
// OptionSelectUI: one row of the in-match settings box: a background that alternates by row, a
// name and an optional switch mark coloured on (state 1) or off (state 2). A tap on the row's
// button flips the value and hands the new one to onClickItem; the handler writes the setting
// and shows it with OnSelect.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/color/UISprite.h"

#include <functional>
#include <string>

class OptionSelectUI : public engine::Cloneable<OptionSelectUI, UIBase> {
public:
    // A negative index keeps the template's background; else state (index & 1) + 1.
    void Apply(int index, const std::string& name, bool isOn);
    // Only with a switch mark: the value and the mark's colour.
    void OnSelect(bool isOn);
    void OnClickItem();
    void SetName(const std::string& name);

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<Vark::UI::UISprite> sprite_Bg;
    engine::Ref<engine::Text> label_Name;
    engine::Ref<Vark::UI::UISprite> sprite_Select;
    // The row's button (bound to OnClickItem).
    engine::Ref<engine::Button> button_Item;
    bool isOn = false;
    std::function<void(bool)> onClickItem;
};

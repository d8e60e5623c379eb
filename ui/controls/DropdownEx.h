#pragma once
// DropdownEx: a dropdown whose look comes from the content template "Base/DropdownContent": a
// closed and an open background swapped while the list is open. DropdownItemBG marks the chosen
// item of a list; DropdownTemplete, on the list template, shows the arrow on the side the list
// opened towards.
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/color/ColorSetter.h"

class DropdownContent : public engine::Cloneable<DropdownContent, UIBase> {
public:
    engine::Ref<engine::Object> BG;
    engine::Ref<engine::Object> openBG;
    engine::Ref<ColorSetter> textColor;
    engine::Ref<engine::RectTransform> listTemplate;
    engine::Ref<engine::Text> captionText;
    engine::Ref<engine::Text> itemText;
    engine::Ref<engine::Object> topGroup;
    engine::Ref<engine::Object> botGroup;
};

class DropdownEx : public engine::Cloneable<DropdownEx, engine::Dropdown> {
public:
    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Makes the content once; false when its template is missing.
    bool EnsureContent();

    engine::Ref<engine::Object> mBG;
    engine::Ref<engine::Object> mOpenBG;
    engine::Ref<ColorSetter> mTextColor;
    engine::Ref<DropdownContent> mContent;
    engine::Ref<engine::Object> dropdownList;
    bool isVaild = false;

protected:
    engine::Ref<engine::Object> CreateDropdownList(const engine::Ref<engine::Object>& templateObject) override;
    void DestroyDropdownList(const engine::Ref<engine::Object>& list) override;

private:
    // The scroll arrows of the open list, set up when the list carries them.
    void InitListArrows(const engine::Ref<engine::Object>& list);
};

class DropdownItemBG : public engine::Cloneable<DropdownItemBG> {
public:
    // Bound to the item's toggle.
    void OnValueChanged(bool isOn);
    void Awake() override;
    void Start() override;

    engine::Ref<ColorSetter> colorSetter;
    engine::Ref<ColorSetter> textColor;
    engine::Ref<engine::Image> image_Line;
};

class DropdownTemplete : public engine::Cloneable<DropdownTemplete, UIBase> {
public:
    void SetArrow(bool isTop);
    void OnEnable() override;
    void LateUpdate() override;

    engine::Ref<engine::Object> go_TopArrow;
    engine::Ref<engine::Object> go_BotArrow;
    engine::Ref<engine::Object> go_Content;
    bool bInit = false;
};

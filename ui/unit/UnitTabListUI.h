#pragma once
// Unit::UnitTabListUI: a row of selectable tabs taken from the object pool on its own object.
// Unit::UnitTabUI: one tab: title, notification mark, icon, and its on and off colours.
#include "app/ObjectPool.h"
#include "engine/core/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/color/ColorSetter.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Unit {

class UnitTabUI : public engine::Cloneable<UnitTabUI, UIBase> {
public:
    struct SetInfo {
        int index = 0;
        std::string title;
        bool notiSwitch = false;
        engine::Ref<engine::Sprite> sprite_Icon;
        std::function<void(int)> onSelect;
    };

    // Keeps the info, writes the title, mark and icon, and shows the tab unselected.
    void Apply(const SetInfo& info);
    // Nothing without a colour setter.
    void Select(bool select);
    // The touch handler: the info's onSelect with its index, when set.
    void OnSelect();
    // Binds the tab's own button to OnSelect (each copy of a template to itself).
    void Awake() override;

    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Object> go_NotiIcon;
    engine::Ref<ColorSetter> colorSetter;
    ColorSetter::State offColorState = ColorSetter::State::Normal;
    ColorSetter::State onColorState = ColorSetter::State::Custom0;
    engine::Ref<engine::Image> image_Icon;
    SetInfo setInfo;
};

class UnitTabListUI : public engine::Cloneable<UnitTabListUI, UIBase> {
public:
    struct Tab {
        int titleStringTID = 0;
        engine::Ref<engine::Sprite> sprite;
    };

    // Builds the tabs of tabUIInfos, none marked selected.
    void Init() override;
    // Nothing for a missing list. A start index naming no tab marks none, with an error line.
    void Apply(const std::vector<std::optional<UnitTabUI::SetInfo>>* tooperTabUISetInfos, int startIndex);
    void Apply(const std::vector<UnitTabUI::SetInfo>& tooperTabUISetInfos, int startIndex);
    // Marks the tab selected without calling onSelect; the earlier one keeps its look.
    void Apply(int startIndex);
    // Nothing without onSelect or a tab at the index.
    void Select(int index);

    std::vector<Tab> tabUIInfos;
    engine::Ref<engine::Object> content;
    std::vector<engine::Ref<UnitTabUI>> missionRootUIs;
    engine::Ref<UnitTabUI> prevRootCategoryUI;
    engine::Ref<ObjectPool> objectPool;
    std::function<void(int)> onSelect;

private:
    engine::Ref<UnitTabUI> TabAt(int index) const;
    engine::Ref<UnitTabUI> NewTab(UnitTabUI::SetInfo info);
};

} // namespace Unit

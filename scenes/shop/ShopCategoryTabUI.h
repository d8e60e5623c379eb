#pragma once
// ShopCategoryTabUI: the shop's tab bar, one tab per category 1 (Special) to 5 (Money). A press
// of another tab asks the main page for it; the highlight changes only when the page applies it.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/ShopCategoryType.h"
#include "ui/UIBase.h"

#include <functional>
#include <vector>

class ShopCategoryTabUI : public engine::Cloneable<ShopCategoryTabUI, UIBase> {
public:
    static constexpr int kTabCount = 5;
    static constexpr int kSelectedColorID = 10010;
    static constexpr int kOtherColorID = 10011;

    // One tab.
    struct ShopCategoryTabInfo {
        engine::Ref<engine::Button> tog_Category;
        engine::Ref<engine::Text> txt_CategoryTitle;
        engine::Ref<engine::Object> go_ActiveBtn;
        ShopCategoryType tab = ShopCategoryType::None;

        // The category, its name, the mark hidden.
        void Init(ShopCategoryType type);
        // The mark and the title's colour of a selected or other tab.
        void Apply(ShopCategoryType type);
        void SetTabShadow(bool isActive);
    };

    // The tabs set up, the presses bound, Special highlighted.
    void Init() override;
    void SetDefaultUI();
    // Highlights the category.
    void Apply(ShopCategoryType type);
    // A press of the tab of that category number; the current one is ignored.
    void OnClick_Toggle(int index);

    std::vector<ShopCategoryTabInfo> uiCategoryTab;
    std::function<void(ShopCategoryType)> onTabChange;
    ShopCategoryType currTab = ShopCategoryType::Special;
};

#pragma once
// The shop scene's data: its canvas with the page container and the main page (the goods list
// above the category tab bar), and the list's templates "UI/Shop/ShopListGroupItemUI" (a
// category block), "UI/Shop/ShopSmallListItemUI" (a pair of half cells),
// "UI/Shop/ShopListSpecialItemUI" (a full cell with the withdrawal notice) and
// "UI/Shop/ShopLargeListItemUI" (the same full cell). Laid out on the 1280x720 reference screen.
#include "engine/core/Object.h"

class ShopSceneUI;

class ShopTemplates {
public:
    ShopTemplates() = delete;

    static constexpr float kCellWidth = 320;
    static constexpr float kCellHeight = 480;
    static constexpr float kCellSpacing = 12;
    static constexpr int kBlockPadding = 24;
    // Blocks touch: a tab scrolls by the widths of the blocks before its own.
    static constexpr float kBlockSpacing = 0;
    static constexpr float kListWidth = 1200;

    static void RegisterTemplates();
    // The canvas of the scene with its container and main page.
    static engine::Ref<ShopSceneUI> BuildSceneUI();
};

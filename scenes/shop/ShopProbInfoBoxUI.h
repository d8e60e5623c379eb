#pragma once
// ShopProbInfoBoxUI: the probability box (main UI root slot ShopProbInfoBoxUI, depth 920,
// template "Shop/ShopProbInfoBoxUI"): every possible result of a draw with its chance, read from
// the rule the goods entry's item names: one row per card rank of a draft, per card or item of an
// item box, per amount range of a money box. It opens over the purchase box.
//
// Rules give chances in units of 1/100,000 of a percent; a row shows the exact percent with up to
// five decimals ("50%", "12.5%", "0.00001%"), so an odd above 0 never reads as 0.
//
//   ShopProbInfoBoxUI::Open(goods);
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/shop/GoodsData.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <memory>
#include <string>

class PopupFrameUI;

namespace Unit {
class UnitScrollRectUI;
class UnitStringUI;
} // namespace Unit

// One row: a result and its chance.
class ShopProbInfoItemUI : public engine::Cloneable<ShopProbInfoItemUI, UIBase> {
public:
    static constexpr int kPercentTextID = 2300181;

    void Apply(const std::string& name, int prob);
    // The chance of a rule value as a percent text: exact, trailing zeros dropped.
    static std::string ProbText(int prob);

    engine::Ref<engine::Text> txt_GoodsName;
    engine::Ref<engine::Text> txt_ProbValue;
};

class ShopProbInfoBoxUI : public engine::Cloneable<ShopProbInfoBoxUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2300025;
    static constexpr int kLabelIDs[] = {1001001, 2300014};
    // Rank titles: this id plus the rank's position in the rule.
    static constexpr int kRankTitleID = 2300026;
    static constexpr int kMoneyRangeID = 2300036;
    // Content kinds of the item rule.
    static constexpr int kKindItem = 1;
    static constexpr int kKindCard = 2;

    // Opens the slot in front, runs Init and, for an entry, fills the list; none (logged) without
    // the root or the template.
    static engine::Ref<ShopProbInfoBoxUI> Open(const std::shared_ptr<GoodsData>& goods);
    static bool IsActive();
    static void Close();
    static std::string GetPlayerRankProbTitleString(int index);

    // For an entry: kept, and the list filled.
    void Apply(const std::shared_ptr<GoodsData>& goods);
    // Without the entry's item row the list is left as it was.
    void SetScrollList();
    void SetDraftProbList(int ruleTID);
    void SetItemRandomProbList(int ruleTID);
    void SetMoneyRandomProbList(int ruleTID);
    void SetProbInfoItemUI(const std::string& name, int prob);

    void OnClickClose();
    void OnClickOk();
    void Closed();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Awake() override;

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
    engine::Ref<engine::Button> btn_Ok;
    engine::Ref<engine::Button> btn_Close;
    std::shared_ptr<GoodsData> goodsData;
};

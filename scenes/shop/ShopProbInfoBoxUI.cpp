/*
 * Fills and runs a popup that lists the possible results of a draw with their chances. Open
 * activates the box, runs Init for title and labels, then passes the goods entry to Apply, which
 * keeps it and rebuilds the list. The effect type of the entry's item picks one of three rule
 * tables, and each table's loop ends in the same row builder, which turns the raw chance into
 * percent text. Closing only hides the box, so the kept entry stays until another one replaces it.
 */
#include "scenes/shop/ShopProbInfoBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "model/ItemsUtility.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"
#include "tables/RuleDraftTBL.h"
#include "tables/RuleItemTBL.h"
#include "tables/RuleMoneyTBL.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitStringUI.h"

#include <iterator>

namespace {

constexpr const char* kContents = "Shop";
constexpr const char* kBoxName = "ShopProbInfoBoxUI";
// A rule's chance of 100% in its own units.
constexpr int64_t kUnitsPerPercent = 100000;
// Must equal the number of zeros in kUnitsPerPercent: ProbText pads to this width, and a smaller
// value would let its size_t subtraction wrap around.
constexpr int kDecimals = 5;

} // namespace

// ---- row

std::string ShopProbInfoItemUI::ProbText(int prob) {
    // Widened before the sign is flipped, since negating the lowest int would overflow in 32 bits.
    const int64_t value = prob;
    const uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-value) : static_cast<uint64_t>(value);
    // The sign is written apart from the digits, so -50000 becomes "-0.5" although its whole part
    // is 0.
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / kUnitsPerPercent);
    std::string decimals = std::to_string(magnitude % kUnitsPerPercent);
    // The remainder is at most 99999, so the zero count never goes negative. Padding keeps the
    // place value: 1250000 gives 12 and "50000", then "12.5"; 1 gives 0 and "00001", then
    // "0.00001".
    decimals.insert(0, static_cast<size_t>(kDecimals) - decimals.size(), '0');
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    // A whole percent has lost all its decimals by now, so 5000000 reads "50" with no point.
    if (!decimals.empty()) text += "." + decimals;
    return Manage::Utility::GetStringFormat(kPercentTextID, text);
}

void ShopProbInfoItemUI::Apply(const std::string& name, int prob) {
    UIUtil::SetText(txt_GoodsName, name);
    UIUtil::SetText(txt_ProbValue, ProbText(prob));
}

// ---- box

engine::Ref<ShopProbInfoBoxUI> ShopProbInfoBoxUI::Open(const std::shared_ptr<GoodsData>& goods) {
    engine::Ref<ShopProbInfoBoxUI> box =
        MainUI::ActiveUI<ShopProbInfoBoxUI>(UI::ShopProbInfoBoxUI, UIResc(kContents, kBoxName), kDepth, true, false);
    if (!box) {
        engine::Log::Error("[ShopProbInfoBoxUI] the box could not be opened");
        return {};
    }
    box->Init();
    box->Apply(goods);
    return box;
}

bool ShopProbInfoBoxUI::IsActive() { return MainUI::IsActiveUI(UI::ShopProbInfoBoxUI); }

void ShopProbInfoBoxUI::Close() {
    if (engine::Ref<ShopProbInfoBoxUI> box = MainUI::GetUI<ShopProbInfoBoxUI>(UI::ShopProbInfoBoxUI)) box->Closed();
}

void ShopProbInfoBoxUI::Closed() { SetActive(false); }

// The rank texts need consecutive ids: index 2 reads 2300028. Index 10 would land on
// kMoneyRangeID, which leaves room for ranks 0 to 9.
std::string ShopProbInfoBoxUI::GetPlayerRankProbTitleString(int index) {
    return Manage::Utility::GetString(kRankTitleID + index);
}

void ShopProbInfoBoxUI::Apply(const std::shared_ptr<GoodsData>& goods) {
    if (!goods) return;
    goodsData = goods;
    SetScrollList();
}

void ShopProbInfoBoxUI::SetScrollList() {
    if (!goodsData) return;
    const ItemData* item = ItemTBL::GetData(goodsData->itemTID);
    if (!item) return;
    // Keeps the low 32 bits of the effect value and reads them as signed, so 0xFFFFFFFF becomes
    // -1.
    const int ruleTID = static_cast<int32_t>(static_cast<uint32_t>(item->itemEffectValue));
    // Emptied before the type is examined, so another effect type or a missing rule ends in an
    // empty list, not in the previous entry's rows.
    if (unit_Scroll) unit_Scroll->RemoveAll();
    switch (item->itemEffectType) {
    case ItemEffectType::RandomBox_GameMoney: SetMoneyRandomProbList(ruleTID); break;
    case ItemEffectType::RandomBox_Item: SetItemRandomProbList(ruleTID); break;
    case ItemEffectType::CardDraft: SetDraftProbList(ruleTID); break;
    default: break;
    }
    if (unit_Scroll) unit_Scroll->ResetPosition();
}

void ShopProbInfoBoxUI::SetDraftProbList(int ruleTID) {
    const RuleDraftData* rule = RuleDraftTBL::GetData(ruleTID);
    if (!rule) return;
    // A rank of chance 0 has no row but keeps its place in the numbering.
    for (size_t index = 0; index < rule->lstRankProb.size(); ++index) {
        const int prob = rule->lstRankProb[index];
        // With chances {0, 2500000, 7500000} the rows are title 2300027 at 25 and title 2300028 at
        // 75.
        if (prob > 0) SetProbInfoItemUI(GetPlayerRankProbTitleString(static_cast<int>(index)), prob);
    }
}

void ShopProbInfoBoxUI::SetItemRandomProbList(int ruleTID) {
    const RuleItemData* rule = RuleItemTBL::GetData(ruleTID);
    if (!rule) return;
    for (const RuleItemProbData& entry : rule->lstItemProb) {
        if (entry.prob == 0) continue;
        // A kind that is neither card nor item leaves the name empty, yet the row is still added
        // with its chance. Entries with the same id are not merged.
        std::string name;
        if (entry.itemKind == kKindCard) name = Manage::Utility::GetPlayerRankYearNameText(entry.itemTID);
        else if (entry.itemKind == kKindItem) name = Items::Utility::GetItemName(entry.itemTID, 0);
        SetProbInfoItemUI(name, entry.prob);
    }
}

void ShopProbInfoBoxUI::SetMoneyRandomProbList(int ruleTID) {
    const RuleMoneyData* rule = RuleMoneyTBL::GetData(ruleTID);
    if (!rule) return;
    for (const RuleMoneyProbData& entry : rule->lstMoneyProb) {
        if (entry.prob == 0) continue;
        SetProbInfoItemUI(Manage::Utility::GetStringFormat(kMoneyRangeID, entry.minValue, entry.maxValue), entry.prob);
    }
}

void ShopProbInfoBoxUI::SetProbInfoItemUI(const std::string& name, int prob) {
    if (!unit_Scroll) return;
    if (engine::Ref<ShopProbInfoItemUI> row = unit_Scroll->AddItem<ShopProbInfoItemUI>()) row->Apply(name, prob);
}

void ShopProbInfoBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Closed();
}

void ShopProbInfoBoxUI::OnClickOk() {
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
    Closed();
}

void ShopProbInfoBoxUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
}

void ShopProbInfoBoxUI::Clear() { UIBase::Clear(); }

bool ShopProbInfoBoxUI::Shuts() {
    Closed();
    return true;
}

void ShopProbInfoBoxUI::Awake() {
    // The handlers hold a handle to the box and test it on each call, because a handle reads as
    // none once its object is going down.
    engine::Ref<ShopProbInfoBoxUI> self(this);
    UIUtil::SetButtonAction(btn_Ok, [self] {
        if (self) self->OnClickOk();
    });
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
    // The frame's own close goes straight to Closed, without the cancel sound that OnClickClose
    // plays.
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}

#pragma once
// ShopBuyResultBoxUI: the text result box (main UI root slot ShopBuyResultBoxUI, depth 920,
// template "Shop/ShopBuyResultBoxUI"): a reward package as lines of text, its cards, then its
// items, then its money. The purchase answer shows its rewards with the opening effect instead;
// this box serves any caller with a package.
//
//   ShopBuyResultBoxUI::Open(package);
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <memory>
#include <string>

class PopupFrameUI;

namespace Net {
class RewardPackageList;
} // namespace Net

namespace Unit {
class UnitStringUI;
} // namespace Unit

class ShopBuyResultBoxUI : public engine::Cloneable<ShopBuyResultBoxUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2300021;
    static constexpr int kLabelIDs[] = {1001001, 2300024};
    // The golden-ball amount (the money amount text knows gold and cash only).
    static constexpr int kGoldenBallAmountID = 1100045;

    // Opens the slot in front, runs Init and Apply; none (logged) without the root or the template.
    static engine::Ref<ShopBuyResultBoxUI> Open(const std::shared_ptr<Net::RewardPackageList>& package);
    static bool IsActive();
    static void Close();

    // The text of the package; nothing for none.
    void Apply(const std::shared_ptr<Net::RewardPackageList>& package);
    // The lines of a package: one per card and per item, each ended by a line break, then the
    // money amounts separated by line breaks.
    static std::string GetResultText(const Net::RewardPackageList& package);
    static std::string GetPlayerInfo(const Net::RewardPackageList& package);
    static std::string GetItemInfo(const Net::RewardPackageList& package);
    static std::string GetMoneyInfo(const Net::RewardPackageList& package);

    void OnClickClose();
    void OnClickOk();
    void Closed();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Awake() override;

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<engine::Text> txt_TempResult;
    engine::Ref<engine::Button> btn_Ok;
    engine::Ref<engine::Button> btn_Close;
};

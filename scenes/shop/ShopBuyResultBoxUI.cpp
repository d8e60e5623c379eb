/*
 * Shows a reward package as plain text in a popup. Open gets the box from the main UI, lets Init
 * set the title and labels, then has Apply write the text that the static text functions build
 * from the package. Awake binds the buttons, and each way out of the box ends in Closed, which
 * only deactivates it. The text functions keep no state, so they also work without an open box.
 */
#include "scenes/shop/ShopBuyResultBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "model/ItemUnitEx.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "net/NetworkRecords.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStringUI.h"

#include <iterator>

namespace {

constexpr const char* kContents = "Shop";
constexpr const char* kBoxName = "ShopBuyResultBoxUI";

// The second text after a line break, or alone when nothing came before.
void AppendLine(std::string& text, const std::string& line) {
    // An empty line is dropped, so it leaves no blank row.
    if (line.empty()) return;
    // The break goes in front of the new line, so none trails after the last amount.
    if (!text.empty()) text += "\n";
    text += line;
}

} // namespace

engine::Ref<ShopBuyResultBoxUI> ShopBuyResultBoxUI::Open(const std::shared_ptr<Net::RewardPackageList>& package) {
    engine::Ref<ShopBuyResultBoxUI> box =
        MainUI::ActiveUI<ShopBuyResultBoxUI>(UI::ShopBuyResultBoxUI, UIResc(kContents, kBoxName), kDepth, true, false);
    // The caller gets an empty reference here and has to test for it before using the box.
    if (!box) {
        engine::Log::Error("[ShopBuyResultBoxUI] the box could not be opened");
        return {};
    }
    box->Init();
    box->Apply(package);
    return box;
}

bool ShopBuyResultBoxUI::IsActive() { return MainUI::IsActiveUI(UI::ShopBuyResultBoxUI); }

void ShopBuyResultBoxUI::Close() {
    if (engine::Ref<ShopBuyResultBoxUI> box = MainUI::GetUI<ShopBuyResultBoxUI>(UI::ShopBuyResultBoxUI)) box->Closed();
}

void ShopBuyResultBoxUI::Closed() { SetActive(false); }

void ShopBuyResultBoxUI::Apply(const std::shared_ptr<Net::RewardPackageList>& package) {
    // Without a package the text stays as it was.
    if (!package) return;
    UIUtil::SetText(txt_TempResult, GetResultText(*package));
}

// Card and item lines each end in a break, so the next part can follow directly. One card, one
// item and some gold give three lines without a trailing break; one card alone leaves a break at
// the end.
std::string ShopBuyResultBoxUI::GetResultText(const Net::RewardPackageList& package) {
    return GetPlayerInfo(package) + GetItemInfo(package) + GetMoneyInfo(package);
}

std::string ShopBuyResultBoxUI::GetPlayerInfo(const Net::RewardPackageList& package) {
    std::string text;
    for (const std::shared_ptr<PlayerBase>& card : package.getPlayers.cards)
        text += Manage::Utility::GetShopBuyPlayerName(card) + "\n";
    return text;
}

std::string ShopBuyResultBoxUI::GetItemInfo(const Net::RewardPackageList& package) {
    std::string text;
    // An empty item pointer adds neither a name nor a blank line.
    for (int i = 0; i < package.getItems.count(); ++i)
        if (std::shared_ptr<ItemUnitEx> item = package.getItems.Item(i))
            text += Manage::Utility::GetShopBuyItemName(*item) + "\n";
    return text;
}

// Amounts below 1 are left out: gold 500, cash 0 and 2 golden balls give two lines, gold first.
std::string ShopBuyResultBoxUI::GetMoneyInfo(const Net::RewardPackageList& package) {
    const Net::MoneyRewardData& money = package.getMoneys;
    std::string text;
    if (money.rewardGold >= 1) AppendLine(text, Manage::Utility::GetMoneyValue(MoneyType::Gold, money.rewardGold, true));
    if (money.rewardCash >= 1) AppendLine(text, Manage::Utility::GetMoneyValue(MoneyType::Cash, money.rewardCash, true));
    if (money.rewardGoldenball >= 1)
        AppendLine(text, Manage::Utility::GetStringFormat(kGoldenBallAmountID,
                                                          Manage::Utility::GetNumberString(money.rewardGoldenball)));
    return text;
}

void ShopBuyResultBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Closed();
}

void ShopBuyResultBoxUI::OnClickOk() {
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
    Closed();
}

void ShopBuyResultBoxUI::Init() {
    UIBase::Init();
    if (uiFrame) {
        uiFrame->Init();
        uiFrame->SetTitle(kTitleID);
    }
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
}

void ShopBuyResultBoxUI::Clear() { UIBase::Clear(); }

// Hides the box as the buttons do, but without a sound, and reports true in every case.
bool ShopBuyResultBoxUI::Shuts() {
    Closed();
    return true;
}

void ShopBuyResultBoxUI::Awake() {
    engine::Ref<ShopBuyResultBoxUI> self(this);
    UIUtil::SetButtonAction(btn_Ok, [self] {
        if (self) self->OnClickOk();
    });
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
    // The frame's close control goes straight to Closed, so no sound is played here, unlike for
    // the two buttons above.
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}

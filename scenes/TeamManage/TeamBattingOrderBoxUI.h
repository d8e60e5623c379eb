#pragma once
// TeamBattingOrderBoxUI: the batting order box (main UI root slot TeamBattingOrderBoxUI, depth
// 920, template "UI/TeamManage/TeamBattingOrderBoxUI"): the nine starting batters as big cards in
// batting order, each row with up and down buttons. The box works on copies of the batters; OK
// sends the new order, closing drops it. The roster changes only when the server answers.
//
//   TeamBattingOrderBoxUI::Open();
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;
class PlayerCard_Big;
class PopupFrameUI;

namespace Unit {
class UnitScrollRectUI;
class UnitStringUI;
} // namespace Unit

// One row: the batter's order number, its big card and the two move buttons.
class TeamBattingOrderItemUI : public engine::Cloneable<TeamBattingOrderItemUI, UIBase> {
public:
    using OnClick = std::function<void(const std::shared_ptr<PlayerBase>&)>;

    // Shows the card: its order number, the big card under the root, up hidden for the first
    // batter and down for the ninth.
    void Apply(const std::shared_ptr<PlayerBase>& card);
    // The big card's appearance effect.
    void PlayEffect();
    void OnClick_OrderUp();
    void OnClick_OrderDown();
    void Awake() override;

    // The card's batter order index; 0 without a card.
    int BatterIndex() const;
    // The card's unique id; 0 without a card.
    int cardUID() const;

    engine::Ref<engine::Object> go_cardRoot;
    engine::Ref<PlayerCard_Big> cardUI;
    engine::Ref<engine::Text> txt_OrderNo;
    engine::Ref<engine::Object> go_BtnUp;
    engine::Ref<engine::Object> go_BtnDown;
    std::shared_ptr<PlayerBase> playerBase;
    OnClick onClick_OrderUp;
    OnClick onClick_OrderDown;
};

class TeamBattingOrderBoxUI : public engine::Cloneable<TeamBattingOrderBoxUI, UIBase> {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2100007;
    static constexpr int kLabelIDs[] = {2100008, 2100009, 1100017, 1100018};
    // Batting order indices 0 to 8 are the starters.
    static constexpr int kLastStarter = 8;

    // Opens the slot in front, runs Init and fills the rows from the start; none (logged)
    // without the root or the template.
    static engine::Ref<TeamBattingOrderBoxUI> Open();
    static bool IsActive();
    static void Close();

    void Apply();
    void Closed();
    // The rows again, the scroll where it is.
    void RefreshScroll();

    // Move the card one place up (down) in the working list; nothing at the first (last) place.
    void OnClick_OrderUp(const std::shared_ptr<PlayerBase>& card);
    void OnClick_OrderDown(const std::shared_ptr<PlayerBase>& card);
    // Sends the working list's order and closes.
    void OnClickOk();
    // Closes; the edits are dropped.
    void OnClickClose();

    // Copies the lineup's starting batters into the working list, by batting order.
    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Awake() override;

    // The templates "UI/TeamManage/TeamBattingOrderBoxUI" and its row
    // "UI/TeamManage/TeamBattingOrderItemUI".
    static void RegisterTemplate();

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
    PlayerList lstLineup;
    engine::Ref<engine::Button> btn_Ok;
    engine::Ref<engine::Button> btn_Close;

private:
    void SetBatterLineup(bool isForceReset);
    // Swaps the batting slots of the entries at the two indices, then rows and flashes.
    void SwapOrder(int from, int to);
    void PlayEffectSwapPlayer(int first, int second);
    std::shared_ptr<PlayerBase> EntryAt(int batterIndex) const;
};

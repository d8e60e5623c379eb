#pragma once
// TeamRosterUI: the roster page under the lineup page's tab bar: the power panel, the card lists
// of the lineup and of the inventory (or the release panel on the release tab) and the detail
// page of the chosen cards. It keeps the chosen lineup card (src) and the chosen card of the other
// list (dest), sends the swap of the two and the growth requests of a card.
#include "model/LineupUI.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <memory>

class PlayerBase;
class PlayerSelectListUI;
class PlayerDetailPageUI;
class PlayerTradeUI;
class TeamRosterBaseInfoUI;

class TeamRosterUI : public engine::Cloneable<TeamRosterUI, UIBase> {
public:
    // Field position 13 (none) goes out as this byte in a lineup swap.
    static constexpr uint8_t kNoPositionByte = 255;

    void Init() override;
    void Clear() override;
    // A new tab drops the selection; then the tab's panels shown and applied.
    void Apply(LineupUI::MainTab tab);
    void SetActiveUI(LineupUI::MainTab tab);
    // The successful swap's refresh: selection dropped, detail page reset, lists rebuilt.
    void SwapPlayerList();
    void RefreshRosterList();
    // From the card lists: isRoster for a card of the lineup list.
    void OnSelectPlayer(const std::shared_ptr<PlayerBase>& pb, bool isRoster);
    // From the detail page after it closed a panel (isRoster: the lineup panel).
    void OnCloseDetailPage(bool isRoster);
    // A position swap, a lineup swap or the duplicate player toast; nothing without two cards.
    void OnClickSwap();
    void RefreshLevelUp(int32_t playerUID);
    void RefreshRankUp(int32_t playerUID);
    // The checks before R_TEAMCARD_ENCHANT / R_TEAMCARD_RANKUP.
    void OnClickLevelUp(const std::shared_ptr<PlayerBase>& pb);
    void OnClickRankup(const std::shared_ptr<PlayerBase>& pb);

    engine::Ref<TeamRosterBaseInfoUI> baseInfoUI;
    engine::Ref<PlayerSelectListUI> playerListUI;
    engine::Ref<PlayerDetailPageUI> playerDetailUI;
    engine::Ref<PlayerTradeUI> playerTradeUI;
    std::shared_ptr<PlayerBase> selSrcPlayer;
    std::shared_ptr<PlayerBase> selDestPlayer;
    LineupUI::MainTab mainTab = LineupUI::MainTab::Pitcher;
    LineupUI::Select_State currSelType = LineupUI::Select_State::None;
};

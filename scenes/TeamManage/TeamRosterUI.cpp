/*
 * Keeps the page's selection, two cards and a select state, in step with the panels that show it.
 * A card press fills one side in OnSelectPlayer, closing a detail panel empties one side in
 * OnCloseDetailPage, and both hand the result to the lists through RefreshRosterList. Swap,
 * level-up and rank-up presses check the cards and send a request without changing the selection.
 * The lists take over a swap when the Card_Swap refresh runs SwapPlayerList; Init registers that
 * refresh and Clear removes it, so the two belong together.
 */
#include "scenes/TeamManage/TeamRosterUI.h"

#include "model/ItemsUtility.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/TeamManage/PlayerDetailPageUI.h"
#include "scenes/TeamManage/PlayerSelectListUI.h"
#include "scenes/TeamManage/PlayerTradeUI.h"
#include "scenes/TeamManage/TeamRosterBaseInfoUI.h"
#include "tables/ItemUnit.h"
#include "ui/ProtocolUI.h"
#include "ui/RefreshUI.h"

namespace {

using State = LineupUI::Select_State;
using Manage::Utility;

// Box 2100065 naming the lacking item twice.
void LackingItemBox(const ItemUnit& item) {
    const std::string name = Items::Utility::GetItemName(item.itemTID, 0);
    ProtocolUI::BoxText(Utility::GetStringFormat(2100065, name, name), "2100065(" + name + ")");
}

} // namespace

void TeamRosterUI::Init() {
    UIBase::Init();
    const engine::Ref<TeamRosterUI> self(this);
    if (baseInfoUI) baseInfoUI->Init();
    if (playerTradeUI) playerTradeUI->Init();
    if (playerDetailUI) {
        playerDetailUI->Init();
        // The panels keep these handlers beyond Init, so each one tests the captured ref before
        // calling into the page.
        playerDetailUI->onCloseDetailPage = [self](bool isRoster) {
            if (self) self->OnCloseDetailPage(isRoster);
        };
        playerDetailUI->onClickSwap = [self] {
            if (self) self->OnClickSwap();
        };
        playerDetailUI->onClickLevelUp = [self](const std::shared_ptr<PlayerBase>& pb) {
            if (self) self->OnClickLevelUp(pb);
        };
        playerDetailUI->onClickRankUp = [self](const std::shared_ptr<PlayerBase>& pb) {
            if (self) self->OnClickRankup(pb);
        };
    }
    if (playerListUI) {
        playerListUI->Init();
        playerListUI->onSelectPlayer = [self](const std::shared_ptr<PlayerBase>& pb, bool isRoster) {
            if (self) self->OnSelectPlayer(pb, isRoster);
        };
    }
    mainTab = LineupUI::MainTab::Pitcher;
    currSelType = State::None;
    RefreshUI::Add([self] {
        if (self) self->SwapPlayerList();
    }, RefreshKey::Card_Swap, 0, self);
}

void TeamRosterUI::Clear() {
    if (playerListUI) playerListUI->Clear();
    if (playerDetailUI) playerDetailUI->Clear();
    if (playerTradeUI) playerTradeUI->Clear();
    selSrcPlayer.reset();
    selDestPlayer.reset();
    mainTab = LineupUI::MainTab::Pitcher;
    currSelType = State::None;
    // Takes back the registration made in Init; key and component must match the ones given there.
    RefreshUI::Remove(RefreshKey::Card_Swap, engine::Ref<engine::Component>(this));
    UIBase::Clear();
}

void TeamRosterUI::Apply(LineupUI::MainTab tab) {
    // Applying the current tab again keeps the selected cards and the select state, while the
    // panels below are still shown and filled anew. A first Apply with Pitcher takes this path
    // too, since mainTab starts there.
    if (tab != mainTab) {
        mainTab = tab;
        currSelType = State::None;
        selSrcPlayer.reset();
        selDestPlayer.reset();
        if (playerDetailUI) playerDetailUI->ResetUI();
    }
    SetActiveUI(tab);
    if (baseInfoUI) baseInfoUI->Apply(tab);
    if (tab == LineupUI::MainTab::Trade) {
        if (playerTradeUI) playerTradeUI->Apply();
    } else if (playerListUI) {
        playerListUI->Apply(tab);
    }
}

void TeamRosterUI::SetActiveUI(LineupUI::MainTab tab) {
    const bool trade = tab == LineupUI::MainTab::Trade;
    // Hidden on each tab; OnSelectPlayer shows it again once a card is chosen.
    if (playerDetailUI) playerDetailUI->SetActive(false);
    if (playerListUI) playerListUI->SetActive(!trade);
    if (playerTradeUI) playerTradeUI->SetActive(trade);
}

void TeamRosterUI::SwapPlayerList() {
    currSelType = State::None;
    if (playerDetailUI) playerDetailUI->ResetUI();
    // Needs both selected cards, so they are dropped after this call and not before it.
    if (playerListUI) playerListUI->SwapPlayer(selSrcPlayer, selDestPlayer);
    selSrcPlayer.reset();
    selDestPlayer.reset();
}

void TeamRosterUI::RefreshRosterList() {
    if (playerListUI) playerListUI->RefreshList(selSrcPlayer, selDestPlayer, currSelType);
}

void TeamRosterUI::OnSelectPlayer(const std::shared_ptr<PlayerBase>& pb, bool isRoster) {
    if (mainTab == LineupUI::MainTab::Trade) return;
    if (isRoster) {
        selSrcPlayer = pb;
        // Choosing again on the same side keeps the single-side state, and a choice on the other
        // side gives Both. For example, None becomes Roster_Only with a lineup card, stays so with
        // a second lineup card, and becomes Both with an inventory card.
        currSelType = currSelType == State::None || currSelType == State::Roster_Only ? State::Roster_Only : State::Both;
    } else {
        selDestPlayer = pb;
        currSelType = currSelType == State::None || currSelType == State::Inven_Only ? State::Inven_Only : State::Both;
    }
    // Runs after the card and the state are stored, because the lists are refreshed from these
    // members.
    RefreshRosterList();
    if (baseInfoUI) baseInfoUI->RefreshInfo(mainTab, false);
    if (playerDetailUI) {
        playerDetailUI->SetActive(true);
        playerDetailUI->Apply(pb, isRoster);
    }
}

void TeamRosterUI::OnCloseDetailPage(bool isRoster) {
    if (isRoster) {
        selSrcPlayer.reset();
        currSelType = currSelType == State::Inven_Only ? State::Inven_Only : State::None;
    } else {
        selDestPlayer.reset();
        currSelType = currSelType == State::Roster_Only || currSelType == State::Both ? State::Roster_Only : State::None;
    }
    RefreshRosterList();
    if (baseInfoUI) baseInfoUI->RefreshInfo(mainTab, true);
}

void TeamRosterUI::OnClickSwap() {
    if (!selSrcPlayer || !selDestPlayer) return;
    const PlayerBase& src = *selSrcPlayer;
    const PlayerBase& dest = *selDestPlayer;
    // Tried first: when the two cards may trade positions, a request with just their ids and
    // positions is enough, and the roster check below is not reached.
    if (Utility::IsPossibleSwapPlayerByPosition(src, dest)) {
        Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(dest.cardUID, static_cast<uint8_t>(dest.position()),
                                                                src.cardUID, static_cast<uint8_t>(src.position()));
        return;
    }
    // The incoming player must not be in the roster already. Equal player ids are let through,
    // because then the card leaving is of the same player and the swap adds no second one.
    if (src.playerTID() != dest.playerTID() && Utility::IsExistPlayerinRoster(dest.playerTID())) {
        ProtocolUI::Toast(2100077);
        return;
    }
    // A card without a field position has PlayerPosition::Max, which is sent as 255 instead of its
    // own number. The source position is sent as it is.
    const uint8_t destPosition =
        dest.position() == PlayerPosition::Max ? kNoPositionByte : static_cast<uint8_t>(dest.position());
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(dest.cardUID, static_cast<uint8_t>(dest.slotIndex()), destPosition,
                                                  src.cardUID, static_cast<uint8_t>(src.slotIndex()),
                                                  static_cast<uint8_t>(src.position()));
}

void TeamRosterUI::RefreshLevelUp(int32_t playerUID) {
    if (playerDetailUI) playerDetailUI->PlayLevelUpEffect(playerUID);
}

void TeamRosterUI::RefreshRankUp(int32_t playerUID) {
    if (playerDetailUI) playerDetailUI->PlayRankUpEffect(playerUID);
}

void TeamRosterUI::OnClickLevelUp(const std::shared_ptr<PlayerBase>& pb) {
    if (!pb) return;
    std::shared_ptr<ItemUnit> need;
    // On failure the check can hand back the lacking item through need; when it leaves need empty,
    // the press ends without a box.
    if (Utility::IsPossibleLevelUpByUserCost(*pb, need)) {
        Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(pb->cardUID);
        return;
    }
    if (need) LackingItemBox(*need);
}

void TeamRosterUI::OnClickRankup(const std::shared_ptr<PlayerBase>& pb) {
    if (!pb) return;
    // The checks run from the card's own limits through the account tier to the cost, and the
    // first that fails is the one told to the user. So a card at its top rank gets the toast even
    // when the items are lacking too.
    if (pb->rankRange() == 0) return ProtocolUI::Toast(2100076);
    if (pb->playerRank() > 4 || pb->isRankupMax()) return ProtocolUI::Toast(2100067);
    if (!Utility::IsPossibleRankupByUserTier(*pb)) {
        // Names the grade after the user's own: at grade 2 the box shows the name of grade 3.
        const std::string tier = Utility::GetTierNameByGrade(UserInfo::Inst().accountTierGrade() + 1);
        ProtocolUI::BoxText(Utility::GetStringFormat(2100066, tier), "2100066(" + tier + ")");
        return;
    }
    std::shared_ptr<ItemUnit> need;
    if (Utility::IsPossibleRankupByUserCost(*pb, need)) {
        Net::GProtocol::OnSend_R_TEAMCARD_RANKUP(pb->cardUID);
        return;
    }
    if (need) LackingItemBox(*need);
}

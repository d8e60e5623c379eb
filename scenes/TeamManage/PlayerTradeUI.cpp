/*
 * Shows the inventory cards with their release rewards, sums those rewards per item and sends
 * release requests for one card or for the unlocked ones together. Init ties the panel to two
 * refresh keys: a trade refresh runs Apply, which refills the list, then the totals, then moves a
 * long release on, while a lock refresh redraws the card whose unlock was asked here. A release
 * too long for one request is split: sentTradeUIDs holds the turn in flight and pendingTradeUIDs
 * the remainder. Both belong to SendTrade and ContinueTrade, which hand the release back and forth
 * until nothing is left.
 */
#include "scenes/TeamManage/PlayerTradeUI.h"

#include "engine/core/Template.h"
#include "model/ItemsUtility.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Packet.h"
#include "scenes/TeamManage/TeamRosterTradeItemUI.h"
#include "tables/ItemUnit.h"
#include "tables/TradeKindOptionTBL.h"
#include "ui/MessageBoxUI.h"
#include "ui/ProtocolUI.h"
#include "ui/RefreshUI.h"
#include "ui/UIUtil.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kRowTemplate = "RowTemplate";

const Roster* UserRoster() { return UserTeamManager::Inst().roster.get(); }

// Without a roster this gives an empty list, so callers need no check of their own.
std::vector<std::shared_ptr<PlayerBase>> InvenPlayers() {
    const Roster* roster = UserRoster();
    return roster ? roster->GetInvenPlayers() : std::vector<std::shared_ptr<PlayerBase>>{};
}

// Null cards, locked cards and uids of 0 or below are left out. Both the question and the send
// behind "trade all" start from this filter.
std::vector<int32_t> UnlockedInvenUIDs() {
    std::vector<int32_t> uids;
    for (const auto& card : InvenPlayers())
        if (card && !card->isLock && card->cardUID > 0) uids.push_back(card->cardUID);
    return uids;
}

// "{0} {1}" per reward (count, item name), joined by ", ".
std::string RewardText(const std::vector<ItemUnit>& rewards) {
    std::string text;
    for (const ItemUnit& reward : rewards) {
        if (!reward.isValid()) continue;
        // The separator goes in front of each valid reward but the first, so a skipped reward
        // leaves no stray comma: counts 500 and 20 give "500 <name>, 20 <name>".
        if (!text.empty()) text += ", ";
        text += engine::Format("{0} {1}", reward.itemCount, Items::Utility::GetItemName(reward.itemTID, 0));
    }
    return text;
}

} // namespace

void PlayerTradeUI::Init() {
    UIBase::Init();
    const int labels[] = {2100038, 2100039, 2100040, 2100043};
    for (int i = 0; i < 4; ++i) Unit::UnitStringUI::Set(unitStrings, i, labels[i]);
    invenlst.clear();
    lockPlayerUID = 0;
    pendingTradeUIDs.clear();
    sentTradeUIDs.clear();
    const engine::Ref<PlayerTradeUI> self(this);
    if (scrollview_Inven) {
        engine::RecyclingListView* list = scrollview_Inven.Get();
        // Called for a list index with a row to reuse or none. Without one, a copy of the row
        // template is made under the list's content and switched on. If the template or the
        // content is missing, the result is a null row and nothing is filled.
        list->rowBuilder = [self, list](int index, const engine::Ref<engine::Object>& reuse) {
            engine::Ref<engine::Object> row = reuse;
            if (!row && list->content)
                if (engine::Ref<engine::Object> source = list->gameObject()->FindChild(kRowTemplate)) {
                    row = engine::Instantiate(source, engine::Ref<engine::Object>(list->content->gameObject()));
                    if (row) row->SetActive(true);
                }
            engine::Ref<TeamRosterTradeItemUI> item = row ? row->GetComponent<TeamRosterTradeItemUI>() : nullptr;
            if (self && item) self->ResetInvenScrollItem(*item, index);
            return row;
        };
    }
    const engine::Ref<engine::Component> owner(self);
    // Removing before adding keeps a repeated Init from registering twice, which would run Apply,
    // and with it ContinueTrade, twice for one refresh.
    RefreshUI::Remove(RefreshKey::Card_Trade, owner);
    RefreshUI::Remove(RefreshKey::Card_Lock, owner);
    RefreshUI::Add([self] { if (self) self->Apply(); }, RefreshKey::Card_Trade, 0, owner);
    RefreshUI::Add([self] { if (self) self->RefreshLockPlayerInfo(); }, RefreshKey::Card_Lock, 0, owner);
}

void PlayerTradeUI::Clear() {
    // Only this panel's actions: the detail page refreshes on the lock key too.
    const engine::Ref<engine::Component> owner(this);
    RefreshUI::Remove(RefreshKey::Card_Trade, owner);
    RefreshUI::Remove(RefreshKey::Card_Lock, owner);
    invenlst.clear();
    pendingTradeUIDs.clear();
    sentTradeUIDs.clear();
    if (scrollview_Inven) scrollview_Inven->Clear();
    UIBase::Clear();
}

void PlayerTradeUI::Awake() {
    if (!btn_TradeAll) return;
    const engine::Ref<PlayerTradeUI> self(this);
    // Old listeners go first so that a second Awake can't make one click ask twice.
    btn_TradeAll->onClick.RemoveAllListeners();
    btn_TradeAll->onClick.AddListener([self] {
        if (self) self->OnClick_TradeAll();
    });
}

// A clone starts with no cards and no release in progress, whatever its source was doing.
void PlayerTradeUI::OnCloned(engine::CloneContext& context) {
    UIBase::OnCloned(context);
    invenlst.clear();
    pendingTradeUIDs.clear();
    sentTradeUIDs.clear();
}

// The order matters: SetTradeXPSum reads the invenlst that the first call refills, and
// ContinueTrade comes last because it may send the next request.
void PlayerTradeUI::Apply() {
    ApplyInvenPlayerList();
    SetTradeXPSum();
    ContinueTrade();
}

void PlayerTradeUI::ApplyInvenPlayerList() {
    invenlst = InvenPlayers();
    if (!scrollview_Inven) return;
    scrollview_Inven->Clear();
    scrollview_Inven->SetCount(static_cast<int>(invenlst.size()));
}

// Slot i shows the item of table row i, so the shorter of the two lists sets how many are filled.
// Rewards of the same item are added up: 30 and 20 show as 50, and an item without rewards shows
// 0.
void PlayerTradeUI::SetTradeXPSum() {
    const std::vector<ItemUnit> rewards = Manage::Utility::GetTradeXP(InvenPlayers());
    const std::vector<TradeKindOptionData>& rows = TradeKindOptionTBL::Inst().lstData;
    const size_t slots = std::min(rows.size(), item_SumXP.size());
    for (size_t i = 0; i < slots; ++i) {
        const int itemTID = rows[i].itemTID;
        int64_t count = 0;
        for (const ItemUnit& reward : rewards)
            if (reward.itemTID == itemTID) count += reward.itemCount;
        UnitS::ItemCost& slot = item_SumXP[i];
        UIUtil::SetText(slot.txt_itemValue, Manage::Utility::GetStringFormat(2100037, Manage::Utility::GetNumberString(count)));
        UIUtil::SetImage(slot.img_itemIcon, Manage::Utility::GetUIAtlas("SmallItemIcon"),
                         Items::Utility::GetItemIconName(itemTID, false), false);
    }
    // This tests invenlst while the sums above read the roster afresh, so invenlst must be up to
    // date before the call.
    if (go_TradeEmptyDesc) go_TradeEmptyDesc->SetActive(invenlst.empty());
}

void PlayerTradeUI::RefreshLockPlayerInfo() {
    invenlst = InvenPlayers();
    if (!scrollview_Inven) return;
    int index = -1;
    for (size_t i = 0; i < invenlst.size(); ++i)
        if (invenlst[i] && invenlst[i]->cardUID == lockPlayerUID) index = static_cast<int>(i);
    // When no unlock was asked here, or the card has left the inventory, the rows and totals stay
    // as drawn.
    if (lockPlayerUID == 0 || index < 0) return;
    // A card with no visible row needs no redraw now: ResetInvenScrollItem fills it from the new
    // invenlst once its row is built.
    if (engine::Ref<engine::Object> row = scrollview_Inven->VisibleRow(index))
        if (engine::Ref<TeamRosterTradeItemUI> item = row->GetComponent<TeamRosterTradeItemUI>())
            ResetInvenScrollItem(*item, index);
    lockPlayerUID = 0;
    SetTradeXPSum();
}

// An index outside invenlst leaves the row as it was. The click callback is set again on each
// fill.
void PlayerTradeUI::ResetInvenScrollItem(TeamRosterTradeItemUI& row, int index) {
    if (index < 0 || index >= static_cast<int>(invenlst.size())) return;
    row.Apply(invenlst[static_cast<size_t>(index)]);
    const engine::Ref<PlayerTradeUI> self(this);
    row.onClick_Trade = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->OnClick_Trade(card);
    };
}

// An unlocked card is released at once, without a question. For a locked one OK only asks for the
// unlock; releasing it takes another click after the lock answer.
void PlayerTradeUI::OnClick_Trade(const std::shared_ptr<PlayerBase>& card) {
    if (!card || card->cardUID <= 0) return;
    if (!card->isLock) {
        SendTrade({card->cardUID});
        return;
    }
    // Kept so that RefreshLockPlayerInfo can find the row to redraw when the answer comes.
    lockPlayerUID = card->cardUID;
    const int32_t uid = card->cardUID;
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [uid](MsgID id) {
            if (id == MsgID::Ok) Net::GProtocol::OnSend_R_TEAMCARD_LOCK(uid, false);
        },
        Manage::Utility::GetString(2100085));
}

void PlayerTradeUI::OnClick_TradeAll() {
    std::vector<int32_t> uids = UnlockedInvenUIDs();
    if (uids.empty()) {
        ProtocolUI::Toast(2100043);
        return;
    }
    std::vector<std::shared_ptr<PlayerBase>> cards;
    for (const auto& card : InvenPlayers())
        if (card && !card->isLock) cards.push_back(card);
    const std::string text = Manage::Utility::GetStringFormat(kTradeAllQuestionID, uids.size(),
                                                              RewardText(Manage::Utility::GetTradeXP(cards)));
    const engine::Ref<PlayerTradeUI> self(this);
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [self](MsgID id) {
            // The cards as they are at the answer: a card locked or gone meanwhile stays out.
            if (id == MsgID::Ok && self) self->SendTrade(UnlockedInvenUIDs());
        },
        text);
}

// Starts a release or its next turn. 600 uids go as 255 with 345 pending, then 255 with 90
// pending, then 90. Whatever was pending before is dropped, so the caller must pass the full
// remainder.
void PlayerTradeUI::SendTrade(std::vector<int32_t> uids) {
    pendingTradeUIDs.clear();
    sentTradeUIDs.clear();
    if (uids.empty()) {
        ProtocolUI::Toast(2100043);
        return;
    }
    const size_t first = std::min(uids.size(), kTradeBatch);
    std::vector<int32_t> batch(uids.begin(), uids.begin() + static_cast<std::ptrdiff_t>(first));
    // A request that could not be sent leaves both lists empty, so a later Apply has nothing to
    // continue.
    if (!Net::GProtocol::OnSend_R_TEAMCARD_TRADE(&batch).isOK()) return;
    pendingTradeUIDs.assign(uids.begin() + static_cast<std::ptrdiff_t>(first), uids.end());
    sentTradeUIDs = std::move(batch);
}

void PlayerTradeUI::ContinueTrade() {
    // An empty sent list means no release is under way, as on an ordinary refill.
    if (sentTradeUIDs.empty()) return;
    // A refill before the turn's answer (the tab shown again) waits for that answer.
    if (Net::Packet::IsLock(static_cast<uint16_t>(Net::PROTOCOL_TYPE::R_TEAMCARD_TRADE))) return;
    const Roster* roster = UserRoster();
    // Only the answer that released the turn sent moves on; a refused turn ends the release.
    const bool released = roster && std::none_of(sentTradeUIDs.begin(), sentTradeUIDs.end(),
                                                 [&](int32_t uid) { return roster->FindCard(uid) != nullptr; });
    // Both lists are emptied before the outcome is used, so a refused turn also drops the rest and
    // a later refresh can't take it up again.
    sentTradeUIDs.clear();
    std::vector<int32_t> rest = std::move(pendingTradeUIDs);
    pendingTradeUIDs.clear();
    if (!released) return;
    // Cards may have been locked or moved out of the inventory while the turn was under way. If 2
    // of 345 pending cards were locked, 343 go to SendTrade, which sends 255 and keeps 88.
    std::erase_if(rest, [&](int32_t uid) {
        const auto card = roster->FindCard(uid, RosterType::Inven);
        return !card || card->isLock;
    });
    if (rest.empty()) return;
    SendTrade(std::move(rest));
}

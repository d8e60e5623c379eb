/*
 * Runs the panel that shows the user's lineup and inventory cards for the chosen tab and lets the
 * user filter, sort and pick them. Apply loads everything for a tab: cards go from the Roster into
 * lineuplst and invenlst, and the recycling lists then ask for rows by index, which are filled
 * from those vectors. A vector must therefore be final before its view is refilled. Init has to
 * run first, as it attaches the row builders and the drop-down handlers. Clicks on a card leave
 * through onSelectPlayer, and the owner answers with RefreshList or SwapPlayer.
 */
#include "scenes/TeamManage/PlayerSelectListUI.h"

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "scenes/TeamManage/TeamRosterLineupItemUI.h"
#include "tables/DefineManagementTBL.h"
#include "tables/PlayerDefineCardPositionIdTBL.h"
#include "tables/PlayerInventoryTBL.h"
#include "ui/ProtocolUI.h"
#include "ui/RefreshUI.h"
#include "ui/UIUtil.h"
#include "ui/boxes/MessageCostBoxUI.h"

#include <algorithm>
#include <string>

namespace {

using MainTab = LineupUI::MainTab;
using SortState = LineupUI::SortState;
using Select_State = LineupUI::Select_State;

// Must equal the name given to the hidden row in the panel's template; otherwise MakeRow finds
// nothing and the lists stay empty.
constexpr const char* kRowTemplate = "RowTemplate";

// Null while there is no roster, which each caller checks. The pointer is borrowed, so fetch it
// again for each use instead of keeping it.
const Roster* UserRoster() { return UserTeamManager::Inst().roster.get(); }

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Compares by cardUID and not by pointer, so a card is found even if the lists hold another object
// for it. Empty entries are skipped, and -1 means not found.
int IndexOf(const PlayerSelectListUI::PlayerList& list, int uid) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->cardUID == uid) return static_cast<int>(i);
    return -1;
}

// Clears first so that rows are built anew even if the count stays the same: after a new sort 30
// cards are still 30, but in other places. Call it only after the vector behind the view is
// filled.
void Refill(const engine::Ref<engine::RecyclingListView>& view, size_t count) {
    if (!view) return;
    view->Clear();
    view->SetCount(static_cast<int>(count));
}

} // namespace

void PlayerSelectListUI::Init() {
    UIBase::Init();
    // One id for each label in the template's order. The last two labels share an id.
    const int labels[] = {2100016, 2100017, 2100042, 2100055, 2100055};
    for (int i = 0; i < 5; ++i) Unit::UnitStringUI::Set(unitStrings, i, labels[i]);

    const engine::Ref<PlayerSelectListUI> self(this);
    if (dd_Filter) {
        // Old listeners go first so that Init can run again. Doubled handlers would do harm on the
        // sort toggle: two calls would flip the order twice and leave it unchanged.
        dd_Filter->onValueChanged.RemoveAllListeners();
        dd_Filter->onValueChanged.AddListener([self](int index) {
            if (self) self->OnSelect_FilterType(index);
        });
    }
    if (dd_Sort) {
        dd_Sort->onValueChanged.RemoveAllListeners();
        dd_Sort->onValueChanged.AddListener([self](int index) {
            if (self) self->OnSelect_SortType(index);
        });
    }
    if (tog_SortSub) {
        tog_SortSub->onValueChanged.RemoveAllListeners();
        // The toggle's own value is ignored; OnChange_SortOrder flips isDescOrderSort itself, so
        // each change counts as one flip.
        tog_SortSub->onValueChanged.AddListener([self](bool) {
            if (self) self->OnChange_SortOrder();
        });
    }
    auto bind = [self](const engine::Ref<engine::RecyclingListView>& view, bool lineup) {
        if (!view) return;
        // A plain pointer is enough in the builder, because the builder is stored in that same
        // list and is called by it.
        engine::RecyclingListView* list = view.Get();
        // Called by the list for each row it needs. It takes the recycled row or a new copy, then
        // fills it for the index from the vector that belongs to this view.
        list->rowBuilder = [self, list, lineup](int index, const engine::Ref<engine::Object>& reuse) {
            engine::Ref<engine::Object> row = MakeRow(*list, reuse);
            engine::Ref<TeamRosterLineupItemUI> item = row ? row->GetComponent<TeamRosterLineupItemUI>() : nullptr;
            if (self && item) {
                if (lineup) self->ResetLineupScrollItem(*item, index);
                else self->ResetInvenScrollItem(*item, index);
            }
            return row;
        };
    };
    bind(scrollview_Lineup, true);
    bind(scrollview_Inven, false);

    lineuplst.clear();
    invenlst.clear();
    // Matches what the drop-downs show after a reset: sort entry 0 is Overall, and filter entry 0
    // is no filter.
    curInvenSort = SortState::Overall;
    curInvenFilter = PlayerCardPosition::None;
    isDescOrderSort = true;

    listSortType.clear();
    std::vector<std::string> names;
    for (SortState state : {SortState::Overall, SortState::Star, SortState::Rankup, SortState::Levelup}) {
        // Both vectors grow together, so the drop-down's index i is the state at listSortType[i];
        // index 2 gives Rankup.
        listSortType.push_back(state);
        names.push_back(Manage::Utility::GetSortName(state));
    }
    if (dd_Sort) {
        dd_Sort->ClearOptions();
        dd_Sort->AddOptions(names);
        // Set without notifying, as OnSelect_SortType would refill the inventory list before Apply
        // has loaded anything.
        dd_Sort->SetValueWithoutNotify(0);
    }

    // Removed before it is added, so a second Init does not register twice. The callback brings
    // the card count and the maximum up to date when the inventory has been extended.
    RefreshUI::Remove(RefreshKey::Expand_Inven, engine::Ref<engine::Component>(self));
    RefreshUI::Add([self] { if (self) self->SetInvenPlayerInfo(); }, RefreshKey::Expand_Inven, 0,
                   engine::Ref<engine::Component>(self));
}

// Takes back the refresh registration made in Init, then drops the cards and the rows. Init has to
// run again before the panel's next use, or later extensions would not reach it.
void PlayerSelectListUI::Clear() {
    RefreshUI::Remove(RefreshKey::Expand_Inven, engine::Ref<engine::Component>(this));
    lineuplst.clear();
    invenlst.clear();
    if (scrollview_Lineup) scrollview_Lineup->Clear();
    if (scrollview_Inven) scrollview_Inven->Clear();
    UIBase::Clear();
}

void PlayerSelectListUI::Awake() {
    // The button is looked up on the object the field holds; without the object or the component
    // there is simply no click to attach.
    engine::Ref<engine::Button> expand = go_InvenExpandBtn ? go_InvenExpandBtn->GetComponent<engine::Button>() : nullptr;
    if (!expand) return;
    const engine::Ref<PlayerSelectListUI> self(this);
    expand->onClick.RemoveAllListeners();
    expand->onClick.AddListener([self] {
        if (self) self->OnClick_ExpandInven();
    });
}

// A copy starts without the source's handler and cards, since a click in it would otherwise report
// to the source's owner. Its own owner sets the handler and calls Apply.
void PlayerSelectListUI::OnCloned(engine::CloneContext& context) {
    UIBase::OnCloned(context);
    onSelectPlayer = nullptr;
    lineuplst.clear();
    invenlst.clear();
}

// The order matters. curTab comes first because the steps after it read it; SetFilterList resets
// the filter before RefreshSortInven applies it; and SetInvenList loads the cards that
// RefreshSortInven then filters, sorts and shows.
void PlayerSelectListUI::Apply(LineupUI::MainTab tab) {
    curTab = tab;
    SetInvenPlayerInfo();
    SetFilterList();
    SetInvenDescState(Select_State::None);
    SetLineupList();
    Refill(scrollview_Lineup, lineuplst.size());
    SetInvenList();
    RefreshSortInven();
}

void PlayerSelectListUI::SetFilterList() {
    // Entry 0 means no filter and is named by the string below. Positions follow in the
    // drop-down's order, so for pitchers index 2 is RP and for batters index 7 is OF.
    listFilterType.assign(1, PlayerCardPosition::None);
    std::vector<std::string> names{Manage::Utility::GetString(1100028)};
    const bool pitcher = curTab == MainTab::Pitcher;
    const std::vector<PlayerCardPosition> positions =
        pitcher ? std::vector<PlayerCardPosition>{PlayerCardPosition::SP, PlayerCardPosition::RP, PlayerCardPosition::CP}
                : std::vector<PlayerCardPosition>{PlayerCardPosition::DH, PlayerCardPosition::C,  PlayerCardPosition::FB,
                                                  PlayerCardPosition::SB, PlayerCardPosition::TB, PlayerCardPosition::SS,
                                                  PlayerCardPosition::OF};
    for (PlayerCardPosition pos : positions) {
        listFilterType.push_back(pos);
        const PlayerDefineCardPositionIdData* row = PlayerDefineCardPositionIdTBL::GetData(pos);
        // A position without a table row still adds an empty name. Skipping it would shift the
        // later names against listFilterType, and a choice would select the wrong position.
        names.push_back(row ? Manage::Utility::GetString(row->shortStrTID) : std::string());
    }
    // The list shows what the drop-down shows: its first entry.
    curInvenFilter = PlayerCardPosition::None;
    if (!dd_Filter) return;
    dd_Filter->ClearOptions();
    dd_Filter->AddOptions(names);
    dd_Filter->SetValueWithoutNotify(0);
}

// Loads the main roster's cards of the tab in their fixed pitcher or batter order; the filter and
// the sort drop-down do not affect it. Without a roster the list ends up empty. The view is
// refilled by the caller.
void PlayerSelectListUI::SetLineupList() {
    lineuplst.clear();
    const Roster* roster = UserRoster();
    if (!roster) return;
    const bool pitcher = curTab == MainTab::Pitcher;
    lineuplst = pitcher ? roster->GetMainRosterPitchers() : roster->GetMainRosterBatters();
    Manage::Utility::Sort(lineuplst, pitcher ? Manage::Utility::CompareToPitcherIndex : Manage::Utility::CompareToBatterIndex);
}

// Loads the tab's inventory unfiltered and unsorted. RefreshSortInven follows to narrow and order
// it, and to refill the view.
void PlayerSelectListUI::SetInvenList() {
    invenlst.clear();
    const Roster* roster = UserRoster();
    if (!roster) return;
    invenlst = curTab == MainTab::Pitcher ? roster->GetInvenPitchers() : roster->GetInvenBatters();
}

void PlayerSelectListUI::RefreshSortInven() {
    // Filtered before the stable sort and the reversal: the same list as filtering after them.
    if (curInvenFilter != PlayerCardPosition::None)
        std::erase_if(invenlst, [this](const std::shared_ptr<PlayerBase>& card) {
            // With a filter set, empty entries go as well as cards whose main position maps to
            // another card position. The cards are erased from invenlst itself, so widening the
            // filter needs SetInvenList first.
            return !card || Manage::Utility::GetCardPosition(card->mainPosition()) != curInvenFilter;
        });
    switch (curInvenSort) {
    case SortState::None:
    case SortState::Overall: Manage::Utility::Sort(invenlst, Manage::Utility::MultiSortPlayerByOverall); break;
    case SortState::Star: Manage::Utility::Sort(invenlst, Manage::Utility::MultiSortPlayerByStar); break;
    case SortState::Rankup: Manage::Utility::Sort(invenlst, Manage::Utility::MultiSortPlayerByRank); break;
    case SortState::Levelup: Manage::Utility::Sort(invenlst, Manage::Utility::MultiSortPlayerByLevel); break;
    default: break;
    }
    // The sorts give the descending order and the reversal makes it ascending. Ties turn round
    // too: 90, 85a, 85b, 70 becomes 70, 85b, 85a, 90.
    if (!isDescOrderSort) std::reverse(invenlst.begin(), invenlst.end());
    Refill(scrollview_Inven, invenlst.size());
}

// Switches the strip above the inventory between its two looks: with no selection the filter,
// sort, count and extend controls, during a selection only the swap hint.
void PlayerSelectListUI::SetInvenDescState(LineupUI::Select_State state) {
    const bool normal = state == Select_State::None;
    if (dd_Filter) dd_Filter->gameObject()->SetActive(normal);
    if (dd_Sort) dd_Sort->gameObject()->SetActive(normal);
    if (tog_SortSub) tog_SortSub->gameObject()->SetActive(normal);
    SetShown(go_InvenExpandBtn, normal);
    SetShown(go_SortInfo, normal);
    SetShown(go_InvenPlayerInfo, normal);
    SetShown(go_InvenSwapInfo, !normal);
    // Asks the roster and not invenlst, so a filter that matches no card does not bring up the
    // message. Apply also calls this before invenlst is loaded. Having no roster counts as empty.
    bool empty = true;
    if (const Roster* roster = UserRoster())
        empty = (curTab == MainTab::Pitcher ? roster->GetInvenPitchers() : roster->GetInvenBatters()).empty();
    SetShown(go_InvenEmptyDesc, normal && empty);
}

void PlayerSelectListUI::OnSelect_FilterType(int index) {
    if (index < 0 || index >= static_cast<int>(listFilterType.size())) return;
    curInvenFilter = listFilterType[static_cast<size_t>(index)];
    // Reloads first because the last filter has erased cards: going from SP to RP on the narrowed
    // list would leave nothing.
    SetInvenList();
    RefreshSortInven();
}

void PlayerSelectListUI::OnSelect_SortType(int index) {
    if (index < 0 || index >= static_cast<int>(listSortType.size())) return;
    curInvenSort = listSortType[static_cast<size_t>(index)];
    // No reload is needed here, as the filter is unchanged and the list already holds just the
    // cards that pass it.
    RefreshSortInven();
}

void PlayerSelectListUI::OnChange_SortOrder() {
    isDescOrderSort = !isDescOrderSort;
    // Turns the icon by half a turn from where it stands, so two changes bring it back. It has to
    // happen exactly once for each flip of the flag.
    if (img_TogSort) img_TogSort->transform()->Rotate(engine::Vector3(0, 0, 180));
    RefreshSortInven();
}

// Adapts the lists to a selection. Inven_Only narrows the lineup to swap partners for destPlayer,
// Roster_Only narrows the inventory to partners for srcPlayer, and the other list keeps its cards.
// None loads both again, and other states change nothing.
void PlayerSelectListUI::RefreshList(const std::shared_ptr<PlayerBase>& srcPlayer,
                                     const std::shared_ptr<PlayerBase>& destPlayer, LineupUI::Select_State state) {
    switch (state) {
    case Select_State::Inven_Only: lineuplst = Manage::Utility::GetSwapPlayerList(destPlayer, false); break;
    case Select_State::Roster_Only: invenlst = Manage::Utility::GetSwapPlayerList(srcPlayer, true); break;
    case Select_State::None:
        SetLineupList();
        SetInvenList();
        break;
    default: return;
    }
    Refill(scrollview_Lineup, lineuplst.size());
    Refill(scrollview_Inven, invenlst.size());
    SetInvenDescState(state);
}

// Gives an empty ref for a missing view, for the -1 of IndexOf, and for a row that is not visible
// at present, so callers can pass a search result straight in.
engine::Ref<TeamRosterLineupItemUI> PlayerSelectListUI::ShownRow(const engine::Ref<engine::RecyclingListView>& view,
                                                                 int index) {
    if (!view || index < 0) return {};
    engine::Ref<engine::Object> row = view->VisibleRow(index);
    return row ? row->GetComponent<TeamRosterLineupItemUI>() : engine::Ref<TeamRosterLineupItemUI>();
}

void PlayerSelectListUI::SwapPlayer(const std::shared_ptr<PlayerBase>& srcPlayer,
                                    const std::shared_ptr<PlayerBase>& destPlayer) {
    // Reloads both lists from the roster and resets the filter, so an earlier narrowing cannot
    // hide either of the swapped cards. The sort order is kept.
    Apply(curTab);
    if (!srcPlayer || !destPlayer) return;
    const int destIndex = IndexOf(lineuplst, destPlayer->cardUID);
    if (destIndex >= 0 && scrollview_Lineup) {
        // Scrolled first because only visible rows exist as objects; the row of a card out of
        // sight could not be fetched to play its effect.
        scrollview_Lineup->ScrollTo(destIndex);
        engine::Ref<TeamRosterLineupItemUI> row = ShownRow(scrollview_Lineup, destIndex);
        // The row is checked against the card once more, since rows are recycled and the effect
        // must not play on another card.
        if (row && row->cardUID() == destPlayer->cardUID) row->PlaySwapEffect();
    }
    engine::Ref<engine::RecyclingListView> view = scrollview_Inven;
    int srcIndex = IndexOf(invenlst, srcPlayer->cardUID);
    if (srcIndex >= 0) {
        if (view) view->ScrollTo(srcIndex);
    } else {
        // Not in the inventory means both cards may be in the lineup. That list is not scrolled
        // again, as it would leave destPlayer, so the second effect plays only if the row is in
        // sight.
        srcIndex = IndexOf(lineuplst, srcPlayer->cardUID);
        view = scrollview_Lineup;
    }
    engine::Ref<TeamRosterLineupItemUI> row = ShownRow(view, srcIndex);
    if (row && row->cardUID() == srcPlayer->cardUID) row->PlaySwapEffect();
}

void PlayerSelectListUI::SetInvenPlayerInfo() {
    const Roster* roster = UserRoster();
    // Counts the whole inventory, pitchers and batters together, because the maximum applies to
    // both and not to the tab.
    const size_t count = roster ? roster->GetInvenPlayers().size() : 0;
    UIUtil::SetText(txtInvenPlayerCount, std::to_string(count));
    UIUtil::SetText(txtInvenMaxCount, engine::Format("/ {0}", UserInfo::Inst().maxPlayerInvenCount));
}

void PlayerSelectListUI::OnClick_ExpandInven() {
    const int current = UserInfo::Inst().maxPlayerInvenCount;
    // The table is keyed by the current maximum, so each size has its own step and price. Without
    // a row the values fall back to 0 added and a price of 0 in gold.
    const PlayerInventoryData* row = PlayerInventoryTBL::GetData(current);
    const int added = row ? row->addInvenValue : 0;
    const MoneyType type = row ? static_cast<MoneyType>(row->moneyType) : MoneyType::Gold;
    const int64_t price = row ? row->moneyValue : 0;
    // The limit is tested before the money, so a user at the limit is told that and not that the
    // money is short.
    if (current >= DefineManagementTBL::GetData(DefineManagementData::Player_Inventory_Max_Value)) {
        ProtocolUI::Toast(2100081);
        return;
    }
    if (!Manage::Utility::IsEnoughMoneyByType(type, price)) {
        ProtocolUI::Toast(2100082);
        return;
    }
    // The text takes the gain, the old and the new maximum: with 100 places and a step of 10 it
    // gets 10, 100 and 110.
    const std::string text = Manage::Utility::GetStringFormat(2100080, added, current, current + added);
    MessageCostBoxUI::Open(
        [](MsgID id) {
            // The request goes out only on Ok; closing the box in another way sends nothing. The
            // maximum is not changed here, and the panel shows a new one when the Expand_Inven
            // refresh runs.
            if (id == MsgID::Ok) Net::GProtocol::OnSend_R_TEAMCARD_INVENTORY_EXTEND();
        },
        std::string(), text, type, price);
}

void PlayerSelectListUI::OnClick_RosterCard(const std::shared_ptr<PlayerBase>& card) {
    // The flag tells the owner which list the card came from: true for the lineup, false for the
    // inventory.
    if (onSelectPlayer) onSelectPlayer(card, true);
}

void PlayerSelectListUI::OnClick_InvenCard(const std::shared_ptr<PlayerBase>& card) {
    if (onSelectPlayer) onSelectPlayer(card, false);
}

void PlayerSelectListUI::ResetLineupScrollItem(TeamRosterLineupItemUI& row, int index) {
    if (index < 0 || index >= static_cast<int>(lineuplst.size())) return;
    row.Apply(lineuplst[static_cast<size_t>(index)]);
    const engine::Ref<PlayerSelectListUI> self(this);
    // Set on each fill, since a fresh copy of the template has no handler and a reused row has to
    // report the card it shows now.
    row.onSelectPlayer = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->OnClick_RosterCard(card);
    };
}

void PlayerSelectListUI::ResetInvenScrollItem(TeamRosterLineupItemUI& row, int index) {
    // An index outside the list leaves the row as it is; this guards against a view that still
    // asks for rows of an earlier, longer list.
    if (index < 0 || index >= static_cast<int>(invenlst.size())) return;
    row.Apply(invenlst[static_cast<size_t>(index)]);
    const engine::Ref<PlayerSelectListUI> self(this);
    row.onSelectPlayer = [self](const std::shared_ptr<PlayerBase>& card) {
        if (self) self->OnClick_InvenCard(card);
    };
}

engine::Ref<engine::Object> PlayerSelectListUI::MakeRow(engine::RecyclingListView& view,
                                                        const engine::Ref<engine::Object>& reuse) {
    // A recycled row is already active and under the content, so it goes back unchanged and the
    // builder only fills it anew.
    if (reuse) return reuse;
    if (!view.content) return {};
    engine::Ref<engine::Object> source = view.gameObject()->FindChild(kRowTemplate);
    if (!source) return {};
    engine::Ref<engine::Object> row = engine::Instantiate(source, engine::Ref<engine::Object>(view.content->gameObject()));
    // The copy inherits the template's hidden state and would stay invisible without this.
    if (row) row->SetActive(true);
    return row;
}

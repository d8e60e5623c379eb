// The roster page's card lists and the release panel over a hand-made roster: sorting, order,
// filters, the candidate lists of each selection state, the empty note, the fill, the batting
// order badge, the inventory extension's checks and its cost box, the release of one card, of all
// (asked first) and of a locked card (the unlock asked first), and the reward totals. Requests
// stay on the network object's send queue.
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/TeamManage/PlayerSelectListUI.h"
#include "scenes/TeamManage/PlayerTradeUI.h"
#include "scenes/TeamManage/TeamRosterLineupItemUI.h"
#include "scenes/TeamManage/TeamRosterTradeItemUI.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/tests/MainMenuFixture.h"
#include "tables/ItemUnit.h"
#include "tables/PlayerTBL.h"
#include "tables/TradeKindOptionTBL.h"
#include "ui/MessageBoxUI.h"
#include "ui/boxes/MessageCostBoxUI.h"
#include "ui/templates/TemplateParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using MainTab = LineupUI::MainTab;
using State = LineupUI::Select_State;
using PlayerList = PlayerSelectListUI::PlayerList;
using P = PlayerPosition;

// Nothing is sent to a server here. A click leaves its packet on the send queue, where Sent reads
// it, and a test plays the answer by changing the roster and calling Apply. Since one request can
// hold back the next, tests that send repeatedly empty the queue and unlock the requests in
// between.
class PlayerListTest : public menu_test::MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // Each test starts with an empty roster of its own, which Inven and Lineup then fill card
        // by card.
        UserTeamManager::Inst().roster = std::make_unique<Roster>();
        // Two separate limits: the roster's own is raised to 2000 so that tests can add 500 cards,
        // while the 100 in UserInfo is what the list shows and what the extension checks read.
        roster().ResetInvenMaxCount(2000);
        UserInfo::Inst().SetPlayerInvenMaxCount(100);
        // Groups the table's card ids by main position, in table order, so that a test can ask for
        // a card by position and number.
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) byPosition[row.mainposition].push_back(tid);
        host = engine::Object::CreateUI("ListHost");
        host->transform()->SetParent(MainUI::GetCanvas()->gameObject()->transform(), false);
        ui_templates::StretchRect(host);
    }
    void TearDown() override {
        // The panels are cleared while their objects and the roster still exist. Then the host
        // goes with everything under it, and the roster after that.
        if (list) list->Clear();
        if (trade) trade->Clear();
        engine::Object::DestroyImmediate(host);
        UserTeamManager::Inst().roster.reset();
        MainMenuFixture::TearDown();
    }
    static Roster& roster() { return *UserTeamManager::Inst().roster; }

    // The n-th card of a main position (round the table's cards of it).
    int Tid(P pos, size_t n = 0) {
        // The index wraps round: with 3 cards of a position, n = 7 gives the card at index 1.
        // Large n therefore repeats table ids, while the uids still differ. A position with no
        // cards fails the test and gives 0, which avoids a division by zero in the modulo.
        const std::vector<int>& ids = byPosition[pos];
        EXPECT_FALSE(ids.empty()) << engine::EnumName(pos);
        return ids.empty() ? 0 : ids[n % ids.size()];
    }
    // The counter goes up before it is used, so the first uid is 1. Uid 0 stays free for "no
    // card", as UIDs uses it.
    std::shared_ptr<PlayerBase> Inven(P pos, size_t n = 0) { return roster().BuildToInven(++lastUID, Tid(pos, n)); }
    // The card is put in the given slot and plays its own main position there.
    std::shared_ptr<PlayerBase> Lineup(P pos, int slot, size_t n = 0) {
        return roster().BuildToLineup(++lastUID, Tid(pos, n), slot, pos);
    }
    // A lineup of nine batters in order and five starters, and a mixed inventory.
    void MakeRoster() {
        const P batters[] = {P::C, P::FB, P::SB, P::TB, P::SS, P::LF, P::CF, P::RF, P::DH};
        // Slots are handed out backwards: the catcher gets slot 8 and the designated hitter slot
        // 0. The order of building thus differs from the order of the slots, and a list that
        // merely kept the order of insertion would differ from one that follows the slots.
        for (int i = 0; i < 9; ++i) Lineup(batters[i], 8 - i, 1);
        for (int i = 0; i < 5; ++i) Lineup(P::SP, 4 - i, static_cast<size_t>(i) + 1);
        // Adds 15 batters, three of each of five positions, and then four pitchers: three SP and
        // one RP. The filter test relies on these numbers.
        for (size_t n = 2; n < 5; ++n)
            for (P pos : {P::C, P::SS, P::CF, P::DH, P::LF}) Inven(pos, n);
        for (size_t n = 6; n < 9; ++n) Inven(P::SP, n);
        Inven(P::RP, 2);
    }
    engine::Ref<PlayerSelectListUI> OpenList(MainTab tab) {
        // Init must run before Apply, which fills both lists for the tab. A second call replaces
        // the member, so a test that opens several lists clears the old one first.
        list = PlayerSelectListUI::BuildTemplate(host);
        list->Init();
        list->Apply(tab);
        return list;
    }
    engine::Ref<PlayerTradeUI> OpenTrade() {
        // The same order as for the list: build, Init, Apply. Cards and locks set before this call
        // are part of the first fill.
        trade = PlayerTradeUI::BuildTemplate(host);
        trade->Init();
        trade->Apply();
        return trade;
    }
    static std::vector<int> UIDs(const PlayerList& cards) {
        std::vector<int> uids;
        // A null entry becomes 0, so an empty place in a list shows up in a comparison instead of
        // crashing the test.
        for (const auto& card : cards) uids.push_back(card ? card->cardUID : 0);
        return uids;
    }
    // The list is taken by value, so sorting it leaves the caller's list in its old order.
    static PlayerList Sorted(PlayerList cards, const Manage::Utility::PlayerComparer& compare) {
        Manage::Utility::Sort(cards, compare);
        return cards;
    }
    // Looks at the object's own flag and not at its parents. A missing object counts as hidden, so
    // checks for "shown" fail cleanly on it.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }
    // How far apart two angles are, in degrees, 0 to 180.
    static float Turn(float a, float b) {
        // The shorter way round the circle: 350 and 10 differ by 340, and min(340, 20) gives 20.
        // Without this an arrow that passes 0 degrees would seem to have turned too far.
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text ? text->text.value() : std::string("<none>");
    }
    // The packets of the id queued so far.
    static std::vector<std::vector<uint8_t>> Sent(PROTOCOL_TYPE id) {
        // The bodies are copied in queue order. Packets stay queued until ResetSendQ, so without a
        // reset the count includes those of earlier steps.
        std::vector<std::vector<uint8_t>> bodies;
        for (const NetworkSend& packet : net().SendQ())
            if (packet.packetType == static_cast<uint16_t>(id)) bodies.push_back(packet._buff);
        return bodies;
    }
    // A release body: the count byte and the uids.
    static std::vector<int32_t> TradeUIDs(const std::vector<uint8_t>& body) {
        std::vector<int32_t> uids;
        if (body.empty()) return uids;
        // Each uid takes four bytes, lowest first, after the count byte: two uids need 9 bytes and
        // start at offsets 1 and 5, and the bytes 44, 1, 0, 0 read as 300. A body shorter than its
        // count promises ends the loop early, and the shorter list then fails the caller's
        // comparison.
        for (size_t i = 0; i < body[0] && 1 + 4 * i + 4 <= body.size(); ++i) {
            int32_t uid = 0;
            for (int k = 0; k < 4; ++k) uid |= static_cast<int32_t>(body[1 + 4 * i + static_cast<size_t>(k)]) << (8 * k);
            uids.push_back(uid);
        }
        return uids;
    }
    static engine::Ref<MessageBoxUI> Box() {
        // Gives an empty reference when the box is missing or closed, so it can be used both to
        // check that a question is open and to press its buttons.
        return MessageBoxUI::main && MessageBoxUI::main->isActive() ? MessageBoxUI::main : engine::Ref<MessageBoxUI>();
    }
    static engine::Ref<MessageCostBoxUI> CostBox() {
        // The cost box is found through MainUI by its id. A box that has been made but is closed
        // counts as none, because it can outlast the question it was opened for.
        engine::Ref<MessageCostBoxUI> box = MainUI::GetUI<MessageCostBoxUI>(UI::MessageCostBoxUI);
        return box && box->isActive() ? box : engine::Ref<MessageCostBoxUI>();
    }

    std::map<P, std::vector<int>> byPosition;
    // Goes on counting through a whole test, even when the test replaces the roster, so cards of
    // two rosters never share a uid.
    int lastUID = 0;
    engine::Ref<engine::Object> host;
    engine::Ref<PlayerSelectListUI> list;
    engine::Ref<PlayerTradeUI> trade;
};

// For each sort entry the list must match the roster's batters sorted with the matching comparer.
// One toggle must then give the mirror of that list, and a second toggle the first list again.
TEST_F(PlayerListTest, EachSortStateOrdersTheInventoryAndTheOrderToggleTwiceRestoresIt) {
    MakeRoster();
    OpenList(MainTab::Batter);
    struct Case {
        int entry;
        LineupUI::SortState state;
        Manage::Utility::PlayerComparer compare;
    };
    // The entry numbers are positions in the drop-down, so this table also fixes the order of its
    // options.
    const Case cases[] = {
        {0, LineupUI::SortState::Overall, Manage::Utility::MultiSortPlayerByOverall},
        {1, LineupUI::SortState::Star, Manage::Utility::MultiSortPlayerByStar},
        {2, LineupUI::SortState::Rankup, Manage::Utility::MultiSortPlayerByRank},
        {3, LineupUI::SortState::Levelup, Manage::Utility::MultiSortPlayerByLevel},
    };
    ASSERT_EQ(list->dd_Sort->options.size(), 4u);
    EXPECT_EQ(list->dd_Sort->value(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        list->dd_Sort->SetValue(c.entry);
        // Entry 0 is already chosen when the list opens, so setting it may not count as a change.
        // Calling the handler makes sure the sort has run.
        if (c.entry == 0) list->OnSelect_SortType(0);
        EXPECT_EQ(list->curInvenSort, c.state);
        EXPECT_EQ(list->dd_Sort->options[static_cast<size_t>(c.entry)].text, Manage::Utility::GetSortName(c.state));
        const std::vector<int> first = UIDs(Sorted(roster().GetInvenBatters(), c.compare));
        EXPECT_EQ(UIDs(list->invenlst), first);
        // Read before the toggle, because the checks below measure the turn from this angle and
        // not from a fixed one.
        const float angle = list->img_TogSort->transform()->localEulerAngles().z;
        list->tog_SortSub->SetIsOn(!list->tog_SortSub->isOn());
        EXPECT_FALSE(list->isDescOrderSort);
        // The list must be reversed exactly, cards of equal rank included. Sorting again with an
        // opposite comparer could leave such cards in their old order.
        EXPECT_EQ(UIDs(list->invenlst), std::vector<int>(first.rbegin(), first.rend()));
        EXPECT_NEAR(Turn(list->img_TogSort->transform()->localEulerAngles().z, angle), 180.0f, 0.5f);
        // Besides the check, this puts the direction back to descending, which the next entry of
        // the table starts from.
        list->tog_SortSub->SetIsOn(!list->tog_SortSub->isOn());
        EXPECT_TRUE(list->isDescOrderSort);
        EXPECT_EQ(UIDs(list->invenlst), first);
        EXPECT_NEAR(Turn(list->img_TogSort->transform()->localEulerAngles().z, angle), 0.0f, 0.5f);
        EXPECT_EQ(list->scrollview_Inven->Count(), static_cast<int>(first.size()));
    }
}

TEST_F(PlayerListTest, TheFilterOffersTheTabsPositionsAndKeepsOnlyTheirCards) {
    MakeRoster();
    struct Case {
        MainTab tab;
        std::vector<PlayerCardPosition> entries;
    };
    using C = PlayerCardPosition;
    // The first entry, None, stands for no filter. The place of each entry in these lists is the
    // drop-down value used below.
    const Case cases[] = {
        {MainTab::Pitcher, {C::None, C::SP, C::RP, C::CP}},
        {MainTab::Batter, {C::None, C::DH, C::C, C::FB, C::SB, C::TB, C::SS, C::OF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.tab));
        OpenList(c.tab);
        EXPECT_EQ(list->listFilterType, c.entries);
        ASSERT_EQ(list->dd_Filter->options.size(), c.entries.size());
        EXPECT_EQ(list->dd_Filter->options[0].text, Manage::Utility::GetString(1100028));
        const PlayerList all = c.tab == MainTab::Pitcher ? roster().GetInvenPitchers() : roster().GetInvenBatters();
        for (size_t i = 0; i < c.entries.size(); ++i) {
            list->dd_Filter->SetValue(static_cast<int>(i));
            // The filter opens at entry 0, so here too the handler is called directly in case
            // setting the same value does nothing.
            if (i == 0) list->OnSelect_FilterType(0);
            EXPECT_EQ(list->curInvenFilter, c.entries[i]);
            size_t expected = 0;
            // The expected number is counted from the tab's whole inventory, so a card the filter
            // drops by mistake is noticed as well as one it wrongly keeps.
            for (const auto& card : all)
                if (i == 0 || Manage::Utility::GetCardPosition(card->mainPosition()) == c.entries[i]) ++expected;
            EXPECT_EQ(list->invenlst.size(), expected) << i;
            for (const auto& card : list->invenlst)
                if (i != 0) {
                    EXPECT_EQ(Manage::Utility::GetCardPosition(card->mainPosition()), c.entries[i]);
                }
        }
        // Outfielders of three positions are one filter entry.
        if (c.tab == MainTab::Batter) {
            // Entry 7 is OF. The inventory holds three LF and three CF cards and no RF, which
            // makes 6.
            list->dd_Filter->SetValue(7);
            EXPECT_EQ(list->invenlst.size(), 6u);
        }
        // A tab change rebuilds the filter at its first entry.
        list->Apply(c.tab);
        EXPECT_EQ(list->curInvenFilter, C::None);
        EXPECT_EQ(list->dd_Filter->value(), 0);
        // Cleared here because the next round's OpenList puts a new panel in the member, and
        // TearDown sees only the last one.
        list->Clear();
    }
}

TEST_F(PlayerListTest, EachSelectionStateGivesItsCandidatesAndItsNotes) {
    MakeRoster();
    OpenList(MainTab::Batter);
    // Sort by star and filter entry 2, the catchers. With a choice other than the defaults, the
    // cases can tell whether a state respects or ignores the drop-downs.
    list->dd_Sort->SetValue(1);
    list->dd_Filter->SetValue(2);
    const PlayerList lineupBefore = list->lineuplst;
    const PlayerList invenBefore = list->invenlst;
    ASSERT_FALSE(lineupBefore.empty());
    const std::shared_ptr<PlayerBase> lineupCard = lineupBefore[3];
    // Taken from the unfiltered roster, so this card need not be among the catchers shown.
    const std::shared_ptr<PlayerBase> invenCard = roster().GetInvenBatters()[0];
    struct Case {
        const char* name;
        State state;
        std::vector<int> lineup;
        std::vector<int> inven;
    };
    // Choosing a lineup card narrows the inventory side to the cards it can swap with, and
    // choosing an inventory card narrows the lineup side. The other side keeps what it showed.
    const Case cases[] = {
        {"a lineup card first", State::Roster_Only, UIDs(lineupBefore), UIDs(Manage::Utility::GetSwapPlayerList(lineupCard, true))},
        {"an inventory card first", State::Inven_Only, UIDs(Manage::Utility::GetSwapPlayerList(invenCard, false)),
         UIDs(invenBefore)},
        {"both chosen", State::Both, UIDs(lineupBefore), UIDs(invenBefore)},
        // The roster's own order, no filter, while the drop-downs keep their choice.
        {"none again", State::None, UIDs(lineupBefore), UIDs(roster().GetInvenBatters())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Apply puts the filter back to its first entry, so the choice is made again and each case
        // starts from the same lists.
        list->Apply(MainTab::Batter);
        list->dd_Sort->SetValue(1);
        list->dd_Filter->SetValue(2);
        // Both is reached by way of Roster_Only, as when a player picks two cards in turn. The
        // inventory list is then already narrowed, which is the state that Both has to keep.
        if (c.state == State::Both) list->RefreshList(lineupCard, invenCard, State::Roster_Only);
        const std::vector<int> shownInven = UIDs(list->invenlst);
        list->RefreshList(lineupCard, invenCard, c.state);
        EXPECT_EQ(UIDs(list->lineuplst), c.lineup);
        // For Both the expected list is the one on screen just before the call, not the one in the
        // table.
        EXPECT_EQ(UIDs(list->invenlst), c.state == State::Both ? shownInven : c.inven);
        EXPECT_EQ(list->scrollview_Lineup->Count(), static_cast<int>(list->lineuplst.size()));
        EXPECT_EQ(list->scrollview_Inven->Count(), static_cast<int>(list->invenlst.size()));
        // The drop-downs, the extension button and the player info belong to the normal state. In
        // the other states the swap info takes their place.
        const bool normal = c.state == State::None;
        EXPECT_EQ(Shown(list->dd_Filter->gameObject()), normal);
        EXPECT_EQ(Shown(list->dd_Sort->gameObject()), normal);
        EXPECT_EQ(Shown(list->go_InvenExpandBtn), normal);
        EXPECT_EQ(Shown(list->go_InvenPlayerInfo), normal);
        EXPECT_EQ(Shown(list->go_InvenSwapInfo), !normal);
        // The choice must outlast being hidden, although in the None case the list itself ignores
        // it.
        EXPECT_EQ(list->dd_Sort->value(), 1);
        EXPECT_EQ(list->dd_Filter->value(), 2);
    }
    // The lineup card's candidates hold inventory cards first, then lineup cards: a position swap.
    const PlayerList candidates = Manage::Utility::GetSwapPlayerList(lineupCard, true);
    ASSERT_FALSE(candidates.empty());
    // Only the first candidate is checked. An inventory card there shows that the inventory group
    // was put in front.
    EXPECT_EQ(candidates.front()->rosterNO, static_cast<int>(RosterType::Inven));
}

TEST_F(PlayerListTest, AnEmptyInventoryOfTheTabsKindShowsItsNoteOnlyInTheNormalState) {
    // The lineup has batters but the inventory gets pitchers alone, so the batter tab has an empty
    // inventory list beside a filled lineup list.
    for (int i = 0; i < 9; ++i) Lineup(P::C, i, static_cast<size_t>(i));
    for (int i = 0; i < 5; ++i) Lineup(P::SP, i, static_cast<size_t>(i));
    Inven(P::SP, 10);
    Inven(P::RP, 10);
    OpenList(MainTab::Batter);
    EXPECT_TRUE(Shown(list->go_InvenEmptyDesc));
    EXPECT_EQ(list->scrollview_Inven->Count(), 0);
    // While a swap partner is being chosen, an empty list does not mean an empty inventory, so the
    // note must go. It comes back with the None state below.
    list->RefreshList(list->lineuplst[0], nullptr, State::Roster_Only);
    EXPECT_FALSE(Shown(list->go_InvenEmptyDesc));
    list->RefreshList(nullptr, nullptr, State::None);
    EXPECT_TRUE(Shown(list->go_InvenEmptyDesc));
    list->Apply(MainTab::Pitcher);
    EXPECT_FALSE(Shown(list->go_InvenEmptyDesc));
    // The fill counts both kinds while the list shows one.
    EXPECT_EQ(list->invenlst.size(), 2u);
    // A batter is added while the pitcher tab is used: the count rises to 3, but the list still
    // shows the two pitchers. The "/ 100" comes from UserInfo and not from the roster's limit of
    // 2000.
    Inven(P::DH, 3);
    list->Apply(MainTab::Pitcher);
    EXPECT_EQ(TextOf(list->txtInvenPlayerCount), "3");
    EXPECT_EQ(TextOf(list->txtInvenMaxCount), "/ 100");
    EXPECT_EQ(list->invenlst.size(), 2u);
}

TEST_F(PlayerListTest, TheBattingOrderBadgeShowsOnlyForABatterInTheOrder) {
    struct Case {
        const char* name;
        P position;
        int batterIndex;
        bool shown;
        std::string text;
    };
    // The badge shows for indexes 0 to 8 and reads one higher, so 8 gives "9". Index 9 and -1 are
    // outside the order and leave a blank. The pitcher with index 3 gets the text "4", but the
    // badge stays hidden: the text follows the index alone, while showing it also needs a batter.
    const Case cases[] = {
        {"first batter", P::C, 0, true, "1"},
        {"ninth batter", P::DH, 8, true, "9"},
        {"a bench batter", P::SS, 9, false, " "},
        {"an inventory batter", P::CF, -1, false, " "},
        {"a pitcher with an order index", P::SP, 3, false, "4"},
    };
    OpenList(MainTab::Batter);
    // A copy of the list's row template is used by itself, so one row can be given any card
    // without the list filling it.
    engine::Ref<engine::Object> rowObject = engine::Instantiate(list->scrollview_Lineup->gameObject()->FindChild("RowTemplate"), host);
    rowObject->SetActive(true);
    engine::Ref<TeamRosterLineupItemUI> row = rowObject->GetComponent<TeamRosterLineupItemUI>();
    ASSERT_TRUE(row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<PlayerBase> card = Inven(c.position, 20);
        // Each card is built as an inventory card and only the index is changed, so the badge
        // depends on batterIndex and the position, not on where the card is kept. Using the same
        // row throughout also shows that nothing stays from the card before.
        card->batterIndex = c.batterIndex;
        row->Apply(card);
        EXPECT_EQ(Shown(row->go_BattingOrder), c.shown);
        EXPECT_EQ(TextOf(row->txt_BattingOrder), c.text);
        EXPECT_EQ(row->cardUID(), card->cardUID);
        ASSERT_TRUE(row->cardUI);
        EXPECT_EQ(row->cardUI->playerBase, card);
    }
}

TEST_F(PlayerListTest, AFiveHundredCardInventoryMakesOnlyTheVisibleRows) {
    for (int i = 0; i < 9; ++i) Lineup(P::C, i, static_cast<size_t>(i));
    // Two positions take turns for 500 cards, all of them batters, so the whole inventory belongs
    // to this tab.
    for (size_t n = 0; n < 500; ++n) Inven(n % 2 ? P::SS : P::C, n);
    OpenList(MainTab::Batter);
    // The scroll view gets two frames to lay itself out before its rows are counted.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(list->scrollview_Inven->Count(), 500);
    EXPECT_GT(list->scrollview_Inven->RowsAlive(), 0);
    // The bounds are loose on purpose of size: they need not match the exact number of visible
    // rows, but they fail at once if a row is made for each of the 500 cards.
    EXPECT_LT(list->scrollview_Inven->RowsAlive(), 15);
    EXPECT_LT(list->scrollview_Inven->content->gameObject()->ChildCount(), 30);
    // A row's card calls back with its list.
    std::vector<std::pair<int, bool>> picked;
    // The flag tells which list the card was picked from: true for the lineup, false for the
    // inventory. Both kinds of row share this one callback.
    list->onSelectPlayer = [&](const std::shared_ptr<PlayerBase>& card, bool isRoster) { picked.push_back({card->cardUID, isRoster}); };
    engine::Ref<engine::Object> first = list->scrollview_Inven->VisibleRow(0);
    ASSERT_TRUE(first);
    engine::Ref<TeamRosterLineupItemUI> row = first->GetComponent<TeamRosterLineupItemUI>();
    row->OnClick_Card(row->playerBase);
    engine::Ref<TeamRosterLineupItemUI> lineupRow = list->scrollview_Lineup->VisibleRow(0)->GetComponent<TeamRosterLineupItemUI>();
    lineupRow->OnClick_Card(lineupRow->playerBase);
    const std::vector<std::pair<int, bool>> expected = {{list->invenlst[0]->cardUID, false}, {list->lineuplst[0]->cardUID, true}};
    EXPECT_EQ(picked, expected);
}

TEST_F(PlayerListTest, APositionSwapPlaysBothEffectsInTheLineupList) {
    MakeRoster();
    OpenList(MainTab::Batter);
    const std::shared_ptr<PlayerBase> src = list->lineuplst[0];
    const std::shared_ptr<PlayerBase> dest = list->lineuplst[1];
    // Both cards are in the lineup, so both rows must play the effect. No frame runs before the
    // check, which means the effect has to be switched on by the call itself.
    list->SwapPlayer(src, dest);
    for (int index : {0, 1}) {
        engine::Ref<TeamRosterLineupItemUI> row = list->scrollview_Lineup->VisibleRow(index)->GetComponent<TeamRosterLineupItemUI>();
        ASSERT_TRUE(row && row->cardUI);
        EXPECT_TRUE(Shown(row->cardUI->go_Effect)) << index;
    }
}

TEST_F(PlayerListTest, TheExtensionChecksTheSizeAndTheMoneyThenAsksWithItsCost) {
    OpenList(MainTab::Batter);
    struct Case {
        const char* name;
        int size;
        int64_t cash;
        std::string toast;
        bool asked;
    };
    // Cash of 49 and 50 at size 100 lie on either side of the price of 50. At size 300 there is
    // plenty of cash, so the size alone stops it. Size 105 has no price row: its cost counts as 0,
    // so even an empty wallet gets the question.
    const Case cases[] = {
        {"at the largest size", 300, 100000, "Toast 2100081", false},
        {"short of money", 100, 49, "Toast 2100082", false},
        {"enough money", 100, 50, "", true},
        {"a size without a price row", 105, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenCalls::Reset();
        net().ResetSendQ();
        engine::Log::Clear();
        UserInfo::Inst().SetPlayerInvenMaxCount(c.size);
        UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Cash, c.cash);
        list->OnClick_ExpandInven();
        EXPECT_EQ(ScreenCalls::Count(c.toast), c.toast.empty() ? 0 : 1);
        engine::Ref<MessageCostBoxUI> box = CostBox();
        ASSERT_EQ(static_cast<bool>(box), c.asked);
        // Opening the question must not send anything; the request waits for OK.
        EXPECT_TRUE(Sent(PROTOCOL_TYPE::R_TEAMCARD_INVENTORY_EXTEND).empty());
        if (!box) continue;
        if (c.size == 100) {
            // The text takes the growth, the old size and the new one: 10, 100 and 110.
            EXPECT_EQ(TextOf(box->txtMessage), Manage::Utility::GetStringFormat(2100080, 10, 100, 110));
            box->OnCancel();
            EXPECT_TRUE(Sent(PROTOCOL_TYPE::R_TEAMCARD_INVENTORY_EXTEND).empty());
            // Cancel closed the first box, so the question is opened again to try OK, which must
            // queue exactly one request.
            list->OnClick_ExpandInven();
            ASSERT_TRUE(CostBox());
            CostBox()->OnOk();
            EXPECT_EQ(Sent(PROTOCOL_TYPE::R_TEAMCARD_INVENTORY_EXTEND).size(), 1u);
        } else {
            bool logged = false;
            for (const std::string& line : engine::Log::Lines(true))
                logged |= line.find("currInvenCount(105) is not exists!") != std::string::npos;
            EXPECT_TRUE(logged);
            // Without a price row the growth is 0, so the old and new sizes are both 105. The
            // missing row is logged rather than stopping the box.
            EXPECT_EQ(TextOf(box->txtMessage), Manage::Utility::GetStringFormat(2100080, 0, 105, 105));
            box->OnCancel();
        }
        // No answer ever comes to the request sent above, so it is unlocked by hand and cannot
        // hold back a later case.
        testing_support::UnlockAllRequests();
    }
}

TEST_F(PlayerListTest, ReleasingOneCardOrALockedOneAsksOnlyForTheLock) {
    const auto free = Inven(P::C, 1);
    const auto locked = Inven(P::SS, 1);
    // Set on the card before the panel opens, so the first fill already sees the lock.
    locked->isLock = true;
    OpenTrade();
    ASSERT_EQ(trade->invenlst.size(), 2u);
    // Unlocked: released at once.
    trade->OnClick_Trade(free);
    ASSERT_EQ(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE).size(), 1u);
    EXPECT_EQ(TradeUIDs(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE)[0]), std::vector<int32_t>{free->cardUID});
    // The queue and the request lock are cleared so that the checks on the locked card see nothing
    // of this release.
    net().ResetSendQ();
    testing_support::UnlockAllRequests();
    // Locked: the unlock question; Cancel keeps the card asked for, OK sends the unlock only.
    trade->OnClick_Trade(locked);
    ASSERT_TRUE(Box());
    EXPECT_EQ(TextOf(Box()->txtMessage), Manage::Utility::GetString(2100085));
    EXPECT_EQ(trade->lockPlayerUID, locked->cardUID);
    Box()->OnCancel();
    // The whole queue is checked here, not just one packet type, so Cancel may send neither an
    // unlock nor a release.
    EXPECT_TRUE(net().SendQ().empty());
    EXPECT_EQ(trade->lockPlayerUID, locked->cardUID);
    trade->OnClick_Trade(locked);
    Box()->OnOk();
    EXPECT_EQ(Sent(PROTOCOL_TYPE::R_TEAMCARD_LOCK).size(), 1u);
    // OK asks for the unlock and stops there. The card is still locked until the answer arrives,
    // and its release needs another click.
    EXPECT_TRUE(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE).empty());
}

TEST_F(PlayerListTest, TheTotalsLeaveOutLockedCardsAndSlotsPastTheTableKeepTheirContent) {
    const auto a = Inven(P::C, 1);
    const auto b = Inven(P::SP, 1);
    const auto c = Inven(P::SS, 2);
    c->isLock = true;
    // Built step by step instead of with OpenTrade, because the extra slot's text has to be set
    // after Init and before the first Apply.
    trade = PlayerTradeUI::BuildTemplate(host);
    trade->Init();
    const size_t rows = TradeKindOptionTBL::Inst().lstData.size();
    // The test needs at least one slot more than the table has rows; item_SumXP[rows] is that
    // first extra slot.
    ASSERT_LT(rows, trade->item_SumXP.size());
    trade->item_SumXP[rows].txt_itemValue->text = "kept";
    trade->Apply();
    EXPECT_EQ(TextOf(trade->item_SumXP[rows].txt_itemValue), "kept");
    std::map<int, int64_t> expected;
    for (const auto& card : {a, b}) {
        // The expected totals are summed per item from the two free cards. An item that neither of
        // them pays reads as 0 from the map, and the panel must show that 0 as well.
        const ItemUnit reward = Manage::Utility::GetTradeXP(*card);
        expected[reward.itemTID] += reward.itemCount;
    }
    for (size_t i = 0; i < rows; ++i) {
        const int tid = TradeKindOptionTBL::Inst().lstData[i].itemTID;
        EXPECT_EQ(TextOf(trade->item_SumXP[i].txt_itemValue),
                  Manage::Utility::GetStringFormat(2100037, Manage::Utility::GetNumberString(expected[tid])))
            << tid;
    }
    EXPECT_FALSE(Shown(trade->go_TradeEmptyDesc));
    // The locked card's row shows the badge.
    engine::Ref<engine::Object> rowObject = engine::Instantiate(trade->scrollview_Inven->gameObject()->FindChild("RowTemplate"), host);
    rowObject->SetActive(true);
    engine::Ref<TeamRosterTradeItemUI> row = rowObject->GetComponent<TeamRosterTradeItemUI>();
    row->Apply(c);
    EXPECT_TRUE(Shown(row->go_Locked));
    // The same row is filled a second time with a free card, since a reused row has to switch the
    // badge off again and not just leave it on.
    row->Apply(a);
    EXPECT_FALSE(Shown(row->go_Locked));
    EXPECT_EQ(TextOf(row->txt_XPValue), Manage::Utility::GetStringFormat(2100037, Manage::Utility::GetTradeXP(*a).itemCount));
}

TEST_F(PlayerListTest, ReleaseAllAsksWithTheCountAndRewardsBeforeSending) {
    struct Case {
        const char* name;
        int cards;
        bool allLocked;
    };
    // In the last case only the card at index 1 is locked, so of four cards three are free. The
    // first two cases have nothing to release, once for lack of cards and once because of the
    // locks.
    const Case cases[] = {{"an empty inventory", 0, false}, {"500 locked cards", 500, true}, {"three free cards, one locked", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new roster for each case keeps the cards of the case before out of the counts. It is
        // in place before the panel opens.
        UserTeamManager::Inst().roster = std::make_unique<Roster>();
        roster().ResetInvenMaxCount(2000);
        std::vector<int32_t> free;
        for (int i = 0; i < c.cards; ++i) {
            auto card = Inven(i % 2 ? P::SS : P::SP, static_cast<size_t>(i));
            card->isLock = c.allLocked || i == 1;
            if (!card->isLock) free.push_back(card->cardUID);
        }
        ScreenCalls::Reset();
        net().ResetSendQ();
        OpenTrade();
        EXPECT_EQ(Shown(trade->go_TradeEmptyDesc), c.cards == 0);
        trade->OnClick_TradeAll();
        // With nothing free to release, a toast takes the place of the question and no request is
        // made. The empty note is a separate matter: it shows for no cards at all, not for 500
        // locked ones.
        if (free.empty()) {
            EXPECT_EQ(ScreenCalls::Count("Toast 2100043"), 1);
            EXPECT_FALSE(Box());
            EXPECT_TRUE(net().SendQ().empty());
            trade->Clear();
            continue;
        }
        ASSERT_TRUE(Box());
        EXPECT_NE(TextOf(Box()->txtMessage).find(std::to_string(free.size())), std::string::npos);
        EXPECT_TRUE(net().SendQ().empty());
        Box()->OnCancel();
        EXPECT_TRUE(net().SendQ().empty());
        trade->OnClick_TradeAll();
        Box()->OnOk();
        ASSERT_EQ(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE).size(), 1u);
        // The packet must hold the free cards in the order they were added, so a locked card sent
        // by mistake or a changed order both fail.
        EXPECT_EQ(TradeUIDs(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE)[0]), free);
        testing_support::UnlockAllRequests();
        trade->Clear();
    }
}

TEST_F(PlayerListTest, AReleaseOfMoreThanOneRequestCarriesGoesOnOnlyAfterItsTurnWasReleased) {
    for (int i = 0; i < 300; ++i) Inven(i % 2 ? P::SS : P::SP, static_cast<size_t>(i));
    OpenTrade();
    struct Case {
        const char* name;
        bool released;
        size_t next;
    };
    // A turn the server refused (its cards still here) ends the release; a released one sends the rest.
    const Case cases[] = {{"refused", false, 0}, {"released", true, 300 - PlayerTradeUI::kTradeBatch}};
    // The order matters: the refused case leaves all 300 cards in place, and the released case
    // then starts from the same full inventory.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net().ResetSendQ();
        testing_support::UnlockAllRequests();
        trade->OnClick_TradeAll();
        ASSERT_TRUE(Box());
        Box()->OnOk();
        ASSERT_EQ(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE).size(), 1u);
        const std::vector<int32_t> first = TradeUIDs(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE)[0]);
        ASSERT_EQ(first.size(), PlayerTradeUI::kTradeBatch);
        // An empty queue and unlocked requests stand for an answer that has arrived. What that
        // answer did is decided by the next step, which either removes the cards or leaves them.
        net().ResetSendQ();
        testing_support::UnlockAllRequests();
        if (c.released)
            for (int32_t uid : first) roster().RemoveCard(uid);
        // The refill looks at whether the cards of the last turn are gone. If they are, it sends
        // the rest; if they are still here, it drops the rest, because sending on would repeat a
        // refused release.
        trade->Apply();
        const auto sent = Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE);
        ASSERT_EQ(sent.size(), c.next ? 1u : 0u);
        if (c.next) {
            EXPECT_EQ(TradeUIDs(sent[0]).size(), c.next);
        }
        // A second refill without a new answer must not send anything again, in either case.
        trade->Apply();
        EXPECT_EQ(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE).size(), sent.size());
    }
    // A refill while a turn waits for its answer keeps the rest for that answer.
    UserTeamManager::Inst().roster = std::make_unique<Roster>();
    roster().ResetInvenMaxCount(2000);
    for (int i = 0; i < 300; ++i) Inven(P::SS, static_cast<size_t>(i));
    net().ResetSendQ();
    testing_support::UnlockAllRequests();
    // Refills the panel from the new roster before the click. The uids left from the old roster do
    // not occur in it, since the counter went on.
    trade->Apply();
    trade->OnClick_TradeAll();
    Box()->OnOk();
    const std::vector<int32_t> first = TradeUIDs(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE).at(0));
    // Neither the queue nor the locks were cleared, so the first turn still waits. Its cards are
    // still in the roster as well, but this refill must not take that for a refusal and drop the
    // rest.
    trade->Apply();
    EXPECT_EQ(trade->sentTradeUIDs.size(), PlayerTradeUI::kTradeBatch);
    net().ResetSendQ();
    testing_support::UnlockAllRequests();
    for (int32_t uid : first) roster().RemoveCard(uid);
    // Now the answer counts as arrived and the first turn's cards are gone, so the rest that was
    // kept goes out in a single request.
    trade->Apply();
    ASSERT_EQ(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE).size(), 1u);
    EXPECT_EQ(TradeUIDs(Sent(PROTOCOL_TYPE::R_TEAMCARD_TRADE)[0]).size(), 300 - PlayerTradeUI::kTradeBatch);
}

} // namespace

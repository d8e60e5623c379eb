// The batting order box, its result box and the automatic lineup box over a club's full lineup of
// the shipped data: the rows, the moves on the box's copies, what OK and Confirm send, what the
// answers show, and the back key.
#include "app/AppMaster.h"
#include "engine/core/Engine.h"
#include "engine/testing/UiProbe.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/tests/GProtocolFixture.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/TeamManage/AutoLineupBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderResultBoxUI.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/card/PlayerCard_Small.h"
#include "scenes/protocol/TeamManageSceneProtocol.h"
#include "tables/ManagePowerGradeTBL.h"
#include "tables/TeamCreateLineupTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserTierTBL.h"
#include "testing/ClientReset.h"
#include "ui/MainUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using gprotocol_test::Bytes;
using gprotocol_test::Wire;
using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;

// Each test starts from a lineup of 25 cards with the unique ids 1 to 25, built from the first
// club in the table. The tests open a box, work it through its handlers, buttons or taps, read the
// requests from NetworkManager's send queue and feed hand-built answers in through Dispatch. The
// expectations are mostly lists of unique ids, so a card can be followed through copies, rows and
// packets.
class TeamManageBoxTest : public UnitWidgetFixture {
protected:
    // SetUp initializes these tables and TearDown destroys them from this same list, so a table
    // added here gets both. They come on top of those UnitWidgetFixture handles.
    static std::vector<ITable*> MoreTables() {
        return {&ManagePowerGradeTBL::Inst(), &UserTierTBL::Inst(), &UserInfoNationListTBL::Inst(),
                &UserInfoProfileTBL::Inst(), &TeamCreateLineupTBL::Inst()};
    }
    void SetUp() override {
        UnitWidgetFixture::SetUp();
        // The third column is the one the tests expect to see: k-texts stand in the second column
        // and e-texts in the third, so a label showing "e2100008" proves both the string id and
        // the language column. Id 1001001 shows plain "OK".
        std::string texts = "1001001,확인,OK,Aceptar,OK,确定\n";
        for (int id : {2100007, 2100008, 2100009, 1100017, 1100018, 2100083, 2100084})
            texts += std::to_string(id) + ",k" + std::to_string(id) + ",e" + std::to_string(id) + ",,,\n";
        // The automatic box's labels are consecutive ids: its first seven labels are checked as
        // 2100045 + i, which ends at 2100051, the upper bound here.
        for (int id = 2100044; id <= 2100051; ++id)
            texts += std::to_string(id) + ",k" + std::to_string(id) + ",e" + std::to_string(id) + ",,,\n";
        PutTable("UIString", texts + "2100058,k{0},order failed {0},,,\n2100060,k{0},auto failed {0},,,\n"
                                     "2100087,k,Already the best.,,,\n");
        // The string table is dropped and loaded again so that it takes in the UIString text put
        // just above; without this the label checks would look for strings it does not hold.
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        for (ITable* table : MoreTables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        LineupPreviewBoxUI::RegisterTemplate();
        TeamBattingOrderBoxUI::RegisterTemplate();
        TeamBattingOrderResultBoxUI::RegisterTemplate();
        AutoLineupBoxUI::RegisterTemplate();
        // A request still in flight blocks a second one of its kind, as the second OK in the order
        // test shows. Locks left by an earlier test would make a send here vanish without a trace,
        // so they are released before each test and again after it.
        testing_support::UnlockAllRequests();
        NetworkManager::Initialize(nullptr);
        NetworkManager::Inst().ResetSendQ();
        UserTeamManager::Inst().Initialize();
        UserInfo::Initialize();
        MakeRoot();
        ASSERT_FALSE(TeamCreateLineupTBL::GetDicData().Empty());
        // This copies the list of card pointers, not the cards. StrongerBench relies on that:
        // comparing the pointers is enough to recognize the club's own row in the table.
        club = TeamCreateLineupTBL::GetDicData().begin()->second.lstPlayerTIDs;
        ASSERT_EQ(club.size(), 25u);
        Roster& roster = *UserTeamManager::Inst().roster;
        // Unique ids start at 1, so club[0] becomes card 1 and club[24] card 25. Id 0 stays free,
        // because the helpers below use it for an empty slot or a missing card.
        for (size_t i = 0; i < club.size(); ++i)
            roster.BuildToLineup(static_cast<int>(i) + 1, club[i]->cardTID(), club[i]->slotIndex(), club[i]->position());
        // Done last, so that messages logged while setting up do not enter the counts that tests
        // take with CountLog.
        engine::Log::Clear();
    }
    void TearDown() override {
        // The protocol goes first, while the NetworkManager it works with is still up; then the
        // callback, the queue and the request locks are cleared so that nothing of this test
        // reaches the next one.
        protocol.Destroy();
        NetworkManager::Inst().RegistRecvCallback({});
        NetworkManager::Inst().Release();
        NetworkManager::Inst().ResetSendQ();
        testing_support::UnlockAllRequests();
        UserInfo::Inst().Clear();
        // One test has already reset the roster by itself; resetting an empty pointer again does
        // nothing.
        UserTeamManager::Inst().roster.reset();
        for (ITable* table : MoreTables()) table->Destroy();
        UnitWidgetFixture::TearDown();
    }

    static Roster& roster() { return *UserTeamManager::Inst().roster; }
    // The other clubs' batters (other players than the lineup's), in the inventory from uid 100.
    void StrongerBench() {
        // Starting at 100 keeps the bench clear of the lineup's ids 1 to 25, so an id of 100 or
        // more in a list means a card from the inventory.
        int uid = 100;
        for (const auto& [teamTID, row] : TeamCreateLineupTBL::GetDicData()) {
            if (row.lstPlayerTIDs == club) continue;
            for (const auto& card : row.lstPlayerTIDs)
                if (!card->IsPitcher() && !roster().IsDuplicate(card->playerTID()))
                    roster().BuildToInven(uid++, card->cardTID());
            // Checked after a whole club, so the bench can run past 130. If each club gave 14
            // batters, the id would stand at 114, then 128, and a third club would still be added,
            // ending at 142.
            if (uid > 130) break;
        }
    }
    // The lineup's batters by batting slot, as unique ids.
    static std::vector<int> LineupOrder() {
        // The result has nine places whatever the roster holds: a slot without a batter stays 0,
        // and batters with an index of 9 or more, the bench, are left out.
        std::vector<int> uids(9, 0);
        for (const auto& card : roster().GetMainRosterBatters())
            if (card->batterIndex >= 0 && card->batterIndex <= 8) uids[static_cast<size_t>(card->batterIndex)] = card->cardUID;
        return uids;
    }
    static std::vector<int> Uids(const PlayerList& cards) {
        // A null card becomes 0 instead of being skipped, so the positions still match those of
        // the list it came from.
        std::vector<int> uids;
        for (const auto& card : cards) uids.push_back(card ? card->cardUID : 0);
        return uids;
    }
    static engine::Ref<TeamBattingOrderItemUI> OrderRow(const engine::Ref<TeamBattingOrderBoxUI>& box, int i) {
        return box->unit_Scroll->list()[static_cast<size_t>(i)]->GetComponent<TeamBattingOrderItemUI>();
    }
    // The rows' unique ids in row order.
    static std::vector<int> OrderRows(const engine::Ref<TeamBattingOrderBoxUI>& box) {
        std::vector<int> uids;
        for (int i = 0; i < box->unit_Scroll->count(); ++i) uids.push_back(OrderRow(box, i)->cardUID());
        return uids;
    }
    // The rows whose big card plays its effect, by row.
    static std::vector<int> Flashing(const engine::Ref<TeamBattingOrderBoxUI>& box) {
        std::vector<int> rows;
        for (int i = 0; i < box->unit_Scroll->count(); ++i) {
            engine::Ref<TeamBattingOrderItemUI> row = OrderRow(box, i);
            // A row without a card counts as not flashing, so the helper can also be used on rows
            // that are empty.
            if (row->cardUI && row->cardUI->go_Effect->ActiveSelf()) rows.push_back(i);
        }
        return rows;
    }
    static void Click(const engine::Ref<engine::Object>& button) {
        // The handler is invoked directly, with no check that the button is visible. The move test
        // needs this: it also clicks the up button of row 0 and the down button of row 8, which
        // are hidden. A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(button && button->GetComponent<engine::Button>());
        button->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // A list's rows: (unique id, new mark).
    static std::vector<std::pair<int, bool>> Rows(const AutoLineupBoxUI::LineupListUI& list) {
        std::vector<std::pair<int, bool>> rows;
        for (const engine::Ref<engine::Object>& item : list.unit_Scroll->list()) {
            engine::Ref<LineupPreviewItemUI> row = item->GetComponent<LineupPreviewItemUI>();
            // A row without a player is kept as id 0, so an unexpected empty row shows up as a
            // difference in the comparison with Expected.
            rows.emplace_back(row->playerBase ? row->playerBase->cardUID : 0, row->go_NewIcon->ActiveSelf());
        }
        return rows;
    }
    // The rows a list should show: the cards of the slots, by slot, new when not in the lineup.
    static std::vector<std::pair<int, bool>> Expected(const PlayerList& cards, int first, int last,
                                                      const std::vector<int>& lineup) {
        // The range is inclusive at both ends. Callers pass 99 as an open upper end: 5 to 99 takes
        // the relief pitchers and 9 to 99 the substitute batters, however many there are.
        PlayerList picked;
        for (const auto& card : cards)
            if (card->slotIndex() >= first && card->slotIndex() <= last) picked.push_back(card);
        std::stable_sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) { return a->slotIndex() < b->slotIndex(); });
        std::vector<std::pair<int, bool>> rows;
        // The mark depends on the unique id alone. With the lineup 1 to 25, card 7 gives (7,
        // false) even if it moved to another slot, while card 100 gives (100, true).
        for (const auto& card : picked)
            rows.emplace_back(card->cardUID, std::find(lineup.begin(), lineup.end(), card->cardUID) == lineup.end());
        return rows;
    }
    void Dispatch(uint16_t id, const Bytes& body) {
        // The scene and the protocol are set up at the first dispatch of a test and reused by
        // later ones, so a loop over several answers runs against one scene.
        if (!protocol.scene) {
            engine::Ref<TeamManageScene> scene = engine::Object::Create("Scene")->AddComponent<TeamManageScene>();
            ASSERT_TRUE(protocol.Initialize(engine::Ref<IScene>(scene.Get())));
        }
        // Reset after the scene is set up and just before the answer is handled, so
        // ScreenCalls::All() afterwards holds the calls of this one answer.
        ScreenCalls::Reset();
        Net::PacketRead reader(id, body);
        // The reader carries the server type as well as the call below, and both must name the
        // game server.
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        NetworkManager::Inst().OnRecvMessage(id, SERVER_TYPE::GSERVER, reader);
    }
    static bool ToastShows(const std::string& text) {
        return ToastPopupUI::main && ToastPopupUI::main->isActive() && ToastPopupUI::main->txtMessage->text == text;
    }

    PlayerList club;
    // The test framework builds a new fixture object for each test, so this starts without a scene
    // every time and Dispatch has to initialize it again.
    TeamManageSceneProtocol protocol;
};

// ---- batting order

TEST_F(TeamManageBoxTest, TheOrderBoxShowsTheNineStartersAsCopiesInBattingOrder) {
    const std::vector<int> order = LineupOrder();
    engine::Ref<TeamBattingOrderBoxUI> box = TeamBattingOrderBoxUI::Open();
    ASSERT_TRUE(box);
    EXPECT_TRUE(TeamBattingOrderBoxUI::IsActive());
    EXPECT_EQ(Uids(box->lstLineup), order);
    EXPECT_EQ(OrderRows(box), order);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        engine::Ref<TeamBattingOrderItemUI> row = OrderRow(box, i);
        // Compares pointers, not ids: the row has the same unique id as the roster's card but must
        // be another object. If the box held the roster's own cards, a move would change the
        // lineup before OK.
        EXPECT_NE(row->playerBase, roster().FindCard(order[static_cast<size_t>(i)]));
        EXPECT_EQ(row->BatterIndex(), i);
        EXPECT_EQ(row->txt_OrderNo->text, std::to_string(i + 1));
        ASSERT_TRUE(row->cardUI);
        EXPECT_EQ(row->cardUI->playerBase, row->playerBase);
        // The first batter cannot go up, the ninth cannot go down.
        EXPECT_EQ(row->go_BtnUp->ActiveSelf(), i != 0);
        EXPECT_EQ(row->go_BtnDown->ActiveSelf(), i != 8);
    }
    EXPECT_EQ(box->unit_Strings->strings()[0].txtStrings->text, "e2100008");
    EXPECT_EQ(box->unit_Strings->strings()[3].txtStrings->text, "e1100018");
}

// Each case lists where the cards come from: {0, 1, 2, 4, 3, ...} means that place 3 now holds the
// batter who started at place 4. The box is opened again for each case without being closed, so
// Open must also bring back the roster's order and end the flashing; the last case would otherwise
// still show rows 4 and 5.
TEST_F(TeamManageBoxTest, UpAndDownMoveOnlyTheBoxsCopiesAndFlashBothRows) {
    const std::vector<int> start = LineupOrder();
    // The order after the move, by the starting order's places; flashing rows.
    struct Case {
        const char* what;
        int row;
        bool up;
        std::vector<int> places;
        std::vector<int> flashing;
    };
    const Case cases[] = {
        {"up at the first place", 0, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {"up in the middle", 4, true, {0, 1, 2, 4, 3, 5, 6, 7, 8}, {3, 4}},
        {"up at the last place", 8, true, {0, 1, 2, 3, 4, 5, 6, 8, 7}, {7, 8}},
        {"down at the first place", 0, false, {1, 0, 2, 3, 4, 5, 6, 7, 8}, {0, 1}},
        {"down in the middle", 4, false, {0, 1, 2, 3, 5, 4, 6, 7, 8}, {4, 5}},
        {"down at the last place", 8, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Ref<TeamBattingOrderBoxUI> box = TeamBattingOrderBoxUI::Open();
        ASSERT_TRUE(box);
        engine::Ref<TeamBattingOrderItemUI> row = OrderRow(box, c.row);
        Click(c.up ? row->go_BtnUp : row->go_BtnDown);
        std::vector<int> expected;
        for (int place : c.places) expected.push_back(start[static_cast<size_t>(place)]);
        EXPECT_EQ(Uids(box->lstLineup), expected);
        EXPECT_EQ(OrderRows(box), expected);
        // The cards are renumbered along with the move. The index has to match the place in the
        // list, since OK sends it as the new slot.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(box->lstLineup[static_cast<size_t>(i)]->batterIndex, i);
        EXPECT_EQ(Flashing(box), c.flashing);
        // The roster is compared after each move, so an edit that leaked out of the copies is
        // caught in the case that caused it.
        EXPECT_EQ(LineupOrder(), start);
    }
    // The handlers refuse the ends themselves, also without the buttons.
    engine::Ref<TeamBattingOrderBoxUI> box = TeamBattingOrderBoxUI::Open();
    box->OnClick_OrderUp(box->lstLineup[0]);
    box->OnClick_OrderDown(box->lstLineup[8]);
    EXPECT_EQ(Uids(box->lstLineup), start);
}

TEST_F(TeamManageBoxTest, UpThenDownRestoresTheOrderAndClosingDropsTheEdits) {
    const std::vector<int> start = LineupOrder();
    engine::Ref<TeamBattingOrderBoxUI> box = TeamBattingOrderBoxUI::Open();
    ASSERT_TRUE(box);
    // The handlers take a card, not a row. Holding on to the card lets the test send the same
    // batter from place 5 to 4 and back, although the row it is shown in changes.
    std::shared_ptr<PlayerBase> moved = box->lstLineup[5];
    box->OnClick_OrderUp(moved);
    EXPECT_EQ(moved->batterIndex, 4);
    EXPECT_EQ(Flashing(box), (std::vector<int>{4, 5}));
    box->OnClick_OrderDown(moved);
    EXPECT_EQ(moved->batterIndex, 5);
    EXPECT_EQ(Flashing(box), (std::vector<int>{4, 5}));
    EXPECT_EQ(Uids(box->lstLineup), start);

    // An edit closed without OK is gone at the next open; nothing was sent.
    box->OnClick_OrderDown(box->lstLineup[0]);
    ASSERT_NE(Uids(box->lstLineup), start);
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("TeamBattingOrderBoxUI(Clone)/Content/btn_Close"));
    EXPECT_FALSE(TeamBattingOrderBoxUI::IsActive());
    EXPECT_TRUE(NetworkManager::Inst().SendQ().empty());
    // The same box object comes back, so its old edits could have survived the closing. That is
    // why the list and the rows are both compared with the roster's order afterwards.
    EXPECT_EQ(TeamBattingOrderBoxUI::Open(), box);
    EXPECT_EQ(Uids(box->lstLineup), start);
    EXPECT_EQ(OrderRows(box), start);
}

TEST_F(TeamManageBoxTest, OkSendsTheNewOrderOfTheCopiesAndCloses) {
    const std::vector<int> start = LineupOrder();
    engine::Ref<TeamBattingOrderBoxUI> box = TeamBattingOrderBoxUI::Open();
    ASSERT_TRUE(box);
    box->OnClick_OrderDown(box->lstLineup[0]);
    box->OnClick_OrderUp(box->lstLineup[8]);
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("TeamBattingOrderBoxUI(Clone)/Content/btn_Ok"));
    EXPECT_FALSE(TeamBattingOrderBoxUI::IsActive());
    // Copied out of the queue, because the queue is emptied further down.
    const std::vector<NetworkSend> sent(NetworkManager::Inst().SendQ().begin(), NetworkManager::Inst().SendQ().end());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packetType, 7104);
    // Each batter with its table id, field position and new slot.
    const int order[] = {1, 0, 2, 3, 4, 5, 6, 8, 7};
    Wire body;
    body.u8(9);
    // The expected body is built from the roster's cards, as a move changes the slot but not the
    // field position. The entry for slot 0 is therefore the batter who started second, with his
    // own position, and slot 8 holds the one who started eighth.
    for (int slot = 0; slot < 9; ++slot) {
        const auto card = roster().FindCard(start[static_cast<size_t>(order[slot])]);
        body.i32(card->cardUID).i32(card->cardTID()).u8(static_cast<int>(card->position())).u8(slot).u8(0);
    }
    EXPECT_EQ(sent[0]._buff, static_cast<Bytes>(body));
    // The roster waits for the answer.
    EXPECT_EQ(LineupOrder(), start);

    // A second OK while the first is in flight sends nothing; the box closes anyway.
    NetworkManager::Inst().ResetSendQ();
    // Emptying the queue does not end the first request, which still waits for its answer. An
    // empty queue after this OK therefore means that the send was held back.
    ASSERT_TRUE(TeamBattingOrderBoxUI::Open());
    box->OnClickOk();
    EXPECT_TRUE(NetworkManager::Inst().SendQ().empty());
    EXPECT_FALSE(TeamBattingOrderBoxUI::IsActive());
}

TEST_F(TeamManageBoxTest, TheOrderAnswerOpensTheResultBoxInTheNewOrderOrShowsTheRefusal) {
    const std::vector<int> start = LineupOrder();
    // The first two batters trade places.
    auto answer = [&](std::vector<std::pair<int, int>> entries) {
        // An answer with code 0, then the number of entries, then one entry for each pair. Table
        // id and field position are left at 0; the accepted case shows that the new order comes
        // from the unique id and the slot alone.
        Wire body = Wire().u8(0).u8(static_cast<int>(entries.size()));
        for (const auto& [uid, slot] : entries) body.i32(uid).i32(0).u8(0).u8(slot).u8(0);
        return static_cast<Bytes>(body);
    };
    struct Case {
        const char* what;
        Bytes body;
        bool opens;
        std::vector<int> order;
        std::vector<std::string> calls;
        const char* logged;
    };
    const std::vector<int> swapped = {start[1], start[0], start[2], start[3], start[4], start[5], start[6], start[7], start[8]};
    // The accepted answer must stay last: it changes the roster, while the three before it expect
    // the starting order, and the checks after the loop read the result box it opens. It lists two
    // cards; the other seven batters keep their slots. A list with a double entry is refused
    // whole, so none of it is applied.
    const Case cases[] = {
        {"code 3", Wire().u8(3), false, start, {"Box 2100058(3)"}, "A_TEAMCARD_LINEUP_BATTER_ORDER failed : 3"},
        {"one slot given twice", answer({{start[0], 1}, {start[1], 1}}), false, start, {},
         "A_TEAMCARD_LINEUP_BATTER_ORDER refused: batting slot 1 given twice"},
        {"one card listed twice", answer({{start[0], 1}, {start[0], 2}}), false, start, {},
         "A_TEAMCARD_LINEUP_BATTER_ORDER refused: card " },
        // No lineup page runs here: the page's redraw is TeamRosterTests'.
        {"code 0", answer({{start[0], 1}, {start[1], 0}}), true, swapped, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a result box that an earlier answer might have opened, so IsActive speaks for
        // this case alone.
        MainUI::RemoveUI(UI::TeamBattingOrderResultBoxUI);
        engine::Log::Clear();
        Dispatch(7105, c.body);
        EXPECT_EQ(TeamBattingOrderResultBoxUI::IsActive(), c.opens);
        EXPECT_EQ(LineupOrder(), c.order);
        EXPECT_EQ(ScreenCalls::All(), c.calls);
        if (c.logged) {
            // Exactly one message is expected. The text for the card listed twice stops before the
            // card's id, so it is matched by its beginning.
            EXPECT_EQ(CountLog(c.logged), 1);
        }
    }
    engine::Ref<TeamBattingOrderResultBoxUI> box = MainUI::GetUI<TeamBattingOrderResultBoxUI>(UI::TeamBattingOrderResultBoxUI);
    ASSERT_TRUE(box);
    // Only the starters, by their new order, as large cards.
    ASSERT_EQ(box->uiBatterList.unit_Scroll->count(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        engine::Ref<TeamBattingOrderResultItemUI> row =
            box->uiBatterList.unit_Scroll->list()[static_cast<size_t>(i)]->GetComponent<TeamBattingOrderResultItemUI>();
        ASSERT_TRUE(row->playerBase);
        EXPECT_EQ(row->playerBase->cardUID, swapped[static_cast<size_t>(i)]);
        EXPECT_EQ(row->txt_OrderNo->text, std::to_string(i + 1));
        engine::Ref<PlayerCard_Small> card = row->go_PlayerRoot->GetComponentInChildren<PlayerCard_Small>();
        ASSERT_TRUE(card);
        // The small card must show the very object the row holds, not merely a card with the same
        // id.
        EXPECT_EQ(card->playerBase, row->playerBase);
    }
    EXPECT_EQ(box->unit_Strings->strings()[0].txtStrings->text, "e2100084");
    box->OnClickOk();
    EXPECT_FALSE(TeamBattingOrderResultBoxUI::IsActive());
}

// ---- automatic lineup

TEST_F(TeamManageBoxTest, EachHalfShowsTheProposalBesideTheLineupWithNewMarksAndPower) {
    StrongerBench();
    // These are the ids the new marks are measured against. The bench went to the inventory, so it
    // is not among them and its cards count as new.
    const std::vector<int> lineup = Manage::Utility::GetLineupPlayerUIDs();
    struct Case {
        const char* what;
        int type;
    };
    for (const Case& c : {Case{"pitchers", 0}, Case{"batters", 1}}) {
        SCOPED_TRACE(c.what);
        engine::Ref<AutoLineupBoxUI> box = AutoLineupBoxUI::Open(c.type);
        ASSERT_TRUE(box);
        EXPECT_TRUE(AutoLineupBoxUI::IsActive());
        EXPECT_EQ(box->lineupType, c.type);
        EXPECT_EQ(box->lstOrgPlayerUID, lineup);
        // The box should show exactly what the builder proposes for the chosen half. The other
        // half is taken from the roster as it stands, which is why only one of the two lists below
        // comes from the proposal.
        const PlayerList proposal = (c.type == 0 ? Manage::Utility::GetPitcherAutoLineup()
                                                 : Manage::Utility::GetBatterAutoLineup())
                                        .value_or(PlayerList());
        ASSERT_FALSE(proposal.empty());
        const PlayerList pitchers = c.type == 0 ? proposal : roster().GetMainRosterPitchers();
        const PlayerList batters = c.type == 1 ? proposal : roster().GetMainRosterBatters();
        EXPECT_EQ(Uids(box->lstPitchers), Uids(pitchers));
        EXPECT_EQ(Uids(box->lstBatters), Uids(batters));
        // Slots decide which list a card goes to: pitchers 0 to 4 start and the rest relieve,
        // batters 0 to 8 start and the rest are substitutes.
        EXPECT_EQ(Rows(box->uiStartPitcherList), Expected(pitchers, 0, 4, lineup));
        EXPECT_EQ(Rows(box->uiReliefPitcherList), Expected(pitchers, 5, 99, lineup));
        EXPECT_EQ(Rows(box->uiStartBatterList), Expected(batters, 0, 8, lineup));
        EXPECT_EQ(Rows(box->uiSubBatterList), Expected(batters, 9, 99, lineup));
        // Only the batters' marks are counted, since StrongerBench adds no pitchers.
        int marks = 0;
        for (const auto* list : {&box->uiStartBatterList, &box->uiSubBatterList})
            for (const auto& [uid, isNew] : Rows(*list)) marks += isNew;
        // The stronger bench enters the batters' proposal; the pitcher tab keeps the batters.
        if (c.type == 1) {
            EXPECT_GT(marks, 0);
        } else {
            EXPECT_EQ(marks, 0);
        }

        const int b = Manage::Utility::GetBatterPower(batters);
        const int p = Manage::Utility::GetPitcherPower(pitchers);
        // The total must have at least four digits, or the check for a thousands comma two lines
        // down would fail on a correct text: 999 has none, 1,000 does.
        ASSERT_GE(b + p, 1000);
        EXPECT_EQ(box->uiTeamPower.txt_TotalPower->text, Manage::Utility::GetNumberString(b + p));
        EXPECT_NE(box->uiTeamPower.txt_TotalPower->text.value().find(','), std::string::npos);
        EXPECT_EQ(box->uiTeamPower.txt_BatterPower->text, Manage::Utility::GetNumberString(b));
        EXPECT_EQ(box->uiTeamPower.txt_PitcherPower->text, Manage::Utility::GetNumberString(p));
        EXPECT_EQ(box->uiTeamPower.txt_TotalPowerRank->text, Manage::Utility::GetString_PowerGrade(PowerGradeType::All, b + p));
    }
}

TEST_F(TeamManageBoxTest, TheUserBlockAndLabelsAndNoProposalShowEmptyListsAndNoPower) {
    UserInfo::Inst().SetAccountInfo(5, "Kim", 1, 1, 0);
    // Only four batters left: the builder proposes no batter lineup.
    for (const auto& card : roster().GetMainRosterBatters())
        if (roster().GetMainRosterBatters().size() > 4) roster().RemoveCard(card->cardUID);
    ASSERT_FALSE(Manage::Utility::GetBatterAutoLineup().has_value());
    engine::Ref<AutoLineupBoxUI> box = AutoLineupBoxUI::Open(1);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->lstBatters.empty());
    EXPECT_TRUE(Rows(box->uiStartBatterList).empty());
    EXPECT_TRUE(Rows(box->uiSubBatterList).empty());
    EXPECT_EQ(Rows(box->uiStartPitcherList).size(), 5u);
    EXPECT_EQ(box->uiTeamPower.txt_BatterPower->text, "0");
    // Without a batter proposal the batters add 0, so the total has to equal the pitchers' power.
    EXPECT_EQ(box->uiTeamPower.txt_TotalPower->text, box->uiTeamPower.txt_PitcherPower->text);
    EXPECT_EQ(box->uiUserInfo.txt_TeamName->text, "Kim");
    EXPECT_EQ(box->uiUserInfo.txt_UserTier->text,
              Manage::Utility::GetUserTierGradeName(UserInfo::Inst().account->accountTierExp));
    ASSERT_EQ(box->unit_Strings->strings().size(), static_cast<size_t>(AutoLineupBoxUI::kLabelCount));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(box->unit_Strings->strings()[static_cast<size_t>(i)].txtStrings->text, "e" + std::to_string(2100045 + i));
    EXPECT_EQ(box->unit_Strings->strings()[7].txtStrings->text, "OK");
}

TEST_F(TeamManageBoxTest, ConfirmSendsTheTypeAndTheAnswerClosesTheBoxOrKeepsItOnARefusal) {
    StrongerBench();
    engine::Ref<AutoLineupBoxUI> box = AutoLineupBoxUI::Open(1);
    ASSERT_TRUE(box);
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("AutoLineupBoxUI(Clone)/Content/btn_Confirm"));
    const std::vector<NetworkSend> sent(NetworkManager::Inst().SendQ().begin(), NetworkManager::Inst().SendQ().end());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packetType, 7114);
    EXPECT_EQ(sent[0]._buff, (Bytes{1}));
    // Unlike the order box, which closes on OK, this one stays open until the answer decides, so a
    // refusal leaves the user in front of it.
    EXPECT_TRUE(AutoLineupBoxUI::IsActive());

    // Every lineup card in its own place: all 25 stay.
    auto places = [](const PlayerList& cards) {
        Wire body = Wire().u8(0).u8(1).u8(static_cast<int>(cards.size()));
        for (const auto& card : cards)
            body.i32(card->cardUID).i32(card->cardTID()).u8(0).u8(0).u8(static_cast<int>(card->position()))
                .u8(card->slotIndex()).u8(0);
        return static_cast<Bytes>(body);
    };
    const PlayerList lineup = roster().GetMainRosterPlayers();
    // A copy of the pointers: replacing an element below changes this list but neither lineup nor
    // the roster.
    PlayerList changed = lineup;
    // A bench batter of the inventory takes the last bench batter's place.
    auto last = std::find_if(changed.begin(), changed.end(), [](const auto& c) { return !c->IsPitcher() && c->batterIndex == 13; });
    ASSERT_NE(last, changed.end());
    // Cloned, because the next lines set its slot and position. Without the clone the inventory's
    // own card would be changed before any answer arrived.
    std::shared_ptr<PlayerBase> incoming = roster().GetPlayers(RosterType::Inven).front()->Clone();
    incoming->batterIndex = 13;
    incoming->batterPosition = (*last)->batterPosition;
    *last = incoming;
    // 25 lineup cards and one more make 26, one over the limit named in the log message checked
    // below.
    PlayerList tooMany = lineup;
    tooMany.push_back(incoming);
    struct Case {
        const char* what;
        Bytes body;
        bool open;
        std::vector<std::string> calls;
        const char* toast;
    };
    // The order matters: the third case compares with the unchanged lineup, so the answer that
    // really changes a card comes last. Both accepted answers close the box, but only a real
    // change asks for a refresh; the same 25 cards bring just the toast.
    const Case cases[] = {
        {"code 6", Wire().u8(6), true, {"Box 2100060(6)"}, nullptr},
        {"26 cards", places(tooMany), true, {}, nullptr},
        {"the same 25 cards", places(lineup), false, {"Toast 2100087"}, "Already the best."},
        {"one card changed", places(changed), false, {"Refresh AutoLineup"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened anew for each case, since an accepted answer closes it and the check after the
        // dispatch would then say nothing.
        ASSERT_TRUE(AutoLineupBoxUI::Open(1));
        Dispatch(7115, c.body);
        EXPECT_EQ(AutoLineupBoxUI::IsActive(), c.open);
        EXPECT_EQ(ScreenCalls::All(), c.calls);
        if (c.toast) {
            EXPECT_TRUE(ToastShows(c.toast));
        }
    }
    EXPECT_EQ(CountLog("A_TEAMCARD_LINEUP_OPTIMIZE refused: 26 lineup cards, at most 25"), 1);
    // The incoming card is in the lineup and the count is still 25, so it took the place of the
    // old one instead of being added.
    EXPECT_TRUE(roster().FindCard(incoming->cardUID, RosterType::Lineup));
    EXPECT_EQ(roster().lineupCount(), 25);
}

// ---- all boxes

TEST_F(TeamManageBoxTest, TheBackKeyAndTheCloseButtonsCloseEachBox) {
    struct Box {
        const char* name;
        std::function<bool()> open;
        std::function<bool()> active;
    };
    // The Open functions differ in result type and AutoLineupBoxUI's takes a type, so lambdas
    // bring them to one form. Type 0 is enough here, as closing does not depend on the half shown.
    const Box boxes[] = {
        {"TeamBattingOrderBoxUI", [] { return static_cast<bool>(TeamBattingOrderBoxUI::Open()); }, TeamBattingOrderBoxUI::IsActive},
        {"TeamBattingOrderResultBoxUI", [] { return static_cast<bool>(TeamBattingOrderResultBoxUI::Open()); },
         TeamBattingOrderResultBoxUI::IsActive},
        {"AutoLineupBoxUI", [] { return static_cast<bool>(AutoLineupBoxUI::Open(0)); }, AutoLineupBoxUI::IsActive},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        ASSERT_TRUE(box.open());
        engine::Engine::RunFrames(1);
        // The result must be true, meaning that the key was used up by the box. The box is then
        // opened a second time to try the close button as well.
        EXPECT_TRUE(AppMaster::OnBack());
        EXPECT_FALSE(box.active());
        ASSERT_TRUE(box.open());
        engine::Engine::RunFrames(1);
        ASSERT_TRUE(engine::UiProbe::Tap(std::string(box.name) + "(Clone)/Content/btn_Close"));
        EXPECT_FALSE(box.active());
    }
    // The result box's OK closes it too.
    ASSERT_TRUE(TeamBattingOrderResultBoxUI::Open());
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("TeamBattingOrderResultBoxUI(Clone)/Content/btn_Ok"));
    EXPECT_FALSE(TeamBattingOrderResultBoxUI::IsActive());
    // The static closes of the boxes.
    ASSERT_TRUE(AutoLineupBoxUI::Open(1));
    AutoLineupBoxUI::Close();
    EXPECT_FALSE(AutoLineupBoxUI::IsActive());
    ASSERT_TRUE(TeamBattingOrderResultBoxUI::Open());
    TeamBattingOrderResultBoxUI::Close();
    EXPECT_FALSE(TeamBattingOrderResultBoxUI::IsActive());
}

TEST_F(TeamManageBoxTest, WithoutARosterTheBoxesOpenEmpty) {
    UserTeamManager::Inst().roster.reset();
    engine::Ref<TeamBattingOrderBoxUI> order = TeamBattingOrderBoxUI::Open();
    ASSERT_TRUE(order);
    // With no roster the list is empty rather than nine empty places, and the scroll view below
    // has no rows to match.
    EXPECT_TRUE(order->lstLineup.empty());
    EXPECT_EQ(order->unit_Scroll->count(), 0);
    engine::Ref<TeamBattingOrderResultBoxUI> result = TeamBattingOrderResultBoxUI::Open();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->uiBatterList.unit_Scroll->count(), 0);
    engine::Ref<AutoLineupBoxUI> automatic = AutoLineupBoxUI::Open(0);
    ASSERT_TRUE(automatic);
    EXPECT_TRUE(automatic->lstPitchers.empty());
    // Neither half has cards, so the power falls to "0" instead of staying blank.
    EXPECT_EQ(automatic->uiTeamPower.txt_TotalPower->text, "0");
}

} // namespace
} // namespace ui_test

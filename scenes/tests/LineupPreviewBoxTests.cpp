/*
 * Opens the lineup preview box from each of its sources and reads back what it shows. The sources
 * are two card lists with a club, another user's team, the signed-in user's roster and account,
 * and a server answer handed straight to its handler. The fixture loads the tables, registers the
 * box's template and collects real card ids, from which Cards() builds lineups with chosen slots.
 * Rows() then turns a list on screen back into card ids, so most tests compare ids in row order.
 * The roster and the account live in shared objects, which is why set-up fills them afresh and
 * tear-down clears them.
 */
#include "app/AppMaster.h"
#include "engine/testing/UiProbe.h"
#include "model/UserInfo.h"
#include "model/UserTeamData.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/tests/GProtocolFixture.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/protocol/DataGlobalProtocol.h"
#include "scenes/card/PlayerCard_Small.h"
#include "tables/ManagePowerGradeTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserTierTBL.h"
#include "ui/MainUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTeamUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using PlayerList = LineupPreviewBoxUI::PlayerList;

class LineupPreviewBoxTest : public UnitWidgetFixture {
protected:
    // Set-up and tear-down both walk this list, so a table added here is loaded and released
    // without further changes.
    static std::vector<ITable*> MoreTables() {
        return {&ManagePowerGradeTBL::Inst(), &UserTierTBL::Inst(), &UserInfoNationListTBL::Inst(),
                &UserInfoProfileTBL::Inst()};
    }
    void SetUp() override {
        UnitWidgetFixture::SetUp();
        std::string texts;
        // Each id gets texts that contain the id itself: id N becomes the row "N,kN,eN,,,". The
        // box shows the third column, so a label reading "eN" proves that text N was taken.
        for (int id = LineupPreviewBoxUI::kTitleID; id <= LineupPreviewBoxUI::kLastLabelID; ++id)
            texts += std::to_string(id) + ",k" + std::to_string(id) + ",e" + std::to_string(id) + ",,,\n";
        PutTable("UIString", texts + "9999897,준비 중입니다.,Coming soon.,,,\n");
        // The string table is dropped and loaded again so that it holds the rows just put.
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        for (ITable* table : MoreTables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        // Opening needs the template to be registered; without a usable one Open() returns an
        // empty reference.
        LineupPreviewBoxUI::RegisterTemplate();
        UserTeamManager::Inst().Initialize();
        UserInfo::Initialize();
        // Sorts the table's cards into pitchers and batters by main position and stops once there
        // are at least 12 and 15. The largest lineup below uses 11 pitchers and 14 batters.
        for (const auto& [cardTID, row] : PlayerTBL::GetDicData()) {
            (Manage::Utility::IsPitcherPosition(row.mainposition) ? pitcherIDs : batterIDs).push_back(cardTID);
            if (pitcherIDs.size() >= 12 && batterIDs.size() >= 15) break;
        }
        MakeRoot();
        engine::Log::Clear();
    }
    void TearDown() override {
        UserInfo::Inst().Clear();
        UserTeamManager::Inst().roster.reset();
        for (ITable* table : MoreTables()) table->Destroy();
        UnitWidgetFixture::TearDown();
    }

    std::vector<int> pitcherIDs;
    std::vector<int> batterIDs;

    // Cards of a lineup: pitchers with pitcher slots, batters with batter slots (unique ids from 1).
    PlayerList Cards(const std::vector<int>& ids, const std::vector<int>& slots, bool pitchers) {
        // The ids list must be at least as long as the slots list, as entry i of one goes with
        // entry i of the other. A slot of -1 makes a card that belongs to no place in the lineup.
        PlayerList list;
        for (size_t i = 0; i < slots.size(); ++i) {
            // Pitchers are numbered 1, 2, 3 and batters 101, 102, 103, so a pitcher list and a
            // batter list can be used together without sharing a unique id. Two lists of the same
            // kind do repeat the numbers.
            std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(static_cast<int>(list.size()) + 1 +
                                                                               (pitchers ? 0 : 100),
                                                                           ids[i]);
            (pitchers ? card->pitcherIndex : card->batterIndex) = slots[i];
            list.push_back(card);
        }
        return list;
    }
    static engine::Ref<LineupPreviewBoxUI> Box() { return MainUI::GetUI<LineupPreviewBoxUI>(UI::LineupPreviewBoxUI); }
    // The card ids of a list's rows, in row order.
    static std::vector<int> Rows(const LineupPreviewBoxUI::LineupListUI& list) {
        // Besides collecting the ids, this checks that the card inside each row holds the same
        // player as the row and that its new icon is off. A row without a player gives 0.
        std::vector<int> ids;
        for (const engine::Ref<engine::Object>& item : list.unit_Scroll->list()) {
            engine::Ref<LineupPreviewItemUI> row = item->GetComponent<LineupPreviewItemUI>();
            engine::Ref<PlayerCard_Small> card = row->go_PlayerRoot->GetComponentInChildren<PlayerCard_Small>();
            EXPECT_TRUE(card && card->playerBase == row->playerBase);
            EXPECT_FALSE(row->go_NewIcon->ActiveSelf());
            ids.push_back(row->playerBase ? row->playerBase->cardTID() : 0);
        }
        return ids;
    }
    // A missing object counts as not shown, so tests that expect something visible also prove that
    // it exists.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }
};

TEST_F(LineupPreviewBoxTest, AClubsLineupShowsTheClubAndTwentyFiveCardsInFourLists) {
    // Slots out of order: each list is sorted by slot.
    const PlayerList pitchers = Cards(pitcherIDs, {4, 0, 3, 1, 2, 9, 5, 6, 7, 8, 10}, true);
    const PlayerList batters = Cards(batterIDs, {8, 7, 6, 5, 4, 3, 2, 1, 0, 13, 9, 10, 11, 12}, false);
    // The club is taken from a real card, so that the team panel can find a name for it.
    const uint8_t club = static_cast<uint8_t>(pitchers[0]->teamGroupTID());
    engine::Ref<LineupPreviewBoxUI> box = LineupPreviewBoxUI::Open(&pitchers, &batters, club);
    ASSERT_TRUE(box);
    EXPECT_TRUE(LineupPreviewBoxUI::IsActive());
    EXPECT_FALSE(box->isUserLineup);
    EXPECT_FALSE(box->accountInfo);
    EXPECT_EQ(box->teamGroupID, club);
    EXPECT_TRUE(Shown(box->go_TeamMainInfo));
    EXPECT_TRUE(Shown(box->unit_TeamInfoUI->gameObject()));
    EXPECT_FALSE(Shown(box->go_UserMainInfo));
    EXPECT_FALSE(box->unit_TeamInfoUI->teamName.txtName->text.value().empty());

    auto ids = [](const PlayerList& cards, std::vector<size_t> order) {
        std::vector<int> out;
        for (size_t i : order) out.push_back(cards[i]->cardTID());
        return out;
    };
    // Slots 0 to 4 are the starting pitchers. Slot 0 was given to card 1, slot 1 to card 3, slot 2
    // to card 4, slot 3 to card 2 and slot 4 to card 0, hence this order. Slots 5 to 10 go to the
    // relief list.
    EXPECT_EQ(Rows(box->uiStartPitcherList), ids(pitchers, {1, 3, 4, 2, 0}));
    EXPECT_EQ(Rows(box->uiReliefPitcherList), ids(pitchers, {6, 7, 8, 9, 5, 10}));
    // Batter slots 0 to 8 start and 9 to 13 are substitutes. With 5 + 6 pitchers and 9 + 5 batters
    // the lists hold all 25 cards.
    EXPECT_EQ(Rows(box->uiStartBatterList), ids(batters, {8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Rows(box->uiSubBatterList), ids(batters, {10, 11, 12, 13, 9}));
    // A row's card is a small card showing its player.
    engine::Ref<LineupPreviewItemUI> first = box->uiStartPitcherList.unit_Scroll->list()[0]->GetComponent<LineupPreviewItemUI>();
    engine::Ref<PlayerCard_Small> card = first->go_PlayerRoot->GetComponentInChildren<PlayerCard_Small>();
    // The second pitcher has slot 0, so his name must be on the first row.
    EXPECT_EQ(card->unit_Player->playerName.txtName->text, pitchers[1]->name());
}

TEST_F(LineupPreviewBoxTest, CardsOutsideTheLineupAreLeftOutAndReopeningReusesTheRows) {
    // One card in each list has slot -1 and must not appear: of three pitchers two are left, and
    // of four batters two start and one, in slot 9, is a substitute.
    PlayerList pitchers = Cards(pitcherIDs, {0, -1, 1}, true);
    PlayerList batters = Cards(batterIDs, {0, 1, -1, 9}, false);
    engine::Ref<LineupPreviewBoxUI> box = LineupPreviewBoxUI::Open(&pitchers, &batters, 1);
    EXPECT_EQ(Rows(box->uiStartPitcherList).size(), 2u);
    EXPECT_EQ(Rows(box->uiReliefPitcherList).size(), 0u);
    EXPECT_EQ(Rows(box->uiStartBatterList).size(), 2u);
    EXPECT_EQ(Rows(box->uiSubBatterList).size(), 1u);

    // The next open shows the other players only.
    const PlayerList others = Cards({batterIDs[5]}, {0}, false);
    const PlayerList none;
    // Opening while the box exists gives back the same box with new contents, so nothing of the
    // earlier players may stay.
    EXPECT_EQ(LineupPreviewBoxUI::Open(&none, &others, 2), box);
    EXPECT_EQ(Rows(box->uiStartPitcherList), std::vector<int>{});
    ASSERT_EQ(Rows(box->uiStartBatterList), std::vector<int>{batterIDs[5]});
    // Opened again on the same rows: each row still holds one card, showing the new player.
    for (int open = 0; open < 3; ++open) LineupPreviewBoxUI::Open(&none, &others, 2);
    for (const engine::Ref<engine::Object>& row : box->uiStartBatterList.unit_Scroll->list()) {
        const std::vector<engine::Ref<PlayerCard_Small>> cards = row->GetComponentsInChildren<PlayerCard_Small>(true);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0]->unit_Player->playerName.txtName->text, others[0]->name());
    }
    // The first opening had two starting batters and this one has a single batter, so the spare
    // row must be gone from the content as well.
    EXPECT_EQ(box->uiStartBatterList.unit_Scroll->content()->gameObject()->ChildCount(), 1);
}

TEST_F(LineupPreviewBoxTest, OneListAloneShowsTheUsersOwnLineupWithTheGivenClub) {
    Roster& roster = *UserTeamManager::Inst().roster;
    // The roster uses other cards than the list passed in, so the ids in the rows tell which
    // source the box took.
    roster.BuildToLineup(1, pitcherIDs[0], 0, PlayerPosition::SP);
    roster.BuildToLineup(2, batterIDs[0], 0, PlayerPosition::C);
    const PlayerList pitchers = Cards({pitcherIDs[3], pitcherIDs[4]}, {0, 1}, true);
    struct Case {
        const char* name;
        const PlayerList* pitchers;
        const PlayerList* batters;
    };
    // The box uses given lists only when both are there. With one or both null it falls back to
    // the roster, yet keeps the given club 7 and the club's header. The second case passes the
    // pitchers as batters, which makes no difference because the list isn't shown.
    const Case cases[] = {{"pitchers only", &pitchers, nullptr}, {"batters only", nullptr, &pitchers},
                          {"neither", nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<LineupPreviewBoxUI> box = LineupPreviewBoxUI::Open(c.pitchers, c.batters, 7);
        ASSERT_TRUE(box);
        EXPECT_EQ(Rows(box->uiStartPitcherList), std::vector<int>{pitcherIDs[0]});
        EXPECT_EQ(Rows(box->uiStartBatterList), std::vector<int>{batterIDs[0]});
        EXPECT_EQ(box->teamGroupID, 7);
        EXPECT_FALSE(box->isUserLineup);
        EXPECT_TRUE(Shown(box->go_TeamMainInfo));
    }
}

TEST_F(LineupPreviewBoxTest, AnotherUsersTeamIsSplitByCardKindAndShowsTheUserAndThePower) {
    User::UserTeamData team;
    // The name as the server sent it: markup, a line-break sequence, emoji and a long tail.
    const std::string name = "<colorid=#3>Ace</colorid>\\n\xF0\x9F\x98\x80" + std::string(1000, 'x');
    team.SetAccountData(User::Account(77, name, 1, 1, 0));
    team.SetTeamGroupTID(3);
    const PlayerList pitchers = Cards({pitcherIDs[0], pitcherIDs[1]}, {0, 6}, true);
    const PlayerList batters = Cards({batterIDs[0], batterIDs[1], batterIDs[2]}, {0, 1, 10}, false);
    // Mixed as the answer lists them.
    team.lstLineup.AddCard(batters[0]);
    team.lstLineup.AddCard(pitchers[0]);
    team.lstLineup.AddCard(batters[1]);
    team.lstLineup.AddCard(pitchers[1]);
    team.lstLineup.AddCard(batters[2]);
    engine::Ref<LineupPreviewBoxUI> box = LineupPreviewBoxUI::Open(team);
    ASSERT_TRUE(box);
    // The lists hold pointers, so equality means that the box keeps the very card objects of the
    // team, split by kind and in their original order within each kind.
    EXPECT_EQ(box->lstPitchers, pitchers);
    EXPECT_EQ(box->lstBatters, batters);
    EXPECT_TRUE(box->isUserLineup);
    EXPECT_EQ(box->teamGroupID, 3);
    EXPECT_FALSE(Shown(box->go_TeamMainInfo));
    EXPECT_FALSE(Shown(box->unit_TeamInfoUI->gameObject()));
    EXPECT_TRUE(Shown(box->go_UserMainInfo));
    EXPECT_EQ(box->uiUserInfo.txt_TeamName->text, name);
    // With rich text off the markup in the name is shown as characters instead of being applied.
    EXPECT_FALSE(box->uiUserInfo.txt_TeamName->richText);
    EXPECT_FALSE(box->unit_UserTeamInfoUI->teamName.txtName->text.value().empty());
    // Pitcher slot 6 falls in the relief range and batter slot 10 among the substitutes, so each
    // of these lists gets one card.
    EXPECT_EQ(Rows(box->uiReliefPitcherList), std::vector<int>{pitcherIDs[1]});
    EXPECT_EQ(Rows(box->uiSubBatterList), std::vector<int>{batterIDs[2]});

    const int batterPower = Manage::Utility::GetBatterPower(batters);
    const int pitcherPower = Manage::Utility::GetPitcherPower(pitchers);
    // With a power of 0 the texts below could match an unfilled panel, so the test first makes
    // sure there is something to show. The expected values come from the same utility functions,
    // which means the sums' placement is checked and not the formula.
    ASSERT_GT(batterPower + pitcherPower, 0);
    EXPECT_EQ(box->uiTeamPower.txt_TotalPower->text, Manage::Utility::GetNumberString(batterPower + pitcherPower));
    EXPECT_EQ(box->uiTeamPower.txt_BatterPower->text, Manage::Utility::GetNumberString(batterPower));
    EXPECT_EQ(box->uiTeamPower.txt_PitcherPower->text, Manage::Utility::GetNumberString(pitcherPower));
    EXPECT_EQ(box->uiTeamPower.txt_TotalPowerRank->text,
              Manage::Utility::GetString_PowerGrade(PowerGradeType::All, batterPower + pitcherPower));
}

TEST_F(LineupPreviewBoxTest, TheOwnLineupShowsTheSignedInUser) {
    UserInfo::Inst().SetAccountInfo(5, "Kim", 1, 1, 0);
    UserTeamManager::Inst().teamGroupTID = 2;
    Roster& roster = *UserTeamManager::Inst().roster;
    roster.BuildToLineup(1, pitcherIDs[0], 0, PlayerPosition::SP);
    // Slot 3 is the only batter slot filled. The list still has a single row, as empty slots get
    // none.
    roster.BuildToLineup(2, batterIDs[0], 3, PlayerPosition::C);
    // An inventory card, which must appear in none of the lists.
    roster.BuildToInven(3, batterIDs[1]);
    engine::Ref<LineupPreviewBoxUI> box = LineupPreviewBoxUI::Open();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isUserLineup);
    EXPECT_EQ(box->teamGroupID, 2);
    ASSERT_TRUE(box->accountInfo);
    EXPECT_EQ(box->accountInfo->accountID, 5);
    EXPECT_EQ(box->uiUserInfo.txt_TeamName->text, "Kim");
    EXPECT_EQ(Rows(box->uiStartPitcherList), std::vector<int>{pitcherIDs[0]});
    EXPECT_EQ(Rows(box->uiStartBatterList), std::vector<int>{batterIDs[0]});
    EXPECT_TRUE(Rows(box->uiSubBatterList).empty());
    // The labels of the box.
    EXPECT_EQ(box->unit_Strings->strings().size(), static_cast<size_t>(LineupPreviewBoxUI::kLabelCount));
    // Label i takes text kFirstLabelID + i, so the ids have to stay consecutive and in the order
    // of the labels.
    for (int i = 0; i < LineupPreviewBoxUI::kLabelCount; ++i)
        EXPECT_EQ(box->unit_Strings->strings()[static_cast<size_t>(i)].txtStrings->text,
                  "e" + std::to_string(LineupPreviewBoxUI::kFirstLabelID + i));
}

TEST_F(LineupPreviewBoxTest, WithoutARosterOrAccountTheBoxOpensEmpty) {
    // Both sources are removed, so the box has to cope with a null roster and no account, showing
    // empty lists and a total of "0".
    UserTeamManager::Inst().roster.reset();
    UserInfo::Inst().Clear();
    engine::Ref<LineupPreviewBoxUI> box = LineupPreviewBoxUI::Open();
    ASSERT_TRUE(box);
    EXPECT_TRUE(Rows(box->uiStartPitcherList).empty());
    EXPECT_FALSE(box->accountInfo);
    EXPECT_EQ(box->uiTeamPower.txt_TotalPower->text, "0");
}

TEST_F(LineupPreviewBoxTest, TheBackKeyAndTheCloseButtonCloseTheBox) {
    const PlayerList none;
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"back key", [] { EXPECT_TRUE(AppMaster::OnBack()); }},
        {"close button", [] { ASSERT_TRUE(engine::UiProbe::Tap("LineupPreviewBoxUI(Clone)/Content/btn_Close")); }},
        {"static close", [] { LineupPreviewBoxUI::Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LineupPreviewBoxUI::Open(&none, &none, 1));
        engine::Engine::RunFrames(1);
        c.close();
        // No frame runs after the closing, so the box must be inactive at once in all three cases.
        EXPECT_FALSE(LineupPreviewBoxUI::IsActive());
    }
}

TEST_F(LineupPreviewBoxTest, BoastingPostsNothingAndSaysSo) {
    const PlayerList none;
    ASSERT_TRUE(LineupPreviewBoxUI::Open(&none, &none, 1));
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("LineupPreviewBoxUI(Clone)/Content/btn_Boast"));
    ASSERT_TRUE(ToastPopupUI::main && ToastPopupUI::main->isActive());
    // The text is the English column of the extra row added in set-up.
    EXPECT_EQ(ToastPopupUI::main->txtMessage->text, "Coming soon.");
    EXPECT_TRUE(LineupPreviewBoxUI::IsActive());
}

TEST_F(LineupPreviewBoxTest, AnotherUsersTeamAnswerOpensTheBoxOnlyWhenItSucceeds) {
    using gprotocol_test::Wire;
    // Account, ranking, points, name, tier experience, club, picture, nation; then the cards.
    auto answer = [this](int code) {
        // A code other than 0 ends the body right there, so a failure answer is one byte long.
        Wire body = Wire().u8(code);
        if (code != 0) return body;
        body.i32(555).i32(8).i32(2100).text(u"Rival").i64(900).u8(3).i32(1).u8(1).u8(2);
        body.i32(pitcherIDs[0]).u8(1).u8(1).u8(static_cast<int>(PlayerPosition::SP)).u8(0);
        body.i32(batterIDs[0]).u8(1).u8(1).u8(static_cast<int>(PlayerPosition::C)).u8(0);
        return body.u8(0);
    };
    struct Case {
        const char* what;
        gprotocol_test::Bytes body;
        bool opens;
    };
    const gprotocol_test::Bytes whole = answer(0);
    // Each card takes 8 bytes, four for its id and four single ones, and one more byte ends the
    // body. Dropping 6 bytes therefore removes that last byte and 5 of the second card, cutting
    // inside its id after the first card was complete.
    const gprotocol_test::Bytes cut(whole.begin(), whole.end() - 6);
    const Case cases[] = {
        {"code 0", whole, true},
        {"code 1", answer(1), false},
        {"a body cut short", cut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A box left open by the successful case would make the failing ones look as if they had
        // opened it.
        MainUI::RemoveUI(UI::LineupPreviewBoxUI);
        Net::PacketRead reader(7034, c.body);
        DataGlobalProtocol::Inst().OnRecv_A_GAME_USER_TEAM_INFO(reader);
        EXPECT_EQ(LineupPreviewBoxUI::IsActive(), c.opens);
        if (!c.opens) continue;
        engine::Ref<LineupPreviewBoxUI> box = Box();
        ASSERT_TRUE(box && box->accountInfo);
        EXPECT_EQ(box->accountInfo->accountName, "Rival");
        EXPECT_EQ(box->teamGroupID, 3);
        EXPECT_EQ(Rows(box->uiStartPitcherList), std::vector<int>{pitcherIDs[0]});
        EXPECT_EQ(Rows(box->uiStartBatterList), std::vector<int>{batterIDs[0]});
    }
}

TEST_F(LineupPreviewBoxTest, AMissingTemplateOrRowIsLoggedAndNothingBreaks) {
    // A texture under the row's path means that the resource is found but cannot serve as a row.
    // The box itself must still open, with its lists empty.
    engine::Resources::Register("UI/TeamManage/LineupPreviewItemUI", std::make_unique<engine::Texture2D>("x", 1, 1));
    const PlayerList batters = Cards({batterIDs[0]}, {0}, false);
    engine::Ref<LineupPreviewBoxUI> box = LineupPreviewBoxUI::Open(&batters, &batters, 1);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->uiStartBatterList.unit_Scroll->list().empty());
    // At least one, because more than one list may try to make rows and log the same line.
    EXPECT_GE(CountLog("[SCROLLRECT] Not Found ItemUI !!!!!!"), 1);

    // The box must be removed first, or the next Open() would reuse it and never ask for the
    // template replaced below.
    MainUI::RemoveUI(UI::LineupPreviewBoxUI);
    engine::Resources::Register("UI/TeamManage/LineupPreviewBoxUI", std::make_unique<engine::Texture2D>("x", 1, 1));
    engine::Log::Clear();
    EXPECT_FALSE(LineupPreviewBoxUI::Open());
    EXPECT_EQ(CountLog("[LineupPreviewBoxUI] the box could not be opened"), 1);
    EXPECT_FALSE(LineupPreviewBoxUI::IsActive());
    // Closing without an open box has to be harmless.
    LineupPreviewBoxUI::Close();
}

} // namespace
} // namespace ui_test

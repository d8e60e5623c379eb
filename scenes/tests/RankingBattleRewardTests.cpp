// The ranking battle's rewards: the season reward popup (rank, points, the one card, the items,
// the no-reward group), the reward information popup (the first place apart, rank texts, icons
// and gradients by rank, cards and items of each row), the match reward page after a match
// (outcome, points, the match and bonus rewards) and the reward item widget.
#include "match/live/GameScoreboard.h"
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/TeamRecord.h"
#include "model/Utility.h"
#include "scenes/RankingBattle/RankingBattleGameRewardUI.h"
#include "scenes/RankingBattle/RankingBattleRewardInfoPopupUI.h"
#include "scenes/RankingBattle/RankingBattleRewardItem.h"
#include "scenes/RankingBattle/RankingBattleRewardPopupUI.h"
#include "net/tests/WireBytes.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/protocol/DataGlobalProtocol.h"
#include "scenes/card/PlayerCard_Small.h"
#include "scenes/tests/RankingBattleFixture.h"
#include "tables/ContentsColorTBL.h"
#include "tables/RankingBattleRewardTBL.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameRC.h"
#include "ui/PopupFrameUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UIType = RankingBattleSceneUI::UIType;

// The card used for pending rewards and hand-made rows, and also the one the reward table is
// expected to give for first place.
constexpr int kCard = 2504018;

// Gives the tests short ways to read what the screens show, to fill the pending rewards and to
// build a finished match. Expected texts are looked up by string id, so a change of wording does
// not break the tests.
class RankingBattleRewardTest : public ranking_test::RankingBattleFixture {
protected:
    // A text that is not bound gives a marker instead of an empty string, so a missing widget
    // cannot pass as an empty label.
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text.value() : "<none>"; }
    // Asks for the state in the hierarchy, so an object that is on but sits under a hidden group
    // counts as not shown.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->gameObject()->ActiveInHierarchy();
    }
    static std::string S(int id) { return Manage::Utility::GetString(id); }
    static engine::Ref<RankingBattleRewardPopupUI> Season() {
        return MainUI::GetUI<RankingBattleRewardPopupUI>(UI::RankingBattleRewardPopupUI);
    }
    static engine::Ref<RankingBattleRewardInfoPopupUI> InfoPopup() {
        return MainUI::GetUI<RankingBattleRewardInfoPopupUI>(UI::RankingBattleRewardInfoPopupUI);
    }
    static int ShownItems(const std::vector<engine::Ref<RankingBattleRewardItem>>& items) {
        int shown = 0;
        // Uses the item's own switch, unlike Shown, so items are counted even when a group above
        // them is hidden. A null entry adds nothing.
        for (const auto& item : items) shown += item && item->gameObject()->ActiveSelf();
        return shown;
    }
    static void PendingRewards(int cards, int items) {
        // Adding appends to the lists, so rewards from an earlier case have to go first.
        event().ResetReward();
        for (int i = 0; i < cards; ++i) event().AddRewardPlayer(700 + i, kCard, 1, 1, 0);
        event().SetRewardItemCount(items);
        // Item counts start at 2 and rise by one, which is why the first item reads "x 2".
        for (int i = 0; i < items; ++i) event().AddRewardItem(701, 2 + i);
    }
    // A finished match against the computer, the user away: the scores and the reward as the
    // result and the reward messages leave them.
    static std::shared_ptr<Match::DataManager> FinishedMatch(int userRuns, int computerRuns) {
        std::shared_ptr<Match::DataManager> data = PairedMatch(false);
        auto mine = std::make_shared<Match::TeamInfo>();
        mine->myTeam = true;
        mine->fieldType = FieldType::Away;
        mine->userCode = ranking_test::kAccount;
        // This team is the user's side of the match. The reward page needs it, and a match without
        // it is the failing case in the page's test.
        data->teamMgr->AddTeam(mine);
        Match::GameResult& result = *data->gameResult;
        result.gameScore = std::make_shared<Match::GameScoreboard>();
        result.gameScore->Reset(1, 9, 12);
        // The away side bats in the top half and the user is away, so the user's runs go to Top
        // and the computer's to Bottom. Swapping them would turn wins into losses.
        result.gameScore->AddScore(userRuns, Match::InningType::Top);
        result.gameScore->AddScore(computerRuns, Match::InningType::Bottom);
        result.awayTeamRecord = std::make_shared<TeamRecord>(ranking_test::kAccount, 1, true);
        // The computer's record has user id 0, so the outcome cannot be found by looking for a
        // winner with a nonzero id.
        result.homeTeamRecord = std::make_shared<TeamRecord>(0, 2, false);
        // Default points for tests that do not care about them; a later Set_RankPoint replaces the
        // 30.
        data->gameReward->Set_RankPoint(30);
        data->gameReward->SetStreakWinBonusPoint(10);
        return data;
    }
};

// The rewards are laid out from the pending lists, while the user's points decide which group is
// visible. The two are independent, so the cases mix them.
TEST_F(RankingBattleRewardTest, TheSeasonPopupShowsRankPointsTheOneCardAndTheItems) {
    struct Case {
        const char* what;
        int points;
        int rank;
        int cards;
        int items;
        uint8_t playType;
        bool rewardGroup;
        bool card;
        std::string rankText;
    };
    const Case cases[] = {
        {"ranked with one card and two items", 450, 12, 1, 2, 1, true, true, "12"},
        {"no points: the no-reward group, the rewards laid out all the same", 0, -1, 1, 3, 2, false, true, "-1"},
        {"two cards: none shown", 120, 40, 2, 1, 1, true, false, "40"},
        {"nothing pending", 90, 60, 0, 0, 2, true, false, "60"},
    };
    // The ranking screen is opened first because the loop writes through userRanking, which has to
    // exist by then.
    OpenRanking();
    for (const Case& c : cases) {
        event().SetPlayType(c.playType);
        event().userRanking->rankingPoint = c.points;
        event().userRanking->SetRanking(c.rank);
        PendingRewards(c.cards, c.items);
        // The popup is opened again without being closed in between, so each pass also checks that
        // old content is replaced: the item count goes 2, 3, 1, 0.
        RankingBattleRewardPopupUI::Open();
        ASSERT_TRUE(RankingBattleRewardPopupUI::IsActive()) << c.what;
        engine::Ref<RankingBattleRewardPopupUI> popup = Season();
        // Points choose the group, not the rewards. With 0 points and a card pending the no-reward
        // group shows; with 90 points and nothing pending the reward group shows.
        EXPECT_EQ(Shown(popup->go_Reward), c.rewardGroup) << c.what;
        EXPECT_EQ(Shown(popup->go_NoneReward), !c.rewardGroup) << c.what;
        EXPECT_EQ(Text(popup->text_NoneReward), S(3000147));
        EXPECT_EQ(Text(popup->text_RankValue), c.rankText) << c.what;
        EXPECT_EQ(Text(popup->text_RankPointValue), std::to_string(c.points)) << c.what;
        EXPECT_EQ(Text(popup->text_ModeType), S(c.playType == 1 ? 3000129 : 3000130)) << c.what;
        // The big card has room for one card, so it appears for exactly one pending card and stays
        // hidden for none or two.
        EXPECT_EQ(popup->root_PlayerCard_Big->ActiveSelf(), c.card) << c.what;
        if (c.card) {
            engine::Ref<PlayerCard_Big> big = popup->root_PlayerCard_Big->GetComponentInChildren<PlayerCard_Big>(true);
            ASSERT_TRUE(big) << c.what;
            ASSERT_TRUE(big->playerBase) << c.what;
            EXPECT_EQ(big->playerBase->cardTID(), kCard);
        }
        EXPECT_EQ(static_cast<int>(popup->lstItem.size()), c.items) << c.what;
        // Size and visible count are compared separately: the first finds leftover entries, the
        // second finds entries that are present but switched off.
        EXPECT_EQ(ShownItems(popup->lstItem), c.items) << c.what;
        if (c.items > 0) {
            EXPECT_EQ(Text(popup->lstItem[0]->text_Count), "x 2") << c.what;
        }
        ASSERT_TRUE(popup->frameUI->frameRc && popup->frameUI->frameRc->text_Title);
        EXPECT_EQ(popup->frameUI->frameRc->text_Title->text, engine::Format(S(3000128), 3));
    }
    // The frame's close empties and hides it; its items go back to the pool.
    Season()->frameUI->onClickClose->Invoke();
    EXPECT_FALSE(RankingBattleRewardPopupUI::IsActive());
    // The popup can still be fetched after closing, since closing hides it and does not destroy
    // it.
    EXPECT_TRUE(Season()->lstItem.empty());
}

TEST_F(RankingBattleRewardTest, TheInformationPopupPutsTheFirstPlaceApartAndTheOtherRanksInRows) {
    OpenRanking();
    RankingBattleRewardInfoPopupUI::Open();
    ASSERT_TRUE(RankingBattleRewardInfoPopupUI::IsActive());
    engine::Ref<RankingBattleRewardInfoPopupUI> popup = InfoPopup();
    // The expected rows come from the same table for event 1 and the user's own tier grade, so the
    // test follows the table's values instead of copying them.
    const std::vector<const RankingBattleRewardData*> rows =
        RankingBattleRewardTBL::GetDataListByUserTierGrade(1, UserInfo::Inst().accountTierGrade());
    // Stops the test here if the number differs, because the code below indexes up to rows[4].
    ASSERT_EQ(rows.size(), 5u);
    // Both sides hold pointers, so this checks that the popup refers to the table's own rows, in
    // the table's order.
    EXPECT_EQ(popup->lstData, rows);
    // Rank 1: its own block, never a row of the list.
    const RankingBattleRewardInfoPopupUI::Rank1RewardInfo& first = popup->uiRank1RewardInfo;
    EXPECT_EQ(first.rewardData, rows[0]);
    EXPECT_EQ(Text(first.txt_Rank), engine::Format(S(3000154), 1));
    EXPECT_TRUE(Shown(first.go_ItemMain));
    // Gold, cash and the tickets as items, the card as a large card without its name.
    EXPECT_EQ(ShownItems(first.lstItem), 3);
    // The card hangs under the item root but is no RankingBattleRewardItem, so it is looked up
    // apart from the three items counted above.
    engine::Ref<PlayerCard_Small> large = first.go_ItemRoot->GetComponentInChildren<PlayerCard_Small>(true);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->playerBase->cardTID(), kCard);

    // Five table rows less the first place leave four in the list.
    ASSERT_EQ(popup->unit_Scroll->count(), 4);
    const std::vector<std::string> ranks = {engine::Format(S(3000155), 2, 3), engine::Format(S(3000155), 4, 10),
                                            engine::Format(S(3000155), 11, 50), engine::Format(S(3000155), 51, 100)};
    for (int i = 0; i < 4; ++i) {
        engine::Ref<RankingBattleRewardInfoItem> row =
            popup->unit_Scroll->list()[static_cast<size_t>(i)]->GetComponent<RankingBattleRewardInfoItem>();
        // The list is shifted by one against the table, because rows[0] is the first place. List
        // position 0 shows rows[1], the range 2 to 3.
        EXPECT_EQ(row->data, rows[static_cast<size_t>(i) + 1]);
        EXPECT_EQ(Text(row->text_Rank), ranks[static_cast<size_t>(i)]);
        EXPECT_FALSE(row->img_RankIcon->gameObject()->ActiveSelf()) << "a range has no icon";
        EXPECT_TRUE(row->goParent->ActiveSelf());
        EXPECT_EQ(ShownItems(row->lstItem), 3);
    }
    // The second-place range: white to the silver colour.
    engine::Ref<RankingBattleRewardInfoItem> second =
        popup->unit_Scroll->list()[0]->GetComponent<RankingBattleRewardInfoItem>();
    EXPECT_EQ(second->gra_Rank->color1, engine::Color::white);
    // Colour parts are floats made from 0 to 255 values, so they are compared with a small
    // tolerance; 161 / 255 is about 0.631.
    EXPECT_NEAR(second->gra_Rank->color2.b, 161.0f / 255.0f, 1e-6);
    engine::Ref<RankingBattleRewardInfoItem> fourth =
        popup->unit_Scroll->list()[1]->GetComponent<RankingBattleRewardInfoItem>();
    // From the range 4 to 10 both ends have the same colour, so the gradient looks flat.
    EXPECT_EQ(fourth->gra_Rank->color1, ContentsColorTBL::GetColor(10011));
    EXPECT_EQ(fourth->gra_Rank->color2, ContentsColorTBL::GetColor(10011));

    // Opened again: the same rows, not twice as many.
    RankingBattleRewardInfoPopupUI::Open();
    EXPECT_EQ(InfoPopup()->unit_Scroll->count(), 4);
    RankingBattleRewardInfoPopupUI::Close();
    EXPECT_FALSE(RankingBattleRewardInfoPopupUI::IsActive());

    // A tier grade without rows opens empty.
    event().SetEventUID(999);
    RankingBattleRewardInfoPopupUI::Open();
    // Event 999 has no rows in the table. The count of 0 also shows that the four rows of the
    // earlier opening were removed.
    EXPECT_EQ(InfoPopup()->unit_Scroll->count(), 0);
    EXPECT_TRUE(InfoPopup()->lstData.empty());
}

TEST_F(RankingBattleRewardTest, AnInformationRowByItsRankAndRewards) {
    OpenRanking();
    RankingBattleRewardInfoPopupUI::Open();
    // An extra row is added to the open popup's list, so that Apply can be tried with ranks and
    // rewards the table does not offer.
    engine::Ref<RankingBattleRewardInfoItem> row = InfoPopup()->unit_Scroll->AddItem<RankingBattleRewardInfoItem>();
    ASSERT_TRUE(row);
    row->Init();
    // Builds a row for event 1 and fills its rewards up to five with all-zero entries, which the
    // row treats as no reward. An empty list therefore becomes five entries with nothing to show.
    auto make = [](int rankMin, int rankMax, std::vector<RankingBattleRewardData::RewardData> rewards) {
        RankingBattleRewardData data;
        data.eventID = 1;
        data.userTierGrade = 1;
        data.rankMin = rankMin;
        data.rankMax = rankMax;
        data.lstReward = std::move(rewards);
        while (data.lstReward.size() < 5) data.lstReward.push_back({0, 0, 0});
        return data;
    };
    // Rank 3 alone: its icon and the bronze gradient; a card with items: the card large and named off.
    const RankingBattleRewardData third = make(3, 3, {{1, kCard, 1}, {2, 701, 3}});
    row->Apply(&third);
    // When the lowest and highest rank are equal the text uses the single-rank format; a range
    // uses another format with two numbers.
    EXPECT_EQ(Text(row->text_Rank), engine::Format(S(3000154), 3));
    EXPECT_TRUE(row->img_RankIcon->gameObject()->ActiveSelf());
    ASSERT_TRUE(row->img_RankIcon->sprite);
    EXPECT_EQ(row->img_RankIcon->sprite->Name(), "ico_rank03");
    EXPECT_NEAR(row->gra_Rank->color1.r, 1.0f, 1e-6);
    EXPECT_NEAR(row->gra_Rank->color1.g, 192.0f / 255.0f, 1e-6);
    EXPECT_NEAR(row->gra_Rank->color2.r, 186.0f / 255.0f, 1e-6);
    EXPECT_TRUE(row->root_PlayerCard->ActiveSelf());
    EXPECT_TRUE(row->goParent->ActiveSelf());
    // Two rewards give one item, because the card goes to the card slot and is not counted among
    // the items.
    EXPECT_EQ(ShownItems(row->lstItem), 1);
    // A single card alone: the big card, no item row.
    const RankingBattleRewardData cardOnly = make(4, 10, {{1, kCard, 1}});
    row->Apply(&cardOnly);
    EXPECT_TRUE(row->root_PlayerCard->ActiveSelf());
    EXPECT_FALSE(row->goParent->ActiveSelf());
    EXPECT_TRUE(row->root_PlayerCard->GetComponentInChildren<PlayerCard_Big>(true));
    // The same row showed an item a moment ago. The empty list shows that Apply clears the old
    // items before it lays out the new ones.
    EXPECT_TRUE(row->lstItem.empty());
    // No valid reward: nothing shown; none: the row reset.
    const RankingBattleRewardData empty = make(11, 50, {});
    row->Apply(&empty);
    EXPECT_FALSE(row->root_PlayerCard->ActiveSelf());
    EXPECT_FALSE(row->goParent->ActiveSelf());
    // Null is allowed and clears the row's data pointer, so the row no longer refers to the local
    // data above.
    row->Apply(nullptr);
    EXPECT_EQ(row->data, nullptr);
}

// The page is filled from the current match each time OnReward runs. Every FinishedMatch below
// starts a new match, so rewards of the previous one do not carry over.
TEST_F(RankingBattleRewardTest, TheMatchRewardPageShowsTheOutcomePointsAndRewards) {
    struct Case {
        const char* what;
        int userRuns, computerRuns;
        // The string id of the expected outcome title, not a code for the outcome.
        int outcome;
        int points;          // the match's rank points
        const char* shown;   // as the page signs them
    };
    // The computer has no user id: its win is a loss for the user, not a draw.
    const Case cases[] = {{"win", 5, 2, 3000140, 30, "+30"},
                          {"draw", 3, 3, 3000141, 0, "+0"},
                          {"loss to the computer", 1, 4, 3000142, -10, "-10"}};
    OpenRanking();
    // A value no match here could add up to, so the total shown below can be traced to
    // userRanking.
    event().userRanking->rankingPoint = 1234;
    for (const Case& c : cases) {
        std::shared_ptr<Match::DataManager> data = FinishedMatch(c.userRuns, c.computerRuns);
        data->gameReward->SetRewardMoney(MoneyType::Gold, 800);
        data->gameReward->SetBonusRewardItemCount(1);
        data->gameReward->AddBonusRewardItem(701, 2);
        // Replaces the 30 set by FinishedMatch. Zero is signed "+0", and a loss brings its own
        // minus sign.
        data->gameReward->Set_RankPoint(c.points);
        RankingBattleScene::Running()->OnReward();
        ASSERT_EQ(Page(), UIType::GameRewardUI) << c.what;
        engine::Ref<RankingBattleGameRewardUI> page = SceneUI()->gameRewardUI;
        EXPECT_EQ(Text(page->text_WinTitle), S(c.outcome)) << c.what;
        EXPECT_EQ(Text(page->text_AddWinPoint), c.shown) << c.what;
        EXPECT_EQ(Text(page->text_AddStreakWinPoint), "+10");
        EXPECT_EQ(Text(page->text_StreakWinTitle), engine::Format(S(3000119), ""));
        // The total is the last information's, the match's points not added.
        EXPECT_EQ(Text(page->text_RankingPoint), "1234");
        EXPECT_EQ(Text(page->text_RewardCount), "800");
        EXPECT_TRUE(Shown(page->text_RewardCount));
        EXPECT_TRUE(Shown(page->goBonusReward));
        // The page writes item counts without a space, "x2", while RankingBattleRewardItem writes
        // "x 2".
        EXPECT_EQ(Text(page->text_BonusRewardCount), "x2");
        // The page points at the reward held by the match data and makes no copy, so that data has
        // to live as long as the page reads it.
        EXPECT_EQ(page->gameReward, data->gameReward.get());
    }
    // An item reward counts with "x"; without any bonus the bonus group hides.
    std::shared_ptr<Match::DataManager> items = FinishedMatch(2, 1);
    items->gameReward->SetRewardItemCount(1);
    items->gameReward->AddRewardItem(701, 4);
    RankingBattleScene::Running()->OnReward();
    engine::Ref<RankingBattleGameRewardUI> page = SceneUI()->gameRewardUI;
    // The same text shows either kind of reward: money as a bare amount, as with 800 above, and
    // items with the "x".
    EXPECT_EQ(Text(page->text_RewardCount), "x4");
    EXPECT_FALSE(Shown(page->goBonusReward));
    // A bonus currency: its icon and its amount.
    std::shared_ptr<Match::DataManager> money = FinishedMatch(2, 1);
    money->gameReward->SetBonusRewardMoney(MoneyType::Cash, 15);
    RankingBattleScene::Running()->OnReward();
    EXPECT_TRUE(Shown(page->goBonusReward));
    EXPECT_EQ(Text(page->text_BonusRewardCount), "15");

    // Without the user's side the page logs and keeps what it showed.
    engine::Log::Clear();
    // A paired match without the FinishedMatch steps has no team marked as the user's, which is
    // the state the page refuses.
    PairedMatch(false);
    RankingBattleScene::Running()->OnReward();
    EXPECT_EQ(Lines("[RankingBattleGameRewardUI-Apply]userInfo == null || dataManager == null"), 1);
    // The 15 is left from the bonus currency above; a page that cleared itself before checking
    // would lose it.
    EXPECT_EQ(Text(page->text_BonusRewardCount), "15");
    // Its button leads back to the lobby.
    net().ResetSendQ();
    testing_support::UnlockAllRequests();
    page->button_Lobby->onClick.Invoke();
    EXPECT_EQ(Requests(), std::vector<uint16_t>{7311});
    EXPECT_TRUE(RankingBattleScene::Running()->isEnable);
}

TEST_F(RankingBattleRewardTest, ARewardItemBelowOneHidesItself) {
    OpenRanking();
    // One pending item makes the popup create one widget, which at(0) needs; it would throw on an
    // empty list.
    PendingRewards(0, 1);
    RankingBattleRewardPopupUI::Open();
    engine::Ref<RankingBattleRewardItem> item = Season()->lstItem.at(0);
    item->Apply(2, 701, 0);
    EXPECT_FALSE(item->gameObject()->ActiveSelf());
    // The count of 0 left the object off, so it is switched on again before a valid count is
    // applied.
    item->gameObject()->SetActive(true);
    item->Apply(1, 701, 7);
    EXPECT_TRUE(item->gameObject()->ActiveSelf());
    EXPECT_EQ(Text(item->text_Count), "x 7");
}

} // namespace

namespace {

// The info answer of the reward period that pays the season's reward, outside the ranking scene:
// the season popup with the rewards it carried.
TEST_F(RankingBattleRewardTest, TheInfoAnswerThatPaysTheSeasonOpensTheSeasonPopupOutsideTheScene) {
    // The main menu is open instead of the ranking scene, so the answer is handed to
    // DataGlobalProtocol and the popup has to open from there.
    OpenMainMenu();
    codec_test::Bytes body;
    // The reader takes the fields by position, so order and width must match the message exactly.
    // The 7 and the 800 come back below as the rank and the points.
    body.u8(2).i32(1).i32(3).i32(600).i32(0).i32(0).i32(600).u8(1).i32(4).i32(7).i32(800).i32(0).u8(0);
    body.i32(RankingBattleMainUI::kTicketTID).i32(1).i32(5).u8(0);
    // One card, one item, no currency.
    body.u8(1).i32(4242).i32(kCard).u8(1).u8(1).u8(0);
    // The first byte is the number of items, followed by the fields of that one item; 701 is the
    // item id also used by the other tests.
    body.u8(1).i32(1).i32(701).i32(3).i32(0);
    // The currency list is empty, but its count byte must still be written because the reader
    // expects it.
    body.u8(0);
    Net::PacketRead reader(7312, body.out);
    DataGlobalProtocol::Inst().OnRecvMessage(7312, reader);
    ASSERT_TRUE(RankingBattleRewardPopupUI::IsActive());
    EXPECT_EQ(Text(Season()->text_RankValue), "7");
    EXPECT_EQ(Text(Season()->text_RankPointValue), "800");
    // The message carried exactly one card, so the big card is shown, by the same rule as when the
    // popup is opened from the ranking scene.
    EXPECT_TRUE(Season()->root_PlayerCard_Big->ActiveSelf());
    EXPECT_EQ(ShownItems(Season()->lstItem), 1);
}

} // namespace

// The club and card messages: golden request bodies, answers applied to roster, wallet and items,
// the swaps the roster refuses, and malformed answers refused whole.
#include "net/tests/GProtocolFixture.h"

#include <functional>

namespace {

using namespace gprotocol_test;
using Net::GProtocol;
using Net::Result;

// The positions as ints, ready for the byte writer. Max is used on the wire for a card without a
// position, such as one in the inventory.
constexpr int kSS = static_cast<int>(PlayerPosition::SS);
constexpr int kCF = static_cast<int>(PlayerPosition::CF);
constexpr int kC = static_cast<int>(PlayerPosition::C);
constexpr int kSP = static_cast<int>(PlayerPosition::SP);
constexpr int kNone = static_cast<int>(PlayerPosition::Max);

// Adds two shortcuts to the protocol fixture. Answer feeds a body to a handler without sending a
// request, so a test that checks the lock or the overlay has to set them up itself.
class GProtocolTeamTest : public GProtocolTest {
protected:
    static int64_t Money(MoneyType type) { return UserInfo::Inst().GetMoney(type); }
    static Result Answer(uint16_t id, const Bytes& body, const std::function<Result(Net::PacketRead&)>& read) {
        // The reader needs a name because the handlers take it by non-const reference, which a
        // temporary cannot bind to.
        Net::PacketRead reader = Received(id, body);
        return read(reader);
    }
};

TEST_F(GProtocolTeamTest, RequestsWriteTheirBodies) {
    Give(1, 101);
    Give(2, 201);
    // Only card 1 enters the lineup, at slot 4. The batting order body can then show both forms:
    // card 1 with SS and 4, card 2 from the inventory with the no-position value and slot 255.
    roster().MoveInvenToLineup(1, 4, PlayerPosition::SS);
    const std::vector<std::shared_ptr<PlayerBase>> order = {roster().FindCard(1), roster().FindCard(2)};
    // The 0 in the middle stands for an empty choice. The request leaves it out and counts what
    // remains, so its body is 2, then 5 and 7.
    const std::vector<int32_t> trade = {5, 0, 7};
    struct Case {
        const char* what;
        std::function<Result()> send;
        uint16_t id;
        Bytes body;
    };
    // The numbers are picked to show width and sign: -2 goes out as FE FF FF FF, and the lock flag
    // takes four bytes although it is a bool. Requests without arguments have an empty body.
    const Case cases[] = {
        {"club creation", [] { return GProtocol::OnSend_R_TEAMGROUP_CREATE(3, 82); }, 7100, Bytes{3, 82}},
        {"lineup swap", [] { return GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(0x0A0B, 2, kSS, 7, 255, kNone); }, 7102,
         Wire().i32(0x0A0B).u8(2).u8(kSS).i32(7).u8(255).u8(kNone)},
        {"batting order", [&] { return GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(&order); }, 7104,
         Wire().u8(2).i32(1).i32(101).u8(kSS).u8(4).u8(0).i32(2).i32(201).u8(kNone).u8(255).u8(0)},
        {"position swap", [] { return GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(1, kCF, 2, kSS); }, 7106,
         Wire().i32(1).u8(kCF).i32(2).u8(kSS)},
        {"level-up", [] { return GProtocol::OnSend_R_TEAMCARD_ENCHANT(-2); }, 7108, Bytes{0xFE, 0xFF, 0xFF, 0xFF}},
        {"rank-up", [] { return GProtocol::OnSend_R_TEAMCARD_RANKUP(300); }, 7110, Wire().i32(300)},
        {"lock", [] { return GProtocol::OnSend_R_TEAMCARD_LOCK(9, true); }, 7112, Wire().i32(9).i32(1)},
        {"automatic lineup", [] { return GProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(2); }, 7114, Bytes{2}},
        {"release of 5, 0 and 7", [&] { return GProtocol::OnSend_R_TEAMCARD_TRADE(&trade); }, 7116,
         Bytes{2, 5, 0, 0, 0, 7, 0, 0, 0}},
        {"inventory extension", [] { return GProtocol::OnSend_R_TEAMCARD_INVENTORY_EXTEND(); }, 7118, Bytes{}},
        {"career records", [] { return GProtocol::OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD(); }, 7120, Bytes{}},
        {"golden-ball box", [] { return GProtocol::OnSend_R_ITEM_GOLDENBALLBOX_OPEN(); }, 7401, Bytes{}},
        {"other user's team", [] { return GProtocol::OnSend_R_GAME_USER_TEAM_INFO(31337); }, 7033, Wire().i32(31337)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.send().isOK()) << c.what;
        // The packet is taken out of the queue here, so the check for an empty queue after the
        // second call shows that the refused call queued nothing.
        EXPECT_EQ(TakeOne(c.id), c.body) << c.what;
        EXPECT_TRUE(Net::Packet::IsLock(c.id)) << c.what;
        // The same request again is refused because its own lock is held. The locks are separate
        // for each id, so the other requests in the table still go out.
        EXPECT_EQ(c.send().client(), Result::kLocked) << c.what;
        EXPECT_TRUE(Queued().empty()) << c.what;
    }
    // One overlay share for each of the 13 requests. The 13 refused repeats must not have added to
    // it.
    EXPECT_EQ(overlay(), static_cast<int>(std::size(cases)));
}

TEST_F(GProtocolTeamTest, ClubCreationPlacesTheStartingCards) {
    // After the result come the club 3, the nation 82 and the number of cards, which includes the
    // one that cannot be built.
    const Bytes body = Wire().u8(0).u8(3).u8(82).u8(3)
                           .i32(1).i32(101).u8(kSS).u8(0).u8(0)
                           .i32(2).i32(999).u8(kCF).u8(1).u8(0)  // no such card row
                           .i32(3).i32(201).u8(kSP).u8(0).u8(0);
    ASSERT_TRUE(GProtocol::OnSend_R_TEAMGROUP_CREATE(3, 82).isOK());
    EXPECT_TRUE(Answer(7101, body, GProtocol::OnRecv_A_TEAMGROUP_CREATE).isOK());
    EXPECT_EQ(overlay(), 0);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 3);
    EXPECT_EQ(UserInfo::Inst().accountNationTID(), 82);
    // Card 2 is skipped because its table id 999 has no row. The answer as a whole is still
    // accepted.
    EXPECT_EQ(roster().lineupCount(), 2);
    // This card stands behind the skipped one, so it arrives correctly only if the skipped entry's
    // bytes were read to their end.
    auto pitcher = roster().FindCard(3, RosterType::Lineup);
    ASSERT_TRUE(pitcher);
    // The entry has zeros behind its position, so the level and rank of 1 are what a newly built
    // card starts with.
    EXPECT_EQ(pitcher->playerLevel(), 1);
    EXPECT_EQ(pitcher->playerRank(), 1);
    EXPECT_FALSE(pitcher->isLock);
}

TEST_F(GProtocolTeamTest, SwapsTheRosterRefusesAnswerFailedThoughTheServerAgreed) {
    // The cases run on one roster and build on each other. The first brings card 4 into the lineup
    // in place of card 1, and the two after it must leave card 4 there.
    Lineup();
    struct Case {
        const char* what;
        uint16_t id;
        Bytes body;
        std::function<Result(Net::PacketRead&)> read;
        bool ok;
        int inLineup;  // the card then in the lineup at slot 0 of SS
    };
    const Case cases[] = {
        {"lineup card with an inventory card", 7103, Wire().u8(0).i32(1).u8(0).u8(0).i32(4).u8(0).u8(0),
         GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP, true, 4},
        {"an unknown card", 7103, Wire().u8(0).i32(4).u8(0).u8(0).i32(99).u8(0).u8(0),
         GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP, false, 4},
        {"a refused answer is not applied", 7103, Wire().u8(5).i32(4).u8(0).u8(0).i32(1).u8(0).u8(0),
         GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP, false, 4},
    };
    for (const auto& c : cases) {
        // No request was sent for these answers, so the swap handlers work without one, unlike the
        // handler of a purchase.
        const Result result = Answer(c.id, c.body, c.read);
        EXPECT_EQ(result.isOK(), c.ok) << c.what;
        EXPECT_TRUE(roster().FindCard(c.inLineup, RosterType::Lineup)) << c.what;
    }
    // The table compares just isOK, which is false for a server refusal as well. This repeats the
    // unknown card to pin down that the failure is reported as the client's own.
    Net::PacketRead unknown = Received(7103, Wire().u8(0).i32(4).u8(0).u8(0).i32(99).u8(0).u8(0));
    EXPECT_EQ(GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP(unknown).client(), Result::kFailed);
}

TEST_F(GProtocolTeamTest, PositionSwapsMoveSlotsWhenEitherSideHasNoPosition) {
    Lineup();
    // Both sides have a position here, so the positions are exchanged: each card ends at the one
    // written beside the other.
    EXPECT_TRUE(Answer(7107, Wire().u8(0).i32(1).u8(kSS).i32(2).u8(kCF), GProtocol::OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP)
                    .isOK());
    EXPECT_EQ(roster().FindCard(1)->position(), PlayerPosition::CF);
    EXPECT_EQ(roster().FindCard(2)->position(), PlayerPosition::SS);
    // The slots are read before the next answer because that answer exchanges them; read
    // afterwards, there would be nothing to compare with.
    const int slot1 = roster().FindCard(1)->slotIndex();
    const int slot3 = roster().FindCard(3)->slotIndex();
    // Card 1 comes with no position, so the two cards trade slot indexes instead of positions.
    EXPECT_TRUE(Answer(7107, Wire().u8(0).i32(1).u8(kNone).i32(3).u8(kC), GProtocol::OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP)
                    .isOK());
    EXPECT_EQ(roster().FindCard(1)->slotIndex(), slot3);
    EXPECT_EQ(roster().FindCard(3)->slotIndex(), slot1);
    // Card 4 is in the inventory and not in the lineup, so there is no place to exchange and the
    // result is kFailed.
    EXPECT_EQ(Answer(7107, Wire().u8(0).i32(1).u8(kSS).i32(4).u8(kSS), GProtocol::OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP)
                  .client(),
              Result::kFailed);
}

TEST_F(GProtocolTeamTest, TheBattingOrderFollowsTheAnswersIndexes) {
    Lineup();
    // Only the uid and the index in the fourth field matter here; table id and position are sent
    // as 0. Card 77 is unknown and asks for index 1, which card 2 also gets. Skipping the unknown
    // card means its index does not count as taken, although two known cards with one index are
    // refused.
    const Bytes body = Wire().u8(0).u8(4)
                           .i32(3).i32(0).u8(0).u8(0).u8(0)
                           .i32(1).i32(0).u8(0).u8(2).u8(0)
                           .i32(77).i32(0).u8(0).u8(1).u8(0)  // not in the roster
                           .i32(2).i32(0).u8(0).u8(1).u8(0);
    EXPECT_TRUE(Answer(7105, body, GProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER).isOK());
    EXPECT_EQ(roster().FindCard(3)->slotIndex(), 0);
    EXPECT_EQ(roster().FindCard(2)->slotIndex(), 1);
    EXPECT_EQ(roster().FindCard(1)->slotIndex(), 2);
}

TEST_F(GProtocolTeamTest, LevelUpAndRankUpSpendAndGrow) {
    // Rank 3 and level 6, so the level-up to 7 and the later rank-up to 4 are each one step.
    Give(1, 101, 3, 6);
    UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Gold, 1000);
    UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Cash, 50);
    ItemManager::Inst().AddItem(40, 201, 5, 0, 0, 0);
    // After the uid and the new level come the gold and cash spent, a list with one material and a
    // list with one added stat. The material entry gives the amount used, not the amount left: 2
    // of item 40 turn 5 into 3.
    const Bytes level = Wire().u8(0).i32(1).u8(7).i32(300).i32(10).u8(1).i32(40).i32(0).i32(2).i32(0).u8(1)
                            .i32(0).u8(0).u8(static_cast<int>(PlayerStat::B_Power)).u8(3);
    // Starts at a value no answer here gives, so the check for 1 shows that the handler wrote it.
    int32_t uid = -1;
    EXPECT_TRUE(Answer(7109, level, [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_ENCHANT(r, uid); }).isOK());
    EXPECT_EQ(uid, 1);
    EXPECT_EQ(roster().FindCard(1)->playerLevel(), 7);
    EXPECT_EQ(roster().FindCard(1)->playerRank(), 3);
    // The answer gives what was spent, not the new balance: 1000 - 300 = 700 gold and 50 - 10 = 40
    // cash.
    EXPECT_EQ(Money(MoneyType::Gold), 700);
    EXPECT_EQ(Money(MoneyType::Cash), 40);
    EXPECT_EQ(ItemManager::Inst().GetItemByUID(40)->itemCount(), 3);

    // This body has the same shape as the level-up, but the byte after the uid is the new rank,
    // and costs and lists are empty.
    const Bytes rank = Wire().u8(0).i32(1).u8(4).i32(0).i32(0).u8(0).u8(0);
    EXPECT_TRUE(Answer(7111, rank, [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_RANKUP(r, uid); }).isOK());
    EXPECT_EQ(roster().FindCard(1)->playerRank(), 4);
    // A rank-up sends the level back to 1; it was 7 just before, and the body does not mention a
    // level.
    EXPECT_EQ(roster().FindCard(1)->playerLevel(), 1);

    // An unknown card's body ends before its added stats; a refused answer leaves the uid at 0.
    Net::PacketRead unknown = Received(7109, Wire().u8(0).i32(9).u8(2).i32(100).i32(0).u8(0));
    EXPECT_TRUE(GProtocol::OnRecv_A_TEAMCARD_ENCHANT(unknown, uid).isOK());
    EXPECT_EQ(uid, 9);
    // The cost is taken even though the card is unknown, 700 - 100 = 600, since the server has
    // already agreed to the spending.
    EXPECT_EQ(Money(MoneyType::Gold), 600);
    Net::PacketRead refused = Received(7109, Wire().u8(4));
    EXPECT_EQ(GProtocol::OnRecv_A_TEAMCARD_ENCHANT(refused, uid).server(), 4);
    EXPECT_EQ(uid, 0);
}

TEST_F(GProtocolTeamTest, LockAutomaticLineupReleaseAndInventory) {
    Lineup();
    bool isLock = false;
    std::shared_ptr<PlayerBase> card;
    // The lock byte is 3 to show that a value other than 0 counts as locked. The handler gives the
    // card back through the reference and also changes the one in the roster.
    EXPECT_TRUE(Answer(7113, Wire().u8(0).i32(2).u8(3), [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_LOCK(r, isLock, card); })
                    .isOK());
    EXPECT_TRUE(isLock);
    ASSERT_TRUE(card);
    EXPECT_TRUE(roster().FindCard(2)->isLock);

    // Filled beforehand to show that the handler replaces the list and does not append to it.
    std::vector<int32_t> stays = {99};
    // The new lineup is card 4 at SS and card 2 at CF. Card 2 was already in the lineup, so it
    // alone is reported as staying; card 4 comes in from the inventory and card 1 goes back there.
    const Bytes optimize = Wire().u8(0).u8(1).u8(2)
                               .i32(4).i32(0).u8(0).u8(0).u8(kSS).u8(0).u8(0)
                               .i32(2).i32(0).u8(0).u8(0).u8(kCF).u8(1).u8(0);
    EXPECT_TRUE(Answer(7115, optimize, [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(r, stays); })
                    .isOK());
    EXPECT_EQ(stays, std::vector<int32_t>{2});
    EXPECT_EQ(roster().lineupCount(), 2);
    EXPECT_TRUE(roster().FindCard(4, RosterType::Lineup));
    EXPECT_TRUE(roster().FindCard(1, RosterType::Inven));
    // An answer with no cards is valid and empties the lineup, along with the list of cards that
    // stay.
    EXPECT_TRUE(Answer(7115, Wire().u8(0).u8(1).u8(0), [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(r, stays); })
                    .isOK());
    EXPECT_TRUE(stays.empty());
    EXPECT_EQ(roster().lineupCount(), 0);

    std::shared_ptr<ItemUnits> items;
    // The items received come first, one entry of 4 pieces, then the uids of the released cards.
    // Cards 1 and 3 are in the inventory by now, because the answer before emptied the lineup.
    const Bytes trade = Wire().u8(0).u8(1).i32(50).i32(202).i32(4).i32(0).u8(2).i32(1).i32(3);
    EXPECT_TRUE(Answer(7117, trade, [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_TRADE(r, items); }).isOK());
    ASSERT_TRUE(items);
    ASSERT_EQ(items->count(), 1);
    EXPECT_EQ(items->Item(0)->itemTID, 202);
    EXPECT_EQ(ItemManager::Inst().GetItemByUID(50)->itemCount(), 4);
    EXPECT_FALSE(roster().FindCard(1));
    EXPECT_FALSE(roster().FindCard(3));

    UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Cash, 100);
    // Currency 1 pays 30 of the 100 cash. The 120 is the new capacity itself and not an amount to
    // add.
    EXPECT_TRUE(Answer(7119, Wire().u8(0).u8(1).i32(30).i32(120), GProtocol::OnRecv_A_TEAMCARD_INVENTORY_EXTEND).isOK());
    EXPECT_EQ(Money(MoneyType::Cash), 70);
    EXPECT_EQ(UserInfo::Inst().maxPlayerInvenCount, 120);
}

TEST_F(GProtocolTeamTest, CareerRecordsGoToTheCardsThatExist) {
    Give(1, 101);
    Give(2, 201);
    // Both cards start with 5 games so that the test can tell a value that was overwritten from
    // one that was left alone.
    roster().FindCard(1)->batterRec()->SetRecord(BatterRecord::Type::Game, 5);
    roster().FindCard(2)->pitcherRec()->SetRecord(PitcherRecord::Type::Game, 5);
    Wire body = Wire().u8(3);
    // The unknown card comes first with its 18 values. They have to be read and dropped, or the
    // entries behind it would start at the wrong byte.
    body.i32(99);
    for (int j = 0; j < 18; ++j) body.i32(1);
    body.i32(1);
    // Apart from the first, each value is 10 plus its index, so a result names its field: 13 in
    // Hit1 is the value at index 3. The pitcher's values start from 20 in the same way, so 22 in
    // Win is index 2.
    for (int j = 0; j < 18; ++j) body.i32(j == 0 ? 0 : 10 + j);
    body.i32(2);
    for (int j = 0; j < 18; ++j) body.i32(j == 0 ? 0 : 20 + j);
    EXPECT_TRUE(Answer(7121, body, GProtocol::OnRecv_A_TEAMCARD_TOTAL_PLAY_RECORD).isOK());
    // The batter keeps the 5 although the first value sent is 0, while the pitcher's game count
    // does become 0. The two kinds of card do not treat that value alike.
    EXPECT_EQ(roster().FindCard(1)->batterRec()->GetRecord(BatterRecord::Type::Game), 5);
    EXPECT_EQ(roster().FindCard(1)->batterRec()->GetRecord(BatterRecord::Type::Hit1), 13);
    EXPECT_EQ(roster().FindCard(2)->pitcherRec()->GetRecord(PitcherRecord::Type::Game), 0);
    EXPECT_EQ(roster().FindCard(2)->pitcherRec()->GetRecord(PitcherRecord::Type::Win), 22);
    EXPECT_EQ(Lines("PlayerCard is Null...!! CardUID (99)"), 1);
}

TEST_F(GProtocolTeamTest, TheGoldenBallBoxAnswerBringsItsRewards) {
    UserInfo::Inst().Set_StoredGoldenBalls(30);
    std::shared_ptr<Net::RewardPackageList> rewards;
    // Starts at -1 so that the refused answer can be seen to set it to 0.
    int32_t tierExp = -1;
    // One wrapper for both answers, so the refused and the accepted one write to the same two
    // variables.
    const auto open = [&](auto& r) { return GProtocol::OnRecv_A_ITEM_GOLDENBALLBOX_OPEN(r, rewards, tierExp); };
    const Result refused = Answer(7402, Wire().u8(2), open);
    EXPECT_EQ(refused.server(), 2);
    EXPECT_EQ(refused.packetName(), "A_ITEM_GOLDENBALLBOX_OPEN");
    EXPECT_FALSE(rewards);
    EXPECT_EQ(tierExp, 0);

    // After the result: 20 golden balls used, 150 experience, 400 gold and the box 801, then one
    // card. The 30 stored balls less 20 leave the 10 checked at the end.
    const Bytes body = Wire().u8(0).i32(20).i32(150).i32(400).i32(801).u8(1).i32(8).i32(104).u8(2).u8(3).u8(0).u8(0);
    EXPECT_TRUE(Answer(7402, body, open).isOK());
    ASSERT_TRUE(rewards);
    EXPECT_EQ(tierExp, 150);
    EXPECT_EQ(rewards->getMoneys.rewardGold, 400);
    EXPECT_EQ(rewards->itemTID, 801);
    EXPECT_EQ(rewards->getPlayers.cardCount(), 1);
    EXPECT_EQ(Money(MoneyType::Gold), 400);
    EXPECT_EQ(UserInfo::Inst().accountExp(), 150);
    EXPECT_EQ(UserInfo::Inst().goldenballBoxTID(), 801);
    EXPECT_EQ(UserInfo::Inst().curStoredValue(), 10);
}

TEST_F(GProtocolTeamTest, AnotherUsersTeamIsBuiltApart) {
    struct Case {
        const char* what;
        int modes;
        int ranking, rankPoint;
    };
    // Both cases send ranking 8 and 2100 points in the head of the body. They reach the team only
    // if at least one mode entry follows; without one, both stay 0.
    const Case cases[] = {{"no mode entries", 0, 0, 0}, {"one mode entry", 1, 8, 2100}};
    for (const auto& c : cases) {
        Wire body = Wire().u8(0).i32(555).i32(8).i32(2100).text(u"Rival").i64(900).u8(4).i32(12).u8(33).u8(2);
        // These cards come without a uid: the entry begins with the table id, so the reader for
        // one's own cards would not fit here.
        body.i32(101).u8(2).u8(5).u8(kSS).u8(0);
        body.i32(999).u8(1).u8(1).u8(kCF).u8(1);  // no such card row
        body.u8(c.modes);
        for (int m = 0; m < c.modes; ++m) {
            body.u8(1);
            for (int k = 0; k < 9; ++k) body.i32(k);
        }
        std::shared_ptr<User::UserTeamData> team;
        EXPECT_TRUE(Answer(7034, body, [&](auto& r) { return GProtocol::OnRecv_A_GAME_USER_TEAM_INFO(r, team); }).isOK())
            << c.what;
        ASSERT_TRUE(team) << c.what;
        EXPECT_EQ(team->account.accountName, "Rival") << c.what;
        EXPECT_EQ(team->account.accountNationTID, 33) << c.what;
        EXPECT_EQ(team->teamGroupTID, 4) << c.what;
        // The entry with table id 999 is left out, so one of the two cards remains.
        ASSERT_EQ(team->lstLineup.cardCount(), 1) << c.what;
        EXPECT_EQ(team->modeInfo.ranking, c.ranking) << c.what;
        EXPECT_EQ(team->modeInfo.rankPoint, c.rankPoint) << c.what;
        EXPECT_EQ(team->modeInfo.winTotalCount, 0) << c.what;
        // The other user's cards must not enter the player's own roster, which holds nothing in
        // this test.
        EXPECT_EQ(roster().invenCount(), 0) << c.what;
    }
}

TEST_F(GProtocolTeamTest, APlayerCardEntryBuildsAKnownCardOnly) {
    const std::pair<int, bool> cases[] = {{101, true}, {999, false}};
    for (const auto& [tid, built] : cases) {
        Net::PacketRead reader = Received(7034, Wire().i32(42).i32(tid));
        // The handler gets a pointer that is already set. For an unknown table id it has to clear
        // it, or the caller would take the old card for the one just read.
        std::shared_ptr<PlayerBase> card = Give(1, 102);
        GProtocol::OnRead_PLAYER_CARD(reader, card);
        EXPECT_EQ(card != nullptr, built) << tid;
        if (card) {
            EXPECT_EQ(card->cardUID, 42);
        }
        // The 1 is the card given above. The card built from the entry belongs to the caller and
        // is not added to the roster.
        EXPECT_EQ(roster().invenCount(), 1) << tid;
        roster().RemoveCard(1);
    }
}

TEST_F(GProtocolTeamTest, MalformedAnswersLeaveRosterAndWalletAlone) {
    // Cards 1 to 3 are in the lineup at slots 0 to 2 and card 4 is in the inventory; the checks at
    // the end of the loop compare with this state.
    Lineup();
    UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Gold, 1000);
    struct Case {
        const char* what;
        uint16_t request;
        Bytes body;
        // Handlers with an extra output are wrapped in a lambda, so that the loop can call them
        // all with just the reader.
        std::function<Result(Net::PacketRead&)> read;
        const char* name;
    };
    int32_t uid = 0;
    std::vector<int32_t> stays;
    std::shared_ptr<ItemUnits> items;
    // More cards than a lineup holds, each at its own slot.
    Wire overfull = Wire().u8(0).u8(1).u8(26);
    // The slots run from 0 to 25 without a repeat, so the refusal comes from the number of cards
    // and not from a slot given twice.
    for (int i = 0; i < 26; ++i) overfull.i32(i + 1).i32(0).u8(0).u8(0).u8(kSS).u8(i).u8(0);
    // Several bodies have valid parts before the fault: the level-ups name a cost of 300 gold and
    // the release names card 1. The handlers must check the whole body before they spend, move or
    // remove anything.
    const Case cases[] = {
        {"level-up cut in its materials", 7108, Wire().u8(0).i32(1).u8(7).i32(300).i32(0).u8(2).i32(40),
         [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_ENCHANT(r, uid); }, "A_TEAMCARD_ENCHANT"},
        {"category 9 in the added stats", 7108, Wire().u8(0).i32(1).u8(7).i32(300).i32(0).u8(0).u8(1).i32(0).u8(9).u8(0).u8(1),
         [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_ENCHANT(r, uid); }, "A_TEAMCARD_ENCHANT"},
        {"automatic lineup count past the body", 7114, Wire().u8(0).u8(1).u8(20).i32(4),
         [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(r, stays); }, "A_TEAMCARD_LINEUP_OPTIMIZE"},
        {"batting order giving slot 2 twice", 7104,
         Wire().u8(0).u8(2).i32(1).i32(0).u8(0).u8(2).u8(0).i32(2).i32(0).u8(0).u8(2).u8(0),
         GProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER, "A_TEAMCARD_LINEUP_BATTER_ORDER"},
        {"batting order listing a card twice", 7104,
         Wire().u8(0).u8(2).i32(3).i32(0).u8(0).u8(0).u8(0).i32(3).i32(0).u8(0).u8(1).u8(0),
         GProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER, "A_TEAMCARD_LINEUP_BATTER_ORDER"},
        {"automatic lineup of 26 cards", 7114, overfull,
         [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(r, stays); }, "A_TEAMCARD_LINEUP_OPTIMIZE"},
        {"automatic lineup listing a card twice", 7114,
         Wire().u8(0).u8(1).u8(2).i32(1).i32(0).u8(0).u8(0).u8(kSS).u8(0).u8(0).i32(1).i32(0).u8(0).u8(0).u8(kSS).u8(1).u8(0),
         [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(r, stays); }, "A_TEAMCARD_LINEUP_OPTIMIZE"},
        {"release with the card list cut", 7116, Wire().u8(0).u8(0).u8(2).i32(1),
         [&](auto& r) { return GProtocol::OnRecv_A_TEAMCARD_TRADE(r, items); }, "A_TEAMCARD_TRADE"},
        {"inventory money type 7", 7118, Wire().u8(0).u8(7).i32(30).i32(120),
         GProtocol::OnRecv_A_TEAMCARD_INVENTORY_EXTEND, "A_TEAMCARD_INVENTORY_EXTEND"},
    };
    for (const auto& c : cases) {
        // Sets up by hand what a sent request leaves behind, the lock, the overlay mark and the
        // active waiting display, so that the refusal can be seen to clear it without building the
        // matching request for each case.
        Net::Packet::Lock(c.request);
        Net::Packet::MarkOverlay(c.request);
        WaitingUI::Active(true);
        // The log is not cleared between the cases, and some share a message name, so the test
        // compares with the count before the answer.
        const int before = Lines(std::string(c.name) + " refused");
        // An answer's id is one above its request's, 7109 for 7108.
        const Result result = Answer(static_cast<uint16_t>(c.request + 1), c.body, c.read);
        EXPECT_EQ(result.client(), Result::kFailed) << c.what;
        EXPECT_EQ(Lines(std::string(c.name) + " refused"), before + 1) << c.what;
        EXPECT_FALSE(Net::Packet::IsLock(c.request)) << c.what;
        EXPECT_EQ(overlay(), 0) << c.what;
        EXPECT_EQ(Money(MoneyType::Gold), 1000) << c.what;
        EXPECT_EQ(roster().lineupCount(), 3) << c.what;
        EXPECT_EQ(roster().invenCount(), 1) << c.what;
        EXPECT_EQ(roster().FindCard(1)->playerLevel(), 1) << c.what;
        // The slots are compared card by card because the counts alone would not show a batting
        // order that was applied in part.
        for (int card = 1; card <= 3; ++card) EXPECT_EQ(roster().FindCard(card)->slotIndex(), card - 1) << c.what;
        // The uids read before the fault must not reach the caller's list either.
        EXPECT_TRUE(stays.empty()) << c.what;
    }
}

} // namespace

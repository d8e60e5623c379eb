// The backend's team, card and profile requests against the game's own codec over loopback
// sockets: each answer read by its reader into the client model, which a fresh sign-in then
// loads again; refused requests (another account's card, a place out of range, too little money,
// broken bodies) answer their code and leave every table as it was.
#include "testing/BackendFixture.h"

#include "model/ItemUnits.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "model/ShopTypes.h"
#include "net/GProtocol.h"
#include "server/backend/Db.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::BackendUser;
using Net::PROTOCOL_TYPE;
using P = PlayerPosition;

// Club every test account is created with. The profile steps change to club 2 and the refusal
// cases send this one again as the current club, so it has to differ from 2.
constexpr uint8_t kClub = 1;
// Inventory cards given to the account: a second base man, a designated hitter, another second
// base man (kind 1, level-up items 101) and the other season's card of a lineup pitcher.
constexpr int32_t kSB = 2401026, kDH = 2401040, kSB2 = 2401031, kSameSP = 2501001;

// Adds the helpers the three tests share. They read the client model through process-wide
// singletons, so they speak of the account loaded last: a test that turns to another account calls
// ResetModel first and keeps from the old one only ids and its own pointers.
class TeamServiceTest : public testing_support::BackendFixture {
protected:
    // A signed-in account with a club, inventory cards, items and a full wallet; the model holds it.
    BackendUser& ClubUser(const std::string& device) {
        BackendUser& user = StockedUser(device, {kSB, kDH, kSB2, kSameSP});
        // EXPECT, not ASSERT, because gtest's fatal assertions need a function that returns void.
        // A failed club creation is recorded as a failure and the test goes on with the user it
        // got.
        EXPECT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMGROUP_CREATE,
                        [] { return Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(kClub, 1); },
                        [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMGROUP_CREATE(r); })
                        .isOK());
        return user;
    }
    // Sends what the writer queued and reads the answer of the id with the reader.
    Net::Result Ask(BackendUser& user, PROTOCOL_TYPE answer, const std::function<Net::Result()>& send,
                    const std::function<Net::Result(Net::PacketRead&)>& read) {
        // A writer that fails ends the exchange here, so the test does not wait for an answer to a
        // request that was not sent. The two texts tell this case from a request that got no
        // answer.
        if (!send().isOK()) return Net::Result::Failed("not sent");
        Flush(user);
        auto message = Await(user.game, answer);
        if (!message) return Net::Result::Failed("no answer");
        // The reader is built from message, which stays in scope until read has returned.
        Net::PacketRead reader = Reader(*message);
        return read(reader);
    }
    // Fetched anew on each call, so callers keep no Roster reference across a ResetModel.
    static Roster& roster() { return *UserTeamManager::Inst().roster; }
    // The card of the table id in the list, the lineup card of that main position otherwise.
    static std::shared_ptr<PlayerBase> InvenCard(int32_t tid) { return roster().FindCardByTID(tid, RosterType::Inven); }
    // Compares the main position, not the place the card holds at the moment, and passes over
    // cards that are not starters. Returns the first match, or null when no starter has that main
    // position.
    static std::shared_ptr<PlayerBase> LineupCard(P main) {
        for (const auto& card : roster().GetMainRosterPlayers())
            if (card->mainPosition() == main && card->IsStarter()) return card;
        return nullptr;
    }
    // Names each card by uid, slot and position, the destination first. The cast to uint8_t would
    // turn a slot of -1 into 255, the value the other tests write for an inventory card.
    static Net::Result Swap(const PlayerBase& dest, const PlayerBase& src) {
        const auto position = [](const PlayerBase& c) {
            // Max stands for a card without a position and goes out as 255, not as its enum
            // number.
            return static_cast<uint8_t>(c.position() == P::Max ? 255 : static_cast<int>(c.position()));
        };
        return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(dest.cardUID, static_cast<uint8_t>(dest.slotIndex()),
                                                            position(dest), src.cardUID,
                                                            static_cast<uint8_t>(src.slotIndex()), position(src));
    }
    int32_t Account() const { return UserInfo::Inst().accountID(); }
    // The one body the writer queued, taken off the queue.
    static NetworkSend Written(const std::function<void()>& write) {
        Unlock();
        NetworkManager& net = NetworkManager::Inst();
        // Drops anything queued earlier, so the size check below counts just what this writer
        // adds.
        net.ResetSendQ();
        write();
        EXPECT_EQ(net.SendQ().size(), 1u);
        // Copied before the queue is reset. With an empty queue front() would be undefined, so a
        // default NetworkSend is returned instead and the caller's check for an empty body stops
        // the test.
        NetworkSend sent = net.SendQ().empty() ? NetworkSend{} : net.SendQ().front();
        net.ResetSendQ();
        return sent;
    }
    // The log is shared and keeps growing, so the caller notes its size before sending and passes
    // it as from: with 40 entries noted, the search starts at index 40 and an earlier refusal
    // can't count for this request.
    static bool LoggedRefusalSince(size_t from) {
        const auto& entries = engine::Log::Entries();
        for (size_t i = from; i < entries.size(); ++i)
            if (entries[i].text.find("refused") != std::string::npos) return true;
        return false;
    }
    // The model's lines in order: a load lists the lineup by slot, the answers in the order they
    // moved the cards.
    static std::vector<std::string> ModelLines() {
        std::vector<std::string> lines;
        std::istringstream in(ClientModel());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Sorting takes the order out of the comparison but keeps repeated lines, so a card listed
        // twice on one side and once on the other still shows as a difference.
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST_F(TeamServiceTest, EveryTeamAndProfileAnswerBuildsTheModelAFreshSignInLoads) {
    // One account passes through all the steps below, and each builds on the state the last one
    // left: the level-up leaves the item count the release is checked against, and the batting
    // order picks the card whose records are read later. Steps can't be reordered freely.
    BackendUser& user = ClubUser("device-team");
    ASSERT_EQ(roster().lineupCount(), 25);
    // The four cards handed to StockedUser; the 25 lineup cards are counted apart from them.
    ASSERT_EQ(roster().invenCount(), 4);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, kClub);

    // Lineup swap: the inventory second base man takes the starter's place.
    auto starter = LineupCard(P::SB);
    auto bench = InvenCard(kSB);
    ASSERT_TRUE(starter && bench);
    // Kept as a number because the answer's reader moves the model's own card objects: once it has
    // run, starter is in the inventory and no longer tells the old slot.
    const int slot = starter->slotIndex();
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, [&] { return Swap(*bench, *starter); },
                    [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP(r); })
                    .isOK());
    EXPECT_EQ(bench->slotIndex(), slot);
    EXPECT_TRUE(roster().FindCard(starter->cardUID, RosterType::Inven));

    // Position swap of the two corner outfielders.
    auto lf = LineupCard(P::LF), rf = LineupCard(P::RF);
    // Both are looked up before the request. The pointers stay on the same cards, so after the
    // answer lf is the card that now plays right field.
    ASSERT_TRUE(lf && rf);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_POSITION_SWAP,
                    [&] {
                        return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(
                            rf->cardUID, static_cast<uint8_t>(rf->position()), lf->cardUID,
                            static_cast<uint8_t>(lf->position()));
                    },
                    [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP(r); })
                    .isOK());
    EXPECT_EQ(lf->position(), P::RF);

    // Batting order: the first two batters trade places, as the box sends its copies.
    Roster::CardList order;
    // Indices 0 to 8 are the nine places of the order. The cards are cloned because the swap below
    // must not touch the model: otherwise the later check of batterIndex would pass even if the
    // answer changed nothing.
    for (const auto& card : roster().GetMainRosterBatters())
        if (card->batterIndex <= 8) order.push_back(card->Clone());
    ASSERT_EQ(order.size(), 9u);
    auto first = std::find_if(order.begin(), order.end(), [](const auto& c) { return c->batterIndex == 0; });
    auto second = std::find_if(order.begin(), order.end(), [](const auto& c) { return c->batterIndex == 1; });
    ASSERT_TRUE(first != order.end() && second != order.end());
    // Uid of the card that bats first now. It must read index 1 after the answer, and the career
    // record step uses the same card again.
    const int32_t firstUID = (*first)->cardUID;
    // Only the two indices trade places; the cards keep their places in the list, so the request
    // tells the order by batterIndex and not by sequence.
    std::swap((*first)->batterIndex, (*second)->batterIndex);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_BATTER_ORDER,
                    [&] { return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(&order); },
                    [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(r); })
                    .isOK());
    EXPECT_EQ(roster().FindCard(firstUID)->batterIndex, 1);

    // Level-up of an inventory card: its price taken from the wallet and the items.
    auto grown = InvenCard(kSB2);
    // Read before the request, because the answer's reader updates the wallet in the model.
    const int64_t gold = UserInfo::Inst().gameMoney();
    int32_t upUID = 0;
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_ENCHANT, [&] { return Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(grown->cardUID); },
                    [&](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_ENCHANT(r, upUID); })
                    .isOK());
    EXPECT_EQ(upUID, grown->cardUID);
    EXPECT_EQ(grown->playerLevel(), 2);
    EXPECT_LT(UserInfo::Inst().gameMoney(), gold);
    // Nine of item 101 are left after the price is paid. The release below adds to this number.
    EXPECT_EQ(ItemManager::Inst().GetItemByTID(101)->itemCount(), 9);

    // Lock, then the release of another card for its trade items.
    bool locked = false;
    std::shared_ptr<PlayerBase> lockedCard;
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_LOCK, [&] { return Net::GProtocol::OnSend_R_TEAMCARD_LOCK(grown->cardUID, true); },
                    [&](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_LOCK(r, locked, lockedCard); })
                    .isOK());
    EXPECT_TRUE(locked && grown->isLock);
    // The uid is copied out because the card leaves the roster with the answer and can't be looked
    // up by its table id afterwards.
    const int32_t released = InvenCard(kDH)->cardUID;
    const std::vector<int32_t> trade = {released};
    std::shared_ptr<ItemUnits> items;
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_TRADE, [&] { return Net::GProtocol::OnSend_R_TEAMCARD_TRADE(&trade); },
                    [&](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_TRADE(r, items); })
                    .isOK());
    EXPECT_EQ(roster().FindCard(released), nullptr);
    // The expected gain is worked out from a new card with the same uid and table id, as the
    // released one is gone from the roster. If GetTradeXP gave 3 items, the count would have to be
    // 9 + 3 = 12.
    EXPECT_EQ(ItemManager::Inst().GetItemByTID(101)->itemCount(),
              9 + Manage::Utility::GetTradeXP(*PlayerFactory::BuildNewCard(released, kDH)).itemCount);

    // The automatic pitcher lineup keeps the pitchers it had (the club has eleven).
    std::vector<int32_t> kept;
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_OPTIMIZE, [] { return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(0); },
                    [&](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(r, kept); })
                    .isOK());
    EXPECT_EQ(roster().lineupCount(), 25);
    // The list covers the whole lineup of 25, not just the pitchers the request was about.
    EXPECT_EQ(kept.size(), 25u);

    // Inventory extension, career records of one card.
    const int before = UserInfo::Inst().maxPlayerInvenCount;
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_INVENTORY_EXTEND, [] { return Net::GProtocol::OnSend_R_TEAMCARD_INVENTORY_EXTEND(); },
                    [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_INVENTORY_EXTEND(r); })
                    .isOK());
    EXPECT_GT(UserInfo::Inst().maxPlayerInvenCount, before);
    // The record is written straight into the table, as no step of this test plays a game. The
    // card is a batter, so its batter record is the one to be filled, and v1 = 12 must come back
    // as the Game value.
    backend->db().Run("INSERT INTO card_records(card, v1, v2, v4) VALUES(?1, 12, 40, 7)", firstUID);
    ASSERT_TRUE(Ask(user, PROTOCOL_TYPE::A_TEAMCARD_TOTAL_PLAY_RECORD, [] { return Net::GProtocol::OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD(); },
                    [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMCARD_TOTAL_PLAY_RECORD(r); })
                    .isOK());
    auto record = roster().FindCard(firstUID)->batterRec();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetRecord(BatterRecord::Type::Game), 12);

    // Profile: name (free: the new account's free change), nation, picture and club (paid).
    const auto ok = [&](PROTOCOL_TYPE answer, const std::function<Net::Result()>& send,
                        const std::function<Net::Result(Net::PacketRead&)>& read) {
        // EXPECT lets the remaining profile steps run after one fails; the printed number is the
        // answer id, which tells the steps apart.
        EXPECT_TRUE(Ask(user, answer, send, read).isOK()) << static_cast<int>(answer);
    };
    ok(PROTOCOL_TYPE::A_TEAM_NAME_UPDATE, [] { return Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("Harbor"); },
       [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAM_NAME_UPDATE(r); });
    ok(PROTOCOL_TYPE::A_TEAM_NATION_UPDATE, [] { return Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(2); },
       [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAM_NATION_UPDATE(r); });
    ok(PROTOCOL_TYPE::A_USER_PROFILE_UPDATE, [] { return Net::GProtocol::OnSend_R_USER_PROFILE_UPDATE(2); },
       [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_USER_PROFILE_UPDATE(r); });
    // Must not be kClub: a change to the current club is answered with code 3 and makes no change.
    ok(PROTOCOL_TYPE::A_TEAMGROUP_UPDATE, [] { return Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(2); },
       [](Net::PacketRead& r) { return Net::GProtocol::OnRecv_A_TEAMGROUP_UPDATE(r); });
    EXPECT_EQ(UserInfo::Inst().accountName(), "Harbor");
    EXPECT_EQ(UserInfo::Inst().accountNationTID(), 2);
    EXPECT_EQ(UserInfo::Inst().accountProfileUID(), 2);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 2);

    // Taken before ResetModel, which clears the model these lines are read from.
    const std::vector<std::string> built = ModelLines();
    user.game.Close();
    ResetModel();
    // The same device name leads to the same account. SignIn is used instead of ClubUser so that
    // nothing is stocked or created again and the model comes from what the server stored.
    BackendUser& again = NewUser("device-team");
    ASSERT_TRUE(SignIn(again));
    EXPECT_EQ(ModelLines(), built);
    // grown is a card of the model before the reset, kept alive by its shared pointer; only its
    // uid is used, to find the newly loaded card.
    EXPECT_EQ(roster().FindCard(grown->cardUID)->playerLevel(), 2);
}

TEST_F(TeamServiceTest, RefusedRequestsAnswerTheirCodeAndChangeNoTable) {
    BackendUser& other = ClubUser("device-other");
    // A card that really exists but belongs to the first account, so the cases using it test
    // ownership and not an unknown id. The number stays usable after the model has gone over to
    // the second account.
    const int32_t foreign = roster().GetMainRosterPlayers().front()->cardUID;
    other.game.Close();
    ResetModel();
    BackendUser& user = ClubUser("device-mine");
    const int32_t account = Account();
    auto sb = LineupCard(P::SB);
    auto inven = InvenCard(kSB);
    ASSERT_TRUE(sb && inven);
    const int32_t lineupUID = sb->cardUID;
    const int32_t invenUID = inven->cardUID;

    // Sends a body byte for byte, past the client's writers, which would build a well-formed one.
    // id and body are captured by value because the returned function runs after raw has ended; OK
    // is returned without looking at the sending itself.
    auto raw = [&](PROTOCOL_TYPE id, std::vector<uint8_t> body) {
        return [&user, id, body] {
            user.game.Send(static_cast<uint16_t>(id), body);
            return Net::Result::OK();
        };
    };
    // Lowest byte first: 258 becomes 2, 1, 0, 0.
    auto le32 = [](int32_t v) {
        return std::vector<uint8_t>{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                                    static_cast<uint8_t>(v >> 24)};
    };
    // A count byte of 1 followed by two ids of four bytes: nine bytes where the count accounts for
    // five. A list of 257 ids would give the same count byte, since 257 does not fit and wraps to
    // 1.
    std::vector<uint8_t> wrapped = {1};
    for (int32_t uid : {invenUID, invenUID + 1})
        for (uint8_t byte : le32(uid)) wrapped.push_back(byte);
    // Two bytes, too few even for the card's four-byte uid.
    std::vector<uint8_t> shortLock = {1, 2};
    // Declared outside the table because the case passes its address when it runs, long after the
    // table is built.
    const std::vector<int32_t> lineupList = {lineupUID};

    struct Case {
        const char* name;
        std::function<void()> prepare;  // changes the stored account before the digest
        PROTOCOL_TYPE answer;
        std::function<Net::Result()> send;
        // Expected first byte of the answer. In the cases below 2 stands for too little gold or
        // cash, 3 for the club the account already has, 255 for a body that can't be read, and 1
        // for the other refusals.
        int code;
    };
    Server::Db& db = backend->db();
    // The cases share one account and what a prepare step changes is not put back, so their order
    // matters. Gold stays 0 after the level-up case, and the last case depends on the cash that
    // the inventory extension case set to 0: it only uses up the free club changes itself.
    const std::vector<Case> cases = {
        {"a swap with another account's card", {}, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP,
         [&] { return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(foreign, 255, 255, lineupUID, static_cast<uint8_t>(sb->slotIndex()), static_cast<uint8_t>(sb->position())); }, 1},
        {"a swap from a slot out of range", {}, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP,
         [&] { return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(invenUID, 255, 255, lineupUID, 40, static_cast<uint8_t>(sb->position())); }, 1},
        {"a position swap with an inventory card", {}, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_POSITION_SWAP,
         [&] { return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(invenUID, 13, lineupUID, static_cast<uint8_t>(sb->position())); }, 1},
        {"a level-up without gold", [&] { db.Run("UPDATE wallets SET gold = 0 WHERE account = ?1", account); },
         PROTOCOL_TYPE::A_TEAMCARD_ENCHANT, [&] { return Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(invenUID); }, 2},
        {"a level-up of another account's card", {}, PROTOCOL_TYPE::A_TEAMCARD_ENCHANT,
         [&] { return Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(foreign); }, 1},
        {"a rank-up of another account's card", {}, PROTOCOL_TYPE::A_TEAMCARD_RANKUP,
         [&] { return Net::GProtocol::OnSend_R_TEAMCARD_RANKUP(foreign); }, 1},
        {"a lock of another account's card", {}, PROTOCOL_TYPE::A_TEAMCARD_LOCK,
         [&] { return Net::GProtocol::OnSend_R_TEAMCARD_LOCK(foreign, true); }, 1},
        {"a lock with a short body", {}, PROTOCOL_TYPE::A_TEAMCARD_LOCK, raw(PROTOCOL_TYPE::R_TEAMCARD_LOCK, shortLock), 255},
        {"a release of a lineup card", {}, PROTOCOL_TYPE::A_TEAMCARD_TRADE,
         [&] { return Net::GProtocol::OnSend_R_TEAMCARD_TRADE(&lineupList); }, 1},
        {"a release whose count wrapped", {}, PROTOCOL_TYPE::A_TEAMCARD_TRADE, raw(PROTOCOL_TYPE::R_TEAMCARD_TRADE, wrapped), 255},
        {"an unknown lineup type", {}, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_OPTIMIZE,
         [] { return Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(7); }, 1},
        {"an inventory extension without cash", [&] { db.Run("UPDATE wallets SET cash = 0 WHERE account = ?1", account); },
         PROTOCOL_TYPE::A_TEAMCARD_INVENTORY_EXTEND, [] { return Net::GProtocol::OnSend_R_TEAMCARD_INVENTORY_EXTEND(); }, 2},
        {"a second club", {}, PROTOCOL_TYPE::A_TEAMGROUP_CREATE, [] { return Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(2, 1); }, 1},
        {"a forbidden name", {}, PROTOCOL_TYPE::A_TEAM_NAME_UPDATE, [] { return Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("a b"); }, 1},
        {"an unknown nation", {}, PROTOCOL_TYPE::A_TEAM_NATION_UPDATE, [] { return Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(250); }, 1},
        {"the current club", {}, PROTOCOL_TYPE::A_TEAMGROUP_UPDATE, [] { return Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(kClub); }, 3},
        {"a paid club change without cash",
         [&] { db.Run("UPDATE accounts SET team_changes = 0 WHERE id = ?1", account); }, PROTOCOL_TYPE::A_TEAMGROUP_UPDATE,
         [] { return Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(2); }, 2},
    };
    for (const Case& c : cases) {
        // Cases written with {} hold an empty function, which tests false here; calling it would
        // throw std::bad_function_call.
        if (c.prepare) c.prepare();
        Unlock();
        // Taken after the prepare step, whose own UPDATE would otherwise count as a change made by
        // the request.
        const std::string digest = TablesDigest();
        // OK here means that the request went out; the refusal itself is in the answer.
        ASSERT_TRUE(c.send().isOK()) << c.name;
        Flush(user);
        auto answer = Await(user.game, c.answer, 2);
        ASSERT_TRUE(answer) << c.name;
        // Guards the read of body[0] below, which is undefined on an empty body.
        ASSERT_FALSE(answer->body.empty()) << c.name;
        EXPECT_EQ(answer->body[0], c.code) << c.name;
        EXPECT_EQ(TablesDigest(), digest) << c.name;
    }
}

// Every request that changes what the game server stores, its body cut short at each length: the
// server refuses it with a line and leaves every table as it was; the whole body then does what
// it asks (so the cuts were of a real request).
TEST_F(TeamServiceTest, EveryStoringRequestCutShortIsRefusedAndChangesNoTable) {
    const auto slot = [](const PlayerBase& c) { return static_cast<uint8_t>(c.slotIndex()); };
    const auto position = [](const PlayerBase& c) {
        return static_cast<uint8_t>(c.position() == P::Max ? 255 : static_cast<int>(c.position()));
    };
    // A function and not a stored card, because each case starts with a new account and model; it
    // finds the card of the account that is loaded when the case runs.
    const auto inven = [] { return roster().FindCardByTID(kSB, RosterType::Inven); };
    // Each writes its request from the model of a fresh account.
    struct Case {
        const char* name;
        // Only queues the request. Written takes the body off the queue, and the test then sends
        // it itself in different lengths.
        std::function<void()> write;
    };
    const std::vector<Case> cases = {
        {"a swap", [&] {
             auto sb = LineupCard(P::SB);
             // The inventory card has no place in the lineup, so its slot and position are both
             // written as 255.
             Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(inven()->cardUID, 255, 255, sb->cardUID, slot(*sb), position(*sb));
         }},
        {"a position swap", [&] {
             auto lf = LineupCard(P::LF), rf = LineupCard(P::RF);
             Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(rf->cardUID, position(*rf), lf->cardUID, position(*lf));
         }},
        {"a batting order", [] {
             Roster::CardList order;
             for (const auto& card : roster().GetMainRosterBatters())
                 if (card->batterIndex <= 8) order.push_back(card->Clone());
             // Index 0 becomes 1, 1 becomes 0, and the others stay, for example 5 stays 5. The
             // order has to differ from the stored one, or the whole request would change no table
             // and fail the last check.
             for (auto& card : order) card->batterIndex = card->batterIndex == 0 ? 1 : card->batterIndex == 1 ? 0 : card->batterIndex;
             Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(&order);
         }},
        {"a level-up", [&] { Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(inven()->cardUID); }},
        {"a lock", [&] { Net::GProtocol::OnSend_R_TEAMCARD_LOCK(inven()->cardUID, true); }},
        {"a release", [&] {
             const std::vector<int32_t> released = {inven()->cardUID};
             Net::GProtocol::OnSend_R_TEAMCARD_TRADE(&released);
         }},
        {"a name change", [] { Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("Harbor"); }},
        {"a nation change", [] { Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(2); }},
        {"a profile change", [] { Net::GProtocol::OnSend_R_USER_PROFILE_UPDATE(2); }},
        {"a club change", [] { Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(2); }},
        {"a purchase", [] { Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Shop, 201, 0); }},
        {"a match against the computer", [] { Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE::E_EVENT_RANKING_AI); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        ResetModel();
        // A new device for each case gives a new account with full stock, so the whole request of
        // one case can't spend or alter what the next one needs.
        BackendUser& user = ClubUser("device-cut-" + std::to_string(++n));
        ASSERT_TRUE(LineupCard(P::SB) && inven()) << c.name;
        const NetworkSend whole = Written(c.write);
        ASSERT_FALSE(whole._buff.empty()) << c.name;
        // One digest serves the whole loop and the final check, as no cut may change a table.
        const std::string before = TablesDigest();
        // An empty body goes on the wire as one zero byte: no cut of a one-byte body.
        for (size_t length = whole._buff.size() > 1 ? 0 : 1; length < whole._buff.size(); ++length) {
            // A body of 4 bytes is sent with 0, 1, 2 and 3 of them. A body of one byte starts at
            // length 1, so the loop does not run and only the whole request is sent.
            const size_t from = engine::Log::Entries().size();
            // Packet type and encryption setting are those of the real request, so the missing
            // bytes are the only difference.
            user.game.Send(whole.packetType, std::vector<uint8_t>(whole._buff.begin(), whole._buff.begin() + length), whole.eENC);
            // The cases name no answer id to wait for, so the test lets the exchange settle and
            // then looks at the log and the tables.
            Settle(10);
            EXPECT_TRUE(LoggedRefusalSince(from)) << c.name << " cut to " << length << " bytes";
            EXPECT_EQ(TablesDigest(), before) << c.name << " cut to " << length << " bytes";
            // Answers are not read here; clearing them keeps them from piling up over the cuts.
            user.game.inbox.clear();
        }
        user.game.Send(whole.packetType, whole._buff, whole.eENC);
        Settle(10);
        EXPECT_NE(TablesDigest(), before) << c.name << ": the whole request changes the store";
        user.game.inbox.clear();
        user.game.Close();
    }
}

} // namespace

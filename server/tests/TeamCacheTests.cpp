// The teams the backend keeps between team requests against what its tables hold: after every
// kind of write, through the team rules or any other path (shop, reward grant, profile, plain
// statements), after refused and failed writes, and with two accounts signed in at once.
#include "testing/BackendFixture.h"

#include "server/backend/Db.h"
#include "server/game/GrantStore.h"
#include "server/game/TeamCache.h"
#include "server/game/TeamStore.h"

#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/ShopTypes.h"
#include "net/GProtocol.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using Server::TeamRules;
using testing_support::BackendUser;
using P = PlayerPosition;

constexpr uint8_t kClub = 1;
// Inventory cards: two second base men (kind 1, level-up items 101) and a designated hitter.
constexpr int32_t kSB = 2401026, kSB2 = 2401031, kDH = 2401040;

// What a rule reads of a team, as text for the failure messages.
std::string Text(const TeamRules::Team& team) {
    // KeptIsStored and the refused-write test compare teams through this text alone, so a field
    // left out of it is a field whose difference goes unnoticed. A field added to the team has to
    // be added here as well.
    std::string text = "wallet " + std::to_string(team.wallet.gold) + "/" + std::to_string(team.wallet.cash) + "/" +
                       std::to_string(team.wallet.goldenBall) + " inven " + std::to_string(team.invenMax) + " exp " +
                       std::to_string(team.tierExp) + "\n";
    for (const TeamRules::Card& c : team.cards) {
        // Cards are written in the order the team holds them, so the same cards in another order
        // count as a difference. An unlocked inventory card with slot -1 and position 13 ends in
        // "@-1/13".
        text += "card " + std::to_string(c.uid) + " " + std::to_string(c.tid) + " r" + std::to_string(c.rank) + " l" +
                std::to_string(c.level) + (c.lock ? " locked" : "") + " @" + std::to_string(c.slot) + "/" +
                std::to_string(static_cast<int>(c.position));
        for (const TeamRules::AddStat& s : c.stats)
            text += " " + std::to_string(static_cast<int>(s.category)) + ":" + std::to_string(static_cast<int>(s.stat)) + "=" +
                    std::to_string(s.value);
        text += "\n";
    }
    for (const TeamRules::Item& i : team.items)
        text += "item " + std::to_string(i.uid) + " " + std::to_string(i.tid) + " x" + std::to_string(i.count) + " e" +
                std::to_string(i.effect) + "\n";
    return text;
}

// Sends real client requests to the backend and holds two views of an account side by side: the
// team that teams().Peek() finds in memory and the one that Stored() loads from the database.
// Helpers that look up cards go through Stored(), so a wrong kept team cannot mislead the test
// that checks it.
class TeamCacheTest : public testing_support::BackendFixture {
protected:
    // A signed-in account with a club, inventory cards, items and a full wallet.
    BackendUser& ClubUser(const std::string& device) {
        BackendUser& user = StockedUser(device, {kSB, kSB2, kDH}, 100);
        // EXPECT and not ASSERT, because ASSERT_* leaves with a bare return and this function has
        // to return a user. The lineup that StarterOf searches is there once the club is created.
        EXPECT_EQ(Ask(user, PROTOCOL_TYPE::A_TEAMGROUP_CREATE, [] { Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(kClub, 1); }), 0);
        return user;
    }
    // Sends what the writer queues on the user's link; the answer's first byte (-1 without one).
    int Ask(BackendUser& user, PROTOCOL_TYPE answer, const std::function<void()>& send) {
        Unlock();
        // The OnSend functions take no user. Which account a request belongs to is settled by the
        // Flush(user) that follows, so the two steps must stay together when several users are
        // signed in.
        send();
        Flush(user);
        auto message = Await(user.game, answer);
        // An answer with an empty body counts as no answer. Callers that expect 0 then fail on -1
        // instead of reading past the end.
        return message && !message->body.empty() ? message->body[0] : -1;
    }
    Server::TeamCache& teams() { return backend->teams(); }
    // Builds a new store for each call, so it shows the rows as they are at that moment, whatever
    // the cache holds.
    TeamRules::Team Stored(int32_t account) { return Server::TeamStore(backend->db(), account).LoadTeam(); }
    int32_t UIDOf(int32_t account, int32_t tid) {
        for (const TeamRules::Card& c : Stored(account).cards)
            if (c.tid == tid) return c.uid;
        return 0;
    }
    // The lineup starter of that main position.
    int32_t StarterOf(int32_t account, P main) {
        // Slots 0 to 8 are the batting starters, which leaves out the bench above them and the
        // inventory at -1. The main position comes from the card tables and not from the row, so a
        // position swap does not change who is found.
        for (const TeamRules::Card& c : Stored(account).cards)
            if (c.slot >= 0 && c.slot <= 8 && PlayerFactory::BuildNewCard(c.uid, c.tid)->mainPosition() == main) return c.uid;
        return 0;
    }
    // The card's place as stored, as the roster page sends it.
    std::pair<uint8_t, uint8_t> PlaceOf(int32_t account, int32_t uid) {
        const TeamRules::Team team = Stored(account);
        const TeamRules::Card* c = team.FindCard(uid);
        // Both bytes have to be 255 for an inventory card. Its row may hold a real number as
        // position, such as the 13 written by a step below, and that must not be sent. An unknown
        // uid gives the same pair.
        if (!c || c->slot < 0) return {255, 255};
        return {static_cast<uint8_t>(c->slot), static_cast<uint8_t>(c->position)};
    }
    // A team request that stores nothing: the card locked as it is.
    int Touch(BackendUser& user, int32_t account, int32_t uid) {
        // The lock is read from the tables and sent back unchanged, so the request makes the
        // backend take up the account's team without altering a row. For an unknown uid it sends
        // false and leaves the refusal to the server.
        const TeamRules::Team team = Stored(account);
        const TeamRules::Card* c = team.FindCard(uid);
        const bool locked = c && c->lock;
        return Ask(user, PROTOCOL_TYPE::A_TEAMCARD_LOCK, [&] { Net::GProtocol::OnSend_R_TEAMCARD_LOCK(uid, locked); });
    }
    // The kept team of the account equals what its tables hold.
    ::testing::AssertionResult KeptIsStored(int32_t account) {
        const TeamRules::Team* kept = teams().Peek(account);
        // A missing team is a failure here, not a match. Tests that allow the cache to have
        // dropped the team ask Peek first.
        if (!kept) return ::testing::AssertionFailure() << "no kept team";
        const std::string stored = Text(Stored(account)), held = Text(*kept);
        if (held != stored) return ::testing::AssertionFailure() << "kept:\n" << held << "stored:\n" << stored;
        return ::testing::AssertionSuccess();
    }
};

// The steps run in sequence on one account and build on each other: the swap back needs the first
// swap, and the reward hands out a new kDH card after the first one was released. Moving or
// removing a step can change what later ones find.
TEST_F(TeamCacheTest, AfterEveryKindOfWriteTheNextTeamRequestReadsWhatTheTablesHold) {
    BackendUser& user = ClubUser("device-cache");
    const int32_t account = UserInfo::Inst().accountID();
    // The uids are fixed before the first step, because later steps move, release and add cards,
    // and a search by tid or by position could then find a different card.
    const int32_t sb = UIDOf(account, kSB), sb2 = UIDOf(account, kSB2), dh = UIDOf(account, kDH);
    const int32_t starter = StarterOf(account, P::SB), lf = StarterOf(account, P::LF), rf = StarterOf(account, P::RF);
    ASSERT_TRUE(sb && sb2 && dh && starter && lf && rf);
    Server::Db& db = backend->db();
    auto request = [&](PROTOCOL_TYPE answer, std::function<void()> send) {
        // The answer and the send function are captured by value, since the returned step runs in
        // the loop long after this call has ended.
        return [this, &user, answer, send] { EXPECT_EQ(Ask(user, answer, send), 0); };
    };
    auto swap = [&](int32_t dest, int32_t src) {
        return request(PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, [=, this] {
            // Places are looked up when the step runs, not when the list is built. After "a lineup
            // swap" the starter sits in the inventory, so "the swap back" sends 255/255 for it and
            // the starter's old place for sb.
            const auto d = PlaceOf(account, dest), s = PlaceOf(account, src);
            Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(dest, d.first, d.second, src, s.first, s.second);
        });
    };
    auto statement = [&db](std::string sql, int32_t account) {
        // Runs SQL directly on the backend's database. No team rule takes part, so the cache has
        // to learn of the change in some other way than through a team request.
        return [&db, sql, account] { EXPECT_TRUE(db.Run(sql, account)); };
    };
    struct Step {
        const char* name;
        std::function<void()> write;
        bool kept;  // the team the write stored stays kept
    };
    const std::vector<Step> steps = {
        {"a lock", request(PROTOCOL_TYPE::A_TEAMCARD_LOCK, [&] { Net::GProtocol::OnSend_R_TEAMCARD_LOCK(sb2, true); }), true},
        {"a lineup swap", swap(sb, starter), true},
        {"a position swap", request(PROTOCOL_TYPE::A_TEAMCARD_LINEUP_POSITION_SWAP,
                                    [&] {
                                        // This request carries positions and no slots, so only the
                                        // second half of each place is sent.
                                        Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(
                                            rf, PlaceOf(account, rf).second, lf, PlaceOf(account, lf).second);
                                    }),
         true},
        {"a level-up", request(PROTOCOL_TYPE::A_TEAMCARD_ENCHANT, [&] { Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(sb2); }), true},
        {"the swap back", swap(starter, sb), true},
        {"a release", request(PROTOCOL_TYPE::A_TEAMCARD_TRADE,
                              [&] {
                                  // The release comes before the automatic lineup, which may seat
                                  // inventory batters; a lineup card would be refused.
                                  const std::vector<int32_t> released = {dh};
                                  Net::GProtocol::OnSend_R_TEAMCARD_TRADE(&released);
                              }),
         true},
        {"an inventory extension",
         request(PROTOCOL_TYPE::A_TEAMCARD_INVENTORY_EXTEND, [] { Net::GProtocol::OnSend_R_TEAMCARD_INVENTORY_EXTEND(); }), true},
        {"an automatic lineup", request(PROTOCOL_TYPE::A_TEAMCARD_LINEUP_OPTIMIZE, [] { Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(1); }),
         true},
        {"a purchase that draws a card",
         request(PROTOCOL_TYPE::A_SHOP_BUY, [] { Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Shop, 201, 0); }), false},
        {"a name change", request(PROTOCOL_TYPE::A_TEAM_NAME_UPDATE, [] { Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE("Harbor"); }),
         false},
        {"a reward's gold, card, item and experience",
         [&] {
             Server::Grant grant;
             grant.AddMoney(MoneyType::Gold, 700);
             grant.cards.push_back({kDH, 2, 3});
             grant.AddItem(101, 4);
             grant.accountExp = 30;
             // One commit covers gold, a card, an item and experience, so a single transaction
             // changes several parts of the team at once, outside any team request.
             Server::Db::Transaction tx(db);
             EXPECT_TRUE(Server::StoreGrant(db, account, grant));
             EXPECT_TRUE(tx.Commit());
         },
         false},
        {"a stat row of a card", statement("INSERT INTO card_stats(card, category, stat, value) VALUES(" + std::to_string(sb) + ", 0, 1, 4)", account),
         false},
        {"a card moved to the inventory",
         statement("UPDATE cards SET slot = -1, position = 13 WHERE uid = " + std::to_string(lf) + " AND account = ?1", account), false},
        // Without a WHERE, SQLite would empty the table at once and name no row.
        {"a whole table emptied", [&] { EXPECT_TRUE(db.Run("DELETE FROM items")); }, false},
        {"the wallet", statement("UPDATE wallets SET gold = gold - 123 WHERE account = ?1", account), false},
        {"the inventory size", statement("UPDATE accounts SET inven_max = inven_max + 5 WHERE id = ?1", account), false},
    };
    // Puts a team in the cache before the first step. Without one there would be nothing for a
    // write to keep or drop.
    ASSERT_EQ(Touch(user, account, sb2), 0);
    ASSERT_TRUE(KeptIsStored(account));
    for (const Step& step : steps) {
        step.write();
        // Checks both directions: a team dropped after a team rule's write fails, and so does one
        // still held after a write from elsewhere. For "the wallet" Peek must give null here, and
        // the Touch below then loads the gold that is lower by 123.
        EXPECT_EQ(teams().Peek(account) != nullptr, step.kept) << step.name;
        if (teams().Peek(account)) { EXPECT_TRUE(KeptIsStored(account)) << step.name; }
        // The next request decides on the tables' team.
        EXPECT_EQ(Touch(user, account, sb2), 0) << step.name;
        // This also sets up the next step, which again starts from a kept team that matches the
        // tables. Otherwise two dropping steps in a row would leave the second with nothing to
        // drop.
        EXPECT_TRUE(KeptIsStored(account)) << step.name;
    }
}

TEST_F(TeamCacheTest, ARefusedOrFailedWriteLeavesTheKeptTeamAndTheRowsAsTheyWere) {
    BackendUser& other = ClubUser("device-other");
    // The first account exists to own a card the second one must not reach. Its uid is read now,
    // because UserInfo names the second account after the next sign-in.
    const int32_t foreign = UIDOf(UserInfo::Inst().accountID(), kSB);
    other.game.Close();
    ResetModel();
    BackendUser& user = ClubUser("device-mine");
    const int32_t account = UserInfo::Inst().accountID();
    const int32_t sb = UIDOf(account, kSB), starter = StarterOf(account, P::SB);
    ASSERT_TRUE(foreign && sb && starter);
    Server::Db& db = backend->db();
    auto lock = [&](int32_t uid) { return [uid] { Net::GProtocol::OnSend_R_TEAMCARD_LOCK(uid, true); }; };
    struct Case {
        const char* name;
        std::function<void()> arm, disarm;
        PROTOCOL_TYPE answer;
        std::function<void()> send;
        int code;  // -1: the answer is not the point
    };
    // Four cases are refused by the rules and two fail in the database. The trigger aborts the
    // update of the card row; the commit hook returns nonzero, which makes SQLite turn the commit
    // into a rollback after the row was already written. The stale swap claims slot 40 for a
    // starter whose slot lies between 0 and 8.
    const std::vector<Case> cases = {
        {"a lock of an unknown card", {}, {}, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(987654), 1},
        {"a lock of another account's card", {}, {}, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(foreign), 1},
        {"a swap from a stale place", {}, {}, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP,
         [&] { Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(sb, 255, 255, starter, 40, 4); }, 1},
        {"a swap with another account's card", {}, {}, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP,
         [&] {
             // The starter's true place is sent, so the foreign card is the one thing wrong with
             // this request.
             const auto s = PlaceOf(account, starter);
             Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(foreign, 255, 255, starter, s.first, s.second);
         },
         1},
        {"a lock whose card row cannot be written",
         [&] { ASSERT_TRUE(db.Script("CREATE TRIGGER cut BEFORE UPDATE ON cards BEGIN SELECT RAISE(ABORT, 'disk cut'); END")); },
         [&] { ASSERT_TRUE(db.Script("DROP TRIGGER cut")); }, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(sb), 1},
        {"a lock whose commit fails",
         [&] { sqlite3_commit_hook(db.Handle(), [](void*) { return 1; }, nullptr); },
         [&] { sqlite3_commit_hook(db.Handle(), nullptr, nullptr); }, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(sb), -1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Touch(user, account, sb), 0) << c.name;
        ASSERT_TRUE(KeptIsStored(account)) << c.name;
        // Kept as text and not as a pointer, since the backend may drop or replace the team while
        // it handles the request.
        const std::string kept = Text(*teams().Peek(account));
        const std::string digest = TablesDigest();
        // Refused cases have no arm or disarm, and calling an empty std::function would throw.
        if (c.arm) c.arm();
        const int code = Ask(user, c.answer, c.send);
        Settle(4);
        // The fault is removed before the checks, so the Touch below runs on a working database.
        if (c.disarm) c.disarm();
        // An answer left in the inbox could be taken for the reply to the next request of the same
        // type, such as the lock in Touch.
        user.game.inbox.clear();
        if (c.code >= 0) { EXPECT_EQ(code, c.code) << c.name; }
        EXPECT_EQ(TablesDigest(), digest) << c.name;
        // After a failure the cache may either drop the team or hold on to it. If it holds on, the
        // attempted change must not show.
        if (const TeamRules::Team* now = teams().Peek(account)) { EXPECT_EQ(Text(*now), kept) << c.name; }
        EXPECT_EQ(Touch(user, account, sb), 0) << c.name;
        EXPECT_TRUE(KeptIsStored(account)) << c.name;
        EXPECT_EQ(Text(*teams().Peek(account)), kept) << c.name;
    }
}

TEST_F(TeamCacheTest, TwoAccountsSignedInAtOnceNeverSeeEachOthersTeam) {
    BackendUser& a = ClubUser("device-a");
    // Read between the two sign-ins, because UserInfo holds the account that signed in last.
    const int32_t accountA = UserInfo::Inst().accountID();
    BackendUser& b = ClubUser("device-b");
    const int32_t accountB = UserInfo::Inst().accountID();
    ASSERT_NE(accountA, accountB);
    const int32_t cardA = UIDOf(accountA, kSB), cardB = UIDOf(accountB, kSB);
    const int32_t starterA = StarterOf(accountA, P::SB), starterB = StarterOf(accountB, P::SB);
    ASSERT_TRUE(cardA && cardB && starterA && starterB);
    auto lock = [](int32_t uid, bool locked) { return [uid, locked] { Net::GProtocol::OnSend_R_TEAMCARD_LOCK(uid, locked); }; };
    auto swap = [this](int32_t account, int32_t dest, int32_t src) {
        // Places are looked up when the turn runs, because earlier turns move cards.
        return [this, account, dest, src] {
            const auto d = PlaceOf(account, dest), s = PlaceOf(account, src);
            Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(dest, d.first, d.second, src, s.first, s.second);
        };
    };
    struct Turn {
        const char* name;
        BackendUser& user;
        PROTOCOL_TYPE answer;
        std::function<void()> send;
        int code;
    };
    // The first two turns bring both accounts' teams into play before either reaches for the
    // other's card. cardA is locked when it is swapped in and is unlocked while in the lineup, so
    // a lock bars neither.
    const std::vector<Turn> turns = {
        {"a locks its card", a, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(cardA, true), 0},
        {"b locks its card", b, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(cardB, true), 0},
        {"a locks b's card", a, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(cardB, false), 1},
        {"b swaps a's card into its lineup", b, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, swap(accountA, cardA, starterB), 1},
        {"a swaps its card in", a, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, swap(accountA, cardA, starterA), 0},
        {"b swaps its card in", b, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, swap(accountB, cardB, starterB), 0},
        {"b unlocks a's card", b, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(cardA, false), 1},
        {"a unlocks its card", a, PROTOCOL_TYPE::A_TEAMCARD_LOCK, lock(cardA, false), 0},
    };
    for (const Turn& t : turns) {
        const std::string digest = TablesDigest();
        EXPECT_EQ(Ask(t.user, t.answer, t.send), t.code) << t.name;
        if (t.code != 0) { EXPECT_EQ(TablesDigest(), digest) << t.name; }
        // Both accounts are checked after each turn, not just the sender, so a request from a that
        // spoiled b's kept team would show at once.
        for (int32_t account : {accountA, accountB})
            if (teams().Peek(account)) { EXPECT_TRUE(KeptIsStored(account)) << t.name << ", account " << account; }
    }
    // No Peek guard here: at the end both teams must still be in the cache, side by side.
    EXPECT_TRUE(KeptIsStored(accountA));
    EXPECT_TRUE(KeptIsStored(accountB));
    // Each swap moved its own account's cards only.
    EXPECT_NE(PlaceOf(accountA, cardA).first, 255);
    // 255 stands for the inventory, so the starter has left the lineup and cardA has taken a slot
    // in it.
    EXPECT_EQ(PlaceOf(accountA, starterA).first, 255);
    EXPECT_NE(PlaceOf(accountB, cardB).first, 255);
    EXPECT_EQ(PlaceOf(accountB, starterB).first, 255);
}

} // namespace

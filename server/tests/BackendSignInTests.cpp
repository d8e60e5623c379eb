// The sign-in road of the backend against the game's own codec over loopback sockets: a new
// device gets its account, gifts and loads; a fresh sign-in and a restart bring back the same
// model; a corrupt database is refused and left as it was; another account's id, requests
// before sign-in and a second sign-in of one account; the name check and the team view.
#include "testing/BackendFixture.h"

#include "server/backend/AccountService.h"
#include "server/backend/Db.h"
#include "server/backend/GameServer.h"
#include "server/backend/Schema.h"
#include "model/UserTeamData.h"

#include "engine/core/Fs.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

using testing_support::BackendUser;
using Net::PROTOCOL_TYPE;

// Reads the whole file byte for byte, with no newline translation. A file that cannot be opened
// gives an empty vector.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int CountLines(const std::string& fragment) {
    int n = 0;
    for (const std::string& line : engine::Log::Lines()) n += line.find(fragment) != std::string::npos;
    return n;
}

class BackendSignInTest : public testing_support::BackendFixture {
protected:
    // A signed-in user whose model was then reset, for tests that sign several users in.
    BackendUser& SignedIn(const std::string& device) {
        // The model stays filled with this account. Callers read its accountID first and call
        // ResetModel themselves before the next sign-in.
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        return user;
    }
    // The byte result of the next answer of the id on the link; -1 when none came.
    int ResultOf(BackendUser& user, uint16_t id) {
        auto answer = Await(user.game, id, 2);
        // An answer with an empty body gives -1 as well, so -1 does not match any byte result.
        return answer && !answer->body.empty() ? answer->body[0] : -1;
    }
};

// The first sign-in creates the account, the second only loads it. Equal models show that
// everything the creation announced was also stored.
TEST_F(BackendSignInTest, ANewDeviceGetsItsAccountGiftsAndTheSameModelAtTheNextSignIn) {
    BackendUser& user = NewUser("device-new");
    ASSERT_TRUE(SignIn(user));
    EXPECT_TRUE(UserInfo::Inst().isAccountCreate) << "the login server found no account for the device";
    const int account = UserInfo::Inst().accountID();
    EXPECT_GT(account, 0);
    // The gifts of the shipped table: 50000 gold, 300 cash, items 202 x3 and 701 x5.
    EXPECT_EQ(UserInfo::Inst().gameMoney(), 50000);
    EXPECT_EQ(UserInfo::Inst().cash(), 300);
    ASSERT_TRUE(ItemManager::Inst().GetItemByTID(202));
    EXPECT_EQ(ItemManager::Inst().GetItemByTID(202)->itemCount(), 3);
    ASSERT_TRUE(ItemManager::Inst().GetItemByTID(701));
    EXPECT_EQ(ItemManager::Inst().GetItemByTID(701)->itemCount(), 5);
    EXPECT_EQ(UserInfo::Inst().goldenBall(), backend->catalogue().Common(3));
    EXPECT_EQ(UserInfo::Inst().maxPlayerInvenCount, backend->catalogue().StartInventory());
    const std::string built = ClientModel();

    // Empties the model, so that what is compared below can only come from the second sign-in.
    ResetModel();
    BackendUser& again = NewUser("device-new");
    ASSERT_TRUE(SignIn(again));
    EXPECT_FALSE(UserInfo::Inst().isAccountCreate);
    EXPECT_EQ(UserInfo::Inst().accountID(), account);
    EXPECT_EQ(ClientModel(), built);
    // One row after two sign-ins: the second found the account instead of making another.
    EXPECT_EQ(backend->db().Scalar(0, "SELECT count(*) FROM accounts"), 1);
}

// Goes through the sign-in by hand instead of with SignIn, so that the messages stay in the inbox
// and their order can be seen.
TEST_F(BackendSignInTest, TheLoadsOfANewAccountComeInTheBatchOfItsCreateAnswer) {
    BackendUser& user = NewUser("device-batch");
    ASSERT_TRUE(Connect(user.game, backend->GamePort()));
    Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(0, 1, 0, user.device);
    Flush(user);
    // The login does not create anything for an unknown device; it answers kNewAccount, and the
    // client must ask for the account with a second request.
    ASSERT_EQ(ResultOf(user, 7002), Server::AccountService::kNewAccount);
    Net::GProtocol::OnSend_R_ACCOUNT_CREATE();
    Flush(user);
    // The create's answer and the loads, in this order, before anything else.
    ASSERT_TRUE(StepUntil([&] { return user.game.inbox.size() >= 4; }));
    std::vector<uint16_t> ids;
    for (const auto& message : user.game.inbox) ids.push_back(message.id);
    // 7007 answers the create and 7008 to 7010 are the loads. The whole list is compared, so a
    // swapped or an extra message fails as well.
    EXPECT_EQ(ids, (std::vector<uint16_t>{7007, 7008, 7009, 7010}));
}

TEST_F(BackendSignInTest, ARestartKeepsEveryAccountAndTheClock) {
    ASSERT_TRUE(SignIn(NewUser("device-a")));
    // Captured before the second device signs in, because the model holds one account at a time.
    const std::string modelA = ClientModel();
    ResetModel();
    ASSERT_TRUE(SignIn(NewUser("device-b")));
    const std::string tables = TablesDigest();
    clock += 500;
    ASSERT_TRUE(RestartBackend());
    // The clock was moved 500 seconds ahead before the restart. A backend that began again from
    // zero would read less than that.
    const double restarted = backend->Now();
    EXPECT_GE(restarted, 500) << "the backend's time goes on from where it stopped";
    EXPECT_EQ(TablesDigest(), tables);

    ResetModel();
    // Signing in the first device after the restart shows that its account was read back from the
    // file, not kept in memory.
    ASSERT_TRUE(SignIn(NewUser("device-a")));
    EXPECT_EQ(ClientModel(), modelA);
}

TEST_F(BackendSignInTest, ACorruptDatabaseFileIsRefusedAndLeftAsItWas) {
    ASSERT_TRUE(SignIn(NewUser("device-a")));
    // The backend is destroyed first, so that it no longer holds the database while the test reads
    // and rewrites the file.
    backend.reset();
    const std::string file = dataDir + "/" + Server::Backend::kDbFile;
    std::vector<uint8_t> bytes = ReadFile(file);
    // The damage starts at byte 4096, so a shorter file would stay intact and the test would prove
    // nothing.
    ASSERT_GT(bytes.size(), 4096u);
    // A page of the file overwritten: the header stays, the tables do not.
    for (size_t i = 4096; i < bytes.size() && i < 8192; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    engine::Fs::WriteAllBytes(file, bytes);
    backend = std::make_unique<Server::Backend>(BackendOptions());
    EXPECT_FALSE(backend->Start());
    // `bytes` holds the damaged content. Equality means that the refused start neither repaired
    // the file nor replaced it with a new one.
    EXPECT_EQ(ReadFile(file), bytes);
    EXPECT_EQ(CountLines("refused"), 1);

    // Not a database at all.
    const std::vector<uint8_t> text(5000, 'x');
    // Here even the header is wrong. The file must still be left alone, not taken for an empty
    // place to create a database in.
    engine::Fs::WriteAllBytes(file, text);
    backend = std::make_unique<Server::Backend>(BackendOptions());
    EXPECT_FALSE(backend->Start());
    EXPECT_EQ(ReadFile(file), text);
}

TEST_F(BackendSignInTest, AFileOfANewerSchemaIsRefused) {
    backend.reset();
    {
        // Opening with a version one above the backend's own leaves a file of a newer schema. The
        // inner scope closes it before the backend opens the same file.
        Server::Db db;
        ASSERT_TRUE(db.Open(dataDir + "/" + Server::Backend::kDbFile, Server::Schema::kVersion + 1, {}));
    }
    backend = std::make_unique<Server::Backend>(BackendOptions());
    EXPECT_FALSE(backend->Start());
    EXPECT_EQ(CountLines("is newer than"), 1);
}

// The account id in a login is only a claim: it must agree with the device that is sent along.
TEST_F(BackendSignInTest, AnAccountLoginWithAnotherAccountsIdIsRefusedAndChangesNothing) {
    SignedIn("device-owner");
    const int owner = UserInfo::Inst().accountID();
    ResetModel();
    const std::string tables = TablesDigest();
    BackendUser& thief = NewUser("device-thief");
    ASSERT_TRUE(Connect(thief.game, backend->GamePort()));
    struct Case {
        int32_t gameIndex;
        std::string device;
    };
    // The owner's id with a different device, the owner's id with no device, and the owner's
    // device with a different id. Neither half is enough when the other does not match.
    for (const Case& c : {Case{owner, "device-thief"}, Case{owner, ""}, Case{owner + 1000, "device-owner"}}) {
        Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(c.gameIndex, 0, 0, c.device);
        Flush(thief);
        EXPECT_EQ(ResultOf(thief, 7002), Server::GameServer::kRefused) << c.gameIndex << " " << c.device;
        Unlock();
    }
    // Still not signed in: its requests are refused.
    Net::GProtocol::OnSend_R_GAME_USER_TEAM_INFO(owner);
    Flush(thief);
    // Three refused logins must leave the link without an account, so even the request for a team
    // view is turned down.
    EXPECT_EQ(ResultOf(thief, 7034), Server::GameServer::kRefused);
    EXPECT_EQ(TablesDigest(), tables);
    // A device string is enough to sign in when no id is given, so it must not show up in the log,
    // not even for a refused login.
    for (const std::string& line : engine::Log::Lines()) {
        EXPECT_EQ(line.find("device-thief"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-owner"), std::string::npos) << line;
    }
}

// The new-account and white-list flags the client echoes in its account login decide nothing:
// a known device signs in to its account, an unknown one is told it has none, none is made.
TEST_F(BackendSignInTest, TheFlagsTheClientEchoesInItsAccountLoginDecideNothing) {
    SignedIn("device-known");
    const int account = UserInfo::Inst().accountID();
    ResetModel();
    struct Case {
        std::string device;
        uint8_t newAccount, whiteList;
        uint8_t result;
    };
    // The expected result changes with the device alone: 0 for the known one and kNewAccount for
    // the other, under differing flags.
    const Case cases[] = {
        {"device-known", 1, 1, 0},
        {"device-known", 1, 0, 0},
        {"device-unknown", 0, 1, Server::AccountService::kNewAccount},
        {"device-unknown", 1, 1, Server::AccountService::kNewAccount},
    };
    // Every case gets its own user and link, so that a login accepted in one case cannot carry
    // over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device + " " + std::to_string(c.newAccount) + std::to_string(c.whiteList));
        BackendUser& user = NewUser(c.device);
        ASSERT_TRUE(Connect(user.game, backend->GamePort()));
        Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(0, c.newAccount, c.whiteList, c.device);
        Flush(user);
        EXPECT_EQ(ResultOf(user, 7002), c.result);
        Unlock();
        ResetModel();
    }
    // Still the one account from the start: the logins of the unknown device left no row behind.
    EXPECT_EQ(backend->db().Scalar(0, "SELECT count(*) FROM accounts"), 1);
    EXPECT_EQ(backend->db().Scalar(0, "SELECT id FROM accounts"), account);
}

// Refusals take two forms: an answer with a result byte carries kRefused, while a request whose
// answer has no such byte gets only the log line.
TEST_F(BackendSignInTest, RequestsBeforeSignInAreRefusedWithALine) {
    BackendUser& user = NewUser("device-early");
    ASSERT_TRUE(Connect(user.game, backend->GamePort()));
    const std::string tables = TablesDigest();
    // All three go out before any login. The create is among them because it needs the device that
    // the login names.
    Net::GProtocol::OnSend_R_TEAM_NAME_CHECK("Tigers");
    Net::GProtocol::OnSend_R_USER_INFO();
    Net::GProtocol::OnSend_R_ACCOUNT_CREATE();
    Flush(user);
    EXPECT_EQ(ResultOf(user, 7005), Server::GameServer::kRefused);
    EXPECT_EQ(ResultOf(user, 7007), Server::GameServer::kRefused) << "a create needs the account login first";
    // Nothing is expected here, so the wait is kept short; it runs its full length whenever the
    // test passes.
    EXPECT_FALSE(Await(user.game, 7028, 0.2)) << "the user info has no failure answer";
    EXPECT_EQ(CountLines("message 7004 from link"), 1);
    EXPECT_EQ(CountLines("message 7027 from link"), 1);
    EXPECT_EQ(TablesDigest(), tables);
}

// An account has one link at a time. The newer sign-in wins: the older link is told why and then
// closed.
TEST_F(BackendSignInTest, ASecondSignInLogsTheFirstLinkOut) {
    BackendUser& first = SignedIn("device-twice");
    ResetModel();
    // Both users stay alive side by side, as the logout is read on the first link and the next
    // request goes out on the second.
    BackendUser& second = SignedIn("device-twice");
    auto logout = Await(first.game, PROTOCOL_TYPE::E_ACCOUNT_LOGOUT);
    ASSERT_TRUE(logout);
    uint8_t type = 0;
    Net::PacketRead reader = Reader(*logout);
    EXPECT_TRUE(Net::GProtocol::OnRecv_E_ACCOUNT_LOGOUT(reader, type).isOK());
    EXPECT_EQ(type, Server::AccountService::kLogoutOtherLogin);
    EXPECT_TRUE(StepUntil([&] { return first.game.closed; })) << "the old link is closed";
    // The new link is the account's.
    Net::GProtocol::OnSend_R_USER_INFO();
    Flush(second);
    // Guards against a logout that goes by account and would take the new link down with the old
    // one.
    EXPECT_TRUE(Await(second.game, 7028));
}

TEST_F(BackendSignInTest, TheNameCheckRefusesLengthCharactersSlangAndTakenNames) {
    BackendUser& taker = SignedIn("device-taker");
    // The name is set straight in the table, as this test is about the check and not about how a
    // name is chosen.
    ASSERT_TRUE(backend->db().Run("UPDATE accounts SET name = 'Owls' WHERE id = ?1", UserInfo::Inst().accountID()));
    ResetModel();
    BackendUser& user = SignedIn("device-namer");
    struct Case {
        std::string name;
        int result;
    };
    // Two letters pass and one does not; thirteen are too many. Four Hangul syllables pass, so
    // letters outside ASCII are allowed, while a space and an exclamation mark are not. "stupidos"
    // shows that slang is found inside a longer word.
    const std::vector<Case> cases = {
        {"Tigers", 0},
        {"Ti", 0},
        {"T", Server::AccountService::kNameLength},
        {"", Server::AccountService::kNameLength},
        {"ABCDEFGHIJKLM", Server::AccountService::kNameLength},
        {"호랑이들", 0},
        {"Big Bears", Server::AccountService::kNameForbidden},
        {"Bears!", Server::AccountService::kNameForbidden},
        {"stupidos", Server::AccountService::kNameForbidden},
        {"Owls", Server::AccountService::kNameTaken},
    };
    for (const Case& c : cases) {
        Net::GProtocol::OnSend_R_TEAM_NAME_CHECK(c.name);
        Flush(user);
        auto answer = Await(user.game, 7005);
        ASSERT_TRUE(answer) << c.name;
        std::string checked;
        Net::PacketRead reader = Reader(*answer);
        const Net::Result result = Net::GProtocol::OnRecv_A_TEAM_NAME_CHECK(reader, checked);
        EXPECT_EQ(result.server(), c.result) << c.name;
        // A good name is sent back as it was asked for; a refusal carries an empty one.
        EXPECT_EQ(checked, c.result == 0 ? c.name : "") << c.name;
    }
    (void)taker;
}

// Covers what one signed-in user may see of another, then the requests that answer about the user
// itself. All of them only read, which the digest at the end confirms.
TEST_F(BackendSignInTest, TheTeamViewGivesTheLineupWithoutUidsAndTheSyncAndUserInfoAnswer) {
    SignedIn("device-shown");
    const int shown = UserInfo::Inst().accountID();
    Server::Db& db = backend->db();
    ASSERT_TRUE(db.Run("UPDATE accounts SET name = 'Owls', team_group = 2 WHERE id = ?1", shown));
    // The two cards differ in their slot: this one stands in slot 0 of the lineup, the next has
    // slot -1 and must not appear. The view therefore has a single card.
    ASSERT_TRUE(db.Run("INSERT INTO cards(uid, account, tid, rank, level, slot, position) VALUES(77001, ?1, 2401028, 2, 3, 0, 10)", shown));
    ASSERT_TRUE(db.Run("INSERT INTO cards(uid, account, tid, slot) VALUES(77002, ?1, 2401023, -1)", shown));
    ResetModel();
    BackendUser& viewer = SignedIn("device-viewer");
    // Taken after the viewer's sign-in, which adds an account of its own to the tables.
    const std::string tables = TablesDigest();

    Net::GProtocol::OnSend_R_GAME_USER_TEAM_INFO(shown);
    Flush(viewer);
    auto view = Await(viewer.game, 7034);
    ASSERT_TRUE(view);
    // Result, id, ranking, points, name "Owls", exp, club, picture, nation, one card of 8 bytes, no modes.
    EXPECT_EQ(view->body.size(), 1u + 12 + 2 + 8 + 8 + 1 + 4 + 1 + 1 + 8 + 1);
    // The uid could stand at any offset, so a four-byte window moves on by one byte at a time: 44
    // windows over the 47 bytes. memcpy allows the unaligned reads, and i + 4 on the left keeps a
    // short body from wrapping the unsigned size.
    for (size_t i = 0; i + 4 <= view->body.size(); ++i) {
        int32_t value = 0;
        std::memcpy(&value, view->body.data() + i, 4);
        EXPECT_NE(value, 77001) << "a card uid in the view at " << i;
    }
    std::shared_ptr<User::UserTeamData> team;
    Net::PacketRead reader = Reader(*view);
    ASSERT_TRUE(Net::GProtocol::OnRecv_A_GAME_USER_TEAM_INFO(reader, team).isOK());
    EXPECT_EQ(team->teamGroupTID, 2);
    EXPECT_EQ(team->lstLineup.cardCount(), 1);

    Net::GProtocol::OnSend_R_GAME_USER_TEAM_INFO(shown + 100);
    Flush(viewer);
    // An account that does not exist gets the same code as a request before sign-in.
    EXPECT_EQ(ResultOf(viewer, 7034), Server::GameServer::kRefused);

    Net::GProtocol::OnSend_R_GAME_INFO_SYNC();
    Net::GProtocol::OnSend_R_USER_INFO();
    Net::GProtocol::OnSend_N_ACCOUNT_INGAME_QUIT();
    Flush(viewer);
    auto sync = Await(viewer.game, 7026);
    ASSERT_TRUE(sync);
    // Starts at 9 so that the 0 checked below must have been written by the reader.
    uint8_t state = 9;
    std::shared_ptr<Net::MainToDoListData> todo;
    Net::PacketRead syncReader = Reader(*sync);
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_GAME_INFO_SYNC(syncReader, state, todo).isOK());
    EXPECT_EQ(state, 0);
    EXPECT_EQ(RecordManager::Inst().rankingPoint, backend->catalogue().Common(2));
    auto info = Await(viewer.game, 7028);
    ASSERT_TRUE(info);
    Net::PacketRead infoReader = Reader(*info);
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_USER_INFO(infoReader).isOK());
    Settle();
    // The quit notice has no answer to wait for. That it was handled shows only in the missing log
    // line, which is looked for once the traffic has settled.
    EXPECT_EQ(CountLines("has no handler"), 0) << "the quit notice is taken";
    EXPECT_EQ(TablesDigest(), tables);
}

} // namespace

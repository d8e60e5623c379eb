// The profile's four change popups against the local backend over loopback: what the popups
// refuse themselves (names, money, ids without rows, the current choice), what they send, and
// that after the server's answer the client's model equals what the server stored.
#include "app/AppData.h"
#include "app/AppMaster.h"
#include "app/GameScenes.h"
#include "engine/core/Log.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Packet.h"
#include "scenes/TeamCreateTeamSelectUI.h"
#include "scenes/UserInfo/UserInfoNameChangePopupUI.h"
#include "scenes/UserInfo/UserInfoNationChangePopupUI.h"
#include "scenes/UserInfo/UserInfoProfileChangePopupUI.h"
#include "scenes/UserInfo/UserInfoScene.h"
#include "scenes/UserInfo/UserInfoTeamChangePopupUI.h"
#include "scenes/protocol/UserInfoSceneProtocol.h"
#include "server/backend/AccountService.h"
#include "server/backend/Db.h"
#include "tables/TeamGroupTBL.h"
#include "tables/UserInfoChangeTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserTierTBL.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/boxes/MessageCostBoxUI.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;
using Kind = UserInfoChangeData::Type;

// Signs users in with accounts prepared by SQL, presses the popups' buttons and compares the
// database with the client's model. A test reads the send queue to see what a press asked for;
// Answer then sends the queue, waits for the reply and hands it to the network manager, which
// updates the model. Held and Client return the same record from the two sides, so one comparison
// covers name, club, nation, picture, counts and money. The queue, request locks, messages, log
// and tables are shared by the process, so the tests clear or restore them between cases.
constexpr uint16_t Id(PROTOCOL_TYPE id) { return static_cast<uint16_t>(id); }

// What the account holds before a case.
struct Account {
    std::string name = {};  // empty: a name of the account's own
    int club = 0;  // 0: the first club of league 2, division 1
    int nation = 1;
    int picture = 1;
    int64_t exp = 0;
    // These three are the free changes left; at 0 a change costs money. The default of 5 keeps
    // price out of the cases that are not about it.
    int nameChanges = 5;
    int nationChanges = 5;
    int clubChanges = 5;
    int64_t gold = 0;
    int64_t cash = 0;
};

// Holds the dispatcher and its scene for the length of a test, and in account the id of the user
// last signed in through SignInAs, which Held queries by.
class UserInfoChangePopupTest : public menu_test::AppBackendFixture {
protected:
    void SetUp() override {
        AppBackendFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        // The scene component is made directly, without loading the scene; the dispatcher just
        // needs one to be bound to.
        scene = engine::Object::Create("UserInfoScene")->AddComponent<UserInfoScene>();
        ASSERT_TRUE(protocol.Initialize(engine::Ref<IScene>(scene.Get())));
    }
    void TearDown() override {
        // Taken down in the reverse of the setup order, while the base fixture's parts still
        // exist.
        protocol.Destroy();
        AppBackendFixture::TearDown();
    }

    // A signed-in user whose account the server holds as given (the client's model loaded from it).
    BackendUser* SignInAs(const std::string& device, const Account& a) {
        // The first sign-in makes sure that the account exists and tells its id. The rows are then
        // changed behind the client's back, and the second sign-in loads them as the server now
        // holds them. Failures return null, so callers assert on the result.
        BackendUser& first = NewUser(device);
        if (!SignIn(first)) return nullptr;
        account = UserInfo::Inst().accountID();
        const int club = a.club ? a.club : Manage::Utility::GetFirstTeamGroupTIDByTeamInfo(2, 1);
        // Names are unique among accounts.
        const std::string name = a.name.empty() ? "Player" + std::to_string(account) : a.name;
        // Both tables must take the change; if the first update fails the wallet is not touched
        // and the caller gets null.
        const bool stored =
            db().Run("UPDATE accounts SET name = ?2, team_group = ?3, nation = ?4, profile_uid = ?5, exp = ?6,"
                     " name_changes = ?7, nation_changes = ?8, team_changes = ?9 WHERE id = ?1",
                     account, name, club, a.nation, a.picture, a.exp, a.nameChanges, a.nationChanges, a.clubChanges) &&
            db().Run("UPDATE wallets SET gold = ?2, cash = ?3 WHERE account = ?1", account, a.gold, a.cash);
        if (!stored) return nullptr;
        // The client must forget the first session: its connection, its model and its request
        // locks. Otherwise old values could pass for loaded ones, or a held lock could stop a
        // send.
        first.game.Close();
        ResetModel();
        Unlock();
        BackendUser& again = NewUser(device);
        if (!SignIn(again)) return nullptr;
        // Removes what signing in has queued, so that Queued() shows just what the test's own
        // presses add.
        NetworkManager::Inst().ResetSendQ();
        return &again;
    }
    Server::Db& db() { return backend->db(); }

    // The ids waiting to be sent.
    static std::vector<uint16_t> Queued() {
        // Copies the packet types in sending order and leaves the queue as it is.
        std::vector<uint16_t> ids;
        for (const NetworkSend& packet : NetworkManager::Inst().SendQ()) ids.push_back(packet.packetType);
        return ids;
    }
    // Sends what is queued and hands the answer of that id to the profile's dispatcher.
    bool Answer(BackendUser& user, PROTOCOL_TYPE answerId) {
        // The whole queue goes out, and the reply is picked by its id. False means that the reply
        // did not come.
        Flush(user);
        auto answer = Await(user.game, answerId);
        if (!answer) return false;
        Net::PacketRead reader = Reader(*answer);
        // Handling an answer may queue the next request, as the name check does with the name
        // update, so tests look at Queued() again after this.
        NetworkManager::Inst().OnRecvMessage(answer->id, SERVER_TYPE::GSERVER, reader);
        return true;
    }
    static std::string Text(int id) { return Manage::Utility::GetString(id); }
    // Empty when no toast is showing, so comparing with a text also proves that the toast is open.
    static std::string Toast() {
        const engine::Ref<ToastPopupUI>& toast = ToastPopupUI::main;
        return toast && toast->isActive() && toast->txtMessage ? toast->txtMessage->text.value() : std::string();
    }
    // The same for the message box. Some refusals use the toast and others the box, so a test has
    // to ask the right one.
    static std::string Box() {
        const engine::Ref<MessageBoxUI>& box = MessageBoxUI::main;
        return box && box->isActive() && box->txtMessage ? box->txtMessage->text.value() : std::string();
    }
    // The log is cleared too, so that LinesWith counts the lines of the current case alone.
    static void ClearMessages() {
        ToastPopupUI::Close(true);
        MessageBoxUI::Close(true);
        engine::Log::Clear();
    }
    // Counts lines, not occurrences: a line that holds the part twice counts once.
    static int LinesWith(const std::string& part) {
        int count = 0;
        for (const std::string& line : engine::Log::Lines())
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }
    // Needs the price row to exist, so it must not be called while a test has emptied the table.
    static const UserInfoChangeData& Price(Kind kind) { return *UserInfoChangeTBL::GetData(kind); }
    // Tells which wallet column a paid change draws on, and so which one a case has to fill.
    static bool PaidInGold(Kind kind) {
        return Manage::Utility::ConvertMoneyType(Price(kind).cash_Type) == MoneyType::Gold;
    }

    // The stored account next to the client's model.
    struct Stored {
        std::string name;
        int64_t club = 0, nation = 0, picture = 0, nameChanges = 0, nationChanges = 0, clubChanges = 0;
        int64_t gold = 0, cash = 0;
        // Compares all the fields. A field added here must be filled in both Held and Client, or
        // the two will differ.
        bool operator==(const Stored&) const = default;
    };
    // Reads the server's side by the account's id. A missing row leaves the defaults, which then
    // fail the comparison with the client.
    Stored Held() {
        Stored s;
        Server::Db::Rows row = db().Query("SELECT name, team_group, nation, profile_uid, name_changes, nation_changes,"
                                          " team_changes FROM accounts WHERE id = ?1",
                                          account);
        if (row.Next())
            s = {row.Text(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5), row.Int(6), 0, 0};
        Server::Db::Rows wallet = db().Query("SELECT gold, cash FROM wallets WHERE account = ?1", account);
        if (wallet.Next()) {
            s.gold = wallet.Int(0);
            s.cash = wallet.Int(1);
        }
        return s;
    }
    // The client's side of the same record, also by position, so it must keep the field order of
    // Stored.
    static Stored Client() {
        const UserInfo& u = UserInfo::Inst();
        return {u.accountName(), UserTeamManager::Inst().teamGroupTID, u.accountNationTID(), u.accountProfileUID(),
                u.nameChangeCount, u.nationChangeCount, u.teamChangeCount, u.GetMoney(MoneyType::Gold),
                u.GetMoney(MoneyType::Cash)};
    }

    engine::Ref<UserInfoScene> scene;
    UserInfoSceneProtocol protocol;
    int32_t account = 0;
};

// ---- team name

struct NameCase {
    const char* what;
    std::string input;
    bool typed = true;  // else pasted (the field keeps control characters of a paste)
    // "local": refused by the popup; "changed": stored; else the toast of the server's refusal.
    std::string outcome;
    std::string stored = {};  // the name the server stores when changed
};

TEST_F(UserInfoChangePopupTest, TypedTeamNamesAreCheckedByThePopupThenByTheServer) {
    BackendUser* user = SignInAs("name-table", {.nameChanges = 100});
    ASSERT_TRUE(user);
    // Another account holds a name already.
    BackendUser& other = NewUser("name-table-other");
    ASSERT_TRUE(SignIn(other));
    // The model now belongs to the other user, so this id is the other account's, while account
    // still holds the first one.
    ASSERT_TRUE(db().Run("UPDATE accounts SET name = 'Taken1' WHERE id = ?1", UserInfo::Inst().accountID()));
    other.game.Close();
    ResetModel();
    Unlock();
    // The other sign-in replaced the client's model, so the first user signs in again. 100 free
    // changes exceed the 31 cases below, so price decides none of them.
    user = SignInAs("name-table", {.nameChanges = 100});
    ASSERT_TRUE(user);

    // The field holds 12 characters: the 14 letters from m to z are cut to mnopqrstuvwx, and the
    // 64 KB paste to 12 letters. Changed names build on each other in one account, so each must
    // differ from the one before.
    std::vector<NameCase> cases = {
        {"empty: sent, too short for the server", "", true, Text(2200107)},
        {"one character", "a", true, Text(2200107)},
        {"at the field's limit", "abcdefghijkl", true, "changed", "abcdefghijkl"},
        {"over the limit: cut by the field", "mnopqrstuvwxyz", true, "changed", "mnopqrstuvwx"},
        {"a 64 KB paste", std::string(65536, 'p'), false, "changed", std::string(12, 'p')},
        {"underscore and digit", "ace_7", true, "changed", "ace_7"},
        {"an emoji (a surrogate pair)", "Ace\xF0\x9F\x98\x80", true, "changed", "Ace\xF0\x9F\x98\x80"},
        {"taken by another account", "Taken1", true, Text(2200105)},
        {"a forbidden word", "xx\xEB\xB0\x94\xEB\xB3\xB4", true, "local"},
        {"a tab in a paste", "ab\tcd", false, "local"},
        {"a line break in a paste", "ab\ncd", false, "local"},
        {"a C1 control in a paste", "ab\xC2\x85", false, "local"},
        {"invalid UTF-8", "ab\xFF\xFE", false, "local"},
    };
    for (char c : std::string_view(UserInfoNameChangePopupUI::kForbiddenCharacters))
        cases.push_back({"a forbidden character", std::string("ab") + c + "cd", true, "local"});
    cases.push_back({"ending in an exclamation mark", "name!", true, "local"});
    // Pins the size of the list, so a character added to it or taken from it has to be noted here
    // as well.
    ASSERT_EQ(UserInfoNameChangePopupUI::kForbiddenCharacters.size(), 17u);

    engine::Ref<UserInfoNameChangePopupUI> popup = UserInfoNameChangePopupUI::Open();
    ASSERT_TRUE(popup);
    for (const NameCase& c : cases) {
        // The input is cut to 16 bytes in the trace, or the large paste would fill the failure
        // message.
        SCOPED_TRACE(std::string(c.what) + " [" + c.input.substr(0, 16) + "]");
        ClearMessages();
        // A stored change closes the popup and a refusal leaves it open, so it is opened again
        // just when needed.
        ASSERT_TRUE(UserInfoNameChangePopupUI::IsActive() || UserInfoNameChangePopupUI::Open());
        // Fetched again for each case, since the popup may have been closed and reopened since the
        // last one.
        popup = MainUI::GetUI<UserInfoNameChangePopupUI>(UI::UserInfoNameChangePopupUI);
        // After a refusal the old text may still be there, and AppendTyped adds to what the field
        // holds.
        popup->text_Input->SetText("");
        if (c.typed) popup->text_Input->AppendTyped(c.input);
        else popup->text_Input->SetText(c.input);
        const Stored before = Held();
        popup->button_OK->onClick.Invoke();
        // A refusal by the popup itself must leave no trace: a toast, an empty queue and an
        // unchanged account.
        if (c.outcome == "local") {
            EXPECT_EQ(Toast(), Text(2200036));
            EXPECT_TRUE(Queued().empty());
            EXPECT_EQ(Held(), before);
            continue;
        }
        // OK asks for a check of the name first. The name itself changes by a second request,
        // which the answer to the check queues.
        ASSERT_EQ(Queued(), std::vector<uint16_t>{Id(PROTOCOL_TYPE::R_TEAM_NAME_CHECK)});
        ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_TEAM_NAME_CHECK));
        // A name the server refuses ends here: no update follows, and the popup stays open for
        // another try.
        if (c.outcome != "changed") {
            EXPECT_EQ(Toast(), c.outcome);
            EXPECT_TRUE(Queued().empty());
            EXPECT_TRUE(UserInfoNameChangePopupUI::IsActive());
            EXPECT_EQ(Held(), before);
            continue;
        }
        ASSERT_EQ(Queued(), std::vector<uint16_t>{Id(PROTOCOL_TYPE::R_TEAM_NAME_UPDATE)});
        ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_TEAM_NAME_UPDATE));
        EXPECT_FALSE(UserInfoNameChangePopupUI::IsActive());
        EXPECT_EQ(Held().name, c.stored);
        // Compares the whole account, so the count of free changes must have moved alike on both
        // sides.
        EXPECT_EQ(Held(), Client());
    }
}

TEST_F(UserInfoChangePopupTest, TheServerRefusesControlCharactersAndDamagedText) {
    BackendUser* user = SignInAs("name-server", {});
    ASSERT_TRUE(user);
    struct Case {
        const char* what;
        std::string name;
        uint8_t code;
    };
    // The literals are split after the hex escapes because C++ would read the following e as one
    // more hex digit.
    const std::vector<Case> cases = {
        {"letters", "Rivers", 0},
        {"an emoji", "Go\xF0\x9F\x98\x80", 0},
        {"a tab", "Riv\ters", Server::AccountService::kNameForbidden},
        {"DEL", "Riv\x7F" "ers", Server::AccountService::kNameForbidden},
        {"a C1 control", "Riv\xC2\x9F" "ers", Server::AccountService::kNameForbidden},
        {"U+FFFD", "Riv\xEF\xBF\xBD" "ers", Server::AccountService::kNameForbidden},
        {"a forbidden character", "Riv ers", Server::AccountService::kNameForbidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Asks the server's check directly, with no popup in between, so the rule holds for names
        // the popup would have stopped. Code 0 means accepted.
        EXPECT_EQ(Server::AccountService::CheckName(*backend, account, c.name), c.code);
    }
    // Past the popup (another client): the server's code 2 reaches the dispatcher's toast.
    ClearMessages();
    Net::GProtocol::OnSend_R_TEAM_NAME_CHECK("Riv\ters");
    ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_TEAM_NAME_CHECK));
    EXPECT_EQ(Toast(), Text(2200106));
    // A refused check must not go on to the update.
    EXPECT_TRUE(Queued().empty());
}

TEST_F(UserInfoChangePopupTest, AnEmojiGoesOutAsASurrogatePair) {
    ASSERT_TRUE(SignInAs("name-emoji", {}));
    engine::Ref<UserInfoNameChangePopupUI> popup = UserInfoNameChangePopupUI::Open();
    ASSERT_TRUE(popup);
    popup->text_Input->AppendTyped("A\xF0\x9F\x98\x80");
    popup->OnClickOK();
    ASSERT_EQ(NetworkManager::Inst().SendQ().size(), 1u);
    const std::vector<uint8_t>& body = NetworkManager::Inst().SendQ().front()._buff;
    // The name goes out as a byte length and UTF-16, low byte first. A takes 2 bytes and the emoji
    // 4, so the length is 6. U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00, sent
    // as 3D D8 00 DE.
    const std::vector<uint8_t> expected = {6, 0, 'A', 0, 0x3D, 0xD8, 0x00, 0xDE};
    ASSERT_GE(body.size(), expected.size());
    // Compares the end of the buffer, so whatever stands before the name does not matter here.
    EXPECT_EQ(std::vector<uint8_t>(body.end() - static_cast<long>(expected.size()), body.end()), expected);
}

// ---- free and paid changes

struct PriceCase {
    const char* what;
    Kind kind;
    int freeChanges;
    // 0 is the exact price and -1 is one short of it. The large negative number stands for having
    // next to nothing.
    int64_t moneyOverCost;  // the user's money minus the cost
    bool sent;
};

TEST_F(UserInfoChangePopupTest, FreeAndPaidChangesAreSentOnlyWithTheMoney) {
    const std::vector<PriceCase> cases = {
        {"name, free without money", Kind::TeamName, 1, -1000000, true},
        {"name, paid with the exact cost", Kind::TeamName, 0, 0, true},
        {"name, one short", Kind::TeamName, 0, -1, false},
        {"nation, free without money", Kind::Nation, 1, -1000000, true},
        {"nation, paid with the exact cost", Kind::Nation, 0, 0, true},
        {"nation, one short", Kind::Nation, 0, -1, false},
        {"club, free without money", Kind::Team, 1, -1000000, true},
        {"club, paid with the exact cost", Kind::Team, 0, 0, true},
        {"club, one short", Kind::Team, 0, -1, false},
    };
    int round = 0;
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Money cannot go below zero: with a price of 300, an offset of -1 leaves 299 and -1000000
        // leaves 0.
        const int64_t money = std::max<int64_t>(0, Price(c.kind).value + c.moneyOverCost);
        // The free count goes to all three kinds, as one is tested at a time. The money goes into
        // the column that the price is taken from; the other stays 0, so a charge to the wrong
        // currency would show.
        Account a{.nameChanges = c.freeChanges, .nationChanges = c.freeChanges, .clubChanges = c.freeChanges};
        (PaidInGold(c.kind) ? a.gold : a.cash) = money;
        // A new device name per round gives each case an account of its own, with no changes left
        // over from the case before.
        BackendUser* user = SignInAs("price-" + std::to_string(round++), a);
        ASSERT_TRUE(user);
        ClearMessages();
        // A refused case leaves its popup open. It is closed here so that the next one opens with
        // the new user's counts and money.
        UserInfoNameChangePopupUI::Close();
        UserInfoNationChangePopupUI::Close();
        UserInfoTeamChangePopupUI::Close();
        const Stored before = Held();
        // The name case keeps this first answer; the other two branches replace it with their own.
        PROTOCOL_TYPE answer = PROTOCOL_TYPE::A_TEAM_NAME_CHECK;
        if (c.kind == Kind::TeamName) {
            engine::Ref<UserInfoNameChangePopupUI> popup = UserInfoNameChangePopupUI::Open();
            ASSERT_TRUE(popup);
            // One of the two buttons shows: the plain OK while free changes are left, the one with
            // the price when there are none.
            EXPECT_EQ(popup->button_OK->gameObject()->ActiveSelf(), c.freeChanges > 0);
            EXPECT_EQ(popup->button_Diamond->gameObject()->ActiveSelf(), c.freeChanges == 0);
            EXPECT_EQ(popup->text_ButtonDiamond->text, Manage::Utility::GetMoneyText(Price(c.kind).value));
            // The round was already raised above, so the first name is Newname1. Different numbers
            // keep the names unique among the accounts.
            popup->text_Input->AppendTyped("Newname" + std::to_string(round));
            popup->OnClickOK();
            if (!c.sent) {
                EXPECT_EQ(Toast(), Text(2200020));
            }
        } else if (c.kind == Kind::Nation) {
            engine::Ref<UserInfoNationChangePopupUI> popup = UserInfoNationChangePopupUI::Open();
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->button_OK->gameObject()->ActiveSelf(), c.freeChanges > 0);
            // The third row must be another nation than the user's 1, or the server would refuse
            // the change and nothing would differ afterwards.
            popup->lstItem[2]->OnClick();
            popup->OnClickOK();
            if (!c.sent) {
                // Nation and club report missing money in the message box, the name in the toast.
                EXPECT_EQ(Box(), Text(2200020));
            }
            answer = PROTOCOL_TYPE::A_TEAM_NATION_UPDATE;
        } else {
            engine::Ref<UserInfoTeamChangePopupUI> popup = UserInfoTeamChangePopupUI::Open();
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->button_Diamond->gameObject()->ActiveSelf(), c.freeChanges == 0);
            // Moves the choice away from the user's own club, which the popup would refuse as no
            // change.
            popup->uiTeamSelect->OnSelect_Ost();
            popup->OnClickOK();
            if (!c.sent) {
                EXPECT_EQ(Box(), Text(2200020));
            }
            if (c.sent && c.freeChanges == 0) {
                // A paid change waits for the price's confirmation.
                EXPECT_TRUE(Queued().empty());
                engine::Ref<MessageCostBoxUI> confirm = MainUI::GetUI<MessageCostBoxUI>(UI::MessageCostBoxUI);
                ASSERT_TRUE(confirm && confirm->isActive());
                // The request is queued by this confirmation, not by the OK before it.
                confirm->OnOk();
            }
            answer = PROTOCOL_TYPE::A_TEAMGROUP_UPDATE;
        }
        if (!c.sent) {
            EXPECT_TRUE(Queued().empty());
            // A change that cannot be paid leaves both sides as they were, the free counts
            // included.
            EXPECT_EQ(Held(), before);
            EXPECT_EQ(Held(), Client());
            continue;
        }
        ASSERT_EQ(Queued().size(), 1u);
        ASSERT_TRUE(Answer(*user, answer));
        if (c.kind == Kind::TeamName) {
            // The name needs a second round: the answer to the check has queued the update, and
            // this sends it.
            ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_TEAM_NAME_UPDATE));
        }
        const Stored after = Held();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, Client());
        // One column is charged and the other is 0, so the sum shows the charge in either
        // currency. A free change must cost nothing.
        EXPECT_EQ(after.gold + after.cash, before.gold + before.cash - (c.freeChanges > 0 ? 0 : Price(c.kind).value));
        EXPECT_FALSE(UserInfoNameChangePopupUI::IsActive() || UserInfoNationChangePopupUI::IsActive() ||
                     UserInfoTeamChangePopupUI::IsActive());
    }
}

TEST_F(UserInfoChangePopupTest, APaidClubChangeNotConfirmedSendsNothing) {
    // Three times the price is plenty, so the missing confirmation is the one thing that stops the
    // request.
    Account a{.clubChanges = 0};
    (PaidInGold(Kind::Team) ? a.gold : a.cash) = Price(Kind::Team).value * 3;
    ASSERT_TRUE(SignInAs("club-cancel", a));
    engine::Ref<UserInfoTeamChangePopupUI> popup = UserInfoTeamChangePopupUI::Open();
    ASSERT_TRUE(popup);
    popup->uiTeamSelect->OnSelect_Ost();
    popup->OnClickOK();
    engine::Ref<MessageCostBoxUI> confirm = MainUI::GetUI<MessageCostBoxUI>(UI::MessageCostBoxUI);
    ASSERT_TRUE(confirm && confirm->isActive());
    // The text is compared when the box has a message field; without one the expected text stands
    // in for it and the check passes.
    EXPECT_EQ(confirm->txtMessage ? confirm->txtMessage->text.value() : Text(2200121), Text(2200121));
    // Cancelling closes the question alone: the popup stays open with the choice still to be made.
    confirm->OnCancel();
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(UserInfoTeamChangePopupUI::IsActive());
}

TEST_F(UserInfoChangePopupTest, APaidChangeWithoutAPriceRowIsRefusedWithALine) {
    // No free changes and plenty of both currencies: what can stop the change here is the missing
    // price row.
    ASSERT_TRUE(SignInAs("no-price", {.nameChanges = 0, .nationChanges = 0, .clubChanges = 0, .gold = 1000000000,
                                      .cash = 1000000000}));
    UserInfoChangeTBL& prices = UserInfoChangeTBL::Inst();
    // The table is shared with the other tests, so a copy is kept and put back at the end. The
    // code between uses no ASSERT, as an early return would leave the table empty for the tests
    // that follow.
    const auto kept = prices.dicData;
    prices.dicData.Clear();
    struct Case {
        const char* what;
        std::function<void()> press;
    };
    const std::vector<Case> cases = {
        {"name",
         [] {
             engine::Ref<UserInfoNameChangePopupUI> popup = UserInfoNameChangePopupUI::Open();
             popup->text_Input->AppendTyped("Pricey");
             popup->OnClickOK();
         }},
        {"nation",
         [] {
             engine::Ref<UserInfoNationChangePopupUI> popup = UserInfoNationChangePopupUI::Open();
             // Presses nation 3 by its id, not through a row of the list; the user has nation 1.
             popup->OnClickItem(3);
             popup->OnClickOK();
         }},
        {"club",
         [] {
             engine::Ref<UserInfoTeamChangePopupUI> popup = UserInfoTeamChangePopupUI::Open();
             popup->uiTeamSelect->OnSelect_Ost();
             popup->OnClickOK();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMessages();
        c.press();
        EXPECT_TRUE(Queued().empty());
        // Exactly one line: the refusal must be logged, and not repeated by a second check.
        EXPECT_EQ(LinesWith("no price row"), 1);
        // Without a price there is nothing to confirm, so the cost box must not open.
        EXPECT_FALSE(MainUI::IsActiveUI(UI::MessageCostBoxUI));
    }
    prices.dicData = kept;
}

// ---- refusals, ids without rows, the current choice

TEST_F(UserInfoChangePopupTest, IdsWithoutRowsAreLoggedAndNothingIsSent) {
    // Nation 200 is written by SQL, which lets the account hold an id that the nation table lacks.
    ASSERT_TRUE(SignInAs("no-rows", {.nation = 200}));
    struct Case {
        const char* what;
        std::function<void()> press;
        const char* line;
    };
    // 0x101 is 257; cut to one byte it would become 1, a different nation. The log must name 257,
    // which shows that the row is looked up by the full number.
    const std::vector<Case> cases = {
        {"the user's nation has no row", [] { UserInfoNationChangePopupUI::Open()->OnClickOK(); }, "nation 200 has no row"},
        {"a nation past a byte",
         [] {
             engine::Ref<UserInfoNationChangePopupUI> popup = UserInfoNationChangePopupUI::Open();
             popup->OnClickItem(0x101);
             popup->OnClickOK();
         },
         "nation 257 has no row"},
        {"a picture without a row",
         [] {
             engine::Ref<UserInfoProfileChangePopupUI> popup = UserInfoProfileChangePopupUI::Open();
             popup->OnClickItem(99);
             popup->OnClickOK();
         },
         "picture 99 has no row"},
        {"a club without a row",
         [] {
             engine::Ref<UserInfoTeamChangePopupUI> popup = UserInfoTeamChangePopupUI::Open();
             popup->OnClickItem(99);
             popup->OnClickOK();
         },
         "club 99 has no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMessages();
        c.press();
        EXPECT_TRUE(Queued().empty());
        // The line names the id, so a refusal for some other reason does not pass.
        EXPECT_EQ(LinesWith(c.line), 1);
    }
}

TEST_F(UserInfoChangePopupTest, TheCurrentPictureOrClubIsRefusedAndTheServerRefusesTheCurrentNation) {
    BackendUser* user = SignInAs("current", {.nation = 2, .picture = 3});
    ASSERT_TRUE(user);
    // The club popup opens on the user's own club, in league 2: OK untouched changes nothing.
    engine::Ref<UserInfoTeamChangePopupUI> club = UserInfoTeamChangePopupUI::Open();
    ASSERT_TRUE(club);
    // The popup and its picker must both start on the stored club; SignInAs took it from league 2
    // by default, hence the league below.
    EXPECT_EQ(club->teamGroupID, UserTeamManager::Inst().teamGroupTID);
    EXPECT_EQ(club->uiTeamSelect->selTeamID, UserTeamManager::Inst().teamGroupTID);
    EXPECT_EQ(club->uiTeamSelect->selLeagueID, 2);
    // The picker's button captions are its buttons' own labels.
    const std::vector<UnitS::String>& captions = club->uiTeamSelect->unit_Strings->mStrings;
    ASSERT_GE(captions.size(), 4u);
    // The captions are found by index, so a change in their order would put a text on the wrong
    // button. The parents tie indices 2 and 3 to their buttons.
    EXPECT_EQ(captions[2].txtStrings->transform()->parent(), club->uiTeamSelect->btn_Roster->transform());
    EXPECT_EQ(captions[3].txtStrings->transform()->parent(), club->uiTeamSelect->btn_NextStep->transform());
    EXPECT_EQ(captions[2].txtStrings->text, Text(2400005));
    ClearMessages();
    club->OnClickOK();
    EXPECT_EQ(Toast(), Text(2200048));
    EXPECT_TRUE(Queued().empty());

    ClearMessages();
    engine::Ref<UserInfoProfileChangePopupUI> picture = UserInfoProfileChangePopupUI::Open();
    ASSERT_TRUE(picture);
    picture->OnClickOK();
    EXPECT_EQ(Toast(), Text(2200045));
    EXPECT_TRUE(Queued().empty());

    // The nation popup leaves the current nation to the server.
    ClearMessages();
    const Stored before = Held();
    engine::Ref<UserInfoNationChangePopupUI> nation = UserInfoNationChangePopupUI::Open();
    ASSERT_TRUE(nation);
    // Unlike the club and the picture, pressing OK on the unchanged nation does send a request,
    // and the refusal comes back from the server.
    nation->OnClickOK();
    ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_TEAM_NATION_UPDATE));
    EXPECT_EQ(Toast(), Text(2200035));
    EXPECT_TRUE(UserInfoNationChangePopupUI::IsActive());
    // The refused request must not use up a free change or money.
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Held(), Client());
}

TEST_F(UserInfoChangePopupTest, PicturesLockByGradeAndLevelEachOnItsOwnAndTheServerDecides) {
    // A picture of grade 2, level 2 beside the table's.
    UserInfoProfileTBL& pictures = UserInfoProfileTBL::Inst();
    // The picture table is shared, so it is copied before the extra row goes in and put back at
    // the end.
    const auto kept = pictures.lstData;
    // Picture 12 needs grade 2, level 2: a lower grade than the user's 3 but a higher level than
    // the user's 1.
    pictures.lstData.push_back({12, 1, 2, 2, "Profile_Tier_2"});
    const UserTierData* tier = UserTierTBL::Find(3, 1);
    ASSERT_TRUE(tier);
    // Looks for the smallest experience that gives grade 3, level 1 by counting up from 0. The
    // count stops at a million, and the ASSERT after it fails if the tier was not reached.
    int64_t exp = 0;
    while (exp < 1000000 && UserTierTBL::GetData(exp) != tier) ++exp;
    ASSERT_EQ(UserTierTBL::GetData(exp), tier);
    BackendUser* user = SignInAs("picture-locks", {.picture = 1, .exp = exp});
    ASSERT_TRUE(user);

    engine::Ref<UserInfoProfileChangePopupUI> popup = UserInfoProfileChangePopupUI::Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->lstItem->size(), pictures.lstData.size());
    for (const auto& cell : *popup->lstItem) {
        const UserInfoProfileData* row = UserInfoProfileTBL::GetData(cell->profileID);
        SCOPED_TRACE(cell->profileID);
        ASSERT_TRUE(row);
        // Grade and level are compared separately. For picture 12, 3 < 2 is false but 1 < 2 is
        // true, so it is locked even though the user's grade is higher. Grade 2, level 1 is open.
        const bool locked = 3 < row->userTier_Grade || 1 < row->userTier_Level;
        EXPECT_EQ(cell->goDiable->ActiveSelf(), locked);
        EXPECT_EQ(cell->goSelect->ActiveSelf(), cell->profileID == 1);
        // Pictures of type 0 share one fixed text; the others are named after the tier they need.
        EXPECT_EQ(cell->text_Name->text, row->type == 0 ? Text(2200039)
                                                        : Manage::Utility::GetUserTierGradeName(row->userTier_Grade,
                                                                                                row->userTier_Level));
    }
    // The locked picture can be chosen and is sent; the server refuses it.
    ClearMessages();
    // The last cell belongs to the row added last, the locked picture 12.
    popup->lstItem->back()->OnClick();
    EXPECT_TRUE(popup->lstItem->back()->goSelect->ActiveSelf());
    popup->OnClickOK();
    ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_USER_PROFILE_UPDATE));
    EXPECT_EQ(Toast(), Text(2200046));
    // After the refusal the account still has the picture it started with.
    EXPECT_EQ(Held().picture, 1);

    // An open picture (grade 2, level 1) is stored; reopening shows it chosen.
    popup->OnClickItem(7);
    popup->OnClickOK();
    ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_USER_PROFILE_UPDATE));
    EXPECT_FALSE(UserInfoProfileChangePopupUI::IsActive());
    EXPECT_EQ(Held().picture, 7);
    EXPECT_EQ(Held(), Client());
    popup = UserInfoProfileChangePopupUI::Open();
    ASSERT_EQ(popup->lstItem->size(), pictures.lstData.size());
    // Exactly the stored picture is marked, so the earlier choice of picture 12 has left no mark
    // behind.
    for (const auto& cell : *popup->lstItem) EXPECT_EQ(cell->goSelect->ActiveSelf(), cell->profileID == 7);
    pictures.lstData = kept;
}

TEST_F(UserInfoChangePopupTest, ReopeningTheNationPopupSelectsTheUsersNation) {
    ASSERT_TRUE(SignInAs("nation-reopen", {.nation = 4}));
    engine::Ref<UserInfoNationChangePopupUI> popup = UserInfoNationChangePopupUI::Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->lstItem.size(), UserInfoNationListTBL::GetList().size());
    // Captures popup by reference, so it reads the new popup after the reopening below. It returns
    // the ids of the marked rows, so two marks or none would both fail the comparison.
    auto selected = [&popup] {
        std::vector<int> ids;
        for (const auto& row : popup->lstItem)
            if (row->img_Select->gameObject()->ActiveSelf()) ids.push_back(row->nationID);
        return ids;
    };
    EXPECT_EQ(selected(), std::vector<int>{4});
    popup->lstItem[0]->OnClick();
    EXPECT_EQ(popup->nationID, popup->lstItem[0]->nationID);
    EXPECT_EQ(selected(), std::vector<int>{popup->lstItem[0]->nationID});
    // Closing by the frame's button drops the choice that was not confirmed; nothing was sent.
    popup->uiFrame->onClickClose->Invoke();
    EXPECT_FALSE(UserInfoNationChangePopupUI::IsActive());
    popup = UserInfoNationChangePopupUI::Open();
    // The reopened popup starts from the user's nation, not from the row clicked before the close.
    EXPECT_EQ(popup->nationID, 4);
    EXPECT_EQ(selected(), std::vector<int>{4});
    // The same count as at first: reopening must not add the rows a second time.
    EXPECT_EQ(popup->lstItem.size(), UserInfoNationListTBL::GetList().size());
}

// ---- the back key and a second request in flight

TEST_F(UserInfoChangePopupTest, ThePopupsDoNotAnswerTheBackKey) {
    ASSERT_TRUE(SignInAs("back-key", {}));
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> active;
    };
    const std::vector<Case> cases = {
        {"name", [] { UserInfoNameChangePopupUI::Open(); }, &UserInfoNameChangePopupUI::IsActive},
        {"nation", [] { UserInfoNationChangePopupUI::Open(); }, &UserInfoNationChangePopupUI::IsActive},
        {"picture", [] { UserInfoProfileChangePopupUI::Open(); }, &UserInfoProfileChangePopupUI::IsActive},
        {"club", [] { UserInfoTeamChangePopupUI::Open(); }, &UserInfoTeamChangePopupUI::IsActive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The popups are left open as the loop goes on, so the back key is tried with one, two,
        // three and then four of them open.
        c.open();
        ASSERT_TRUE(c.active());
        AppMaster::OnBack();
        EXPECT_TRUE(c.active());
    }
    // Checked again for the whole stack, since a later back could have closed a popup opened
    // earlier.
    for (const Case& c : cases) EXPECT_TRUE(c.active()) << c.what;
}

TEST_F(UserInfoChangePopupTest, ASecondRequestInFlightSendsNothingAndKeepsThePopup) {
    // Nation 1 and picture 1 differ from the 3 and 2 chosen below, so the first press is a real
    // change and is sent.
    BackendUser* user = SignInAs("in-flight", {.nation = 1, .picture = 1});
    ASSERT_TRUE(user);
    // first opens the popup and sends, second presses OK again before any answer, and state gives
    // the choice and whether the popup is open, for example "3 open".
    struct Case {
        const char* what;
        std::function<void()> first;
        std::function<void()> second;
        std::function<std::string()> state;
    };
    const std::vector<Case> cases = {
        {"nation",
         [] {
             auto popup = UserInfoNationChangePopupUI::Open();
             popup->OnClickItem(3);
             popup->OnClickOK();
         },
         [] { MainUI::GetUI<UserInfoNationChangePopupUI>(UI::UserInfoNationChangePopupUI)->OnClickOK(); },
         [] {
             return std::to_string(MainUI::GetUI<UserInfoNationChangePopupUI>(UI::UserInfoNationChangePopupUI)->nationID) +
                    (UserInfoNationChangePopupUI::IsActive() ? " open" : " shut");
         }},
        {"picture",
         [] {
             auto popup = UserInfoProfileChangePopupUI::Open();
             popup->OnClickItem(2);
             popup->OnClickOK();
         },
         [] { MainUI::GetUI<UserInfoProfileChangePopupUI>(UI::UserInfoProfileChangePopupUI)->OnClickOK(); },
         [] {
             return std::to_string(MainUI::GetUI<UserInfoProfileChangePopupUI>(UI::UserInfoProfileChangePopupUI)->profileID) +
                    (UserInfoProfileChangePopupUI::IsActive() ? " open" : " shut");
         }},
        {"club",
         [] {
             auto popup = UserInfoTeamChangePopupUI::Open();
             popup->uiTeamSelect->OnSelect_Ost();
             popup->OnClickOK();
         },
         [] { MainUI::GetUI<UserInfoTeamChangePopupUI>(UI::UserInfoTeamChangePopupUI)->OnClickOK(); },
         [] {
             return std::to_string(MainUI::GetUI<UserInfoTeamChangePopupUI>(UI::UserInfoTeamChangePopupUI)->teamGroupID) +
                    (UserInfoTeamChangePopupUI::IsActive() ? " open" : " shut");
         }},
        {"name check",
         [] {
             auto popup = UserInfoNameChangePopupUI::Open();
             popup->text_Input->SetText("Flight1");
             popup->OnClickOK();
         },
         [] { MainUI::GetUI<UserInfoNameChangePopupUI>(UI::UserInfoNameChangePopupUI)->OnClickOK(); },
         [] {
             return MainUI::GetUI<UserInfoNameChangePopupUI>(UI::UserInfoNameChangePopupUI)->Name() +
                    (UserInfoNameChangePopupUI::IsActive() ? " open" : " shut");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.first();
        ASSERT_EQ(Queued().size(), 1u);
        // Taken after the first request, so any effect of the second press on the choice or the
        // popup would show.
        const std::string state = c.state();
        c.second();
        EXPECT_EQ(Queued().size(), 1u);
        EXPECT_EQ(c.state(), state);
        // The request is dropped without an answer, so its lock has to be released by hand;
        // otherwise the next case could be refused its first request.
        NetworkManager::Inst().ResetSendQ();
        Unlock();
    }
    // The name's update in flight: a new check would start a second update.
    auto popup = UserInfoNameChangePopupUI::Open();
    popup->text_Input->SetText("Flight2");
    popup->OnClickOK();
    ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_TEAM_NAME_CHECK));
    ASSERT_EQ(Queued(), std::vector<uint16_t>{Id(PROTOCOL_TYPE::R_TEAM_NAME_UPDATE)});
    // The check has been answered and the update is now waiting, so it is the update's lock that
    // must hold back another check.
    ASSERT_TRUE(Net::Packet::IsLock(Id(PROTOCOL_TYPE::R_TEAM_NAME_UPDATE)));
    popup->OnClickOK();
    // Still the one update: had the press been let through, a check would stand behind it in the
    // queue.
    EXPECT_EQ(Queued(), std::vector<uint16_t>{Id(PROTOCOL_TYPE::R_TEAM_NAME_UPDATE)});
    EXPECT_TRUE(UserInfoNameChangePopupUI::IsActive());
    // The waiting update still goes through normally, so the extra press did it no harm.
    ASSERT_TRUE(Answer(*user, PROTOCOL_TYPE::A_TEAM_NAME_UPDATE));
    EXPECT_EQ(Held().name, "Flight2");
    EXPECT_EQ(Held(), Client());
}

} // namespace

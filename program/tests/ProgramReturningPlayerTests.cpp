// The orv3 program as a returning player against an orv3-server process: a new device plays to
// the main menu and quits; each later start on its data folder signs in to that account and, by
// touch, changes the team name, the nation and the profile picture, and opens the golden-ball box.
// Each change is shown, held by the server and shown again by the next start; each refused change
// shows its toast and stores nothing.
#include "engine/core/Fs.h"
#include "testing/ProgramRoad.h"
#include "testing/ProgramRun.h"
#include "testing/ServerProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing_support::kAccountCreated;
using testing_support::ProgramRun;

// Taps at 1280x720 from the main menu, shown by 10 s (`kAgainToMainMenu`).
// The golden-ball box, then the top bar's user info: the profile page.
constexpr const char* kBoxThenProfile = "10.5 tap 130 170\n13.5 tap 470 680\n";
// On the profile page: the rename popup, its field typed in and its button; the same again with a
// mark appended to the name; the popup closed.
constexpr const char* kRename =
    "15.5 tap 600 590\n16.3 tap 640 370\n16.6 type \"Rookie7\"\n16.9 keyboard done\n17.3 tap 640 260\n"
    "19.0 tap 600 590\n19.8 tap 640 370\n20.1 type \"!\"\n20.4 keyboard done\n20.8 tap 640 260\n23.5 tap 980 540\n";
// The nation popup's button with the own nation selected, then the third row (Japan) and the button.
constexpr const char* kNation = "24.5 tap 260 590\n25.3 tap 640 140\n28.0 tap 620 378\n28.5 tap 640 140\n";
// The picture popup: the third picture and the button; then again with a tier picture the new
// account has not reached (the popup stays open to the run's end).
constexpr const char* kPicture = "30.5 tap 170 560\n31.3 tap 629 510\n31.8 tap 640 110\n"
                                 "34.0 tap 170 560\n34.8 tap 467 318\n35.3 tap 640 110\n";
constexpr const char* kChangesSeconds = "38";
// The profile page, back to the main menu, the golden-ball box.
constexpr const char* kProfileThenBox = "10.5 tap 470 680\n12.5 tap 40 680\n14.5 tap 130 170\n";
// The profile page.
constexpr const char* kProfile = "10.5 tap 470 680\n";

constexpr const char* kBoxOpened = "A_ITEM_GOLDENBALLBOX_OPEN";

// What the profile page changes: the account's column, its value once changed, and what the
// profile header and the top bar show for it.
struct Change {
    const char* what;
    const char* column;
    const char* stored;
    const char* header;
    const char* topBar;
    const char* shown;
};

const Change kChanges[] = {
    {"team name", "name", "Rookie7", "txt_TeamName", "text_Name", "Rookie7"},
    {"nation", "nation", "3", "img_Nation", "img_Nation", "flag_jp"},
    {"profile picture", "profile_uid", "3", "img_Profile", "img_ProfileIcon", "Profile_Basic_3"},
};

// The refusals of the changes road, in order, by the toast each shows: too few golden balls
// stored for an opening, a name with a mark (refused before it is sent), the own nation chosen
// and a picture of a higher tier (both refused by the server).
const std::vector<std::string> kRefusals = {
    "The box opens once 10 golden balls are stored.",
    "The name holds a word or character that is not allowed.",
    "That nation cannot be chosen.",
    "That profile picture is not available yet.",
};

// The UI trees a program printed, in order.
std::vector<std::string> Trees(const std::string& dump) {
    std::vector<std::string> trees;
    const std::string mark = "--- ui at frame";
    for (size_t at = dump.find(mark); at != std::string::npos;) {
        const size_t next = dump.find(mark, at + mark.size());
        trees.push_back(dump.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return trees;
}

// What `element` shows (its text, else its sprite) as the first of that name after `parent` in a
// tree; "<none>" without one.
std::string Shown(const std::string& tree, const std::string& parent, const std::string& element) {
    const size_t from = tree.find(" " + parent + " [");
    if (from == std::string::npos) return "<none>";
    const size_t line = tree.find(" " + element + " [", from);
    if (line == std::string::npos) return "<none>";
    const size_t end = tree.find('\n', line);
    const std::string text = tree.substr(line, end == std::string::npos ? std::string::npos : end - line);
    for (const char* kind : {"Text(\"", "sprite \""}) {
        const size_t open = text.find(kind);
        if (open == std::string::npos) continue;
        const size_t start = open + std::char_traits<char>::length(kind);
        return text.substr(start, text.find('"', start) - start);
    }
    return "<nothing shown>";
}

// The toasts a run showed, each once in the order they came.
std::vector<std::string> Toasts(const std::string& dump) {
    std::vector<std::string> toasts;
    std::string last;
    for (const std::string& tree : Trees(dump)) {
        const std::string toast = Shown(tree, "ToastPopupUI(Clone)", "txtMessage");
        if (toast != "<none>" && toast != last) toasts.push_back(toast);
        last = toast;
    }
    return toasts;
}

// The last tree of a dump that holds `fragment`; empty without one.
std::string LastTreeWith(const std::string& dump, const std::string& fragment) {
    const std::vector<std::string> trees = Trees(dump);
    for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree)
        if (tree->find(fragment) != std::string::npos) return *tree;
    return {};
}

// The answers of that message a log shows read (its own lines, not the platform log's copies).
size_t Received(const std::string& log, const std::string& message) {
    const std::string line = "RECV Packet >> " + message + " !!\n";
    size_t n = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
}

class ProgramReturningPlayer : public testing_support::ServerProgramTest {
protected:
    ProgramReturningPlayer() : ServerProgramTest("returning_player") {}

    int runs = 0;

    struct Run {
        int status = -1;
        std::string log;
        std::string dump;
    };
    // One start of the device on its folder, to its run limit.
    Run Start(const std::string& script, const std::string& seconds) {
        const std::string output = data + ".run" + std::to_string(runs++) + ".txt";
        ProgramRun program(testing_support::ProgramArgs(loginPort, data, 64, script, seconds, true), output);
        Run run;
        run.status = program.Finish();
        run.log = program.Log();
        run.dump = engine::Fs::ReadAllText(output);
        return run;
    }
    // A later start: the same account signed in, none made, no error.
    void ExpectSignedInAgain(const Run& run) {
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.log.find("RECV Packet >> A_ACCOUNT_LOGIN !!"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find(kAccountCreated), std::string::npos) << "a second account\n" << run.log;
        EXPECT_EQ(run.log.find("[SCENE] TeamCreateScene enter!"), std::string::npos) << "the club not loaded\n" << run.log;
        EXPECT_EQ(testing_support::ErrorLines(run.log), std::vector<std::string>{}) << run.log;
        EXPECT_EQ(Stored("SELECT count(*) FROM accounts"), "1");
        EXPECT_EQ(Stored("SELECT id FROM accounts"), "1");
    }

    std::string Column(const Change& c) const { return Stored(std::string("SELECT ") + c.column + " FROM accounts"); }
};

TEST_F(ProgramReturningPlayer, SignsInToItsAccountAndKeepsWhatItChangedAcrossStarts) {
    {
        SCOPED_TRACE("the new device");
        const Run run = Start(testing_support::kToMainMenu, "15");
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.log.find("[SCENE] MainMenuScene enter!"), std::string::npos) << run.log;
        EXPECT_EQ(Received(run.log, "A_ACCOUNT_CREATE"), 1u) << run.log;
        EXPECT_EQ(Stored("SELECT count(*) FROM accounts"), "1");
        for (const Change& c : kChanges) {
            EXPECT_NE(Column(c), c.stored) << c.what;
        }
    }
    const std::string gold = Stored("SELECT gold FROM wallets");
    const std::string changesLeft = Stored("SELECT name_changes || ' ' || nation_changes FROM accounts");
    ASSERT_EQ(changesLeft, "1 1") << "one free change of each";

    // Five golden balls stored: too few for an opening.
    Book("UPDATE goldenball_box SET stored = 5");
    {
        SCOPED_TRACE("the changes");
        const Run run =
            Start(std::string(testing_support::kAgainToMainMenu) + kBoxThenProfile + kRename + kNation + kPicture,
                  kChangesSeconds);
        ExpectSignedInAgain(run);
        EXPECT_NE(run.log.find("[SCENE] UserInfoScene enter!"), std::string::npos) << run.log;
        EXPECT_EQ(Toasts(run.dump), kRefusals);
        // The refusals stored nothing: no opening asked, one name check (the mark's never sent),
        // the free changes used by the changes alone, no price taken.
        EXPECT_EQ(Received(run.log, kBoxOpened), 0u) << run.log;
        EXPECT_EQ(Stored("SELECT stored FROM goldenball_box"), "5");
        EXPECT_EQ(Received(run.log, "A_TEAM_NAME_CHECK"), 1u) << run.log;
        EXPECT_EQ(Received(run.log, "A_TEAM_NATION_UPDATE"), 2u) << run.log;
        EXPECT_EQ(Received(run.log, "A_USER_PROFILE_UPDATE"), 2u) << run.log;
        EXPECT_EQ(Stored("SELECT name_changes || ' ' || nation_changes FROM accounts"), "0 0");
        EXPECT_EQ(Stored("SELECT gold FROM wallets"), gold);
        const std::string page = LastTreeWith(run.dump, " UserInfoUI [");
        for (const Change& c : kChanges) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(Column(c), c.stored);
            EXPECT_EQ(Shown(page, "UserInfoUI", c.header), c.shown) << page;
        }
        const std::string menu = LastTreeWith(run.dump, " GoldenballRewardUI [");
        EXPECT_EQ(Shown(menu, "GoldenballRewardUI", "tweenNumber"), "5") << menu;
        EXPECT_EQ(Shown(menu, "GoldenballRewardUI", "txt_OpenCount"), "<none>") << "no opening offered\n" << menu;
    }

    // Twenty-five stored: two openings.
    Book("UPDATE goldenball_box SET stored = 25");
    const std::string exp = Stored("SELECT exp FROM accounts");
    {
        SCOPED_TRACE("a later start: the changes shown again, the box opened");
        const Run run = Start(std::string(testing_support::kAgainToMainMenu) + kProfileThenBox, "17");
        ExpectSignedInAgain(run);
        const std::string menu = LastTreeWith(run.dump, " go_UserInfo [");
        const std::string page = LastTreeWith(run.dump, " UserInfoUI [");
        for (const Change& c : kChanges) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(Shown(menu, "MainTopUI(Clone)", c.topBar), c.shown) << menu;
            EXPECT_EQ(Shown(page, "UserInfoUI", c.header), c.shown) << page;
            EXPECT_EQ(Column(c), c.stored);
        }
        EXPECT_EQ(Received(run.log, kBoxOpened), 1u) << run.log;
        const std::string opened = LastTreeWith(run.dump, " GoldenBallOpenEffectBoxUI(Clone) [");
        EXPECT_FALSE(opened.empty()) << "no opening effect\n" << run.dump;
        EXPECT_EQ(Shown(opened, "GoldenballRewardUI", "txt_OpenCount"), "1") << opened;
        EXPECT_EQ(Stored("SELECT stored FROM goldenball_box"), "15") << "one opening's balls taken";
        EXPECT_EQ(std::stoll(Stored("SELECT exp FROM accounts")), std::stoll(exp) + 10) << "its tier experience given";
    }
    {
        SCOPED_TRACE("the next start: the opening shown again");
        const Run run = Start(std::string(testing_support::kAgainToMainMenu) + kProfile, "13");
        ExpectSignedInAgain(run);
        EXPECT_EQ(Received(run.log, kBoxOpened), 0u) << run.log;
        const std::string menu = LastTreeWith(run.dump, " GoldenballRewardUI [");
        EXPECT_EQ(Shown(menu, "GoldenballRewardUI", "txt_OpenCount"), "1") << menu;
        EXPECT_EQ(Shown(menu, "GoldenballRewardUI", "tweenNumber"), "5") << menu;
        const std::string page = LastTreeWith(run.dump, " UserInfoUI [");
        EXPECT_EQ(Shown(page, "UserInfoUI", "txt_Point"), std::to_string(std::stoll(exp) + 10)) << page;
        for (const Change& c : kChanges) {
            EXPECT_EQ(Shown(page, "UserInfoUI", c.header), c.shown) << c.what << "\n" << page;
        }
        EXPECT_EQ(Stored("SELECT stored FROM goldenball_box"), "15");
    }
}

} // namespace

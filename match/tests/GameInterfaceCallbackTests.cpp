// The callback table of the game interface and the payload every named callback carries.
#include "match/game/GameInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Match::GameInterface;

// The table tests share one interface and one call log. Callbacks made by Tagged append their tag
// to the log when they run, so a single comparison with a list of tags checks which callbacks ran,
// how often and in what order. gtest builds the fixture anew for each test, so no keys or log
// entries carry over.
class CallbackTableTest : public testing::Test {
protected:
    // A callback that appends its tag to the call log.
    GameInterface::dgOnInterface Tagged(const std::string& tag) {
        // The tag is copied into the callback, but the log is reached through this, so the
        // callback must not run after the fixture is gone.
        return GameInterface::MakeDelegate([this, tag](const GameInterface::Args&) { calls.push_back(tag); });
    }

    // Built on a null pointer: the operations raised by these tests have to work on the callback
    // table alone.
    GameInterface ui{nullptr};
    std::vector<std::string> calls;
};

// Attaching a, b and then a again must log b, a: the second attach neither adds a second entry (a,
// b, a) nor keeps the old place (a, b).
TEST_F(CallbackTableTest, SameCallbackTwiceIsRegisteredOnceAndMovesToTheEnd) {
    // Kept in a variable because the second attach has to pass this very delegate, not a new one
    // with the same tag.
    auto a = Tagged("a");
    auto b = Tagged("b");
    ui.AttachDelegate("OnTurnResult", a);
    ui.AttachDelegate("OnTurnResult", b);
    ui.AttachDelegate("OnTurnResult", a);
    ui.ExeDelegate("OnTurnResult", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(CallbackTableTest, CallbacksRunInAttachOrderWithTheSamePayload) {
    std::vector<int> seen;
    // The two callbacks record different values for one payload, so the log shows both the order
    // and that each got the argument: 7 gives 7 from the first and 70 from the second.
    auto first = GameInterface::MakeDelegate(
        [&](const GameInterface::Args& args) { seen.push_back(std::any_cast<int>(args.at(0))); });
    auto second = GameInterface::MakeDelegate(
        [&](const GameInterface::Args& args) { seen.push_back(std::any_cast<int>(args.at(0)) * 10); });
    ui.AttachDelegate("OnStartTime", first);
    ui.AttachDelegate("OnStartTime", second);
    ui.OnStartTime(7);
    EXPECT_EQ(seen, (std::vector<int>{7, 70}));
}

// An empty table already counts as available; isExistData turns true with the first key, and
// IsContain answers for the exact key only.
TEST_F(CallbackTableTest, TableQueriesFollowItsContent) {
    EXPECT_TRUE(ui.uiDelegaters.isAvailable());
    EXPECT_FALSE(ui.uiDelegaters.isExistData());
    EXPECT_FALSE(ui.uiDelegaters.IsContain("OnGameExit"));
    ui.AttachDelegate("OnGameExit", Tagged("x"));
    EXPECT_TRUE(ui.uiDelegaters.isExistData());
    EXPECT_TRUE(ui.uiDelegaters.IsContain("OnGameExit"));
    EXPECT_FALSE(ui.uiDelegaters.IsContain("OnGamePause"));
}

TEST_F(CallbackTableTest, RemoveDropsTheKeyWithAllItsCallbacks) {
    ui.AttachDelegate("OnGameExit", Tagged("a"));
    ui.AttachDelegate("OnGameExit", Tagged("b"));
    ui.AttachDelegate("OnGamePause", Tagged("p"));
    ui.DelDelegate("OnGameExit");
    // Deleting a key that was never attached has to pass quietly and leave the other keys alone.
    ui.DelDelegate("NoSuchKey");
    // Raising the deleted key reaches neither a nor b, so the log holds just the p of the key that
    // was kept.
    ui.OnGameExit();
    ui.OnGamePause();
    EXPECT_EQ(calls, (std::vector<std::string>{"p"}));
    EXPECT_FALSE(ui.uiDelegaters.IsContain("OnGameExit"));
}

TEST_F(CallbackTableTest, InitializeEmptiesTheTable) {
    ui.AttachDelegate("OnGameExit", Tagged("a"));
    ui.Initialize();
    ui.OnGameExit();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ui.uiDelegaters.isExistData());
}

// A null callback is dropped before it creates its key, so the later raise finds no entry and must
// return without calling through null.
TEST_F(CallbackTableTest, UnknownKeyAndNullCallbackDoNothing) {
    ui.AttachDelegate("OnGameExit", nullptr);
    EXPECT_FALSE(ui.uiDelegaters.IsContain("OnGameExit"));
    ui.ExeDelegate("OnGameExit", {});
    EXPECT_TRUE(calls.empty());
}

// Removing a key during its own raise affects later raises only. The run in progress still reaches
// the second callback, so it must not depend on the table entry that the first one has just
// deleted.
TEST_F(CallbackTableTest, CallbackMayDetachItsOwnKeyWhileRunning) {
    auto second = Tagged("second");
    auto first = GameInterface::MakeDelegate([&](const GameInterface::Args&) {
        calls.push_back("first");
        ui.DelDelegate("OnShield");
    });
    ui.AttachDelegate("OnShield", first);
    ui.AttachDelegate("OnShield", second);
    ui.OnShieldEffect();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // With the log emptied, the second raise shows that the key really went, although both
    // callbacks ran the first time.
    calls.clear();
    ui.OnShieldEffect();
    EXPECT_TRUE(calls.empty());
}

// Every callback operation raises its key with the payload of the key table.
struct PayloadCase {
    // The key the callback is attached under; two rows may share one, as the two OnShowError rows
    // do.
    const char* key;
    // Calls the interface operation under test with fixed arguments.
    std::function<void(GameInterface&)> raise;
    // Runs inside the attached callback, on the payload as it was raised.
    std::function<void(const GameInterface::Args&)> check;
};

// A made-up address that is only compared. Operations given this player must pass the pointer on
// and never read through it.
Match::Player* const kPlayer = reinterpret_cast<Match::Player*>(0x1000);
// Lives as long as the program, because the OnPlayerChange payload carries the list's address and
// the check compares that address.
const std::vector<Match::ChangeData> kChanges{Match::ChangeData(3, 101, 202)};

// Checks the type as well as the value: any_cast throws unless the stored type is exactly T, so a
// bool sent as an int fails the test, and at() throws for a missing index.
template <class T>
T At(const GameInterface::Args& args, size_t index) {
    return std::any_cast<T>(args.at(index));
}

void ExpectEmpty(const GameInterface::Args& args) { EXPECT_TRUE(args.empty()); }

const PayloadCase kPayloads[] = {
    {"OnTurnResult", [](GameInterface& ui) { ui.OnTurnResult(Match::TurnResult::Grandslam, kPlayer); },
     [](const GameInterface::Args& a) {
         // Checking the size with ASSERT leaves the lambda at once on a mismatch, before an index
         // out of range can throw.
         ASSERT_EQ(a.size(), 2u);
         EXPECT_EQ(At<Match::TurnResult>(a, 0), Match::TurnResult::Grandslam);
         EXPECT_EQ(At<Match::Player*>(a, 1), kPlayer);
     }},
    {"OnRefreshScoreBoard", [](GameInterface& ui) { ui.OnRefreshScoreBoard(); }, ExpectEmpty},
    {"OnGameEnd",
     [](GameInterface& ui) {
         ui.OnGameEnd(Match::GameMode::BasicMatch, Match::GameSubMode::RankingBattle_Simul,
                      Match::PlayModuleType::SingleView);
     },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 3u);
         EXPECT_EQ(At<Match::GameMode>(a, 0), Match::GameMode::BasicMatch);
         EXPECT_EQ(At<Match::GameSubMode>(a, 1), Match::GameSubMode::RankingBattle_Simul);
         EXPECT_EQ(At<Match::PlayModuleType>(a, 2), Match::PlayModuleType::SingleView);
     }},
    {"OnGameExit", [](GameInterface& ui) { ui.OnGameExit(); }, ExpectEmpty},
    {"OnGamePause", [](GameInterface& ui) { ui.OnGamePause(); }, ExpectEmpty},
    {"OnPlayerChange", [](GameInterface& ui) { ui.OnPlayerChange(&kChanges); },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 1u);
         const auto* list = At<const std::vector<Match::ChangeData>*>(a, 0);
         // ASSERT, because the next line reads through the pointer, which is meaningful only if it
         // is the list that was passed in.
         ASSERT_EQ(list, &kChanges);
         // 101 is the second constructor argument of ChangeData; the card coming in stands before
         // the one going out.
         EXPECT_EQ(list->at(0).inCardTID, 101);
     }},
    {"OnShowEmoticon", [](GameInterface& ui) { ui.OnShowEmoticon(12, true); },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 2u);
         EXPECT_EQ(At<int>(a, 0), 12);
         EXPECT_TRUE(At<bool>(a, 1));
     }},
    {"OnShowError", [](GameInterface& ui) { ui.OnShowExclamationError(kPlayer, true); },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 3u);
         EXPECT_EQ(At<Match::Player*>(a, 0), kPlayer);
         // The flag does not travel as a bool: an exclamation with true arrives as the ints 0 and
         // 0, a question with false as 1 and 1, both under the same key.
         EXPECT_EQ(At<int>(a, 1), 0);
         EXPECT_EQ(At<int>(a, 2), 0);
     }},
    {"OnShowError", [](GameInterface& ui) { ui.OnShowQuestionError(kPlayer, false); },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 3u);
         EXPECT_EQ(At<int>(a, 1), 1);
         EXPECT_EQ(At<int>(a, 2), 1);
     }},
    {"OnResizeStrikeZone", [](GameInterface& ui) { ui.OnResizeStrikeZone(); }, ExpectEmpty},
    {"OnRefreshFormShift", [](GameInterface& ui) { ui.OnRefreshFormShift(); }, ExpectEmpty},
    {"OnAdjustOption", [](GameInterface& ui) { ui.OnAdjustOptionUI(); }, ExpectEmpty},
    {"OnChangeSimulation", [](GameInterface& ui) { ui.OnChangeSimulation(); }, ExpectEmpty},
    {"OnShield", [](GameInterface& ui) { ui.OnShieldEffect(); }, ExpectEmpty},
    {"OnSpecialBall", [](GameInterface& ui) { ui.OnSpecialBall(5); },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 1u);
         EXPECT_EQ(At<int>(a, 0), 5);
     }},
    {"OnStartTime", [](GameInterface& ui) { ui.OnStartTime(30); },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 1u);
         EXPECT_EQ(At<int>(a, 0), 30);
     }},
    {"OnBullsEye", [](GameInterface& ui) { ui.OnBullsEye(true, false, true); },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 3u);
         EXPECT_TRUE(At<bool>(a, 0));
         EXPECT_FALSE(At<bool>(a, 1));
         EXPECT_TRUE(At<bool>(a, 2));
     }},
    {"OnBurningStart", [](GameInterface& ui) { ui.OnBurningEffect(); }, ExpectEmpty},
    {"OnStadiumHR", [](GameInterface& ui) { ui.OnStadiumHR(false, true, false); },
     [](const GameInterface::Args& a) {
         ASSERT_EQ(a.size(), 3u);
         EXPECT_TRUE(At<bool>(a, 1));
     }},
    {"OnHRHitResult", [](GameInterface& ui) { ui.OnHRResult(2, 400, 3, 75); },
     [](const GameInterface::Args& a) {
         // Four different numbers, so two swapped arguments cannot go unnoticed.
         ASSERT_EQ(a.size(), 4u);
         EXPECT_EQ(At<int>(a, 0), 2);
         EXPECT_EQ(At<int>(a, 1), 400);
         EXPECT_EQ(At<int>(a, 2), 3);
         EXPECT_EQ(At<int>(a, 3), 75);
     }},
};

class CallbackPayloads : public testing::TestWithParam<PayloadCase> {};

TEST_P(CallbackPayloads, RaiseTheirKeyOnceWithThePayload) {
    const PayloadCase& c = GetParam();
    GameInterface ui{nullptr};
    int raised = 0;
    // The checks run only if the callback does, so the counter is needed too: a key that is never
    // raised would otherwise pass without checking anything.
    ui.AttachDelegate(c.key, GameInterface::MakeDelegate([&](const GameInterface::Args& args) {
                          ++raised;
                          c.check(args);
                      }));
    c.raise(ui);
    EXPECT_EQ(raised, 1) << c.key;
}

INSTANTIATE_TEST_SUITE_P(Keys, CallbackPayloads, testing::ValuesIn(kPayloads),
                         [](const testing::TestParamInfo<PayloadCase>& info) {
                             // gtest needs unique test names, and the key alone is not unique. The
                             // row index tells the rows apart, as in OnShowError_7 and
                             // OnShowError_8.
                             return std::string(info.param.key) + "_" + std::to_string(info.index);
                         });

} // namespace

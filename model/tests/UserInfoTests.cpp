/*
 * Tests the signed-in user's state: wallet, account, tier, stored golden balls and charge timer,
 * then the play records and the team data of another user. UserInfo and RecordManager are
 * singletons that live through the whole run, so each fixture rebuilds its singleton before a
 * test. Wallet tests write through UserInfo and read the recorded previous amount from the
 * GameMoney behind it. Tests on shipped tables load them themselves, and TearDown destroys the
 * tables after every UserInfoTest.
 */
#include "model/GameMoney.h"
#include "model/RecordManager.h"
#include "model/UserInfo.h"
#include "model/UserTeamData.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tables/GameCommonTBL.h"
#include "tables/UserSettingDefineTBL.h"
#include "tables/UserTierTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class UserInfoTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        UserInfo& info = UserInfo::Inst();
        // Clear drops the account and the wallet, and Initialize then builds a new wallet; without
        // that second step money writes would be lost.
        info.Clear();
        UserInfo::Initialize();
        // UserInfo::Destroy keeps these counts and flags, so they are zeroed by hand here;
        // otherwise the 60 set by one test would reach the next.
        info.teamChangeCount = info.nationChangeCount = info.maxPlayerInvenCount = 0;
        info.isAccountCreate = info.isWhiteListAccount = false;
    }
    void TearDown() override {
        UserInfo::Destroy();
        UserTierTBL::Inst().Destroy();
        UserSettingDefineTBL::Inst().Destroy();
        GameCommonTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    static UserInfo& Info() { return UserInfo::Inst(); }
    static const GameMoney& Wallet() { return *Info().accountMoney; }
    // Matches the whole text and the Error level, so a longer line or a warning does not count.
    static bool ErrorLogged(const std::string& line) {
        for (const auto& entry : engine::Log::Entries())
            if (entry.text == line && entry.level == engine::LogLevel::Error) return true;
        return false;
    }
};

TEST_F(UserInfoTest, WalletRecordsTheAmountBeforeEachChangeExceptTheInitialLoad) {
    struct Case {
        const char* name;
        std::function<void(UserInfo&)> steps;
        int64_t current, previous, changed;
    };
    const MoneyType g = MoneyType::Gold;
    // In every case the change is current minus previous. A load leaves the previous amount alone,
    // which starts at 0, while set, add and use first copy the current amount into it: load 100,
    // use 30 gives 70, previous 100, change -30.
    const std::vector<Case> cases = {
        {"load then purchase", [g](UserInfo& u) { u.SetMoneyWithoutSave(g, 100); u.UseMoney(g, 30); }, 70, 100, -30},
        {"set twice", [g](UserInfo& u) { u.SetMoney(g, 50); u.SetMoney(g, 50); }, 50, 50, 0},
        {"load then reward", [g](UserInfo& u) { u.SetMoneyWithoutSave(g, 200); u.AddMoney(g, 50); }, 250, 200, 50},
        {"load keeps the recorded amount", [g](UserInfo& u) { u.SetMoney(g, 10); u.SetMoneyWithoutSave(g, 25); },
         25, 0, 25},
        {"use below zero", [g](UserInfo& u) { u.SetMoneyWithoutSave(g, 10); u.UseMoney(g, 30); }, -20, 10, -30},
        {"save then load",
         [g](UserInfo& u) {
             u.SetMoneyWithoutSave(g, 10);
             // Saving by hand does for a load what a set does by itself: previous becomes 10, so
             // the load of 40 shows a change of 30.
             u.SavePreviousMoney(g);
             u.SetMoneyWithoutSave(g, 40);
         },
         40, 10, 30},
        {"reset after a purchase",
         [g](UserInfo& u) {
             u.SetMoneyWithoutSave(g, 100);
             u.UseMoney(g, 30);
             // Reset zeroes the current amount only. Previous stays at the 100 recorded by the
             // purchase, not the 70 held just before the reset.
             u.accountMoney->Reset();
         },
         0, 100, -100},
    };
    for (const Case& c : cases) {
        // A new wallet per case keeps one case's previous amount out of the next.
        Info().accountMoney = std::make_unique<GameMoney>();
        c.steps(Info());
        EXPECT_EQ(Info().GetMoney(g), c.current) << c.name;
        EXPECT_EQ(Wallet().GetPreviousValue(g), c.previous) << c.name;
        EXPECT_EQ(Wallet().GetChangedValue(g), c.changed) << c.name;
    }
}

TEST_F(UserInfoTest, CurrenciesAreKeptApartAndReadThrough) {
    Info().SetMoneyWithoutSave(MoneyType::Gold, 1000);
    Info().SetMoneyWithoutSave(MoneyType::Cash, 20);
    Info().SetMoneyWithoutSave(MoneyType::Charge, 7);
    Info().AddMoney(MoneyType::GoldenBall, 3);
    EXPECT_EQ(Info().gameMoney(), 1000);
    EXPECT_EQ(Info().cash(), 20);
    EXPECT_EQ(Info().GetMoney(MoneyType::Charge), 7);
    EXPECT_EQ(Info().goldenBall(), 3);
    // Cash was only loaded, so its previous amount is still 0 and the whole 20 counts as change.
    EXPECT_EQ(Wallet().GetChangedValue(MoneyType::Cash), 20);
    // Amounts above 32 bits survive.
    Info().SetMoney(MoneyType::Gold, 5'000'000'000LL);
    EXPECT_EQ(Info().gameMoney(), 5'000'000'000LL);
    EXPECT_EQ(Wallet().GetChangedValue(MoneyType::Gold), 4'999'999'000LL);
}

TEST_F(UserInfoTest, AMoneyTypeOutsideTheFourIsLoggedAndChangesNothing) {
    Info().SetMoneyWithoutSave(MoneyType::Gold, 100);
    // The values lie on both sides of the valid range, since a check of the upper end alone would
    // let -1 through.
    for (MoneyType bad : {MoneyType::Max, static_cast<MoneyType>(-1), static_cast<MoneyType>(7)}) {
        engine::Log::Clear();
        Info().SetMoney(bad, 5);
        Info().AddMoney(bad, 5);
        Info().UseMoney(bad, 5);
        Info().SetMoneyWithoutSave(bad, 5);
        Info().SavePreviousMoney(bad);
        EXPECT_EQ(Info().GetMoney(bad), 0);
        GameMoney& wallet = *Info().accountMoney;
        wallet.SetValue(bad, 9);
        wallet.AddValue(bad, 9);
        EXPECT_FALSE(wallet.InitPrevExchange(bad));
        EXPECT_EQ(wallet.GetValue(bad), 0);
        EXPECT_EQ(wallet.GetPreviousValue(bad), 0);
        EXPECT_EQ(wallet.GetChangedValue(bad), 0);
        EXPECT_EQ(wallet.GetMoney(bad), nullptr);
        EXPECT_TRUE(ErrorLogged(" >> Money Type erorr : " + engine::EnumName(bad))) << engine::EnumName(bad);
    }
    for (MoneyType type : {MoneyType::Gold, MoneyType::Cash, MoneyType::Charge, MoneyType::GoldenBall})
        EXPECT_EQ(Info().GetMoney(type), type == MoneyType::Gold ? 100 : 0);
}

TEST_F(UserInfoTest, WithoutAWalletMoneyReadsZeroAndNothingHappens) {
    Info().Clear();
    // Without a wallet these amounts are dropped, not kept for later: after Initialize the gold
    // reads 0, not 20.
    Info().SetMoney(MoneyType::Gold, 10);
    Info().AddMoney(MoneyType::Gold, 10);
    EXPECT_EQ(Info().gameMoney(), 0);
    UserInfo::Initialize();
    EXPECT_EQ(Info().gameMoney(), 0);
    Info().AddMoney(MoneyType::Gold, 10);
    EXPECT_EQ(Info().gameMoney(), 10);
}

TEST_F(UserInfoTest, AccountChangesNeedAnAccountExceptSetAccountInfo) {
    Info().Clear();
    // None of these creates an account, unlike SetAccountInfo below, so the pointer stays null and
    // the reads fall back to 0 and an empty name.
    Info().ChangenationTID(3);
    Info().ChangeProfileUID(4);
    Info().ChangeAccountPoint(500);
    Info().AddAccountPoint(5);
    EXPECT_EQ(Info().account, nullptr);
    EXPECT_EQ(Info().accountID(), 0);
    EXPECT_EQ(Info().accountName(), "");

    Info().SetAccountInfo(77, "Slugger", 2, 9, 120);
    ASSERT_NE(Info().account, nullptr);
    EXPECT_EQ(Info().accountID(), 77);
    EXPECT_EQ(Info().accountName(), "Slugger");
    EXPECT_EQ(Info().accountProfileUID(), 2);
    EXPECT_EQ(Info().accountNationTID(), 9);
    EXPECT_EQ(Info().accountExp(), 120);
    Info().ChangenationTID(3);
    Info().ChangeProfileUID(4);
    // Add raises the stored 120 to 150, while ChangeAccountPoint below replaces the value, giving
    // 10 and not 160.
    Info().AddAccountPoint(30);
    EXPECT_EQ(Info().accountNationTID(), 3);
    EXPECT_EQ(Info().accountProfileUID(), 4);
    EXPECT_EQ(Info().accountExp(), 150);
    Info().ChangeAccountPoint(10);
    EXPECT_EQ(Info().accountExp(), 10);
}

TEST_F(UserInfoTest, ResetKeepsTheClubAndNationCountsTheInventorySizeAndTheFlags) {
    Info().SetAccountInfo(5, "A", 1, 2, 300);
    Info().SetMoneyWithoutSave(MoneyType::Cash, 40);
    Info().Set_GoldenBallBoxTID(9);
    Info().SetNameChangeCount(2);
    Info().SetTeamChangeCount(3);
    Info().SetNationChangeCount(4);
    Info().SetPlayerInvenMaxCount(60);
    Info().isAccountCreate = Info().isWhiteListAccount = true;
    EXPECT_FALSE(Info().IsFreeNameChange());

    // Destroy clears what belongs to the account and resets the name-change count, which makes the
    // next name change free again; a count of 2 had ended that.
    UserInfo::Destroy();
    EXPECT_EQ(Info().accountID(), 0);
    EXPECT_EQ(Info().accountName(), "");
    EXPECT_EQ(Info().accountExp(), 0);
    EXPECT_EQ(Info().cash(), 0);
    EXPECT_EQ(Info().goldenballBoxTID(), 0);
    EXPECT_EQ(Info().nameChangeCount, 0);
    EXPECT_TRUE(Info().IsFreeNameChange());
    EXPECT_EQ(Info().teamChangeCount, 3);
    EXPECT_EQ(Info().nationChangeCount, 4);
    EXPECT_EQ(Info().maxPlayerInvenCount, 60);
    EXPECT_TRUE(Info().isAccountCreate);
    EXPECT_TRUE(Info().isWhiteListAccount);
}

TEST_F(UserInfoTest, TierReadThroughOnTheShippedTiers) {
    ASSERT_TRUE(UserTierTBL::Inst().Initialize());
    struct Case {
        int64_t exp;
        int grade, level;
        int64_t section;
    };
    const auto& rows = UserTierTBL::GetList();
    // The cases read rows[3], so fewer than four rows must stop the test here.
    ASSERT_GE(rows.size(), 4u);
    // Points run on across tiers: a row's pointRequiredForNextTier is the total at which the next
    // row begins. The section value is the points gained since that start, so start3 + 7 lies in
    // rows[3] with section 7.
    const int64_t start3 = rows[2].pointRequiredForNextTier; // the fourth tier's start
    const int64_t last = rows.back().pointRequiredForNextTier;
    // One point below the first threshold still belongs to rows[0]. Reaching the last row's
    // threshold, or going below 0, matches no tier and gives zeros.
    const std::vector<Case> cases = {
        {0, rows[0].userTierGrade, rows[0].userTierLevel, 0},
        {rows[0].pointRequiredForNextTier - 1, rows[0].userTierGrade, rows[0].userTierLevel,
         rows[0].pointRequiredForNextTier - 1},
        {start3, rows[3].userTierGrade, rows[3].userTierLevel, 0},
        {start3 + 7, rows[3].userTierGrade, rows[3].userTierLevel, 7},
        {last, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Info().SetAccountInfo(1, "T", 0, 0, c.exp);
        EXPECT_EQ(Info().accountTierGrade(), c.grade) << c.exp;
        EXPECT_EQ(Info().accountTierLevel(), c.level) << c.exp;
        EXPECT_EQ(Info().accountExpByTierSection(), c.section) << c.exp;
    }
}

TEST_F(UserInfoTest, ChangeLimitAndGoldenBallFullChargeComeFromTheShippedConstants) {
    ASSERT_TRUE(UserSettingDefineTBL::Inst().Initialize());
    ASSERT_TRUE(GameCommonTBL::Inst().Initialize());
    EXPECT_EQ(Info().maxChangeCount(), UserSettingDefineTBL::GetData(UserSettingDefineData::NameChangeLimit));
    const int max = GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_GOLDBALL_MAX_VALUE);
    ASSERT_GT(max, 0);
    Info().SetMoneyWithoutSave(MoneyType::GoldenBall, max - 1);
    EXPECT_FALSE(Info().isGoldenballFullCharge());
    // Reaching the limit exactly counts as full.
    Info().AddMoney(MoneyType::GoldenBall, 1);
    EXPECT_TRUE(Info().isGoldenballFullCharge());
}

TEST_F(UserInfoTest, RewardBoxStoredGoldenBalls) {
    Info().Set_GoldenBallBoxTID(4001);
    Info().Set_StoredGoldenBalls(10);
    EXPECT_EQ(Info().prevStoredValue(), 0); // the initial load records nothing
    // Adding records the 10 held before it, so delta is 15 - 10 = 5; using all 15 later records 15
    // and gives 0 - 15 = -15.
    Info().Add_StoredGoldenBalls(5);
    EXPECT_EQ(Info().goldenballBoxTID(), 4001);
    EXPECT_EQ(Info().prevStoredValue(), 10);
    EXPECT_EQ(Info().curStoredValue(), 15);
    EXPECT_EQ(Info().rewardBox->delta(), 5);
    Info().Use_GoldenBalls(15);
    EXPECT_EQ(Info().prevStoredValue(), 15);
    EXPECT_EQ(Info().curStoredValue(), 0);
    EXPECT_EQ(Info().rewardBox->delta(), -15);
}

TEST_F(UserInfoTest, GoldenBallChargeTimerRunsOnTheWallClockAndInitializeClearsIt) {
    engine::Clock::PinWall(true);
    Info().SetGoldenballUpdateTime(60);
    EXPECT_FALSE(Info().GetGoldenballUpdateTimer().isExpire());
    EXPECT_DOUBLE_EQ(Info().GetGoldenballUpdateTimer().totalSeconds(), 60.0);
    // Expiry falls on the 60th second itself: not yet at 59, expired once one more second has
    // passed.
    engine::Clock::SetNow(engine::Clock::Now().AddSeconds(59));
    EXPECT_FALSE(Info().GetGoldenballUpdateTimer().isExpire());
    engine::Clock::SetNow(engine::Clock::Now().AddSeconds(1));
    EXPECT_TRUE(Info().GetGoldenballUpdateTimer().isExpire());

    // A timer with 600 s still to run shows that Initialize clears it, since the pinned clock does
    // not move in between.
    Info().SetGoldenballUpdateTime(600);
    UserInfo::Initialize();
    EXPECT_TRUE(Info().GetGoldenballUpdateTimer().isExpire());
}

// Initialize leaves a record in place for each of the three game types, so a test that wants them
// absent must remove them first.
class RecordManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordManager::Inst().Initialize();
        engine::Log::Clear();
    }
    static RecordManager& Records() { return RecordManager::Inst(); }
};

TEST_F(RecordManagerTest, TotalWinSumsTheGameTypesAndTruncates) {
    const int win = static_cast<int>(UserRecord::Type::TotalWin);
    // 3 + 2 + 1.5 is 6.5, and the total drops the fraction to give 6.
    Records().SetUserRecordByType(0, win, 3.0f);
    Records().SetUserRecordByType(1, win, 2.0f);
    Records().SetUserRecordByType(2, win, 1.5f);
    EXPECT_FLOAT_EQ(Records().GetTotalWin(win), 6.0f);
    EXPECT_FLOAT_EQ(Records().GetTotalWin(static_cast<int>(UserRecord::Type::Hit)), 0.0f);
}

TEST_F(RecordManagerTest, AGameTypeOfThreeOrMoreChangesNothing) {
    const int hit = static_cast<int>(UserRecord::Type::Hit);
    Records().SetUserRecordByType(3, hit, 9.0f);
    Records().SetUserRecordByType(255, hit, 9.0f);
    // All three records are checked because a bad type must not land in some other type's slot.
    for (int type = 0; type < 3; ++type) {
        const UserRecord* record = Records().GetRecordByGameType(static_cast<RecordManager::GameType>(type));
        ASSERT_NE(record, nullptr);
        EXPECT_FLOAT_EQ(record->records[static_cast<size_t>(hit)], 0.0f);
    }
    EXPECT_EQ(Records().GetRecordByGameType(RecordManager::GameType::Max), nullptr);
    EXPECT_EQ(Records().GetRecordByGameType(static_cast<RecordManager::GameType>(-1)), nullptr);
}

TEST_F(RecordManagerTest, RecordsAreCreatedOnDemandAndResetToZero) {
    // Emptying the slots shows that a set creates just the record it writes to: type 2 appears
    // while BasicMode stays null.
    for (auto& record : Records().userRecord) record.reset();
    EXPECT_EQ(Records().GetRecordByGameType(RecordManager::GameType::BasicMode), nullptr);
    Records().SetUserRecordByType(2, static_cast<int>(UserRecord::Type::Save), 4.0f);
    const UserRecord* network = Records().GetRecordByGameType(RecordManager::GameType::RankingBattle_Network);
    ASSERT_NE(network, nullptr);
    EXPECT_FLOAT_EQ(network->records[static_cast<size_t>(UserRecord::Type::Save)], 4.0f);
    EXPECT_EQ(Records().GetRecordByGameType(RecordManager::GameType::BasicMode), nullptr);

    // ResetRecords also fills empty slots, so BasicMode, null until now, exists afterwards and
    // holds zeros.
    Records().ResetRecords();
    for (int type = 0; type < 3; ++type) {
        const UserRecord* record = Records().GetRecordByGameType(static_cast<RecordManager::GameType>(type));
        ASSERT_NE(record, nullptr);
        for (float value : record->records) EXPECT_FLOAT_EQ(value, 0.0f);
    }
    Records().SetRanking(12);
    Records().SetRankingPoint(3400);
    EXPECT_EQ(Records().ranking, 12);
    EXPECT_EQ(Records().rankingPoint, 3400);
    // A rebuild for the next sign-in starts from nothing.
    Records().Initialize();
    EXPECT_EQ(Records().ranking, 0);
    EXPECT_EQ(Records().rankingPoint, 0);
}

TEST(UserTeamData, AnotherUsersTeamStartsEmptyAndTakesTheAnswer) {
    User::UserTeamData team;
    EXPECT_EQ(team.account.accountID, 0);
    EXPECT_EQ(team.account.accountName, "");
    EXPECT_EQ(team.teamGroupTID, 0);
    EXPECT_EQ(team.lstLineup.cardCount(), 0);
    // Space for at least 50 cards is reserved up front while the count stays 0.
    EXPECT_GE(team.lstLineup.cards.capacity(), 50u);
    EXPECT_EQ(team.modeInfo.ranking + team.modeInfo.rankPoint + team.modeInfo.winTotalCount, 0);

    team.SetAccountData(User::Account(42, "Rival", 3, 7, 900));
    team.SetTeamGroupTID(5);
    User::BasicModeData mode;
    // The order is ranking, rank points, total wins; these are three plain numbers, so a swap
    // would still compile.
    mode.SetBasicModeData(12, 3400, 81);
    team.SetBasicModeData(mode);
    EXPECT_EQ(team.account.accountID, 42);
    EXPECT_EQ(team.account.accountName, "Rival");
    EXPECT_EQ(team.account.accountTierExp, 900);
    EXPECT_EQ(team.teamGroupTID, 5);
    EXPECT_EQ(team.modeInfo.ranking, 12);
    EXPECT_EQ(team.modeInfo.rankPoint, 3400);
    EXPECT_EQ(team.modeInfo.winTotalCount, 81);
}

} // namespace

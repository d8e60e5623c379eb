// A basic-mode match of the application against the embedded backend, through the real scenes:
// the queue join and the pairing (7213), the match link's join (10001/10002) and entry (10006),
// the match scene loaded beside the mode scene with the load on the match-info page, Init and the
// ready page, the buff bought (10093/10094), Start and Loading, the match played automatically
// with a turn report for each plate appearance (10088) and each inning change held until its
// answer (10090), Exit and the result (10075): the golden balls moved from the wallet to the box
// and the rank points as the server keeps them, on the result, record and reward pages. Then a
// match left mid-way by a killed application is continued after the restart to its one result.
#include "engine/audio/AudioListener.h"
#include "gameplay/pages/MatchInfoUI.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "model/Utility.h"
#include "scenes/MainTopUI.h"
#include "scenes/protocol/BasicModeSceneProtocol.h"
#include "scenes/tests/BasicModeFlowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using basic_mode_test::BasicModeMatchManager;
using basic_mode_test::BasicScene;
using basic_mode_test::ShownPage;
using Match::MatchStatus;

constexpr int kMatchFrames = 20000;

class BasicModeFlowTest : public basic_mode_test::BasicModeFlowFixture {
protected:
    static int Status(MatchStatus status) { return static_cast<int>(status); }
    static bool TopBarShown() { return MainTopUI::instance && MainTopUI::instance->isActive(); }
    static int RankPointOfUser() {
        const std::shared_ptr<Match::DataManager> data = BasicModeMatchManager::Inst().matchDataMgr;
        return data && data->userTeamInfo() ? data->userTeamInfo()->rankPoint : -1;
    }
    int64_t ServerRankPoint() {
        return db().Scalar(0, "SELECT points FROM ranking_points WHERE account = ?1 AND event = 0", account);
    }
    // The error lines logged so far, silenced ones too.
    static std::vector<std::string> ErrorLines() {
        std::vector<std::string> lines;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Error) lines.push_back(entry.text);
        return lines;
    }
};

TEST_F(BasicModeFlowTest, AMatchGoesFromTheQueueToItsRewardThroughTheRealScenes) {
    ToMainMenu(50000);
    if (HasFatalFailure()) return;
    const int64_t goldBefore = UserInfo::Inst().gameMoney();
    ASSERT_EQ(goldBefore, 50000);
    const int64_t ballsBefore = UserInfo::Inst().goldenBall();
    const int boxBefore = UserInfo::Inst().curStoredValue();

    // The join, the pairing, the match link and the entry: the match-info page follows the load.
    EnterBasicMode();
    std::vector<std::string> loadTexts;
    ASSERT_TRUE(Watch(
        [&] {
            if (ShownPage() == "MatchInfoUI") {
                const std::string text = BasicScene()->sceneUI->matchInfoUI()->txt_LoadingPercent->text;
                if (loadTexts.empty() || loadTexts.back() != text) loadTexts.push_back(text);
                EXPECT_FALSE(TopBarShown());
            }
            return ShownPage() == "MatchReadyUI";
        },
        3000));
    const int32_t match = LatestMatch();
    ASSERT_NE(match, 0);
    EXPECT_EQ(BasicModeMatchManager::Inst().matchID(), match);
    EXPECT_FALSE(BasicScene()->sceneProtocol->isContinue);
    ASSERT_GE(loadTexts.size(), 2u) << ::testing::PrintToString(loadTexts);
    EXPECT_EQ(loadTexts.back(), Manage::Utility::GetStringFormat(3000028, 100.0f));
    EXPECT_TRUE(engine::Scenes::GetSceneByName("GamePlayScene").IsLoaded());
    EXPECT_FALSE(BasicScene()->GetComponent<engine::AudioListener>()->Enabled());
    EXPECT_EQ(sentToMatch.front(), std::make_pair(10027, Status(MatchStatus::Init)));
    EXPECT_FALSE(TopBarShown());

    // The first buff (3000 gold), then the start.
    engine::Ref<Vark::Orv3::GamePlay::MatchReadyUI> ready = BasicScene()->sceneUI->matchReadyUI();
    ASSERT_TRUE(ready->uiBuffInfo);
    ready->uiBuffInfo->tog_Buffs[0].tog_Buff->SetIsOn(true);
    ASSERT_EQ(ready->uiBuffInfo->tog_Buffs[0].tid, 1);
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/MatchReadyUI/btn_GameStart"));
    ASSERT_TRUE(Watch([] { return !BasicScene(); }, 300));
    ASSERT_TRUE(Watch([] { return UserInfo::Inst().gameMoney() == 47000; }, 300)) << UserInfo::Inst().gameMoney();
    EXPECT_EQ(Wallet("gold"), 47000);
    EXPECT_TRUE(Sent(10027, Status(MatchStatus::Start)));
    EXPECT_TRUE(Sent(10025, static_cast<int>(Match::MatchPlayerStatus::Loading)));
    EXPECT_FALSE(Sent(10027, Status(MatchStatus::IntroComplete)));

    // The match, to the scene's return with the result.
    ASSERT_TRUE(Watch([] { return ShownPage() == "GameResultUI"; }, kMatchFrames))
        << "turn reports " << SentCount(10088) << ", scene " << ActiveScene() << "\n" << LogTail();
    const Server::ComputerMatch::Progress kept = Kept(match);
    EXPECT_TRUE(kept.ended);
    EXPECT_GT(SentCount(10088), 50);
    EXPECT_EQ(kept.turns, SentCount(10088));
    EXPECT_GE(SentCount(10089), 16);
    EXPECT_GT(pausedFrames, 0);
    EXPECT_EQ(db().Scalar(-1, "SELECT status FROM matches WHERE id = ?1", match), 1);
    bool exitSent = false;
    for (const Net::GProtocol::Sent& s : Net::GProtocol::sent())
        if (s.id == 10027 && s.values == std::vector<int64_t>{Status(MatchStatus::Exit)}) exitSent = true;
    EXPECT_TRUE(exitSent);

    // Golden balls from the wallet to the box, rank points to the user's side, both as stored.
    const std::shared_ptr<Match::DataManager> data = BasicModeMatchManager::Inst().matchDataMgr;
    ASSERT_TRUE(data && data->gameReward);
    const int balls = data->gameReward->goldenBalls;
    EXPECT_GE(balls, 0);
    EXPECT_EQ(UserInfo::Inst().goldenBall(), ballsBefore - balls);
    EXPECT_EQ(UserInfo::Inst().curStoredValue(), boxBefore + balls);
    EXPECT_EQ(Wallet("golden_ball"), UserInfo::Inst().goldenBall());
    EXPECT_EQ(StoredBox(), UserInfo::Inst().curStoredValue());
    EXPECT_EQ(RankPointOfUser(), ServerRankPoint());
    const std::array<int, 2> score = kept.Score();
    EXPECT_EQ(data->gameResult->awayScore(), score[0]);
    EXPECT_EQ(data->gameResult->homeScore(), score[1]);

    // The record page and back, then the reward page.
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameResultUI/btn_History"));
    EXPECT_EQ(ShownPage(), "GameRecordUI");
    ASSERT_TRUE(TopBarShown());
    BasicScene()->sceneUI->gameHistrotyUI()->OnBack();
    RunFrames(2);
    EXPECT_EQ(ShownPage(), "GameResultUI");
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameResultUI/btn_Next"));
    EXPECT_EQ(ShownPage(), "GameRewardUI");
    engine::Ref<Vark::Orv3::GamePlay::BasicMode::GameRewardUI> reward = BasicScene()->sceneUI->gameRewardUI();
    EXPECT_EQ(reward->txt_TotalRankPoint->text, Manage::Utility::GetStringFormat(3000011, RankPointOfUser()));
    EXPECT_EQ(reward->txt_AddGoldenBalls->text, Manage::Utility::GetStringFormat(3000012, balls));
    EXPECT_EQ(reward->txt_NotiGoldenBall->gameObject()->ActiveSelf(), balls == 0);

    // The back key is the application's: back to the main menu.
    RunFrames(40);
    Back();
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "MainMenuScene"; }, 120));
    // No runner without his at-bat's pitcher, no table row asked for by a wrong id.
    for (const std::string& line : ErrorLines()) {
        EXPECT_EQ(line.find("data error!"), std::string::npos) << line;
        EXPECT_EQ(line.find("is not exists!"), std::string::npos) << line;
    }
}

TEST_F(BasicModeFlowTest, AMatchLeftByAKilledApplicationIsContinuedToItsOneResult) {
    ToMainMenu(50000);
    if (HasFatalFailure()) return;
    EnterBasicMode();
    ASSERT_TRUE(Watch([] { return ShownPage() == "MatchReadyUI"; }, 3000));
    const int32_t match = LatestMatch();
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/MatchReadyUI/btn_GameStart"));
    // A few plate appearances kept by the server.
    ASSERT_TRUE(Watch([&] { return Kept(match).turns >= 4; }, kMatchFrames));
    const Server::ComputerMatch::Progress before = Kept(match);

    KillAndStart();
    sentToMatch.clear();
    ASSERT_TRUE(RunUntil(Connecting, 1200));
    ASSERT_TRUE(ToPrompt());
    ASSERT_TRUE(TouchTo("MainMenuScene"));
    EnterBasicMode();
    // Join answer 1: the match is continued, its entry read as such, the ready page skipped.
    std::set<std::string> pages;
    ASSERT_TRUE(Watch(
        [&] {
            pages.insert(ShownPage());
            return Sent(10027, Status(MatchStatus::IntroComplete));
        },
        3000));
    EXPECT_EQ(LatestMatch(), match);
    EXPECT_FALSE(pages.count("MatchReadyUI"));
    EXPECT_TRUE(pages.count("MatchInfoUI"));
    ASSERT_TRUE(BasicModeMatchManager::Inst().matchDataMgr->gameLoader);
    EXPECT_TRUE(BasicModeMatchManager::Inst().matchDataMgr->gameLoader->isContinue);
    EXPECT_FALSE(Sent(10027, Status(MatchStatus::Init)));
    EXPECT_TRUE(Sent(10025, static_cast<int>(Match::MatchPlayerStatus::Loading)));
    EXPECT_FALSE(BasicScene());

    ASSERT_TRUE(Watch([] { return ShownPage() == "GameResultUI"; }, kMatchFrames));
    const Server::ComputerMatch::Progress after = Kept(match);
    EXPECT_TRUE(after.ended);
    EXPECT_EQ(after.turns, before.turns + SentCount(10088));
    EXPECT_EQ(db().Scalar(-1, "SELECT COUNT(*) FROM matches WHERE away = ?1 AND status = 1", account), 1);
    const std::shared_ptr<Match::DataManager> data = BasicModeMatchManager::Inst().matchDataMgr;
    EXPECT_EQ(data->gameResult->awayScore(), after.Score()[0]);
    EXPECT_EQ(data->gameResult->homeScore(), after.Score()[1]);

    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameResultUI/btn_Next"));
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameRewardUI/btn_Exit"));
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "MainMenuScene"; }, 120));
}

} // namespace

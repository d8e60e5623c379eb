// Basic-mode matches run headless in the engine's frame loop from the stadium intro to the game
// end, on the whole shipped table set at the home stadium, with the match scene's basic-mode
// panels installed by its module-UI factory: the halves the user bats by hand are played by the
// field's fielders and runners, the others by the simulator.
#include "engine/core/Format.h"
#include "gameplay/BasicMode/BasicPlayModule.h"
#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "match/loading/GameLoader.h"
#include "match/modules/GameModuleUI.h"
#include "presentation/CameraSetter.h"
#include "presentation/GameCamera.h"
#include "presentation/StadiumManager.h"
#include "tables/StadiumData.h"
#include "testing/PhysicalMatchFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

class BasicMatch : public flow_test::PhysicalMatch {
public:
    // How the user answers the choice before each of his batting halves.
    enum class Choice { AlwaysAuto, ManualOnce };

    struct Setting {
        uint64_t seed;
        int away;
        int home;
        bool userHome;
        Choice choice;
    };

    // The match to its exit with the scene's panels answered; its situation log and box score.
    std::string Play(const Setting& setting) {
        if (gm) EndMatch();
        manualHalves.clear();
        choices = 0;
        data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        const int awayUser = setting.userHome ? 22 : 11, homeUser = setting.userHome ? 11 : 22;
        data->teamMgr->AddTeam(
            testing_support::ClubTeamInfo(setting.away, FieldType::Away, {.userCode = awayUser, .mine = !setting.userHome}));
        data->teamMgr->AddTeam(
            testing_support::ClubTeamInfo(setting.home, FieldType::Home, {.userCode = homeUser, .mine = setting.userHome}));
        Match::Instance::dataMgr = data.get();
        SetTheField();
        engine::Random::InitState(setting.seed);
        EXPECT_EQ(data->GetDefaultModuleType(), PlayModuleType::Basic_AI);
        StartLoaded(PlayModuleType::Basic_AI, [](Match::PlayModuleType type) { return GamePlaySceneUI::CreateModuleUI(type, {}); });
        current = gm.get();
        // The loader's last step starts the match out of its start wait.
        Match::GameLoader().ApplyGameState(gm.get());
        auto* panels = dynamic_cast<BasicPlayModuleUI*>(gm->gameModuleUI->curModuleUI.get());
        EXPECT_NE(panels, nullptr);
        if (!panels) return {};
        EXPECT_EQ(info().isSimulator, setting.userHome) << "the simulator plays the halves the user fields";

        const StadiumData* stadiumRow = gm->stadiumMgr ? gm->stadiumMgr->stadiumData : nullptr;
        EXPECT_NE(stadiumRow, nullptr);
        const CameraType stadiumShot = stadiumRow
                                           ? Vark::Orv3::GamePlay::BasicMode::BasicPlayModule::GetAutoPlayCameraType(
                                                 stadiumRow->resource)
                                           : CameraType::Max;
        EXPECT_NE(stadiumShot, CameraType::Max) << (stadiumRow ? stadiumRow->resource : "");
        // The shipped camera file frames that shot at the match camera's level.
        Match::CameraSetter shots;
        shots.Initialize({}, CameraLevel::_02);
        const CameraData* shotRow = shots.GetCameraData(stadiumShot);
        EXPECT_TRUE(shotRow && shotRow->type == stadiumShot) << engine::EnumName(stadiumShot);
        stadiumShotFrames = 0;

        bool acted = false;
        Run run;
        run.onState = [&acted](GameStateType, GameStateType) { acted = false; };
        run.driver = [&](GameStateType now, float inState) {
            if (panels->selectPlayUI.isShown && inState > 0.5f) {
                if (setting.choice == Choice::ManualOnce && choices++ == 0)
                    panels->selectPlayUI.OnManual();
                else
                    panels->selectPlayUI.OnAutoPlay();
            }
            if (panels->changePitcherUI.isShown && inState > 0.5f) panels->changePitcherUI.OnNoThanks();
            if (now == GameStateType::PlayerCompare && inState > 1.0f) panels->playerCompareUI.OnTouch_Screen();
            if (!acted) acted = Bat(now, inState);
            if (OnShot(stadiumShot)) ++stadiumShotFrames;
        };
        RunPhysical(run);
        return SituationLog() + BatterRecords();
    }

    // The match camera is on the shot.
    bool OnShot(CameraType shot) const {
        const Match::GameCamera* camera = gm->gameCamera();
        return camera && shot != CameraType::Max && camera->cameraType == shot;
    }

    // The user's manual half: ready at the plate, a swing at every pitch.
    bool Bat(GameStateType now, float inState) {
        const Match::Team* attack = gm->attackTeam();
        if (!attack || !attack->isMyTeam() || info().isSimulator) return false;
        const std::pair<int, int> half{info().inning(), static_cast<int>(info().inningType())};
        if (manualHalves.empty() || manualHalves.back() != half) manualHalves.push_back(half);
        if (now == GameStateType::Ready2Hit && inState >= 0.5f) {
            ui().OnBatterReady();
            return true;
        }
        if (now == GameStateType::Throw && inState >= 0.3f) {
            ui().OnSwing_V2(SwingzoneArea::Mid_center, false);
            return true;
        }
        return false;
    }

    // Runs batted in as the situation log gives them for one side's plate appearances.
    int LoggedRunsBattedIn(bool away) const {
        using S = Match::GameSituationType;
        const Match::InningType half = away ? Match::InningType::Top : Match::InningType::Bottom;
        const Match::GameSituation& log = *gm->gameSituation;
        int total = 0;
        for (int i = 0; i < log.count(); ++i) {
            const auto entry = log.Item(i);
            if (entry->inningType != half) continue;
            switch (entry->situation) {
            case S::HIT:
            case S::HIT_2B:
            case S::HIT_3B:
            case S::HR:
            case S::BB:
            case S::HBP:
            case S::SF:
            case S::GO: total += entry->extraValue; break;
            default: break;
            }
        }
        return total;
    }

    // The finished match's box score; with every plate appearance simulated, each side's runs
    // batted in are also those its situation log gives, so none is counted twice.
    void ExpectFinishedBoxScore(bool allSimulated) {
        ExpectFinishedMatch();
        if (!allSimulated) return;
        EXPECT_EQ(SideTotals(*gm->awayTeam).runsBattedIn, LoggedRunsBattedIn(true));
        EXPECT_EQ(SideTotals(*gm->homeTeam).runsBattedIn, LoggedRunsBattedIn(false));
    }

    std::vector<std::pair<int, int>> manualHalves;
    int choices = 0;
    // Frames the home stadium's own shot was on in the last match.
    long stadiumShotFrames = 0;
};

TEST_F(BasicMatch, SimulatedMatchesRunToTheEndAndRepeatWithTheSeed) {
    const Setting settings[] = {
        {2024, match_test::kClubB, match_test::kClubA, true, Choice::AlwaysAuto},
        {77, 5, 12, true, Choice::AlwaysAuto},
        {9001, 23, 8, true, Choice::AlwaysAuto},
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(engine::Format("seed {0}, clubs {1} at {2}", setting.seed, setting.away, setting.home));
        const std::string first = Play(setting);
        ExpectFinishedBoxScore(true);
        EXPECT_TRUE(manualHalves.empty());
        // The simulated halves are watched from the stadium's own shot.
        EXPECT_GT(stadiumShotFrames, 0);
        EXPECT_EQ(Play(setting), first);
    }
}

// The halves batted by hand are played on the field, the user's presses timed by the frames and
// the ball flown by the physics steps: their phase against the frames carries over from an earlier
// match of the same run, so each play starts afresh, as a new run of the program does.
TEST_F(BasicMatch, HalvesBattedByHandThenSimulatedToTheEnd) {
    using Halves = std::vector<std::pair<int, int>>;
    struct Case {
        Setting setting;
        Halves manual; // inning and half (0 top, 1 bottom)
    };
    const Case cases[] = {
        // At home: the choice at the end of the first top half.
        {{515, match_test::kClubB, match_test::kClubA, true, Choice::ManualOnce}, {{1, 1}}},
        // Away: the user opens the match at the plate; automatic play from then on.
        {{31, 14, 6, false, Choice::AlwaysAuto}, {{1, 0}}},
        // Away: the first choice comes at the end of the first bottom half.
        {{4242, 9, 27, false, Choice::ManualOnce}, {{1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("seed {0}, clubs {1} at {2}", c.setting.seed, c.setting.away, c.setting.home));
        if (&c != &cases[0]) {
            EndMatch();
            Restart();
        }
        const std::string first = Play(c.setting);
        ExpectFinishedBoxScore(false);
        EXPECT_EQ(manualHalves, c.manual);
        EndMatch();
        Restart();
        EXPECT_EQ(Play(c.setting), first);
    }
}

} // namespace

// Basic-mode matches run headless through the match's states from the stadium intro to the game
// end, on the whole shipped table set, with the match scene's basic-mode panels installed by its
// module-UI factory.
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "gameplay/BasicPlayModuleUI.h"
#include "gameplay/GamePlaySceneUI.h"
#include "match/GameLoader.h"
#include "match/GameModuleUI.h"
#include "match/GameScoreboard.h"
#include "match/GameSituation.h"
#include "match/GameSituationInfo.h"
#include "match/PlayerRecorder.h"
#include "match/tests/FieldStandIn.h"
#include "match/tests/PlayModuleFixture.h"
#include "tables/TableManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

class BasicMatch : public flow_test::PlayModuleMatch {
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

    void SetUp() override {
        PlayModuleMatch::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
    }
    void TearDown() override {
        PlayModuleMatch::TearDown();
        AppTables::Destroy();
    }

    std::string Play(const Setting& setting) {
        if (gm) gm->Destroy();
        gm.reset();
        manualHalves.clear();
        choices = 0;
        data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        data->teamMgr->AddTeam(Side(setting.away, FieldType::Away, setting.userHome ? 22 : 11, !setting.userHome));
        data->teamMgr->AddTeam(Side(setting.home, FieldType::Home, setting.userHome ? 11 : 22, setting.userHome));
        Match::Instance::dataMgr = data.get();
        engine::Random::InitState(setting.seed);
        EXPECT_EQ(data->GetDefaultModuleType(), PlayModuleType::Basic_AI);
        gm = std::make_unique<Match::GameManager>();
        Match::Instance::gameMgr = gm.get();
        EXPECT_TRUE(gm->Initialize(data.get(), false));
        if (!gm->ballMgr) gm->ballMgr = Vark::Mechanism::Instance::BALL_MANAGER.get();
        gm->gameModuleUI->onGetModuleUI = &GamePlaySceneUI::CreateModuleUI;
        gm->ChangeModule(PlayModuleType::Basic_AI, true);
        gm->gameInfo->SetMainClient(gm->isLocalGame());
        // The loader's last step starts the match out of its start wait.
        Match::GameLoader().ApplyGameState(gm.get());
        auto* panels = dynamic_cast<BasicPlayModuleUI*>(gm->gameModuleUI->curModuleUI.get());
        EXPECT_NE(panels, nullptr);
        if (!panels) return {};
        EXPECT_EQ(info().isSimulator, setting.userHome) << "the simulator plays the halves the user fields";

        flow_test::FieldStandIn field(*gm);
        GameStateType last = GameStateType::None;
        float inState = 0.0f;
        bool acted = false;
        const float step = static_cast<float>(engine::TimeControl::FixedStep());
        for (long i = 0; i < 8L * 3600 * 50 && state() != GameStateType::GameExit; ++i) {
            Step();
            engine::TimeControl::BeginFrame();
            gm->Update();
            field.AfterStep();
            const GameStateType now = state();
            if (now != last) acted = false;
            inState = now == last ? inState + step : 0.0f;
            last = now;
            if (panels->selectPlayUI.isShown && inState > 0.5f) {
                if (setting.choice == Choice::ManualOnce && choices++ == 0)
                    panels->selectPlayUI.OnManual();
                else
                    panels->selectPlayUI.OnAutoPlay();
            }
            if (panels->changePitcherUI.isShown && inState > 0.5f) panels->changePitcherUI.OnNoThanks();
            if (now == GameStateType::PlayerCompare && inState > 1.0f) panels->playerCompareUI.OnTouch_Screen();
            if (!acted) acted = Bat(now, inState);
            if (inState > 120.0f) {
                ADD_FAILURE() << "stuck in " << engine::EnumName(now) << " inning " << info().inning();
                break;
            }
        }
        return Transcript();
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

    std::string Transcript() const {
        std::string text = engine::Format("score {0}-{1} inning {2}\n", info().awayScore(), info().homeScore(),
                                          info().inning());
        const Match::GameSituation& log = *gm->gameSituation;
        for (int i = 0; i < log.count(); ++i) {
            const auto entry = log.Item(i);
            text += engine::Format("{0} {1} {2} {3} {4}\n", entry->inning, static_cast<int>(entry->inningType),
                                   entry->cardTID, engine::EnumName(entry->situation), entry->extraValue);
        }
        return text;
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

    // The match ended by the game-end rule, and each side's scoreboard runs, inning by inning
    // summed, are the runs its batters scored, with no more runs batted in than runs. With every
    // plate appearance simulated, the runs batted in are those the situation log gives.
    void ExpectFinishedBoxScore(bool allSimulated) {
        EXPECT_EQ(state(), GameStateType::GameExit);
        EXPECT_TRUE(info().IsGameEnd());
        EXPECT_GE(info().inning(), 9);
        if (info().awayScore() == info().homeScore()) {
            EXPECT_EQ(info().inning(), 12);
        }
        struct SideCase {
            Match::Team* team;
            bool away;
            int runs;
        };
        for (const SideCase& side : {SideCase{gm->awayTeam.get(), true, info().awayScore()},
                                     SideCase{gm->homeTeam.get(), false, info().homeScore()}}) {
            const char* name = side.away ? "away" : "home";
            int byInning = 0;
            for (int inning = 1; inning <= info().inning(); ++inning)
                byInning += info().gameScore->GetInningScore(inning, side.away);
            int scored = 0;
            int batted = 0;
            int atBats = 0;
            int hits = 0;
            for (const auto& player : side.team->batters) {
                if (!player || !player->batterRec()) continue;
                scored += player->batterRec()->GetRecord(BatterRecord::Type::Runs);
                batted += player->batterRec()->GetRecord(BatterRecord::Type::RBI);
                atBats += player->batterRec()->GetRecord(BatterRecord::Type::Bat);
                for (auto type : {BatterRecord::Type::Hit1, BatterRecord::Type::Hit2, BatterRecord::Type::Hit3,
                                  BatterRecord::Type::Homerun})
                    hits += player->batterRec()->GetRecord(type);
            }
            EXPECT_EQ(byInning, side.runs) << name;
            EXPECT_EQ(scored, side.runs) << name;
            EXPECT_LE(batted, side.runs) << name;
            EXPECT_LE(hits, atBats) << name;
            EXPECT_GT(atBats, 0) << name;
            if (allSimulated) {
                EXPECT_EQ(batted, LoggedRunsBattedIn(side.away)) << name;
            }
        }
    }

    std::vector<std::pair<int, int>> manualHalves;
    int choices = 0;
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
        EXPECT_EQ(Play(setting), first);
    }
}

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
        const std::string first = Play(c.setting);
        ExpectFinishedBoxScore(false);
        EXPECT_EQ(manualHalves, c.manual);
        EXPECT_EQ(Play(c.setting), first);
    }
}

} // namespace

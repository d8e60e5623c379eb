// Basic-mode matches run headless through the match's states from the stadium intro to the game
// end, with the match scene's basic-mode panels installed by its module-UI factory. The user's
// club is the home side; the computer bats first.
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

#include <gtest/gtest.h>

#include <string>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;

class BasicMatch : public flow_test::PlayModuleMatch {
public:
    // How the user answers the choice before each of his batting halves.
    enum class Choice { AlwaysAuto, ManualOnce };

    std::string Play(uint64_t seed, Choice choice) {
        data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        data->teamMgr->AddTeam(Side(match_test::kClubB, FieldType::Away, 22, false));
        data->teamMgr->AddTeam(Side(match_test::kClubA, FieldType::Home, 11, true));
        Match::Instance::dataMgr = data.get();
        engine::Random::InitState(seed);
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
        EXPECT_TRUE(info().isSimulator) << "the computer bats first against the user's side";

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
                if (choice == Choice::ManualOnce && !manualHalves) {
                    ++manualHalves;
                    manualInning = info().inning();
                    panels->selectPlayUI.OnManual();
                } else {
                    panels->selectPlayUI.OnAutoPlay();
                }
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
        manualStates += 1;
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

    // The match ended by the game-end rule, and each side's scoreboard runs, inning by inning
    // summed, are the runs its batters scored, with no more runs batted in than runs.
    void ExpectFinishedBoxScore() {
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
            EXPECT_EQ(byInning, side.runs) << (side.away ? "away" : "home");
            EXPECT_EQ(scored, side.runs) << (side.away ? "away" : "home");
            EXPECT_LE(batted, side.runs) << (side.away ? "away" : "home");
            EXPECT_LE(hits, atBats) << (side.away ? "away" : "home");
            EXPECT_GT(atBats, 0) << (side.away ? "away" : "home");
        }
    }

    int manualHalves = 0;
    int manualInning = 0;
    long manualStates = 0;
};

TEST_F(BasicMatch, DISABLED_SimulatedMatchRunsToTheEndAndRepeatsWithTheSeed) {
    const std::string first = Play(2024, Choice::AlwaysAuto);
    ExpectFinishedBoxScore();
    EXPECT_EQ(manualStates, 0);
    gm->Destroy();
    gm.reset();
    EXPECT_EQ(Play(2024, Choice::AlwaysAuto), first);
}

TEST_F(BasicMatch, DISABLED_OneHalfBattedByHandThenSimulatedToTheEnd) {
    const std::string first = Play(515, Choice::ManualOnce);
    ExpectFinishedBoxScore();
    EXPECT_EQ(manualHalves, 1);
    EXPECT_EQ(manualInning, 1);
    EXPECT_GT(manualStates, 0);
    gm->Destroy();
    gm.reset();
    manualHalves = 0;
    EXPECT_EQ(Play(515, Choice::ManualOnce), first);
}

} // namespace

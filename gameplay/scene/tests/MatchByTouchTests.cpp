// Whole matches through the match scene played by touch: set up as the mode scene does, loaded
// additively, played by a test player that reads the UI tree before every frame and taps what it
// sees, to the match's end and the route to the mode's scene. The box score adds up, the touches
// written as an input script repeat the match byte for byte on a fresh start, and nothing of the
// scene is left once it has gone.
#include "app/AppScene.h"
#include "engine/core/AppNotices.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/SceneDump.h"
#include "engine/ui/Text.h"
#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/hud/MatchDefenderUI.h"
#include "gameplay/hud/MatchRunnerUI.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/GamePlayUI.h"
#include "gameplay/pages/GameHistoryUI.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pages/GameResultUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "match/game/GameInterface.h"
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituation.h"
#include "match/records/GameResult.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PitcherRecord.h"
#include "model/Utility.h"
#include "program/InputScript.h"
#include "testing/HeadlessMatch.h"
#include "testing/MatchSceneFixture.h"
#include "testing/MatchTableSets.h"
#include "testing/RecordSums.h"
#include "ui/MessageBoxUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Match::GameStateType;
using Match::PlayModuleType;
using Vark::Orv3::GamePlay::GameRecordUI;
using Vark::Orv3::GamePlay::GameResultUI;

// What one run left behind.
struct MatchRun {
    bool ended = false;         // the match reached its end and the scene routed
    std::string boxScore;       // at the match's end
    std::string log;            // every line from the hand-over on, with its frame
    std::string script;         // the touches, when recorded
    int readies = 0, swings = 0, pitchStarts = 0, releases = 0, prompts = 0;
    std::set<std::string> seen;                  // each screen at the states it showed in
    std::shared_ptr<Match::GameResult> result;   // gathered at the match's end
};

class BasicMatchByTouch : public scene_test::MatchSceneFixture {
protected:
    // A match played only by touch holds no state for five minutes of match time.
    static constexpr long kStuckFrames = 5L * 60 * 60;

    // Hands the match over, loads the scene, installs the local-match container for single play,
    // then runs frames to the route; before each frame `touch` injects that frame's touches and
    // the prompts get their answer. Four hours of match time at most; with stuckFrames, a state
    // held that long fails the run with it and the UI tree.
    MatchRun Play(PlayModuleType module, const std::function<void(scene_play::MatchTestPlayer&)>& touch,
                  bool byRule = true, long stuckFrames = 0) {
        MatchRun run;
        const size_t firstEntry = engine::Log::Entries().size();
        const int firstFrame = engine::Time::FrameCount();
        HandOverBasicMatch(match_test::kClubA, match_test::kClubB, false, module);
        engine::Ref<GamePlayScene> scene = LoadMatchScene();
        EXPECT_TRUE(scene);
        if (!scene || !RunUntilLoaded(scene)) return run;
        if (module == PlayModuleType::SinglePlay) {
            EXPECT_TRUE(scene_play::InstallLocalMatchContainer(scene->sceneUI()));
        }
        Match::GameManager* gm = Match::Instance::gameMgr;
        EXPECT_NE(gm, nullptr);
        if (!gm) return run;
        scene_play::MatchTestPlayer player(scene->sceneUI());
        scene_play::PromptRule prompts(true);
        bool atEnd = false;
        GameStateType held = gm->GetGameState();
        long heldSince = 0;
        for (long frame = 0; frame < 4L * 3600 * 60; ++frame) {
            if (Match::Instance::gameMgr != gm) {
                run.ended = atEnd && engine::Scenes::ActiveScene().Name() == "BasicModeScene";
                break;
            }
            const GameStateType now = gm->GetGameState();
            if (now != held) {
                held = now;
                heldSince = frame;
            } else if (stuckFrames > 0 && frame - heldSince > stuckFrames) {
                ADD_FAILURE() << "stuck in " << engine::EnumName(now) << ", inning " << gm->gameInfo->inning() << " "
                              << engine::EnumName(gm->gameInfo->inningType()) << ", frame " << frame << "\n"
                              << engine::SceneDump::DumpVisibleUi();
                break;
            }
            if (!atEnd && (now == GameStateType::GameEnd || now == GameStateType::GameExit)) {
                atEnd = true;
                match_test::ExpectBoxScoreAddsUp(*gm->gameInfo->gameScore, *gm->gameRecorder, *gm->gameSituation,
                                                 gm->gameInfo->outCount, {Match::GameSituationType::SF});
                run.boxScore = scene_play::BoxScoreText(*gm);
                run.result = std::make_shared<Match::GameResult>();
                run.result->GatherBy(*gm);
                run.result->finishInning = gm->gameInfo->inning();
                run.result->finishInningType = gm->gameInfo->inningType();
            }
            touch(player);
            if (byRule) prompts.Answer();
            engine::Engine::Frame();
        }
        // Frames after the route reach no callback of what the scene made (the sanitizers see it).
        engine::Engine::RunFrames(60);
        run.log = testing_support::HeadlessMatch::LogFrom(firstEntry, firstFrame);
        run.script = player.Script();
        run.readies = player.readies;
        run.swings = player.swings;
        run.pitchStarts = player.pitchStarts;
        run.releases = player.releases;
        run.prompts = prompts.answered;
        run.seen = player.seen;
        // The scene has gone with everything it made.
        EXPECT_FALSE(scene);
        EXPECT_TRUE(engine::Object::FindAllOfType<GamePlayScene>(true).empty());
        EXPECT_TRUE(engine::Object::FindAllOfType<GamePlaySceneUI>(true).empty());
        EXPECT_TRUE(engine::Object::FindAllOfType<Vark::Orv3::GamePlay::BasicPlayUI>(true).empty());
        EXPECT_TRUE(engine::Object::FindAllOfType<MatchBatterUI>(true).empty());
        EXPECT_TRUE(engine::Object::FindAllOfType<MatchPitcherUI>(true).empty());
        EXPECT_TRUE(engine::Object::FindAllOfType<MatchRunnerUI>(true).empty());
        EXPECT_TRUE(engine::Object::FindAllOfType<MatchDefenderUI>(true).empty());
        return run;
    }

    // The match played by the test player, then again on a fresh start from its script alone,
    // as the program feeds a script to its frames.
    void PlayAndReplay(PlayModuleType module, bool pitches) {
        const MatchRun played = Play(module, [](scene_play::MatchTestPlayer& player) { player.Act(); });
        ASSERT_TRUE(played.ended);
        EXPECT_GT(played.readies + played.swings, 0);
        EXPECT_GT(played.swings, 0);
        EXPECT_GT(played.prompts, 0) << "the comparison goes on by the rule";
        if (pitches) {
            EXPECT_GT(played.pitchStarts, 0);
            // One release for every gauge started, never a second.
            EXPECT_LE(played.releases, played.pitchStarts);
            EXPECT_GE(played.releases, played.pitchStarts - 1);
        } else {
            EXPECT_EQ(played.pitchStarts, 0) << "the basic mode's fielding halves are the computer's";
        }

        std::string error;
        std::optional<InputScript> script = InputScript::Parse(played.script, error);
        ASSERT_TRUE(script) << error;
        TearDown();
        SetUp();
        const MatchRun replayed = Play(module, [&script](scene_play::MatchTestPlayer&) {
            script->InjectDue(engine::TimeControl::UnscaledTimeDouble());
        });
        EXPECT_TRUE(script->Done());
        ASSERT_TRUE(replayed.ended);
        EXPECT_EQ(replayed.boxScore, played.boxScore);
        EXPECT_TRUE(replayed.log == played.log) << "the replayed log differs";
    }
};

// (a) The basic mode against the computer: the user's side away bats its halves by touch, the
// computer's prompts answered by the fixed rule; the halves the user's side fields are simulated.
TEST_F(BasicMatchByTouch, BasicModeUserBatsByTouchAndTheScriptRepeatsTheMatch) {
    PlayAndReplay(PlayModuleType::Basic_AI, false);
}

// The basic mode wholly by touch: the comparisons touched, the manual play chosen at each inning
// change, the pitcher-change hint declined, a substitution from the menu bar, a time-out resumed
// and a time-out whose exit confirmation is cancelled; no rule answers anything. Each screen is
// seen at its state in the UI tree; the result and record pages fill from the finished match;
// the touches alone, as an input script, repeat it byte for byte.
TEST_F(BasicMatchByTouch, BasicModeWhollyByTouchThroughEveryScreenAndTheScriptRepeatsIt) {
    int compares = 0, choices = 0, swaps = 0, timeOuts = 0, exits = 0, cancels = 0, resumes = 0;
    const MatchRun played = Play(
        PlayModuleType::Basic_AI,
        [&](scene_play::MatchTestPlayer& player) {
            player.screens = true;
            player.Act();
            compares = player.compares;
            choices = player.choices;
            swaps = player.swaps;
            timeOuts = player.timeOuts;
            exits = player.exits;
            cancels = player.cancels;
            resumes = player.resumes;
        },
        false, kStuckFrames);
    ASSERT_TRUE(played.ended);
    EXPECT_EQ(played.prompts, 0);
    EXPECT_GT(played.swings, 0);
    EXPECT_GT(compares, 0);
    EXPECT_GT(choices, 0);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(timeOuts, 2);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(resumes, 2);
    std::string seen;
    for (const std::string& entry : played.seen) seen += entry + "\n";
    // The time-outs are taken at the pitch: the match holds its state, paused, behind the screen.
    for (const char* screen : {"PlayerCompareUI PlayerCompare", "SelectPlayUI_AI ChangeInning", "GameMenuUI Ready2Hit",
                               "GamePauseUI Ready2Hit", "MessageBoxUI Ready2Hit", "ChangePlayerUI Pause",
                               "TurnResultUI TurnEnd", "AutoPlayUI BatterAdmission"})
        EXPECT_TRUE(played.seen.count(screen)) << screen << " in\n" << seen;
    for (const std::string& entry : played.seen) {
        EXPECT_NE(entry, "GameMenuUI ChangeInning") << "the menu bar only over the play";
        if (entry.starts_with("GamePauseUI ")) {
            EXPECT_EQ(entry, "GamePauseUI Ready2Hit") << "only after a time-out";
        }
    }

    // The pages of the finished match.
    ASSERT_TRUE(played.result && played.result->gameScore);
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("PagesCanvas");
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    engine::Ref<engine::Object> made = gameplay_templates::EmbedPanel(canvas, "GameResultUI");
    engine::Ref<GameResultUI> page = made ? made->GetComponent<GameResultUI>() : nullptr;
    ASSERT_TRUE(page);
    page->Init();
    page->Apply(played.result.get());
    const Match::BaseRecord& away = *played.result->gameScore->awayRecord();
    const Match::BaseRecord& home = *played.result->gameScore->homeRecord();
    const int totals[4][2] = {{away.runs, home.runs}, {away.hits, home.hits}, {away.errors, home.errors},
                              {away.balls, home.balls}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(page->scoreBoard.recordUIs[i].text_Away->text, std::to_string(totals[i][0])) << i;
        EXPECT_EQ(page->scoreBoard.recordUIs[i].text_Home->text, std::to_string(totals[i][1])) << i;
    }
    EXPECT_EQ(static_cast<int>(page->lstScore.size()), played.result->finishInning);
    engine::Ref<engine::Object> recordMade = gameplay_templates::EmbedPanel(canvas, "GameRecordUI");
    engine::Ref<GameRecordUI> record = recordMade ? recordMade->GetComponent<GameRecordUI>() : nullptr;
    ASSERT_TRUE(record);
    record->Init();
    record->Open(played.result.get(), played.result->awayTeamRecord, nullptr);
    ASSERT_TRUE(record->gameHistoryUI());
    EXPECT_EQ(record->gameHistoryUI()->inningListView->Count(), played.result->finishInning);
    EXPECT_FALSE(record->gameHistoryUI()->dicAwayInfo[1].empty()) << "the first half's plate appearances";
    engine::Object::Destroy(canvas);

    std::string error;
    std::optional<InputScript> script = InputScript::Parse(played.script, error);
    ASSERT_TRUE(script) << error;
    TearDown();
    SetUp();
    const MatchRun replayed = Play(
        PlayModuleType::Basic_AI,
        [&script](scene_play::MatchTestPlayer&) { script->InjectDue(engine::TimeControl::UnscaledTimeDouble()); },
        false, kStuckFrames);
    EXPECT_TRUE(script->Done());
    ASSERT_TRUE(replayed.ended);
    EXPECT_EQ(replayed.boxScore, played.boxScore);
    EXPECT_TRUE(replayed.log == played.log) << "the replayed log differs";
}

// (c) Single play with the local-match container installed: the user bats and pitches by touch.
TEST_F(BasicMatchByTouch, SinglePlayUserBatsAndPitchesByTouchAndTheScriptRepeatsTheMatch) {
    PlayAndReplay(PlayModuleType::SinglePlay, true);
}

// The menu bar's player change while the user fields, in single play: his starter cannot be
// changed in the inning he came in until he has faced three batters (the refusal shows for a
// second); after that, or from the next inning on, the substitution screen opens and its cancel
// goes back to the pitch.
TEST_F(BasicMatchByTouch, TheStarterIsKeptUntilHeHasFacedThreeBattersOrAnInningHasPassed) {
    HandOverBasicMatch(match_test::kClubA, match_test::kClubB, false, PlayModuleType::SinglePlay);
    engine::Ref<GamePlayScene> scene = LoadMatchScene();
    ASSERT_TRUE(scene && RunUntilLoaded(scene));
    ASSERT_TRUE(scene_play::InstallLocalMatchContainer(scene->sceneUI()));
    Match::GameManager* gm = Match::Instance::gameMgr;
    scene_play::MatchTestPlayer player(scene->sceneUI());
    scene_play::PromptRule prompts(true);
    struct Tried {
        int inning, faced;
        bool refused;
    };
    std::vector<Tried> tried;
    const Match::Player* triedFor = nullptr;  // the batter at the plate when last tried
    for (long frame = 0; frame < 60L * 3600 && Match::Instance::gameMgr == gm; ++frame) {
        Match::Team* fielding = gm->defenseTeam();
        const Match::Player* batter = gm->attackTeam() ? gm->attackTeam()->curBatter().get() : nullptr;
        if (gm->GetGameState() == GameStateType::Ready2Hit && fielding && fielding->isMyTeam() && batter != triedFor &&
            engine::UiProbe::Find("GameMenuUI/btn_PlayerChange")) {
            triedFor = batter;
            const Match::Player& pitcher = *fielding->pitcher();
            const int inning = gm->gameInfo->inning();
            const int faced = pitcher.pitcherRec()->GetRecord(PitcherRecord::Type::OpponentBat);
            ASSERT_TRUE(engine::UiProbe::Tap("GameMenuUI/btn_PlayerChange"));
            engine::Ref<engine::Object> message = engine::UiProbe::Find("GameMenuUI/go_Message");
            const bool refused = static_cast<bool>(message);
            tried.push_back({inning, faced, refused});
            if (refused) {
                EXPECT_EQ(message->FindChild("text_Message")->GetComponent<engine::Text>()->text,
                          Manage::Utility::GetString(8000205));
                EXPECT_EQ(gm->GetGameState(), GameStateType::Ready2Hit);
            } else {
                ASSERT_TRUE(engine::Engine::RunUntil([] { return static_cast<bool>(engine::UiProbe::Find("ChangePlayerUI/btn_Cancel")); }, 120));
                ASSERT_TRUE(engine::UiProbe::Tap("ChangePlayerUI/btn_Cancel"));
                ASSERT_TRUE(engine::Engine::RunUntil([gm] { return gm->GetGameState() == GameStateType::Ready2Hit; }, 120));
            }
            if (inning >= 3) break;
            continue;
        }
        player.Act();
        prompts.Answer();
        engine::Engine::Frame();
    }
    ASSERT_FALSE(tried.empty());
    bool refusedOnce = false, openedLater = false;
    for (const Tried& t : tried) {
        EXPECT_EQ(t.refused, t.inning == 1 && t.faced < 3) << "inning " << t.inning << ", faced " << t.faced;
        refusedOnce |= t.refused;
        openedLater |= !t.refused && t.inning > 1;
    }
    EXPECT_TRUE(refusedOnce);
    EXPECT_TRUE(openedLater);
}

// At the first entry of each state the application goes to the background and comes back two
// minutes of real time later, the back key is pressed and the menu bar's time-out is taken and
// resumed: the match still runs to its end and routes, its box score adding up.
TEST_F(BasicMatchByTouch, PauseBackKeyAndTimeOutInEveryStateLeaveTheMatchToEndSoundly) {
    std::set<GameStateType> disrupted;
    int step = -1;  // of the disruption under way
    const MatchRun run = Play(PlayModuleType::SinglePlay, [&](scene_play::MatchTestPlayer& player) {
        Match::GameManager* gm = Match::Instance::gameMgr;
        if (step < 0 && gm && disrupted.insert(gm->GetGameState()).second) step = 0;
        switch (step) {
        case -1: player.Act(); return;
        case 0: engine::AppNotices::GoToBackground(); break;
        case 1:
            engine::TimeControl::AdvanceReal(120.0);
            engine::AppNotices::ComeBack();
            break;
        case 2: engine::InputSim::KeyDown(engine::KeyCode::Escape); break;
        case 3: engine::InputSim::KeyUp(engine::KeyCode::Escape); break;
        case 4:
            if (auto action = player.root ? player.root->uiActionPlay() : nullptr) action->OnTime();
            break;
        default:
            if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnPause(false);
            step = -1;
            return;
        }
        ++step;
    });
    EXPECT_TRUE(run.ended);
    for (GameStateType state : {GameStateType::Ready2Hit, GameStateType::ThrowWait, GameStateType::Throw,
                                GameStateType::ThrowEnd, GameStateType::TurnEnd, GameStateType::ChangeInning,
                                GameStateType::BatterAdmission, GameStateType::PlayerCompare})
        EXPECT_TRUE(disrupted.count(state)) << engine::EnumName(state);
}

// The back key over the pause screen and over its exit confirmation in a local match: on the
// pause screen it has no visible effect and the match stays paused; on the confirmation it
// answers Cancel and the pause screen stays behind it. A confirmation still open when the scene
// unloads answers into nothing, by the back key or by its Ok.
TEST_F(BasicMatchByTouch, TheBackKeyLeavesThePauseScreenAndCancelsTheExitConfirmation) {
    engine::Ref<GamePlayScene> scene;
    engine::Ref<engine::Object> top;
    scene_play::PromptRule prompts(true);
    // A match at the first pitch the user bats, its menu bar shown.
    auto atThePitch = [&] {
        HandOverBasicMatch(match_test::kClubA, match_test::kClubB);
        scene = LoadMatchScene();
        if (!scene || !RunUntilLoaded(scene)) return false;
        top = scene->sceneUI()->modulePlayUI()->gameObject();
        return engine::Engine::RunUntil(
            [&] {
                prompts.Answer();
                Match::GameManager* gm = Match::Instance::gameMgr;
                return gm && gm->GetGameState() == GameStateType::Ready2Hit &&
                       scene_play::MatchTestPlayer::Seen(top, "ActionPlayUI/GameMenuUI/btn_Time");
            },
            60 * 600);
    };
    auto pauseShown = [&top] {
        return top && static_cast<bool>(scene_play::MatchTestPlayer::Seen(top, "ActionPlayUI/GamePauseUI"));
    };
    auto boxShown = [] { return MessageBoxUI::main && MessageBoxUI::main->isActive(); };
    auto lines = [](const std::string& fragment) {
        int count = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            count += entry.text.find(fragment) != std::string::npos;
        return count;
    };
    auto backKey = [] {
        engine::Engine::RunFrames(40);  // past the key's repeat guard
        engine::InputSim::KeyDown(engine::KeyCode::Escape);
        engine::Engine::Frame();
        engine::InputSim::KeyUp(engine::KeyCode::Escape);
        engine::Engine::Frame();
    };
    auto tap = [](const engine::Ref<engine::Object>& button) {
        engine::Rect rect;
        if (!button || !engine::RectUtil::ScreenRect(button, rect)) return false;
        engine::InputSim::Tap(rect.Center(), 0);
        engine::Engine::RunFrames(3);
        return true;
    };
    auto press = [&top, &tap](const char* path) { return tap(scene_play::MatchTestPlayer::Seen(top, path)); };

    ASSERT_TRUE(atThePitch());
    Match::GameManager* gm = Match::Instance::gameMgr;
    ASSERT_TRUE(press("ActionPlayUI/GameMenuUI/btn_Time"));
    ASSERT_TRUE(pauseShown());
    backKey();
    EXPECT_TRUE(pauseShown());
    EXPECT_TRUE(gm->gameInfo->pause);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Ready2Hit);

    ASSERT_TRUE(press("ActionPlayUI/GamePauseUI/btn_Exit"));
    ASSERT_TRUE(boxShown());
    backKey();
    EXPECT_FALSE(boxShown());
    EXPECT_TRUE(pauseShown());
    EXPECT_TRUE(gm->gameInfo->pause);
    EXPECT_EQ(lines("[ GAME EXIT ]"), 0);
    EXPECT_TRUE(scene);

    ASSERT_TRUE(press("ActionPlayUI/GamePauseUI/btn_Continue"));
    EXPECT_FALSE(pauseShown());
    EXPECT_FALSE(gm->gameInfo->pause);
    EXPECT_EQ(gm->GetGameState(), GameStateType::Ready2Hit);

    for (const bool ok : {false, true}) {
        if (!scene) {
            ASSERT_TRUE(atThePitch()) << ok;
        }
        ASSERT_TRUE(press("ActionPlayUI/GameMenuUI/btn_Time")) << ok;
        ASSERT_TRUE(press("ActionPlayUI/GamePauseUI/btn_Exit")) << ok;
        ASSERT_TRUE(boxShown()) << ok;
        AppScene::Instance()->Load(SceneType::BasicModeScene, false);
        engine::Engine::RunFrames(6);
        ASSERT_FALSE(scene) << ok;
        EXPECT_EQ(Match::Instance::gameMgr, nullptr) << ok;
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << ok;
        const int menus = lines("[SCENE] MainMenuScene enter!");
        if (boxShown()) {
            if (ok)
                MessageBoxUI::main->OnOk();
            else
                backKey();
        }
        engine::Engine::RunFrames(6);
        EXPECT_FALSE(boxShown()) << ok;
        EXPECT_EQ(lines("[ GAME EXIT ]"), 0) << ok;
        EXPECT_EQ(lines("[SCENE] MainMenuScene enter!"), menus) << ok;
        EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "BasicModeScene") << ok;
    }
}

// Touches off the screen (negative, beyond its edges, a million pixels out), as taps and as drags,
// while the user waits to bat: nothing is pressed, no pitch starts, every rect stays finite.
TEST_F(BasicMatchByTouch, TouchesOffTheScreenPressNothingAndLeaveEveryRectFinite) {
    HandOverBasicMatch(match_test::kClubA, match_test::kClubB, false, PlayModuleType::SinglePlay);
    engine::Ref<GamePlayScene> scene = LoadMatchScene();
    ASSERT_TRUE(scene && RunUntilLoaded(scene));
    ASSERT_TRUE(scene_play::InstallLocalMatchContainer(scene->sceneUI()));
    Match::GameManager* gm = Match::Instance::gameMgr;
    engine::Ref<engine::Object> top = scene->sceneUI()->modulePlayUI()->gameObject();
    auto readyShown = [&] {
        engine::Ref<engine::Object> ready = top->FindChild("BatterUI/BatterControlUI/Ready");
        return ready && ready->ActiveInHierarchy();
    };
    ASSERT_TRUE(engine::Engine::RunUntil(
        [&] {
            if (gm->GetGameState() == GameStateType::PlayerCompare) gm->SetGameState(GameStateType::Ready2Hit, false);
            return gm->GetGameState() == GameStateType::Ready2Hit && readyShown();
        },
        60 * 600));
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const engine::Vector2 points[] = {{-1, -1}, {-50, h / 2}, {w + 50, h / 2}, {w / 2, h + 50}, {w + 1, h + 1},
                                      {-1e6f, -1e6f}, {1e6f, 1e6f}, {-1e6f, 1e6f}, {1e6f, -1e6f}};
    for (const engine::Vector2& at : points) {
        engine::InputSim::Tap(at, 0);
        engine::InputSim::Drag(at, engine::Vector2(-at.x, at.y * 2), 3, 1);
        for (int i = 0; i < 10 && engine::InputSim::PendingEvents() > 0; ++i) engine::Engine::Frame();
        engine::Engine::Frame();
        EXPECT_EQ(gm->GetGameState(), GameStateType::Ready2Hit) << at.x << "," << at.y;
        EXPECT_FALSE(gm->gameInfo->isPitchStart) << at.x << "," << at.y;
        EXPECT_FALSE(gm->gameInfo->isSwing) << at.x << "," << at.y;
    }
    for (const engine::Ref<engine::RectTransform>& rect : top->GetComponentsInChildren<engine::RectTransform>(true)) {
        engine::Rect screen;
        if (!engine::RectUtil::ScreenRect(rect->gameObject(), screen)) continue;
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y) && std::isfinite(screen.width) &&
                    std::isfinite(screen.height))
            << rect->gameObject()->Path();
    }
}

} // namespace

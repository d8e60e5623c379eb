// A whole basic-mode match through the match scene: set up as the mode scene does, loaded
// additively, played by the scene to its end with every half automatic, then routed to the
// basic-mode scene; the box score adds up, no display shows while the simulator plays and nothing
// of the scene is left.
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/BasicPlayUI.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/records/GameRecorder.h"
#include "testing/MatchSceneFixture.h"
#include "testing/MatchTableSets.h"
#include "testing/RecordSums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Match::GameStateType;
using Vark::Orv3::GamePlay::ActionPlayUI;
using Vark::Orv3::GamePlay::BasicPlayUI;

class MatchSceneTest : public scene_test::MatchSceneFixture {};

// The displays and screens of the container that show: an active object, not faded out.
std::set<std::string> ShownDisplays(const engine::Ref<BasicPlayUI>& container) {
    std::set<std::string> shown;
    if (!container) return shown;
    auto visible = [](const engine::Ref<UIBase>& panel) {
        if (!panel || !panel->isActiveInHierarchy()) return false;
        engine::Ref<engine::CanvasGroup> group = panel->GetComponent<engine::CanvasGroup>();
        return !group || group->alpha > 0;
    };
    for (int slot = 1; slot < static_cast<int>(BasicPlayUI::UI::Max); ++slot)
        if (slot != static_cast<int>(BasicPlayUI::UI::ActionPlayUI) && visible(container->At(slot)))
            shown.insert(engine::EnumName(static_cast<BasicPlayUI::UI>(slot)));
    if (engine::Ref<ActionPlayUI> action = container->At<ActionPlayUI>(static_cast<int>(BasicPlayUI::UI::ActionPlayUI)))
        for (int slot = 0; slot < static_cast<int>(ActionPlayUI::UI::Max); ++slot)
            if (visible(action->At(slot))) shown.insert(engine::EnumName(static_cast<ActionPlayUI::UI>(slot)));
    return shown;
}

TEST_F(MatchSceneTest, AnAutomaticBasicMatchRunsToItsEndAndReturnsToTheModeScene) {
    // The user at home: the computer's halves are simulated and each of the user's batting halves
    // is left to the automatic play.
    HandOverBasicMatch(match_test::kClubA, match_test::kClubB, true);
    AnswerThePrompts();
    engine::Ref<GamePlayScene> scene = LoadMatchScene();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(RunUntilLoaded(scene));
    Match::GameManager* gm = Match::Instance::gameMgr;
    ASSERT_NE(gm, nullptr);

    std::set<GameStateType> states;
    std::set<std::string> shown;
    std::set<GameStateType> played;  // states of a half the simulator did not play
    bool checked = false;
    // Four hours of match time at most.
    const bool routed = engine::Engine::RunUntil(
        [&] {
            if (Match::Instance::gameMgr != gm) return engine::Scenes::ActiveScene().Name() == "BasicModeScene";
            states.insert(gm->GetGameState());
            // Every half is the simulator's: no display shows in any state.
            if (!gm->gameInfo->isSimulator) played.insert(gm->GetGameState());
            if (scene && scene->sceneUI()) {
                auto container = engine::Ref<BasicPlayUI>::Cast(scene->sceneUI()->modulePlayUI());
                for (const std::string& name : ShownDisplays(container)) shown.insert(name);
            }
            const GameStateType now = gm->GetGameState();
            if (!checked && (now == GameStateType::GameEnd || now == GameStateType::GameExit)) {
                checked = true;
                match_test::ExpectBoxScoreAddsUp(*gm->gameInfo->gameScore, *gm->gameRecorder, *gm->gameSituation,
                                                 gm->gameInfo->outCount, {Match::GameSituationType::SF});
            }
            return false;
        },
        4 * 3600 * 60);
    ASSERT_TRUE(routed);
    EXPECT_TRUE(checked) << "the box score is read before the scene goes";
    EXPECT_TRUE(states.count(GameStateType::GameExit));
    // The running and defence displays are holders shown while the user's side bats or fields,
    // also in halves the computer plays; their controls stay hidden under the automatic options.
    shown.erase("RunnerUI");
    shown.erase("DefenderUI");
    // The automatic-play panel is the one screen of those halves; the inning change's holder
    // shows nothing while its children stay hidden.
    EXPECT_TRUE(shown.count("AutoPlayUI"));
    shown.erase("AutoPlayUI");
    shown.erase("GameInningChangeUI");
    EXPECT_TRUE(shown.empty()) << *shown.begin();
    EXPECT_TRUE(played.empty()) << engine::EnumName(*played.begin());
    EXPECT_EQ(Net::GProtocol::sent(),
              (std::vector<Net::GProtocol::Sent>{{SERVER_TYPE::ASERVER, 10027, "N_MATCH_STATUS",
                                                  {static_cast<int64_t>(Match::MatchStatus::Exit)}}}));
    EXPECT_FALSE(scene);
    EXPECT_EQ(Match::Instance::gameMgr, nullptr);
    EXPECT_TRUE(engine::Object::FindAllOfType<GamePlayScene>(true).empty());
    EXPECT_TRUE(engine::Object::FindAllOfType<BasicPlayUI>(true).empty());
}

} // namespace

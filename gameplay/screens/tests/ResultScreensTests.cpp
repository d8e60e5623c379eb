// The turn-result banner and the home-run overlay: their text, sprite and colour tables in two
// languages, what keeps them hidden, and the home-run steps as the cut-scenes start them.
#include "app/GameSetting.h"
#include "engine/core/Enum.h"
#include "gameplay/screens/HomerunUI.h"
#include "gameplay/screens/TurnResultUI.h"
#include "match/live/TurnResult.h"
#include "model/Utility.h"
#include "presentation/GameDirection.h"
#include "tables/ContentsColorTBL.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "testing/ScreensFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

using Match::GameStateType;
using Match::TurnResult;
using namespace Vark::Orv3::GamePlay;

// The two tests that report results set the balls and strikes with Count and then send the result
// through Report, in that order, because the banner reads the count when the result arrives. The
// remaining tests call the banner, the overlay or its steps directly.
class ResultScreens : public screens_test::ScreensMatch {
protected:
    void Count(int balls, int strikes) {
        info().ballCount = balls;
        info().strikeCount = strikes;
    }
    // No player is passed: the banner's lines depend on the result and the count alone.
    void Report(TurnResult result) { ui().OnTurnResult(result, nullptr); }
};

TEST_F(ResultScreens, TurnResultLinesForEveryResultInTwoLanguages) {
    struct Case {
        TurnResult result;
        int balls, strikes;
        const char* main[2];  // Korean, English
        const char* count[2]; // empty: the count line is not written
        bool countShown;
    };
    // A first strike or ball carries no number; from the second on it does, so 1-2 gives "Strike
    // 2". StrikeOut comes with 2 strikes and still reads "Strike 3", and BaseOnBalls with 3 balls
    // reads "Ball 4". At 3-2 a strike or ball says "Full count", while a foul writes the plain
    // count and keeps it invisible.
    const Case cases[] = {
        {TurnResult::Strike, 0, 1, {"스트라이크", "Strike"}, {"0볼 1스트라이크", "0 balls 1 strikes"}, true},
        {TurnResult::Strike, 1, 2, {"스트라이크 2", "Strike 2"}, {"1볼 2스트라이크", "1 balls 2 strikes"}, true},
        {TurnResult::Strike, 3, 2, {"스트라이크 2", "Strike 2"}, {"풀카운트", "Full count"}, true},
        {TurnResult::StrikeOut, 1, 2, {"스트라이크 3", "Strike 3"}, {"삼진 아웃", "Strikeout"}, true},
        {TurnResult::Out, 0, 0, {"아웃", "Out"}, {"", ""}, false},
        {TurnResult::Safe, 0, 0, {"세이프", "Safe"}, {"", ""}, false},
        {TurnResult::Foul, 3, 2, {"파울", "Foul"}, {"3볼 2스트라이크", "3 balls 2 strikes"}, false},
        {TurnResult::Ball, 1, 0, {"볼", "Ball"}, {"1볼 0스트라이크", "1 balls 0 strikes"}, true},
        {TurnResult::Ball, 3, 2, {"볼 3", "Ball 3"}, {"풀카운트", "Full count"}, true},
        {TurnResult::BaseOnBalls, 3, 1, {"볼 4", "Ball 4"}, {"출루", "On base"}, true},
        {TurnResult::HitByPitch, 0, 0, {"몸에 맞는 공", "Hit by pitch"}, {"출루", "On base"}, true},
        {TurnResult::GroundRuleDouble, 0, 0, {"인정 2루타", "Ground-rule double"}, {"", ""}, false},
        {TurnResult::IntentionalWalk, 0, 0, {"고의사구", "Intentional walk"}, {"", ""}, false},
        {TurnResult::SoloHomerun, 0, 0, {"홈런!", "Home run!"}, {"", ""}, false},
        {TurnResult::Grandslam, 0, 0, {"홈런!", "Home run!"}, {"", ""}, false},
        {TurnResult::NicePlay, 0, 0, {"호수비!", "Nice play!"}, {"", ""}, false},
    };
    engine::Ref<TurnResultUI> banner = Panel<TurnResultUI>("TurnResultUI");
    ASSERT_TRUE(banner);
    for (int language : {0, 1}) {
        GameSetting::Language = language;
        for (const Case& c : cases) {
            const std::string what = std::string(engine::EnumName(c.result)) + " " + std::to_string(language);
            // The marker is put back for every row, since a row that writes the count line would
            // otherwise leave its text for the next one.
            banner->text_Situation->text = "kept";
            Count(c.balls, c.strikes);
            Report(c.result);
            EXPECT_TRUE(Shown("TurnResultUI")) << what;
            EXPECT_EQ(banner->text_JudgResult->text, c.main[language]) << what;
            // The first character of the expected text decides: an empty entry means the marker
            // must still be there.
            EXPECT_EQ(banner->text_Situation->text, *c.count[language] ? c.count[language] : "kept") << what;
            // Visibility is checked apart from the text because they can differ: a foul writes its
            // count but leaves the group at alpha 0.
            EXPECT_EQ(banner->canvasGroup_Situation->alpha, c.countShown ? 1.0f : 0.0f) << what;
            // Waiting for the banner to go also leaves it hidden, so the next row's Shown check
            // can only be met by its own report.
            EXPECT_NEAR(SecondsUntil([] { return !Shown("TurnResultUI"); }), 1.0f, 0.05f) << what;
        }
    }
}

TEST_F(ResultScreens, CountsOutOfRangeAWildPitchBallAndTheSimulatorKeepTheBannerHidden) {
    struct Case {
        TurnResult result;
        int balls, strikes;
        bool wildPitch, simulating;
    };
    // Each row has a single reason to stay hidden. The two wild-pitch rows use valid counts, 2-0
    // and 3-0, and the simulator row reports an Out, which needs no count at all.
    const Case cases[] = {{TurnResult::Strike, 0, 4, false, false},    {TurnResult::StrikeOut, 0, -1, false, false},
                          {TurnResult::Ball, 5, 0, false, false},      {TurnResult::BaseOnBalls, -1, 0, false, false},
                          {TurnResult::Ball, 2, 0, true, false},       {TurnResult::BaseOnBalls, 3, 0, true, false},
                          {TurnResult::Out, 0, 0, false, true},        {TurnResult::Max, 0, 0, false, false}};
    engine::Ref<TurnResultUI> banner = Panel<TurnResultUI>("TurnResultUI");
    ASSERT_TRUE(banner);
    for (const Case& c : cases) {
        banner->text_JudgResult->text = "before";
        Count(c.balls, c.strikes);
        // Both flags are written on every row, so a wild pitch or simulator setting does not carry
        // over into the next one.
        info().wildPitchInfo.active = c.wildPitch;
        info().isSimulator = c.simulating;
        Report(c.result);
        EXPECT_FALSE(Shown("TurnResultUI")) << engine::EnumName(c.result);
        // With the simulator on, only the hiding is checked; whether the text changes is left
        // open.
        if (!c.simulating) {
            EXPECT_EQ(banner->text_JudgResult->text, "before") << engine::EnumName(c.result);
        }
    }
    // No arguments: logged, nothing shown.
    banner->OnTurnResult({});
    EXPECT_FALSE(Shown("TurnResultUI"));
}

TEST_F(ResultScreens, BannerSpriteAndCountColourByResult) {
    engine::Ref<TurnResultUI> banner = Panel<TurnResultUI>("TurnResultUI");
    ASSERT_TRUE(banner);
    struct Case {
        TurnResult result;
        int colour;
    };
    const Case cases[] = {{TurnResult::Strike, 20012},     {TurnResult::StrikeOut, 20012}, {TurnResult::Out, 20013},
                          {TurnResult::Foul, 20013},       {TurnResult::HitByPitch, 20013}, {TurnResult::Ball, 20011},
                          {TurnResult::BaseOnBalls, 20011}, {TurnResult::Safe, 20014},     {TurnResult::Grandslam, 20014}};
    for (const Case& c : cases) {
        // Set_Image is called directly, with no report, so its return value alone tells whether
        // the result has a picture.
        EXPECT_TRUE(banner->Set_Image(c.result));
        EXPECT_EQ(banner->image_Situation->color, ContentsColorTBL::GetColor(c.colour)) << engine::EnumName(c.result);
        // GetColor supplies both sides of the comparison above, so the row is looked up separately
        // to prove that the colour comes from a real entry.
        EXPECT_NE(ContentsColorTBL::GetData(c.colour), nullptr);
    }
    EXPECT_FALSE(banner->Set_Image(TurnResult::Max));
}

TEST_F(ResultScreens, HomeRunStepsFollowTheCutScenes) {
    // The overlay hears only of cut-scenes that play: the trot's rows come with the table.
    ASSERT_TRUE(IngameDirectionConditionTBL::Inst().Initialize());
    engine::Ref<HomerunUI> overlay = Panel<HomerunUI>("HomerunUI");
    ASSERT_TRUE(overlay);
    auto content = overlay->GetComponent<Basic_HomerunUI>();
    ASSERT_TRUE(content);
    ASSERT_EQ(content->lstHomrunSteps.size(), 2u);
    GameSetting::UpdateSetting(SettingType::Unit_Distance, 1);
    // The result is stored before Hit and HomeRun are entered, because the overlay gets no result
    // as an argument and has to take it from the match.
    info().SetTurnResult(TurnResult::TwoRunHomerun);
    // Entering Hit arms the overlay by setting the direction's callback, and entering HomeRun
    // shows it. Without the first, the cut-scenes below would not reach the steps.
    overlay->OnEnter(GameStateType::Hit);
    overlay->OnEnter(GameStateType::HomeRun);
    EXPECT_TRUE(Shown("HomerunUI"));
    Match::GameDirection& direction = *gm->gameDirection;
    direction.PlayDirection(IngameDirectionType::HomeRun_base2);
    EXPECT_TRUE(Shown("Basic_Homerun_Step2"));
    EXPECT_FALSE(Shown("Basic_Homerun_Step3"));
    // The list starts at the second step: index 0 holds Step2 and index 1 holds Step3.
    auto step2 = engine::Ref<Basic_Homerun_Step2>::Cast(content->lstHomrunSteps[0]);
    // A two-run home run puts 2 into the text.
    EXPECT_EQ(step2->text_HomerunCount->text, Manage::Utility::GetStringFormat(8000032, 2));
    EXPECT_FALSE(Shown("text_Grandslam"));
    direction.PlayDirection(IngameDirectionType::HomeRun_base3);
    EXPECT_FALSE(Shown("Basic_Homerun_Step2"));
    EXPECT_TRUE(Shown("Basic_Homerun_Step3"));
    // The run to first base has no step of its own, so it clears whichever step was showing.
    direction.PlayDirection(IngameDirectionType::HomeRun_base1);
    EXPECT_FALSE(Shown("Basic_Homerun_Step2"));
    EXPECT_FALSE(Shown("Basic_Homerun_Step3"));
    // Disarmed on leaving TurnEnd, hidden on leaving Score.
    overlay->OnExit(GameStateType::TurnEnd);
    EXPECT_FALSE(direction.Callback_PlayDirection);
    overlay->OnExit(GameStateType::Score);
    EXPECT_FALSE(Shown("HomerunUI"));
    // The table is one shared instance, so the rows loaded here are dropped to keep them out of
    // later tests.
    IngameDirectionConditionTBL::Inst().Destroy();
}

TEST_F(ResultScreens, HomeRunKindsAndDistanceInBothUnits) {
    engine::Ref<HomerunUI> overlay = Panel<HomerunUI>("HomerunUI");
    ASSERT_TRUE(overlay);
    auto content = overlay->GetComponent<Basic_HomerunUI>();
    auto step2 = engine::Ref<Basic_Homerun_Step2>::Cast(content->lstHomrunSteps[0]);
    auto step3 = engine::Ref<Basic_Homerun_Step3>::Cast(content->lstHomrunSteps[1]);
    struct Kind {
        TurnResult result;
        bool filled;
        int countText; // 0: none
        bool grandSlam;
    };
    // A solo home run has a fixed text, a three-run one puts 3 into a format, and a grand slam has
    // no count but swaps the home-run label for its own. Out is not a home run, so Set_Homerun
    // returns false.
    const Kind kinds[] = {{TurnResult::SoloHomerun, true, 8000031, false},
                          {TurnResult::ThreeRunHomerun, true, 8000032, false},
                          {TurnResult::Grandslam, true, 0, true},
                          {TurnResult::Out, false, 0, false}};
    for (const Kind& k : kinds) {
        step2->text_HomerunCount->text = "";
        EXPECT_EQ(step2->Set_Homerun(k.result), k.filled) << engine::EnumName(k.result);
        if (!k.filled) continue;
        if (k.countText == 8000031) {
            EXPECT_EQ(step2->text_HomerunCount->text, Manage::Utility::GetString(8000031));
        }
        if (k.countText == 8000032) {
            EXPECT_EQ(step2->text_HomerunCount->text, Manage::Utility::GetStringFormat(8000032, 3));
        }
        // ActiveSelf reads the label's own switch. The overlay is never entered in this test, so a
        // check of what is visible on screen would not isolate what Set_Homerun did.
        EXPECT_EQ(step2->text_Grandslam->gameObject()->ActiveSelf(), k.grandSlam);
        EXPECT_EQ(step2->text_Homerun->gameObject()->ActiveSelf(), !k.grandSlam);
    }
    struct Distance {
        int unit;
        float metres;
        const char* value;
        int unitText;
    };
    // Unit 0 is metres and 1 is feet: 120 m is about 393.7 ft, shown as "394". 1234.4 m drops its
    // fraction and gains a thousands separator.
    const Distance distances[] = {{0, 120, "120", 8000034}, {1, 120, "394", 8000035}, {0, 1234.4f, "1,234", 8000034}};
    for (const Distance& d : distances) {
        // The unit is stored before Set_Distance, which converts the metres it is given by the
        // current setting.
        GameSetting::UpdateSetting(SettingType::Unit_Distance, d.unit);
        ASSERT_TRUE(step3->Set_Distance(d.metres));
        EXPECT_EQ(step3->text_DistanceValue->text, d.value);
        EXPECT_EQ(step3->text_DistanceUnit->text, Manage::Utility::GetString(d.unitText));
    }
    // A unit out of the setting's range is not stored: the default, metres, shows.
    GameSetting::UpdateSetting(SettingType::Unit_Distance, 7);
    EXPECT_EQ(GameSetting::GetSetting_Int(SettingType::Unit_Distance), 0);
    ASSERT_TRUE(step3->Set_Distance(120));
    EXPECT_EQ(step3->text_DistanceValue->text, "120");
    // The setting is shared by the whole program, so it goes back to metres for the tests that
    // follow.
    GameSetting::UpdateSetting(SettingType::Unit_Distance, 0);
}

TEST_F(ResultScreens, NoCutSceneReachesAnOverlayDestroyedWhileArmed) {
    engine::Ref<HomerunUI> overlay = Panel<HomerunUI>("HomerunUI");
    ASSERT_TRUE(overlay);
    overlay->OnEnter(GameStateType::Hit);
    ASSERT_TRUE(gm->gameDirection->Callback_PlayDirection);
    engine::Object::Destroy(overlay->gameObject());
    // The destruction is given a frame to take effect before the callback is checked.
    engine::Engine::Frame();
    EXPECT_FALSE(gm->gameDirection->Callback_PlayDirection);
    // Nothing is expected of this call except that it returns without reaching the destroyed
    // overlay.
    gm->gameDirection->PlayDirection(IngameDirectionType::HomeRun_base2);
}

} // namespace

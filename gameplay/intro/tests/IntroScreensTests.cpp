// The intros and the compare screen in a local match, each made from its template as the
// containers make it: the state each shows in, the simulated match that shows none of them, the
// batter's line of the day, the pitcher's record by role, the compare touch and the team intro's
// lineup hole.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/intro/PlayerCompareUI.h"
#include "gameplay/intro/PlayerIntroUI.h"
#include "gameplay/intro/StadiumIntroUI.h"
#include "gameplay/intro/TeamIntroUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "model/BatterRecord.h"
#include "model/RealRecord.h"
#include "model/PlayerBase.h"
#include "tables/PlayerPosition.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamResourceTBL.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Match::GameStateType;
using namespace Vark::Orv3::GamePlay;

// A started local match with a canvas for the screens. The tests call the state methods
// themselves, so a screen changes when a test says so.
class IntroScreensTest : public flow_test::PlayModuleMatch {
protected:
    void SetUp() override {
        PlayModuleMatch::SetUp();
        // The intros take club colours and emblems from these tables; a failed load ends SetUp
        // here, with the table named in the message.
        for (ITable* table : ClubArt()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        Start(flow_test::PlayModuleType::Basic_AI);
        // Each side's club group is its club number, as the match set-up names it.
        for (Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()}) team->teamInfo->teamGroupTID = team->teamInfo->teamTID;
        gameplay_templates::RegisterGamePlayTemplates();
        canvas = engine::Object::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    }
    void TearDown() override {
        // Undoes the loading in SetUp, before the base fixture takes down the match.
        for (ITable* table : ClubArt()) table->Destroy();
        PlayModuleMatch::TearDown();
    }
    static std::vector<ITable*> ClubArt() { return {&TeamColorTBL::Inst(), &TeamResourceTBL::Inst()}; }

    // Makes the named screen from its template under the canvas and returns its T component, or an
    // empty reference with a failed check. EXPECT is used because a fatal assertion cannot stand
    // in a function that returns a value.
    template <class T>
    engine::Ref<T> Panel(const std::string& name) {
        engine::Ref<engine::Object> object = gameplay_templates::EmbedPanel(canvas, name);
        engine::Ref<T> panel = object ? object->GetComponent<T>() : engine::Ref<T>();
        EXPECT_TRUE(panel) << name;
        // Init hides the screen, so a test that finds it shown knows that its own OnEnter did it.
        if (panel) panel->Init();
        return panel;
    }

    engine::Ref<engine::Object> canvas;
};

TEST_F(IntroScreensTest, EachScreenShowsInItsOwnStateAndHidesOnLeavingIt) {
    engine::Ref<StadiumIntroUI> stadium = Panel<StadiumIntroUI>("StadiumIntroUI");
    engine::Ref<TeamIntroUI> teams = Panel<TeamIntroUI>("TeamIntroUI");
    engine::Ref<PlayerIntroUI> pitcher = Panel<PlayerIntroUI>("PlayerIntro_Pitcher");
    engine::Ref<PlayerIntroUI> batter = Panel<PlayerIntroUI>("PlayerIntro_Batter");
    engine::Ref<PlayerCompareUI> compare = Panel<PlayerCompareUI>("PlayerCompareUI");
    const struct {
        GameStateType state;
        engine::Ref<UICanvasGroup> panel;
    } cases[] = {{GameStateType::StadiumIntro, stadium}, {GameStateType::TeamIntro, teams},
                 {GameStateType::PitcherAdmission, pitcher}, {GameStateType::BatterAdmission, batter},
                 {GameStateType::PlayerCompare, compare}};
    // The same five screens as in cases, seen through the interface that takes the state calls.
    Match::IGameStateUI* followers[] = {stadium.Get(), teams.Get(), pitcher.Get(), batter.Get(), compare.Get()};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.state));
        // Each state goes to all five screens, not just to its own, so a screen that answers to a
        // foreign state is caught below.
        for (Match::IGameStateUI* follower : followers) follower->OnEnter(c.state);
        // True for exactly one pairing per state: the screen of this state must be up and the
        // other four down.
        for (const auto& other : cases) EXPECT_EQ(other.panel->isShow(), other.panel == c.panel) << engine::EnumName(other.state);
        for (Match::IGameStateUI* follower : followers) follower->OnExit(c.state);
        EXPECT_FALSE(c.panel->isShow());
    }
    // A simulated match shows neither the player intros nor the compare screen.
    info().isSimulator = true;
    // Entries 2 to 4 are the pitcher, the batter and the compare screen. The stadium and team
    // intros are left out because their OnEnter does not ask whether the match is simulated.
    for (const auto& c : {cases[2], cases[3], cases[4]}) {
        // The table holds the screens as UICanvasGroup, which has no state calls, so a sideways
        // cast reaches the other base.
        dynamic_cast<Match::IGameStateUI*>(c.panel.Get())->OnEnter(c.state);
        EXPECT_FALSE(c.panel->isShow()) << engine::EnumName(c.state);
    }
}

TEST_F(IntroScreensTest, TheBattersLineOfTheDayNeedsTwoAtBats) {
    engine::Ref<PlayerIntroUI> intro = Panel<PlayerIntroUI>("PlayerIntro_Batter");
    std::shared_ptr<Match::Player> batter = gm->attackTeam()->curBatter();
    ASSERT_TRUE(batter && batter->batterRec());
    // 1 and 2 lie on either side of the limit: the line must be empty for 0 and 1 and filled for 2
    // and 4.
    for (int atBats : {0, 1, 2, 4}) {
        batter->batterRec()->SetRecord(BatterRecord::Type::Bat, atBats);
        const std::string line = Basic_Batter_PlayerIntroUI::Get_Record_of_Today(*batter);
        EXPECT_EQ(line.empty(), atBats <= 1) << atBats;
        intro->OnEnter(GameStateType::BatterAdmission);
        // The intro itself comes up whatever the at-bats; they decide only on the line of the day.
        EXPECT_TRUE(intro->isShow());
        EXPECT_EQ(intro->text_Record_of_Today->gameObject()->ActiveSelf(), atBats > 1) << atBats;
        if (atBats > 1) {
            // rfind with position 0 can match only at the start, so this asks whether the text
            // begins with the at-bats, such as "4-".
            EXPECT_EQ(intro->text_Record_of_Today->text.value().rfind(std::to_string(atBats) + "-", 0), 0u) << line;
        }
    }
}

// Runs one pitcher through three pitching roles and the catcher's position, which has no record
// types of its own.
TEST_F(IntroScreensTest, APitchersRecordLinesFollowHisRole) {
    engine::Ref<PlayerIntroUI> intro = Panel<PlayerIntroUI>("PlayerIntro_Pitcher");
    std::shared_ptr<Match::Player> pitcher = gm->defenseTeam()->pitcher();
    ASSERT_TRUE(pitcher && pitcher->realRec());
    using R = UnitEnum::PlayerRecord;
    const struct {
        PlayerPosition role;
        R second;
    } cases[] = {{PlayerPosition::SP, R::P_WIN_LOSE}, {PlayerPosition::RP, R::P_Hold}, {PlayerPosition::CP, R::P_Save},
                 {PlayerPosition::C, R::None}};
    for (const auto& c : cases) {
        // Clears what the previous role left in the slots. Without this the catcher's case, which
        // sets no types, would still find those of the closer before it.
        for (int slot = 0; slot < 4; ++slot) intro->unitRecordUI->SetType(R::None, slot);
        // The behaviour reads the role from the real record, so that is where the test changes it.
        pitcher->realRec()->position = static_cast<uint8_t>(c.role);
        intro->OnEnter(GameStateType::PitcherAdmission);
        EXPECT_TRUE(intro->isShow());
        EXPECT_EQ(intro->unitRecordUI->records()[1].recordType, c.second) << engine::EnumName(c.role);
        // The first slot is the same for the three pitching roles and untouched for the catcher,
        // though the intro shows in all four cases.
        EXPECT_EQ(intro->unitRecordUI->records()[0].recordType, c.second == R::None ? R::None : R::P_Game);
        // The pitcher's behaviour sets no line of the day; the text may be inactive or empty, but
        // not both active and filled.
        EXPECT_FALSE(intro->text_Record_of_Today->gameObject()->ActiveSelf() &&
                     !intro->text_Record_of_Today->text.value().empty());
    }
}

TEST_F(IntroScreensTest, TouchingTheCompareScreenGoesOnToThePitch) {
    engine::Ref<PlayerCompareUI> compare = Panel<PlayerCompareUI>("PlayerCompareUI");
    compare->OnEnter(GameStateType::PlayerCompare);
    ASSERT_TRUE(compare->isShow());
    EXPECT_EQ(compare->GetComponent<Basic_PlayerCompareUI>()->text_Touch->text, Manage::Utility::GetString(8000023));
    // Cleared first, so that Ready2Hit found afterwards can only have come from the touch.
    gm->gameState->nextState = GameStateType::None;
    compare->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(compare->isShow());
    EXPECT_EQ(gm->gameState->nextState, GameStateType::Ready2Hit);
    // Played: the screen stays down through the pitch.
    compare->OnEnter(GameStateType::Ready2Hit);
    EXPECT_FALSE(compare->isShow());
}

// Takes one batter out of the away line-up, then puts him back.
TEST_F(IntroScreensTest, ALineupHoleKeepsTheTeamIntroHiddenWithItsErrorLine) {
    engine::Ref<TeamIntroUI> teams = Panel<TeamIntroUI>("TeamIntroUI");
    Match::TeamInfo& away = *gm->awayTeam->teamInfo;
    // Index 3 counts from zero, so this is the fourth batter in the order.
    std::shared_ptr<PlayerBase> third = away.GetLineupBatter(3);
    ASSERT_TRUE(third);
    // With this index the card no longer answers for slot 3, and GetLineupBatter(3) comes back
    // empty.
    third->batterIndex = -1;
    // Leaves only the lines of the coming OnEnter to be counted.
    engine::Log::Clear();
    teams->OnEnter(GameStateType::TeamIntro);
    EXPECT_FALSE(teams->isShow());
    int errors = 0;
    for (const std::string& line : engine::Log::Lines(true))
        errors += line.find("========== PlayerBase(BatterIdx : 3) is null. ==========") != std::string::npos;
    // One line and no more: the batters' loop returns at the first gap, and the home side has
    // none.
    EXPECT_EQ(errors, 1);
    third->batterIndex = 3;
    // The same screen must recover by itself: a failed fill leaves nothing behind that blocks the
    // next one.
    teams->OnEnter(GameStateType::TeamIntro);
    EXPECT_TRUE(teams->isShow());
}

// The first behaviour on the screen's object, as a walk over its components finds it now.
PlayerIntroUI::IPlayerIntro* FirstBehaviour(const engine::Object& object) {
    // Takes components in their order on the object, so the one added first wins. The outer cast
    // crosses from UIBase to the behaviour's interface, which is a separate base, and gives null
    // for other components.
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (auto* found = dynamic_cast<PlayerIntroUI::IPlayerIntro*>(dynamic_cast<UIBase*>(object.ComponentAt(i)))) return found;
    return nullptr;
}

// Compares the panel's ui(), which keeps its finding between changes, with a fresh walk after each
// change to the components.
TEST_F(IntroScreensTest, AScreenReachesTheFirstBehaviourOnItsObjectAfterEveryChange) {
    engine::Ref<engine::Object> object = engine::Object::CreateUI("Intro");
    object->SetParent(canvas, false);
    // Built by hand and not from a template, so that the object starts without a behaviour.
    engine::Ref<PlayerIntroUI> intro = object->AddComponent<PlayerIntroUI>();
    struct Change {
        const char* what;
        std::function<void()> change;
        bool any;
    };
    // The steps build on each other and must run in this order; the last field says whether a
    // behaviour is left on the object afterwards.
    const std::vector<Change> changes = {
        {"none yet", [] {}, false},
        {"a batter's behaviour added", [&] { object->AddComponent<Basic_Batter_PlayerIntroUI>(); }, true},
        {"a pitcher's added after it", [&] { object->AddComponent<Basic_Pitcher_PlayerIntroUI>(); }, true},
        {"the batter's destroyed at once",
         [&] { engine::Object::DestroyImmediate(engine::Ref<engine::Component>(object->GetComponent<Basic_Batter_PlayerIntroUI>())); }, true},
        {"the pitcher's destroyed at the frame's end",
         [&] {
             // This kind of destruction waits for the end of the frame, so a frame is run before
             // the result is checked.
             engine::Object::Destroy(engine::Ref<engine::Component>(object->GetComponent<Basic_Pitcher_PlayerIntroUI>()));
             engine::Engine::Frame();
         },
         false},
        {"a batter's added again", [&] { object->AddComponent<Basic_Batter_PlayerIntroUI>(); }, true},
    };
    for (const Change& change : changes) {
        // Besides checking the state before the step, this makes the panel look up and keep its
        // behaviour, so an answer gone stale through the change shows up in the next check.
        ASSERT_EQ(intro->ui(), FirstBehaviour(*object)) << "before " << change.what;
        change.change();
        EXPECT_EQ(intro->ui(), FirstBehaviour(*object)) << change.what;
        EXPECT_EQ(intro->ui() != nullptr, change.any) << change.what;
    }
    // A copy reaches its own behaviour, not the one it was copied from.
    engine::Ref<engine::Object> copy = engine::Instantiate(object, canvas);
    ASSERT_TRUE(copy);
    engine::Ref<PlayerIntroUI> copied = copy->GetComponent<PlayerIntroUI>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->ui(), FirstBehaviour(*copy));
    // Fails if the copy had taken over the pointer kept by the panel it was made from.
    EXPECT_NE(copied->ui(), intro->ui());
}

} // namespace

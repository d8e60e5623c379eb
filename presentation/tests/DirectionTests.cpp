// The match's cut-scene directions: the weighted draw over the passing groups, the conditions and
// the stadium limit, the target codes, the follow-ups and the rows that name what does not exist.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "figure/PlayerManager.h"
#include "match/game/GameManager.h"
#include "match/game/MatchUtility.h"
#include "match/live/GameInfo.h"
#include "match/loading/SetInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "presentation/GameCamera.h"
#include "presentation/GameDirection.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Match::GameDirection;
using Row = IngameDirectionConditionData;
using Type = IngameDirectionType;

// Matches any part of a line, so a short text is a wide net: the last test passes just the
// "[Direction]" tag to show that no such message was logged at all.
bool Logged(const std::string& part) {
    const auto lines = engine::Log::Lines(true);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Runs the directions inside a loaded match but on an emptied table, so a test sees the rows it
// adds itself. The draws, the camera and the player lookups work on the live match objects, which
// is why the tests set fields on these directly.
class DirectionTest : public flow_test::PlayModuleMatch {
protected:
    void SetUp() override {
        PlayModuleMatch::SetUp();
        // The match has to be loaded before gm's managers can be used, and the batter's figure has
        // to exist before a direction can aim at him or move him.
        StartLoaded(Match::PlayModuleType::Basic_AI);
        gm->playerMgr->CreateBatter();  // the batter at the plate, with his figure
        direction = gm->gameDirection.get();
        // Emptied after the start-up, together with the log, so that neither rows nor messages
        // from loading can count in a test.
        table().Clear();
        engine::Log::Clear();
    }
    void TearDown() override {
        // The table is a singleton and now holds hand-made rows, so it is destroyed here and not
        // left for the next test.
        IngameDirectionConditionTBL::Inst().Destroy();
        PlayModuleMatch::TearDown();
    }
    static engine::OrderedMap<Type, IngameDirectionConditionTBL::LinkMap>& table() {
        // The live map by reference: a change made here skips the loader and is what the next
        // PlayDirection reads.
        return IngameDirectionConditionTBL::Inst().dicData;
    }
    // A one-row group of the type under the link.
    static Row& Add(Type type, int link, int probability, float seconds = 2.0f) {
        Row row;
        row.type = type;
        row.directionLink = link;
        row.probability = probability;
        row.directionTime = seconds;
        row.motion = "-";
        auto& groups = table()[type];
        // A second call with the same type and link adds a row to the same group instead of
        // starting a new one.
        groups[link].push_back(row);
        // The reference points into the group, so set fields through it before adding another row
        // there, which may move the storage.
        return groups[link].back();
    }
    // Of `count` requests of the type from the seed, how many drew each group (by its time) and
    // how many drew nothing.
    std::vector<int> Draws(Type type, uint64_t seed, int count, const std::vector<float>& times) {
        // Seeding at the start makes each call repeatable whatever was drawn before it.
        engine::Random::InitState(seed);
        // One slot more than there are groups; the last one counts the requests that showed
        // nothing.
        std::vector<int> drawn(times.size() + 1, 0);
        for (int i = 0; i < count; ++i) {
            const float t = direction->PlayDirection(type);
            // The returned time identifies the group, so the times must differ and none may be 0.
            // With times {1, 2}, a result of 2 goes to slot 1, and a result of 0 isn't found and
            // goes to slot 2.
            const auto it = std::find(times.begin(), times.end(), t);
            ++drawn[static_cast<size_t>(it - times.begin())];
        }
        return drawn;
    }

    GameDirection* direction = nullptr;
};

// Each weight takes the next stretch of numbers. With {30, 40}, 0 to 29 pick group 0, 30 to 69
// pick group 1, and 70 or more picks nothing, given as -1. With {60, 60} the stretches reach 119,
// so the second group keeps its full weight only if r may go past 99.
TEST(DirectionDraw, TheDrawWalksTheWeightsInOrder) {
    struct Case {
        std::vector<int> weights;
        int r;
        int picked;
    };
    const Case cases[] = {{{30, 40}, 0, 0},   {{30, 40}, 29, 0},  {{30, 40}, 30, 1},  {{30, 40}, 69, 1},
                          {{30, 40}, 70, -1}, {{30, 40}, 99, -1}, {{60, 60}, 59, 0},  {{60, 60}, 60, 1},
                          {{60, 60}, 119, 1}, {{100}, 99, 0},     {{}, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GameDirection::PickCandidate(c.weights, c.r), c.picked) << c.r << " over " << c.weights.size();
}

TEST_F(DirectionTest, SeededDrawsShowNothingOnlyWhenTheWeightsStayBelowAHundred) {
    struct Case {
        std::vector<int> weights;
        uint64_t seed;
        // expected share of each group, then of nothing, in percent
        std::vector<int> percent;
    };
    // A sum below 100 leaves the rest for showing nothing: 30 and 40 leave 30 percent. A sum above
    // it is shared out by weight, so 60 and 60 give half each and nothing is left over.
    const Case cases[] = {{{30, 40}, 7, {30, 40, 30}}, {{30, 40}, 20261231, {30, 40, 30}},
                          {{60, 60}, 7, {50, 50, 0}},  {{100}, 99, {100, 0}}};
    constexpr int kRequests = 2000;
    for (const Case& c : cases) {
        table().Clear();
        std::vector<float> times;
        for (size_t i = 0; i < c.weights.size(); ++i) {
            // Group i runs for 1 + i seconds, which is how Draws tells the groups apart. The links
            // start at 1 because -1 is the common group.
            times.push_back(1.0f + static_cast<float>(i));
            Add(Type::StrikeOut_L, static_cast<int>(i) + 1, c.weights[i], times.back());
        }
        const std::vector<int> drawn = Draws(Type::StrikeOut_L, c.seed, kRequests, times);
        for (size_t i = 0; i < drawn.size(); ++i) {
            // Whole percent, rounded down: 599 of 2000 is 29. The tolerance of 3 points takes in
            // both this and the scatter of the draw.
            const int share = drawn[i] * 100 / kRequests;
            EXPECT_NEAR(share, c.percent[i], 3) << "seed " << c.seed << " outcome " << i;
        }
        // The same seed draws the same sequence.
        EXPECT_EQ(Draws(Type::StrikeOut_L, c.seed, kRequests, times), drawn) << c.seed;
    }
}

TEST_F(DirectionTest, OnlyPassingGroupsWithAWeightAreDrawnAndTheCommonOnePlaysFirst) {
    // The stadium that the rows' own limit is compared with in the cases below.
    data->setInfo->stadiumTID = 3;
    Match::GameCamera& camera = *gm->gameCamera();
    struct Case {
        const char* name;
        void (*build)(DirectionTest&);
        float time;
    };
    const Case cases[] = {
        {"weight 0 never plays, even as the common group",
         [](DirectionTest&) {
             Add(Type::Hold_1B, -1, 0, 9.0f).camType = "TurnEndCamera";
             Add(Type::Hold_1B, 1, 0, 4.0f);
         },
         0.0f},
        {"a common group alone plays nothing",
         [](DirectionTest&) { Add(Type::Hold_1B, -1, 100, 4.0f).camType = "TurnEndCamera"; }, 0.0f},
        {"a row of stadium 5 fails its group in stadium 3",
         [](DirectionTest&) {
             Add(Type::Hold_1B, 1, 100, 4.0f);
             // A copy of the first row, so the two differ in the stadium alone. One failing row is
             // enough to rule out the whole group.
             Row second = table()[Type::Hold_1B][1].front();
             second.stadium = 5;
             table()[Type::Hold_1B][1].push_back(second);
         },
         0.0f},
        {"a row of stadium 3 plays in stadium 3", [](DirectionTest&) { Add(Type::Hold_1B, 1, 100, 4.0f).stadium = 3; },
         4.0f},
        {"the longest row is the group's time",
         [](DirectionTest&) {
             Add(Type::Hold_1B, 1, 100, 1.0f);
             Row longer = table()[Type::Hold_1B][1].front();
             longer.directionTime = 3.5f;
             table()[Type::Hold_1B][1].push_back(longer);
         },
         3.5f},
        {"an unknown condition code fails its group",
         [](DirectionTest&) { Add(Type::Hold_1B, 1, 100, 4.0f).condition = {0, 7, 0}; }, 0.0f},
    };
    for (const Case& c : cases) {
        table().Clear();
        c.build(*this);
        // Reset to a value that no row asks for, so a shot taken by an earlier case can't be
        // mistaken for one taken in this case.
        camera.cameraType = CameraType::Max;
        EXPECT_FLOAT_EQ(direction->PlayDirection(Type::Hold_1B), c.time) << c.name;
        // A result of 0 has to mean that nothing happened at all: the common group may not move
        // the camera when no other group was drawn.
        if (c.time == 0.0f) {
            EXPECT_NE(camera.cameraType, CameraType::TurnEndCamera) << c.name;
        }
    }
    EXPECT_TRUE(Logged("not exist direction condition : 7"));

    // With a candidate drawn the common group's shot is taken first.
    table().Clear();
    // The common group lasts 9 s and the drawn one 2 s. The result must be 2, so the common group
    // adds its shot but not its time.
    Add(Type::Hold_1B, -1, 100, 9.0f).camType = "TurnEndCamera";
    Add(Type::Hold_1B, 1, 100, 2.0f);
    EXPECT_FLOAT_EQ(direction->PlayDirection(Type::Hold_1B), 2.0f);
    EXPECT_EQ(camera.cameraType, CameraType::TurnEndCamera);
}

TEST_F(DirectionTest, ConditionsCompareTheImpactDistanceAndTheLeftRightValue) {
    Vark::Mechanism::Instance::INFO_CONTAINER->SetHitDistance(95.0f);
    info().hitInfo.LRValue = -20.0f;
    struct Case {
        int code;
        int value;
        bool holds;
    };
    // Codes 1 and 2 test the distance as "at least" and "at most", codes 3 and 4 do the same for
    // the left-right value, and an equal value passes all four. At 95, code 1 holds for 95 but not
    // for 96. With negative values, -20 is at least -20 but not at least -19. Code 0 ignores its
    // value, and unknown codes fail.
    const Case cases[] = {{0, 12345, true}, {1, 95, true},  {1, 96, false},  {2, 95, true},   {2, 94, false},
                          {3, -20, true},   {3, -19, false}, {4, -20, true}, {4, -21, false}, {5, 0, false},
                          {-1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GameDirection::isDirectionCondition(c.code, c.value), c.holds) << c.code << " " << c.value;
}

TEST_F(DirectionTest, TargetCodesNameThePlayersOfTheHalfInning) {
    Match::Team& fielding = *gm->defenseTeam();
    Match::Team& batting = *gm->attackTeam();
    // Taken before the order is moved to 4 below, since code 14 is checked at the end against the
    // batter who has the figure.
    Match::Player* atBat = batting.curBatter().get();
    const int firstOrder = batting.curBattingOrder;
    batting.curBattingOrder = 4;
    Vark::Mechanism::Instance::INFO_CONTAINER->SetLastBatterOrder(1);
    auto defender = [&](PlayerPosition p) { return fielding.DefenderAt(p).get(); };
    auto slot = [&](int i) { return batting.BatterAt(i).get(); };
    struct Case {
        int code;
        E_PLAYER_POSITION position;
        Match::Player* expected;
        int remembered; // the batting order remembered after it, -2 when unchanged
    };
    // Codes from 203 count back from the remembered order and wrap around nine slots. With 1
    // remembered, 203 is slot 0, 205 is 1 - 3 + 9 = 7 and 210 is 1 - 8 + 9 = 2. Codes 13 and 202
    // also store the order they used, while the fielder codes leave it alone.
    const Case cases[] = {
        {11, E_PLAYER_POSITION::TOTAL, defender(PlayerPosition::P), -2},
        {101, E_PLAYER_POSITION::TOTAL, defender(PlayerPosition::P), -2},
        {12, E_PLAYER_POSITION::TOTAL, defender(PlayerPosition::C), -2},
        {102, E_PLAYER_POSITION::TOTAL, defender(PlayerPosition::C), -2},
        {13, E_PLAYER_POSITION::TOTAL, batting.curBatter().get(), 4},
        {15, E_PLAYER_POSITION::ePP_SS, defender(PlayerPosition::SS), -2},
        {15, E_PLAYER_POSITION::ePP_BATTER, nullptr, -2},
        {15, static_cast<E_PLAYER_POSITION>(57), nullptr, -2},
        {103, E_PLAYER_POSITION::TOTAL, defender(PlayerPosition::FB), -2},
        {109, E_PLAYER_POSITION::TOTAL, defender(PlayerPosition::RF), -2},
        {201, E_PLAYER_POSITION::TOTAL, batting.DefenderAt(PlayerPosition::P).get(), -2},
        {202, E_PLAYER_POSITION::TOTAL, slot(1), 1},
        {203, E_PLAYER_POSITION::TOTAL, slot(0), -2},
        {205, E_PLAYER_POSITION::TOTAL, slot(7), -2},
        {210, E_PLAYER_POSITION::TOTAL, slot(2), -2},
        {14, static_cast<E_PLAYER_POSITION>(-4), nullptr, -2},
        {99, E_PLAYER_POSITION::TOTAL, nullptr, -2},
        {0, E_PLAYER_POSITION::TOTAL, nullptr, -2},
        {110, E_PLAYER_POSITION::TOTAL, nullptr, -2},
        {211, E_PLAYER_POSITION::TOTAL, nullptr, -2},
    };
    for (const Case& c : cases) {
        direction->curDirectionMainBattingOrder = -1;
        // The codes that count back need a starting point. The others begin at -1, so an order
        // stored by mistake would show.
        if (c.code > 202) direction->curDirectionMainBattingOrder = 1;
        const int before = direction->curDirectionMainBattingOrder;
        EXPECT_EQ(direction->GetDirectionTargetPlayer(c.code, c.position), c.expected) << c.code;
        EXPECT_EQ(direction->curDirectionMainBattingOrder, c.remembered == -2 ? before : c.remembered) << c.code;
    }
    // A code before the remembered order takes it from the mechanics' last batter first.
    direction->curDirectionMainBattingOrder = -1;
    // With nothing remembered, the last batter's order 1 is fetched first, and two steps back from
    // it wrap to slot 8.
    EXPECT_EQ(direction->GetDirectionTargetPlayer(204, E_PLAYER_POSITION::TOTAL), slot(8));
    EXPECT_EQ(direction->curDirectionMainBattingOrder, 1);
    // Code 14 finds the batter whose actor plays the role, and remembers his slot.
    batting.curBattingOrder = firstOrder;
    ASSERT_TRUE(atBat);
    ASSERT_EQ(atBat->actorPosition(), E_PLAYER_POSITION::ePP_BATTER);
    EXPECT_EQ(direction->GetDirectionTargetPlayer(14, E_PLAYER_POSITION::ePP_BATTER), atBat);
    EXPECT_EQ(direction->curDirectionMainBattingOrder, firstOrder);
}

TEST_F(DirectionTest, FollowUpsStartOnceTheRunningDirectionHasEnded) {
    Add(Type::HomeRun_base1, 1, 100, 3.0f).nextDirection = Type::HomeRun_base2;
    Add(Type::HomeRun_base2, 1, 100, 2.0f);
    std::vector<Type> started;
    // The callback writes to a local of this test while direction belongs to the match, so it is
    // taken off again at the end.
    direction->Callback_PlayDirection = [&](Type t) { started.push_back(t); };
    ASSERT_FLOAT_EQ(direction->PlayDirection(Type::HomeRun_base1), 3.0f);
    int frames = 0;
    float played = 0, before = 0;
    while (started.size() < 2 && frames < 400) {
        // Advances the clock first, so that DeltaTime and Update work with the same frame.
        engine::TimeControl::BeginFrame();
        // Keeps the play time of the frame before, so that the frame which started the follow-up
        // can be checked from both sides of 3 s.
        before = played;
        played += engine::Time::DeltaTime();
        direction->Update();
        ++frames;
    }
    ASSERT_EQ(started, (std::vector<Type>{Type::HomeRun_base1, Type::HomeRun_base2}));
    // The first frame past 3 s of play time, not one later.
    EXPECT_GT(played, 3.0f);
    EXPECT_LE(before, 3.0f);
    EXPECT_FLOAT_EQ(direction->directionTime, 2.0f);
    EXPECT_EQ(direction->nextDirectionType, Type::None);

    // A zero-length direction that follows itself plays once per frame and never hangs.
    table().Clear();
    Add(Type::Wait_01, 1, 100, 0.0f).nextDirection = Type::Wait_01;
    started.clear();
    // One start from this call and one from each of the five updates make the six expected below.
    // A loop that kept chaining while no time was left would never return.
    direction->PlayDirection(Type::Wait_01);
    for (int i = 0; i < 5; ++i) {
        engine::TimeControl::BeginFrame();
        direction->Update();
    }
    EXPECT_EQ(started.size(), 6u);
    // A follow-up without rows leaves no direction and no queue, and the missing rows are named.
    table().Clear();
    Add(Type::Wait_01, 1, 100, 0.5f).nextDirection = Type::Wait_02;
    direction->PlayDirection(Type::Wait_01);
    // Enough frames are needed to outlast the 0.5 s, or the missing follow-up would not be asked
    // for at all.
    for (int i = 0; i < 60; ++i) {
        engine::TimeControl::BeginFrame();
        direction->Update();
    }
    EXPECT_EQ(direction->nextDirectionType, Type::None);
    EXPECT_FLOAT_EQ(direction->directionTime, 0.0f);
    EXPECT_TRUE(Logged("[Direction] no rows for Wait_02"));
    direction->Callback_PlayDirection = nullptr;
}

TEST_F(DirectionTest, RowsNamingWhatDoesNotExistPlayNothingOfItAndSayWhat) {
    Match::Player* batter = gm->attackTeam()->curBatter().get();
    ASSERT_TRUE(batter && batter->actor);
    Match::GameCamera& camera = *gm->gameCamera();
    camera.cameraType = CameraType::Max;
    Row& row = Add(Type::BatterAdmission_L, 1, 100, 2.0f);
    row.camType = "NoSuchCamera";
    // Code 13 is the batter at the plate, who exists. So the camera, the motion and the place fail
    // by their own names and not for want of a player.
    row.camTarget = 13;
    row.motionPlayer = 13;
    row.motion = "D_NoSuchMotion";
    row.SetPositionType = static_cast<DirectionSetPositionType>(9);
    const engine::Vector3 before = batter->actor->model->GetPosition();
    const int pose = batter->actor->animator()->GetCurrentStateInfo(0).fullPathHash;
    // The group keeps its time although every part of its row is unknown: a bad name costs its own
    // effect, not the direction.
    EXPECT_FLOAT_EQ(direction->PlayDirection(Type::BatterAdmission_L), 2.0f);
    EXPECT_EQ(camera.cameraType, CameraType::Max);
    EXPECT_TRUE(Logged("[Direction] no camera NoSuchCamera"));
    EXPECT_TRUE(Logged("[Direction] no motion D_NoSuchMotion"));
    EXPECT_TRUE(Logged("[Direction] no place 9"));
    EXPECT_EQ(batter->actor->model->GetPosition(), before);
    EXPECT_EQ(batter->actor->animator()->GetCurrentStateInfo(0).fullPathHash, pose);
}

TEST_F(DirectionTest, AShippedMotionPlacesItsPlayerAndStartsTheDirectingClip) {
    // SetUp emptied the table, so the shipped rows have to be loaded here before anything can be
    // drawn.
    ASSERT_TRUE(IngameDirectionConditionTBL::Inst().LoadData("TBL", "IngameDirectionCondition"));
    Match::Player* batter = gm->attackTeam()->curBatter().get();
    ASSERT_TRUE(batter && batter->actor && batter->actor->animator());
    EXPECT_GT(direction->PlayDirection(Type::HomeRun_base2), 0.0f);
    const engine::Vector3 at = batter->actor->model->GetPosition();
    const engine::Vector3 base = Match::MatchUtility::GetBasePos(Match::BaseType::Base_2);
    // The motion must put the batter at second base, within half a unit, and not merely start a
    // clip where he stood.
    EXPECT_LT((at - base).Magnitude(), 0.5f);
    EXPECT_TRUE(Vark::Mechanism::Instance::IsActorActive(E_PLAYER_POSITION::ePP_BATTER));
    EXPECT_FALSE(Logged("[Direction]"));
}

} // namespace

/*
 * Drives the pitching act of a prepared match and checks what it decides: the proposed pitch, the
 * scatter of the aim, careless outcomes, reach times, hit batters and wild pitches. Some tests
 * write the pitch, aim, release and speed ratio on the act, call OnPitchInfo or OnPitchInfoAtIBB
 * and read the record in info().pitchInfo; others call one rule directly. Act, info, batter and
 * pitcher keep their state between loop passes, so a pass sets again the inputs it depends on.
 * Random rules are judged by counts over many draws, not by single results.
 */
#include "engine/core/Random.h"
#include "match/acts/GameAct.h"
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "match/tests/RulesTestMatch.h"
#include "mechanism/Actor.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/hub/Instance.h"
#include "tables/DefaultPitcherTBL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using ::CarelessPitchType;
using Match::PitchRelease;
using rules_test::RulesMatch;

class PitchingRules : public RulesMatch {
protected:
    Match::GameAct::Pitching& pitching() { return *act().pitching; }
    engine::Vector2 Center() {
        engine::Vector3 c = Match::MatchUtility::strikeZoneCenter();
        return engine::Vector2(c.x, c.y);
    }
    // Mean scatter and Perfect share of n aims at the centre for a pitcher of that control.
    void Scatter(int control, int n, float& mean, float& perfect) {
        // The stat stays on the pitcher after the return, so a later draw in the same test uses
        // this control until it is set again.
        SetStat(*pitcher(), PlayerStat::P_Control, control);
        float sum = 0.0f;
        int perfects = 0;
        for (int i = 0; i < n; ++i) {
            // The draw below can write a new release on the act. Without this reset a Perfect from
            // one pass could be carried into the next and counted again.
            pitching().pitchRelease = PitchRelease::Normal;
            // The returned vector is taken as an offset from the aim, so its length is the miss
            // itself and no centre is subtracted.
            sum += pitching().GetRandomInRange().Magnitude();
            // Must follow the draw, which is what moves the release away from Normal.
            perfects += pitching().pitchRelease == PitchRelease::Perfect ? 1 : 0;
        }
        // n must be above zero; with n = 0 both results would be 0/0, which is not a number.
        mean = sum / static_cast<float>(n);
        perfect = static_cast<float>(perfects) / static_cast<float>(n);
    }
};

TEST_F(PitchingRules, CatcherProposalIsAPitchOfThePitcherInTheZoneWithNormalRelease) {
    const auto& attribute = *pitcher()->playerAttribute;
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    // The proposal is drawn at random, so one call would prove little. The zone limits are
    // inclusive: a pitch exactly on the edge passes.
    for (int i = 0; i < 200; ++i) {
        pitching().CatcherLead();
        EXPECT_NE(attribute.GetPitchTypeByID(pitching().pitchTID), PitchType::Max);
        EXPECT_GE(pitching().pitchPos.x, zone.XMin());
        EXPECT_LE(pitching().pitchPos.x, zone.XMax());
        EXPECT_GE(pitching().pitchPos.y, zone.YMin());
        EXPECT_LE(pitching().pitchPos.y, zone.YMax());
        EXPECT_EQ(pitching().pitchRelease, PitchRelease::Normal);
        EXPECT_EQ(pitching().ballSpeedRatio, 1.0f);
    }
}

// A bad release is always a fat pitch: the first pitch, at the centre of the batter's chosen
// cell, slower and breaking less than the same pitch with a normal release.
TEST_F(PitchingRules, BadReleaseIsAFatPitchAtTheChosenCell) {
    const engine::Rect zone = Match::MatchUtility::strikeZoneSize();
    // The zone is a 3 by 3 grid, so the centre of an outer cell lies one whole cell from the
    // zone's centre. With a zone 0.45 wide, w is 0.15 and the left column is centred 0.15 to the
    // left.
    const float w = zone.width / 3.0f;
    const float h = zone.height / 3.0f;
    struct Case {
        SwingzoneArea area;
        float dx, dy;
    };
    // None and Max name no cell and must fall back to the middle, as Mid_center does. Left is
    // negative x and top is positive y.
    const Case cases[] = {{SwingzoneArea::None, 0, 0},       {SwingzoneArea::Top_left, -w, h},
                          {SwingzoneArea::Mid_center, 0, 0}, {SwingzoneArea::Bottom_right, w, -h},
                          {SwingzoneArea::Max, 0, 0}};
    const int first = pitcher()->playerAttribute->GetFirstPitchTID();
    for (const Case& c : cases) {
        info().swingzoneArea = c.area;
        // Starts from the Pitch02 slot and an aim given by hand, so the checks below show what
        // OnPitchInfo puts in their place.
        pitching().pitchTID = pitcher()->playerAttribute->GetPitchTID(PitchType::Pitch02);
        pitching().pitchPos = engine::Vector2(0.3f, 0.2f);
        pitching().pitchRelease = PitchRelease::Bad;
        pitching().ballSpeedRatio = 1.0f;
        pitching().OnPitchInfo();
        const Match::PitchInfo& record = info().pitchInfo;
        SCOPED_TRACE(engine::EnumName(c.area));
        EXPECT_EQ(record.carelessPitch, CarelessPitchType::CenterPitch);
        EXPECT_EQ(record.pitchRelease, PitchRelease::Bad);
        EXPECT_EQ(record.pitchTID, first);
        EXPECT_NEAR(record.pitchPos.x, Center().x + c.dx, 1e-5);
        EXPECT_NEAR(record.pitchPos.y, Center().y + c.dy, 1e-5);
        // Compared with the first pitch, not the requested one, because the record has been
        // switched to it; a longer reach time means a slower ball.
        EXPECT_GT(record.ballReachTime,
                  Match::GameAct::Pitching::CalcBallReachTime(pitcher().get(), first, PitchRelease::Normal, 1.0f));
        EXPECT_LT(record.ballMovement, pitching().CalcBallMovement(first, PitchRelease::Normal));
    }
}

TEST_F(PitchingRules, CarelessOutcomesNeedTheirLocation) {
    struct Case {
        const char* name;
        engine::Vector2 aim;
        bool leftBatter;
        bool hitByPitch, wildPitch;
    };
    // Both limits come from the table, so the cases move with it. Were the inside limit 0.30, the
    // aims would be 0.35, which can hit the batter, and 0.30, which cannot: the line itself is
    // still harmless.
    const float inside = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingHitByPitchLocationIncourse);
    const float low = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingPastballLocationHeight);
    const Case cases[] = {
        {"middle", engine::Vector2(0.0f, 0.8f), false, false, false},
        {"inside a right-handed batter", engine::Vector2(-inside - 0.05f, 0.8f), false, true, false},
        {"inside line, right-handed", engine::Vector2(-inside, 0.8f), false, false, false},
        {"inside a left-handed batter", engine::Vector2(inside + 0.05f, 0.8f), true, true, false},
        {"away from a left-handed batter", engine::Vector2(-inside - 0.05f, 0.8f), true, false, false},
        {"in the dirt", engine::Vector2(0.0f, low - 0.05f), false, false, true},
        {"at the pastball height", engine::Vector2(0.0f, low), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        batter()->isLeftHand = c.leftBatter;
        // A fresh map for each case; reading an outcome that never came up gives 0, which the
        // checks below rely on.
        std::map<CarelessPitchType, int> seen;
        for (int i = 0; i < 4000; ++i) ++seen[pitching().CalcCarelessPitch(c.aim)];
        // Max stands for no careless outcome, and more than three quarters of the pitches must end
        // that way even at a risky aim.
        EXPECT_GT(seen[CarelessPitchType::Max], 3000);
        EXPECT_GT(seen[CarelessPitchType::CenterPitch], 0);
        // A forbidden outcome must not occur once in 4000 draws, while a possible one needs a
        // single hit. An outcome with a chance of 0.1 percent would still be missed in about 2
        // percent of runs.
        EXPECT_EQ(seen[CarelessPitchType::HitByPitch] > 0, c.hitByPitch);
        EXPECT_EQ(seen[CarelessPitchType::WildPitch] > 0, c.wildPitch);
    }
}

// Fat pitches: a few percent of pitches, fewer for a pitcher of better control.
TEST_F(PitchingRules, FatPitchShareFallsWithControl) {
    auto share = [&](int control) {
        SetStat(*pitcher(), PlayerStat::P_Control, control);
        int fat = 0;
        for (int i = 0; i < 20000; ++i)
            fat += pitching().CalcCarelessPitch(Center()) == CarelessPitchType::CenterPitch ? 1 : 0;
        return fat / 20000.0f;
    };
    const float poor = share(20);
    const float fine = share(140);
    EXPECT_GT(poor, fine);
    // In counts out of 20000, the share must stay above 40 fat pitches for the fine pitcher and
    // below 2000 for the poor one.
    EXPECT_GT(fine, 0.002f);
    EXPECT_LT(poor, 0.10f);
}

// Better control: more tight releases and a smaller mean miss; the miss stays within a ball or
// two of the aim (0.05 m to 0.15 m on average) as a real pitcher's command does.
TEST_F(PitchingRules, AimScatterShrinksWithControl) {
    float poorMean = 0, poorPerfect = 0, fineMean = 0, finePerfect = 0, midMean = 0, midPerfect = 0;
    // Three controls rather than two, so that the middle value must also fall in order.
    Scatter(10, 20000, poorMean, poorPerfect);
    Scatter(75, 20000, midMean, midPerfect);
    Scatter(150, 20000, fineMean, finePerfect);
    EXPECT_GT(poorMean, midMean);
    EXPECT_GT(midMean, fineMean);
    EXPECT_LT(poorPerfect, midPerfect);
    EXPECT_LT(midPerfect, finePerfect);
    EXPECT_GT(fineMean, 0.005f);
    EXPECT_LT(poorMean, 0.15f);
}

TEST_F(PitchingRules, ScatterRaisesTheActsReleaseButTheRecordKeepsTheChosenOne) {
    SetStat(*pitcher(), PlayerStat::P_Control, 150);
    std::map<PitchRelease, int> releases;
    for (int i = 0; i < 500; ++i) {
        // All four inputs are written again each pass, since OnPitchInfo changes the act's release
        // and the next pass must start from Normal.
        pitching().pitchTID = pitcher()->playerAttribute->GetFirstPitchTID();
        pitching().pitchPos = Center();
        pitching().pitchRelease = PitchRelease::Normal;
        pitching().ballSpeedRatio = 1.0f;
        pitching().OnPitchInfo();
        // Careless pitches follow their own rules, such as the fat pitch's forced location, so
        // only plain ones are counted.
        if (info().pitchInfo.carelessPitch != CarelessPitchType::Max) continue;
        // The record holds the release that was chosen; the act holds the one after scatter, which
        // is what the map counts.
        EXPECT_EQ(info().pitchInfo.pitchRelease, PitchRelease::Normal);
        ++releases[pitching().pitchRelease];
    }
    EXPECT_GT(releases[PitchRelease::Perfect], 0);
    EXPECT_GT(releases[PitchRelease::Good], 0);
    EXPECT_GT(releases[PitchRelease::Normal], 0);
}

// Fastballs of the shipped pitchers take 0.38 s to 0.55 s to the plate at full speed (about
// 130 km/h to 160 km/h), a slow curve up to 0.75 s; a lower speed ratio is slower.
TEST_F(PitchingRules, ReachTimesMatchRealPitchSpeeds) {
    for (const auto& thrower : gm->homeTeam->pitchers) {
        // The list can hold empty places, and a pitcher's pitch table can hold invalid entries;
        // both are passed over.
        if (!thrower) continue;
        for (const PlayerPitchStat& pitch : thrower->playerAttribute->PitchStat()) {
            if (!pitch.isValid()) continue;
            SCOPED_TRACE(engine::Format("card {0} pitch {1}", thrower->cardTID(), pitch.pitchTID));
            const float fast = Match::GameAct::Pitching::CalcBallReachTime(thrower.get(), pitch.pitchTID,
                                                                          PitchRelease::Normal, 1.0f);
            const float slow = Match::GameAct::Pitching::CalcBallReachTime(thrower.get(), pitch.pitchTID,
                                                                          PitchRelease::Normal, 0.0f);
            // With slow at least as long as fast, these two bounds keep both times between 0.38 s
            // and 0.75 s. Equal times are allowed.
            EXPECT_GT(fast, 0.38f);
            EXPECT_LT(slow, 0.75f);
            EXPECT_GE(slow, fast);
        }
    }
}

TEST_F(PitchingRules, IntentionalWalkRecordHasNoCarelessOutcome) {
    pitching().pitchTID = pitcher()->playerAttribute->GetFirstPitchTID();
    pitching().pitchPos = engine::Vector2(1.47f, 1.32f);
    pitching().pitchRelease = PitchRelease::Normal;
    pitching().ballSpeedRatio = 1.0f;
    pitching().OnPitchInfoAtIBB();
    const Match::PitchInfo& record = info().pitchInfo;
    EXPECT_EQ(record.carelessPitch, CarelessPitchType::Max);
    EXPECT_EQ(record.pitchRelease, PitchRelease::Normal);
    // Exact equality holds only if the aim passes through without scatter: 1.47 goes in and must
    // come out as both the pitch and the indicator position.
    EXPECT_EQ(record.pitchPos.x, 1.47f);
    EXPECT_EQ(record.indicatorPos.x, 1.47f);
    EXPECT_EQ(record.indicatorPos.y, 1.32f);
    EXPECT_EQ(record.ballSpeedRatio, 1.0f);
    EXPECT_FLOAT_EQ(record.ballReachTime, Match::GameAct::Pitching::CalcBallReachTime(
                                              pitcher().get(), record.pitchTID, PitchRelease::Normal, 1.0f));
}

TEST_F(PitchingRules, HitByPitchBandsByBatterHand) {
    struct Case {
        float x;
        bool left;
        CarelessPitchType careless;
        bool hit;
    };
    // For a right-handed batter the band reaches from about -0.98 to -0.48, with -0.99 and -0.47
    // just outside; for a left-handed one it lies on the positive side. A careless HitByPitch hits
    // even at x = 0, a WildPitch does not.
    const Case cases[] = {
        {-0.70f, false, CarelessPitchType::Max, true},   {-0.48f, false, CarelessPitchType::Max, true},
        {-0.98f, false, CarelessPitchType::Max, true},   {-0.47f, false, CarelessPitchType::Max, false},
        {-0.99f, false, CarelessPitchType::Max, false},  {0.70f, false, CarelessPitchType::Max, false},
        {0.70f, true, CarelessPitchType::Max, true},     {-0.70f, true, CarelessPitchType::Max, false},
        {0.0f, false, CarelessPitchType::HitByPitch, true}, {0.0f, true, CarelessPitchType::WildPitch, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("x {0} left {1}", c.x, c.left));
        batter()->isLeftHand = c.left;
        // CheckHitByPitch takes only x and finds the careless outcome in the record, so it must be
        // set before the call.
        info().pitchInfo.carelessPitch = c.careless;
        EXPECT_EQ(pitching().CheckHitByPitch(c.x), c.hit);
    }
}

TEST_F(PitchingRules, WildPitchOnlyWithRoomInTheCount) {
    struct Case {
        int balls, strikes;
        bool swing;
        CarelessPitchType careless;
        bool possible;
    };
    // The pitch may not end the plate appearance. Taken at 2-2 it makes ball three and may go
    // wild, at 3-0 it would be ball four; swung at with 2-1 it makes strike two, with 1-2 strike
    // three. Other careless outcomes never go wild.
    const Case cases[] = {
        {0, 0, false, CarelessPitchType::WildPitch, true}, {2, 2, false, CarelessPitchType::WildPitch, true},
        {2, 1, true, CarelessPitchType::WildPitch, true},  {3, 0, false, CarelessPitchType::WildPitch, false},
        {1, 2, true, CarelessPitchType::WildPitch, false}, {0, 0, false, CarelessPitchType::Max, false},
        {0, 0, false, CarelessPitchType::CenterPitch, false},
    };
    // A catcher on the field who blocks half of the wild pitches.
    std::shared_ptr<Vark::Mechanism::Actor> catcher = Vark::Mechanism::Instance::CreateActor(
        false, 2, {}, E_PLAYER_POSITION::ePP_C, false, PlayerPitcherHand::R_Over, nullptr, 0, 2, 0);
    Vark::Mechanism::Instance::SetupAI(catcher.get());
    // An ASSERT, because the next line uses the pointer and must not run on null.
    ASSERT_NE(Vark::Mechanism::Instance::GetDPlayer(E_PLAYER_POSITION::ePP_C), nullptr);
    Vark::Mechanism::Instance::GetDPlayer(E_PLAYER_POSITION::ePP_C)->SetCatcher_Block_Probability(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0}-{1} swing {2}", c.balls, c.strikes, c.swing));
        info().ballCount = c.balls;
        info().strikeCount = c.strikes;
        info().isSwing = c.swing;
        info().pitchInfo.carelessPitch = c.careless;
        int wild = 0;
        for (int i = 0; i < 200; ++i) {
            pitching().CheckWildPitch(engine::Vector2(0.1f, 0.1f));
            if (!info().wildPitchInfo.active) {
                // A pass without a wild pitch must also leave the power at zero, even when the
                // pass before it set one.
                EXPECT_EQ(info().wildPitchInfo.power, 0.0f);
                continue;
            }
            ++wild;
            EXPECT_EQ(info().wildPitchInfo.pos.x, 0.1f);
            EXPECT_EQ(info().wildPitchInfo.pos.z, 0.0f);
            EXPECT_GE(info().wildPitchInfo.power, DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingPastballPower_Min));
        }
        EXPECT_EQ(wild > 0, c.possible);
        if (c.possible) {
            EXPECT_LT(wild, 200); // the catcher blocks some
        }
    }
}

} // namespace

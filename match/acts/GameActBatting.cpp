/*
 * Resolves the batter's side of a pitch: human and computer swings, bunts, and the flight of the
 * ball they produce. A swing projects the contact point along the pitch spline, turns its depth
 * into a timing from -1 (pull) to 1 (push), sorts the point into a zone, and derives force, height
 * and direction from tables and the batter's stats. The resulting HitInfo launches the ball, and
 * the foul flag, distance and result are then read from its physics, so that order matters. The
 * zone rectangles are shared state: the zone check lays them out and the angle calculations read
 * them afterwards. The computer batter decides once per setup whether to swing, then waits step by
 * step for its chosen depth and issues the swing through the game interface. An active force
 * system can override the swing decision and the outcome of contact.
 */
#include "match/acts/GameAct.h"

#include "app/GameGlobal.h"
#include "app/Log.h"
#include "ball/BallManager.h"
#include "ball/BallPhysicsUtil.h"
#include "ball/BallUtility.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "match/HubEvent.h"
#include "match/game/GameForceSystem.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/GameUtil.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "match/team/Team.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/types/DEFENSE_EVENT_TYPE.h"
#include "model/PlayerBase.h"
#include "tables/AddBatterTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/GlobalConstTBL.h"
#include "tables/PlayerReportBatterTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

constexpr const char* kTag = "GameAct";

using HitZone = GameAct::Batting::HitZone;
using AIBattingEye = GameAct::Batting::AIBattingEye;

// The four table shortcuts keep nothing between calls, so each formula below works with what the
// tables return at that moment.
float DB(DefaultBatterData key) { return DefaultBatterTBL::GetData(key); }
float AB(AddBatterData key) { return AddBatterTBL::GetData(key); }
float DC(DefaultCommonData key) { return DefaultCommonTBL::GetData(key); }
float GC(GlobalConstType key) { return GlobalConstTBL::GetValue(key); }

// The clamp on t means callers may pass an out-of-range share, such as a timing of -1.4 turned
// into 1.4, and still get no more than b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float StatLerp(AddBatterData lo, AddBatterData hi, float stat) { return MatchUtility::LerpByStat(AB(lo), AB(hi), stat); }
// Linear from a to b by num / den, clamped; a when den is 0.
float LerpBy(DefaultBatterData a, DefaultBatterData b, float num, float den) {
    // The sign of num is dropped, so a point short of the reference edge counts the same as one
    // equally far past it: -0.1 of 0.4 gives 0.25, as does 0.1.
    return Lerp(DB(a), DB(b), den != 0.0f ? std::fabs(num) / den : 0.0f);
}

// A missing batter or attribute block reads as the lowest stat, so the formulas below need no null
// checks of their own.
float Stat(const Player* player, PlayerStat stat) {
    return player && player->playerAttribute ? player->playerAttribute->GetStat(stat) : GameGlobal::minStatusLimit();
}

// Turns a cell number from 1 to 9, counted left to right from the top row, into offsets from the
// middle cell. Cell 1 gives column -1, row 1; cell 6 gives column (6 - 1) % 3 - 1 = 1 and row 1 -
// 5 / 3 = 0.
void CellSigns(SwingzoneArea area, int& column, int& row) {
    const int a = static_cast<int>(area);
    // Any value outside the nine cells is treated as the middle, so a swing without a chosen area
    // is still aimed at the centre.
    if (a < 1 || a > 9) {
        column = row = 0;
        return;
    }
    column = (a - 1) % 3 - 1;
    row = 1 - (a - 1) / 3;
}

// Zones are created on first use. The centre setters go through here, which is why a centre has to
// be set before other code dereferences the zone.
std::unique_ptr<GameAct::StrikeZone>& Ensure(std::unique_ptr<GameAct::StrikeZone>& zone) {
    if (!zone) zone = std::make_unique<GameAct::StrikeZone>();
    return zone;
}

// Also guarantees that hitForce is not null, so callers may dereference it once this returns true.
bool ForceActive(const GameForceSystem* force) { return force && force->isActive && force->hitForce; }

} // namespace

// Stores the edges along with centre and size, because the zone checks and the cut-zone angles
// read the edges directly. A centre changed on its own leaves the edges stale until this runs
// again.
void GameAct::StrikeZone::SetExtents(engine::Vector2 center, float width, float height) {
    centerPos = center;
    fWidth = width;
    fHeight = height;
    fMinX = center.x - width / 2.0f;
    fMaxX = center.x + width / 2.0f;
    fMinY = center.y - height / 2.0f;
    fMaxY = center.y + height / 2.0f;
}

GameAct::Batting::Batting(GameManager* owner) : Act(owner) { Reset(); }

// Clears the aim and the computer batter's plan for a fresh start. The zone rectangles and the
// last swing area are left alone; the next CheckHitZoneXY lays them out again.
void GameAct::Batting::Reset() {
    const engine::Vector3 center = MatchUtility::strikeZoneCenter();
    hitIndicatorPos = engine::Vector2(center.x, center.y);
    autoTrackingPos = hitIndicatorPos;
    aiSwing = false;
    aiBunt = false;
    isPredictionHit = false;
    predictionSize = 0.0f;
    predictionPos = engine::Vector2();
    aiBuntType = BuntType::Left;
    aiHitPosZ = 0.0f;
}

void GameAct::Batting::SetPowerZoneCenter(engine::Vector2 center) { Ensure(powerZone)->centerPos = center; }
void GameAct::Batting::SetHitZoneCenter(engine::Vector2 center) { Ensure(hitZone)->centerPos = center; }
void GameAct::Batting::SetCutZoneCenter(engine::Vector2 center) { Ensure(cutZone)->centerPos = center; }

// Table width plus an addition that depends on the current batter's contact stat. GetZonePos uses
// it to place the hit zone and CheckHitZoneXY to size it, so both must see the same batter or the
// zone would no longer sit flush with its edge.
float GameAct::Batting::HitZoneWidth() const {
    const std::shared_ptr<Player> hitter = batter();
    return DB(DefaultBatterData::HitZoneWidth) +
           StatLerp(AddBatterData::Add_HitZoneWidth_Max, AddBatterData::Add_HitZoneWidth_Min,
                    Stat(hitter.get(), PlayerStat::B_Contact));
}

float GameAct::Batting::HitZoneHeight() const {
    const std::shared_ptr<Player> hitter = batter();
    return DB(DefaultBatterData::HitZoneHeight) +
           StatLerp(AddBatterData::Add_HitZoneHeight_Max, AddBatterData::Add_HitZoneHeight_Min,
                    Stat(hitter.get(), PlayerStat::B_Contact));
}

// ---- swing ----

float GameAct::Batting::CalcTimingRatio(float z) {
    const float pull = DC(DefaultCommonData::Distance_Pull_Hit);
    const float push = DC(DefaultCommonData::Distance_Push_Hit);
    return push != pull ? (z - pull) / (push - pull) : 0.0f;
}

// Runs one swing from contact point to hit result. It does nothing unless the ball is still a
// pitch, so a swing that arrives after the ball has been hit cannot launch it a second time.
void GameAct::Batting::OnSwing(SwingzoneArea swingArea, BallManager* ball) {
    GameInfo* info = gameInfo();
    if (!info || !ball || ball->ballType != BallType::PitchBall) return;
    // Set before the hit-by-pitch exit and the miss exit, so the attempt is recorded whatever
    // comes of it.
    info->SetSwing(true);
    if (info->isHitByPitch()) {
        info->SetHitResult(HitResult::HitByPitch);
        return;
    }
    const float reach = info->ballReachTime();
    // The bat meets the ball swingHitTiming after the present pitch time, so the contact point
    // lies ahead of the ball, as a fraction of the whole flight. At 0.3 into a 0.5 flight with 0.1
    // to contact, that is 0.4 / 0.5 = 0.8. Without a reach time the end of the path is used.
    const float at = reach > 0.0f ? (GameGlobal::Inst().swingHitTiming + ball->pitchTiming) / reach : 1.0f;
    const engine::Vector3 point = ball->splineBall ? ball->splineBall->FindPosition(at) : engine::Vector3();

    const float t = CalcTimingRatio(point.z);
    // Rescales 0..1 to -1..1, so the sign tells pull from push and 0 is the middle: a ratio of
    // 0.25 becomes -0.5.
    const float timing = 2.0f * t - 1.0f;
    info->SetSwingTiming(GameUtil::ConvertTiming(t));
    // Must come before CalcHitInfo_V2: for contact judged by position, this call places and sizes
    // the zones from which the angles are measured.
    const HitZone type = CheckHitZone(timing, point, swingArea);
    if (type == HitZone::None) {
        // A miss still stores its timing, but the ball keeps its pitch flight and no hit result is
        // set here.
        HitInfo miss;
        miss.hitTiming = timing;
        info->SetHitInfo(miss);
        return;
    }
    const std::shared_ptr<Player> hitter = batter();
    const HitInfo record = CalcHitInfo_V2(hitter.get(), point, type, timing);
    info->SetHitInfo(record);
    // The launch has to precede the lines below, since foul, distance and fence checks all read
    // the physics of the hit ball.
    ball->MakeHitBall(point, record.LHValue, record.LRValue, record.hitForce, record.hitSlice, record.sliceAngle,
                      record.slicePoint);
    BallPhysics* physics = ball->ballPhysics.Get();
    // Stored before CalcHitResult, which reads the foul flag back from info.
    info->SetFoul(Vark::BallUtility::CheckFoulBall(physics, -1));
    if (physics) info->SetHitDistance(physics->GetImpactPosition(0).Magnitude());
    info->SetHitResult(GameAct::CalcHitResult(info, physics));
}

void GameAct::Batting::OnSwingMotion(bool isBunt) {
    batter_swing swingType = batter_swing::none;
    strikezoneArea zoneType = strikezoneArea::none;
    // The motion is chosen from the hit indicator position, not from the swing area or the
    // computed contact point.
    Vark::Mechanism::AIFunc::GetSwingMotion(isBunt, engine::Vector3(hitIndicatorPos.x, hitIndicatorPos.y, 0.0f),
                                            swingType, zoneType);
    if (GameInfo* info = gameInfo()) info->SetSwingMotion(swingType, zoneType);
}

void GameAct::Batting::OnPreDefense() {
    using Vark::Mechanism::DEFENSE_EVENT_TYPE;
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Hit);
    const Team* attack = attackTeam();
    // The setup event is held back only in a network game where the attacking team is neither
    // controlled here nor run by the computer. If the manager or the attacking team is missing,
    // the event is sent.
    const bool skip = gameMgr && gameMgr->isNetworkGame() && attack && !attack->isControl() && !attack->isAI();
    if (!skip) HubEvent::Defense(DEFENSE_EVENT_TYPE::Hit_Defense_Setup);
}

// Does more than look up a position: it records the swing area and moves the centres of all three
// zones. Sizes and edges are not touched, so SetExtents has to follow before a zone is tested.
void GameAct::Batting::GetZonePos(SwingzoneArea area) {
    swingZone = area;
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    const engine::Vector2 center(zone.x + zone.width / 2.0f, zone.y + zone.height / 2.0f);
    const float sw = DC(DefaultCommonData::SwingZone_Width);
    const float sh = DC(DefaultCommonData::SwingZone_Height);
    const float hw = HitZoneWidth();
    const float hh = HitZoneHeight();
    const float cw = DB(DefaultBatterData::CutZoneWidth);
    const float ch = DB(DefaultBatterData::CutZoneHeight);
    int c = 0;
    int r = 0;
    CellSigns(area, c, r);
    const float fc = static_cast<float>(c);
    const float fr = static_cast<float>(r);
    // The power zone is centred on the chosen cell itself, one third of the strike zone away from
    // the middle per column or row.
    SetPowerZoneCenter(center + engine::Vector2(fc * zone.width / 3.0f, fr * zone.height / 3.0f));
    // The hit and cut zones slide only until their edge meets the edge of the swing zone. With a
    // swing zone 0.6 wide and a hit zone 0.4 wide, the right column shifts the centre by (0.6 -
    // 0.4) / 2 = 0.1, putting the right edge at 0.3, half the swing zone.
    SetHitZoneCenter(center + engine::Vector2(fc * (sw - hw) / 2.0f, fr * (sh - hh) / 2.0f));
    SetCutZoneCenter(center + engine::Vector2(fc * (sw - cw) / 2.0f, fr * (sh - ch) / 2.0f));
}

// Judges depth first and position second: only a timing within -1 to 1, ends included, reaches the
// position test. Beyond that the swing can at best be a foul.
GameAct::Batting::HitZone GameAct::Batting::CheckHitZone(float timing, engine::Vector3 point, SwingzoneArea area) {
    const GameForceSystem* force = gameForce();
    if (ForceActive(force)) {
        // A forced miss outranks a forced hit. An active force with neither flag set falls through
        // to the normal judgement. The forced exits leave the zones untouched, which works because
        // CalcHitInfo_V2 then skips the angle calculations too.
        if (force->hitForce->isHitMiss) return HitZone::None;
        if (force->hitForce->isForceHit) return HitZone::Hit;
    }
    if (timing < -1.0f) return CheckHitZoneZ(point.z, true);
    if (timing > 1.0f) return CheckHitZoneZ(point.z, false);
    return CheckHitZoneXY(point.x, point.y, area);
}

// Early or late contact is a foul inside a band of depths and a miss outside it, with both limits
// excluded. On the push side the band runs toward smaller z, so there the Max distance is the
// lower limit.
GameAct::Batting::HitZone GameAct::Batting::CheckHitZoneZ(float z, bool pull) const {
    if (pull)
        return DC(DefaultCommonData::Distance_Pull_Foul_Min) < z && z < DC(DefaultCommonData::Distance_Pull_Foul_Max)
                   ? HitZone::Foul
                   : HitZone::None;
    return DC(DefaultCommonData::Distance_Push_Foul_Max) < z && z < DC(DefaultCommonData::Distance_Push_Foul_Min)
               ? HitZone::Foul
               : HitZone::None;
}

GameAct::Batting::HitZone GameAct::Batting::CheckHitZoneXY(float x, float y, SwingzoneArea area) {
    // Creates the zones if needed and centres them, so the dereferences that follow depend on this
    // call.
    GetZonePos(area);
    cutZone->SetExtents(cutZone->centerPos, DB(DefaultBatterData::CutZoneWidth), DB(DefaultBatterData::CutZoneHeight));
    if (!cutZone->CheckPosInZone(x, y)) return HitZone::None;
    // The hit zone needs its edges even when the point lies outside it, because they decide
    // further down which side of the cut zone was met.
    hitZone->SetExtents(hitZone->centerPos, HitZoneWidth(), HitZoneHeight());
    if (hitZone->CheckPosInZone(x, y)) {
        // The power zone is tested only for points already inside the hit zone, so any part of it
        // that sticks out gives no power contact.
        powerZone->SetExtents(powerZone->centerPos, DB(DefaultBatterData::PowerZoneWidth),
                              DB(DefaultBatterData::PowerZoneHeight));
        return powerZone->CheckPosInZone(x, y) ? HitZone::Power : HitZone::Hit;
    }
    const std::shared_ptr<Player> hitter = batter();
    const float contact = Stat(hitter.get(), PlayerStat::B_Contact);
    // Table rates are fractions and the roll is out of 100, hence the scaling: 0.5 plus an
    // addition of 0.1 gives 60. The foul roll happens only after this one succeeds, so with 60 and
    // 50 the cut ring yields 40 percent misses, 30 percent fouls and 30 percent weak contact.
    const float hitRate = DB(DefaultBatterData::CutZoneHitRate) * 100.0f +
                          StatLerp(AddBatterData::Add_CutZone_HitRate_Min, AddBatterData::Add_CutZone_HitRate_Max,
                                   contact) * 100.0f;
    if (!MatchUtility::CheckRandomPer100(hitRate)) return HitZone::None;
    const float foulRate = DB(DefaultBatterData::CutZoneFoulRate) * 100.0f +
                           StatLerp(AddBatterData::Add_CutZone_FoulRate_Min, AddBatterData::Add_CutZone_FoulRate_Max,
                                    contact) * 100.0f;
    if (MatchUtility::CheckRandomPer100(foulRate)) return HitZone::Foul;
    // Corners go to the vertical sides: both lower corners count as Bottom and both upper ones as
    // Top. Left and Right are left with the points level with the hit zone.
    if (y < hitZone->fMinY) return HitZone::CutZone_Bottom;
    if (x < hitZone->fMinX) return y > hitZone->fMaxY ? HitZone::CutZone_Top : HitZone::CutZone_Left;
    if (y > hitZone->fMaxY) return HitZone::CutZone_Top;
    return HitZone::CutZone_Right;
}

// Builds force from a base, a timing share of it, a zone share of it and a random part set by the
// power stat. With base 30, timing share 0.1 and zone share 0.2, that is 30 + 3 + 6 = 39 before
// the random part.
float GameAct::Batting::CalcOutHitForce(float power, HitZone hitType, float timing) const {
    using Batter = DefaultBatterData;
    using AddBatter = AddBatterData;
    const float a = DB(Batter::Normal_HitPower);
    // Fouls judged by depth arrive with a timing beyond -1 or 1. The clamp in Lerp holds them at
    // the full table share.
    const float s = timing < 0.0f ? Lerp(0.0f, DB(Batter::HitTimingPull_HitPower), -timing)
                                  : Lerp(0.0f, DB(Batter::HitTimingPush_HitPower), timing);
    float z = 0.0f;
    switch (hitType) {
    case HitZone::CutZone_Top:
    case HitZone::CutZone_Bottom:
    case HitZone::CutZone_Left:
    case HitZone::CutZone_Right: z = a * DB(Batter::CutZoneHitPower); break;
    case HitZone::Hit: z = a * DB(Batter::HitzoneHitPower); break;
    case HitZone::Power: z = a * DB(Batter::PowerZoneHitPower); break;
    // A foul gets no zone share but keeps the base, timing and random parts.
    case HitZone::None:
    case HitZone::Foul: break;
    }
    // Both ends of the random range move with the power stat, so the stat shifts the whole spread
    // and not just its limit.
    const float low = StatLerp(AddBatter::Add_HitPowerMin_StatMin, AddBatter::Add_HitPowerMax_StatMin, power);
    const float high = StatLerp(AddBatter::Add_HitPowerMin_StatMax, AddBatter::Add_HitPowerMax_StatMax, power);
    return a + a * s + z + engine::Random::Range(low, high);
}

void GameAct::Batting::AdjustHitAngleByFoul(float& lh, float& lr) const {
    using Batter = DefaultBatterData;
    // A back-net foul draws only the height and keeps the direction it was given; every other foul
    // draws only the direction and keeps the height.
    if (MatchUtility::CheckRandomPer100(DB(Batter::NormalZoneFoulProbBackNet) * 100.0f)) {
        lh = engine::Random::Range(DB(Batter::FoulBackNetPlusAngleDefaultV), DB(Batter::FoulBackNetPlusAngleVMax));
        return;
    }
    if (lr < 0.0f)
        lr = engine::Random::Range(DB(Batter::FoulPullPlusAngleDefaultH), DB(Batter::FoulPullPlusAngleHMax));
    else
        lr = engine::Random::Range(DB(Batter::FoulPushPlusAngleDefaultH), DB(Batter::FoulPushPlusAngleHMax));
}

// Assembles the full record for a swing that made contact. It relies on CheckHitZone having run
// for the same swing, because the angles are measured against the zones left by that check.
HitInfo GameAct::Batting::CalcHitInfo_V2(const Player* hitter, engine::Vector3 point, HitZone hitType,
                                         float timing) {
    const GameForceSystem* force = gameForce();
    const bool left = hitter && hitter->isLeftHand;
    // An active force with neither flag set is ignored here, just as in CheckHitZone, so both
    // methods always take the same path.
    if (ForceActive(force) && (force->hitForce->isHitMiss || force->hitForce->isForceHit)) {
        if (force->hitForce->isHitMiss) return HitInfo();
        return ForcedHitInfo(*force->hitForce, left);
    }
    HitInfo record;
    record.active = true;
    record.hitPos = point;
    record.hitForce = CalcOutHitForce(Stat(hitter, PlayerStat::B_Power), hitType, timing);
    float lh = 0.0f;
    float lr = 0.0f;
    CalcHitAngles(point, hitType, timing, left, lh, lr);
    // Logged before the fold, so for heights over 90 the LR shown differs from the one stored in
    // the record.
    Vark::Log::Warning(kTag, "HitZone : {0}, LH : {1}, LR : {2}, Force : {3}", hitType, lh, lr, record.hitForce);
    FoldOverheadAngle(lh, lr);
    record.LHValue = lh;
    record.LRValue = lr;
    // Comes after the fold and after the force is set, because the slice is calculated from the
    // final angles and force.
    SetHitSlice(record, left);
    record.hitTiming = timing;
    return record;
}

// Takes position, angles and force exactly as forced, with no stat, zone or random share and no
// fold. Only the slice is still calculated, so the ball curves like a normal hit. The timing is
// not filled in.
HitInfo GameAct::Batting::ForcedHitInfo(const HitForceData& forced, bool left) {
    HitInfo record;
    record.active = true;
    record.hitPos = forced.hitPosition;
    record.LHValue = forced.LHValue;
    record.LRValue = forced.LRValue;
    record.hitForce = forced.hitForce;
    SetHitSlice(record, left);
    return record;
}

// Precondition: LHValue, LRValue and hitForce are already final in the record, since both slice
// values are derived from them.
void GameAct::Batting::SetHitSlice(HitInfo& record, bool left) {
    record.hitSlice = true;
    record.sliceAngle =
        BallPhysicsUtil::CalculateHitBallSliceValue(record.LHValue, record.LRValue, record.hitForce, left);
    record.slicePoint = BallPhysicsUtil::CalculateHitBallSliceTimeRate(record.hitForce);
}

void GameAct::Batting::CalcHitAngles(engine::Vector3 point, HitZone hitType, float timing, bool left, float& lh,
                                     float& lr) const {
    switch (hitType) {
    case HitZone::Hit:
    case HitZone::Power: CalcHitZoneAngles(point, timing, left, lh, lr); break;
    case HitZone::Foul: AdjustHitAngleByFoul(lh, lr); break;
    case HitZone::CutZone_Top:
    case HitZone::CutZone_Bottom:
    case HitZone::CutZone_Left:
    case HitZone::CutZone_Right: CalcCutZoneAngles(point, hitType, left, lh, lr); break;
    // Callers turn a miss away before this point. If one does arrive, it is logged and the angles
    // keep the caller's starting values.
    case HitZone::None: Vark::Log::Error(kTag, "HitZone Is Error({0})", hitType); break;
    }
}

// The height is drawn; the direction is the timing's share plus the place across the hit zone,
// both read for a right-handed batter and mirrored for a left-handed one.
void GameAct::Batting::CalcHitZoneAngles(engine::Vector3 point, float timing, bool left, float& lh, float& lr) const {
    using Batter = DefaultBatterData;
    const StrikeZone* hit = hitZone.get();
    lh = engine::Random::Range(DB(Batter::HitzoneSpot_Random_Min), DB(Batter::HitzoneSpot_Random_Max));
    const float timingPart = timing < 0.0f ? Lerp(0.0f, DB(Batter::HitTimingPull), -timing)
                                           : Lerp(0.0f, DB(Batter::HitTimingPush), timing);
    const float width = hit ? hit->fWidth : 0.0f;
    // From the batter's inside edge of the hit zone.
    const float inside = !hit ? 0.0f : left ? hit->fMaxX - point.x : point.x - hit->fMinX;
    const float place = LerpBy(Batter::HitzoneSpot_H_MIN, Batter::HitzoneSpot_H_MAX, inside, width);
    lr = left ? -(timingPart + place) : timingPart + place;
}

// Both angles by the point's place in the part of the cut zone outside the hit zone. The rows
// are a right-handed batter's (their L side, at smaller x, is his inside; a negative direction
// his pull): a left-handed batter's contact is read mirrored across the plate, his inside ring
// off the L rows, and the direction turned back.
void GameAct::Batting::CalcCutZoneAngles(engine::Vector3 point, HitZone hitType, bool left, float& lh,
                                         float& lr) const {
    using Batter = DefaultBatterData;
    const StrikeZone* hit = hitZone.get();
    const StrikeZone* cut = cutZone.get();
    // Without both zones there is nothing to measure against, and the angles stay as the caller
    // set them.
    if (!hit || !cut) return;
    const float x = left ? -point.x : point.x;
    // Mirroring negates the edges and also swaps them, so that min stays below max: a zone from
    // -0.1 to 0.3 becomes -0.3 to 0.1. Negating alone would make the spans below negative, and
    // LerpBy would clamp every share to 0.
    const float hitMinX = left ? -hit->fMaxX : hit->fMinX;
    const float hitMaxX = left ? -hit->fMinX : hit->fMaxX;
    const float cutMinX = left ? -cut->fMaxX : cut->fMinX;
    const float cutMaxX = left ? -cut->fMinX : cut->fMaxX;
    HitZone side = hitType;
    // The label was assigned in plate coordinates, so it has to be swapped together with x.
    // Otherwise a left-handed batter's point would be measured against the wrong edge.
    if (left && hitType == HitZone::CutZone_Left) side = HitZone::CutZone_Right;
    if (left && hitType == HitZone::CutZone_Right) side = HitZone::CutZone_Left;
    switch (side) {
    case HitZone::CutZone_Top:
        // Measured upward from the top of the hit zone: 0 at its edge, 1 at the outer edge of the
        // cut zone. The Bottom case also counts upward, but starts from the cut zone's outer edge,
        // so there 1 means touching the hit zone.
        lh = LerpBy(Batter::CutZoneSpotHeightUp_V_MIN, Batter::CutZoneSpotHeightUp_V_MAX, point.y - hit->fMaxY,
                    cut->fMaxY - hit->fMaxY);
        lr = LerpBy(Batter::CutZoneSpotHeightUp_H_MIN, Batter::CutZoneSpotHeightUp_H_MAX, x - cutMinX, cut->fWidth);
        break;
    case HitZone::CutZone_Bottom:
        lh = LerpBy(Batter::CutZoneSpotHeightDown_V_MIN, Batter::CutZoneSpotHeightDown_V_MAX, point.y - cut->fMinY,
                    hit->fMinY - cut->fMinY);
        lr = LerpBy(Batter::CutZoneSpotHeightDown_H_MIN, Batter::CutZoneSpotHeightDown_H_MAX, x - cutMinX, cut->fWidth);
        break;
    case HitZone::CutZone_Left:
        lh = LerpBy(Batter::CutZoneSpotWidth_L_V_MIN, Batter::CutZoneSpotWidth_L_V_MAX, point.y - cut->fMinY,
                    hit->fHeight);
        // Counts from the outer edge inward, while the Right case counts from the hit zone
        // outward. In both, x grows from MIN to MAX.
        lr = LerpBy(Batter::CutZoneSpotWidth_L_H_MIN, Batter::CutZoneSpotWidth_L_H_MAX, x - cutMinX, hitMinX - cutMinX);
        break;
    case HitZone::CutZone_Right:
        lh = LerpBy(Batter::CutZoneSpotWidth_R_V_MIN, Batter::CutZoneSpotWidth_R_V_MAX, point.y - cut->fMinY,
                    hit->fHeight);
        lr = LerpBy(Batter::CutZoneSpotWidth_R_H_MIN, Batter::CutZoneSpotWidth_R_H_MAX, x - hitMaxX, cutMaxX - hitMaxX);
        break;
    // Leaves before the sign change below, so angles that were not calculated here are not flipped
    // either.
    default: return;
    }
    // The tables were read as for a right-handed batter, so the direction is mirrored back at the
    // end.
    if (left) lr = -lr;
}

// AddBatter height past the vertical goes over the top: the direction turns round.
void GameAct::Batting::FoldOverheadAngle(float lh, float& lr) {
    if (lh <= 90.0f) return;
    if (lr > 90.0f)
        lr -= 180.0f;
    else if (lr < -90.0f)
        lr += 180.0f;
    else
        lr = -lr;
}

// Shared by swings and bunts. Expects the foul flag to be stored in info already and the physics
// to describe the hit ball, not the pitch.
HitResult GameAct::CalcHitResult(const GameInfo* info, const BallPhysics* physics) {
    if (!info) return HitResult::None;
    // Without physics the fence checks are skipped and the foul flag alone decides.
    if (physics) {
        int index = -1;
        // The fence checks come before the foul flag, so a ball they accept is never reported as a
        // foul. Index 0 makes a home run, any other index a ground double.
        if (physics->IsOverFence(index)) return index == 0 ? HitResult::Homerun : HitResult::GroundDouble;
        if (physics->IsOutSideFenceAfterFair(index)) return HitResult::GroundDouble;
    }
    // A foul while the batter is set to bunt is an out once there are two strikes; with fewer
    // strikes, or on a normal swing, it is a plain foul.
    if (info->isFoul()) return info->isBuntReady() && info->strikeCount >= 2 ? HitResult::BuntOut : HitResult::Foul;
    // Every other ball in play gets this result, high ones included, since the height is not
    // looked at here.
    return HitResult::GroundBall;
}

// ---- bunt ----

bool GameAct::Batting::IsBuntContact(engine::Vector3 point) {
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    return zone.XMin() <= point.x && point.x < zone.XMax() && zone.YMin() <= point.y && point.y < zone.YMax();
}

// Returns true only when the ball was actually bunted. The swing is recorded even when it returns
// false, except when the first guard stops the attempt.
bool GameAct::Batting::OnBunt(float buntTiming, BallManager* ball) {
    GameInfo* info = gameInfo();
    if (!info || !ball || ball->ballType != BallType::PitchBall) return false;
    info->SetSwing(true);
    if (info->isHitByPitch()) {
        info->SetHitResult(HitResult::HitByPitch);
        return false;
    }
    const float reach = info->ballReachTime();
    const float at = reach > 0.0f ? (GameGlobal::Inst().buntHitTiming + buntTiming) / reach : 1.0f;
    const engine::Vector3 point = ball->splineBall ? ball->splineBall->FindPosition(at) : engine::Vector3();
    // Depth plays no part in a bunt, so the timing is always stored as normal.
    info->SetSwingTiming(SwingTiming::Normal);
    // Comes before the force system is consulted, so even a forced bunt needs the pitch to cross
    // the zone.
    if (!IsBuntContact(point)) return false;
    const std::shared_ptr<Player> hitter = batter();
    const HitInfo record = CalcHitInfoByBunt(hitter.get(), point);
    if (!record.active) return false;
    info->SetHitInfo(record);
    // Bunts are launched without slice, which is why their records never go through SetHitSlice.
    ball->MakeHitBall(point, record.LHValue, record.LRValue, record.hitForce, false, 0.0f, 0.0f);
    BallPhysics* physics = ball->ballPhysics.Get();
    info->SetFoul(Vark::BallUtility::CheckFoulBall(physics, -1));
    if (physics) info->SetHitDistance(physics->GetImpactPosition(0).Magnitude());
    info->SetHitResult(GameAct::CalcHitResult(info, physics));
    return true;
}

HitInfo GameAct::Batting::CalcHitInfoByBunt(const Player* hitter, engine::Vector3 point) {
    HitInfo record;
    const GameForceSystem* force = gameForce();
    if (ForceActive(force) && (force->hitForce->isHitMiss || force->hitForce->isForceHit)) {
        // On a forced miss the record goes back before active is set, and OnBunt gives up on a
        // record that is not active.
        if (force->hitForce->isHitMiss) return record;
        record.active = true;
        record.hitPos = force->hitForce->hitPosition;
        record.LHValue = force->hitForce->LHValue;
        record.LRValue = force->hitForce->LRValue;
        record.hitForce = force->hitForce->hitForce;
        return record;
    }
    record.active = true;
    record.hitPos = point;
    CalcNormalHitOfBunt(hitter, point, record.LHValue, record.LRValue, record.hitForce);
    return record;
}

void GameAct::Batting::CalcNormalHitOfBunt(const Player* hitter, engine::Vector3 point, float& lh, float& lr,
                                           float& force) const {
    using Batter = DefaultBatterData;
    using AddBatter = AddBatterData;
    const float contact = Stat(hitter, PlayerStat::B_Contact);
    const float speed = DB(Batter::NormalBuntedSpeed);
    // Drawn before the foul roll, so a foul bunt leaves with a speed as well. The table speed is
    // one end of the range; the contact stat moves the other.
    force = engine::Random::Range(speed + StatLerp(AddBatter::Add_NormalBuntedSpeedMin_Min, AddBatter::Add_NormalBuntedSpeedMin_Max,
                                                   contact),
                                  speed);
    // Unlike the cut zone rates, this sum is not multiplied by 100, so the table values must
    // already be percentages.
    if (MatchUtility::CheckRandomPer100(
            DB(Batter::NormalBuntedFoulPorb) +
            StatLerp(AddBatter::Add_NormalBuntedFoulPorb_Min, AddBatter::Add_NormalBuntedFoulPorb_Max, contact))) {
        // A foul bunt has one fixed path, the same for left-handed and right-handed batters.
        lr = -60.0f;
        lh = -10.0f;
        return;
    }
    // The side is an even coin toss, independent of where the pitch was met. The contact stat only
    // moves one limit of each range.
    if (MatchUtility::CheckRandomPer100(50.0f))
        lr = engine::Random::Range(StatLerp(AddBatter::Add_NormalBuntedAngleLMin_Min, AddBatter::Add_NormalBuntedAngleLMin_Max, contact),
                                   DB(Batter::NormalBuntedAngleL));
    else
        lr = engine::Random::Range(StatLerp(AddBatter::Add_NormalBuntedAngleRMin_Min, AddBatter::Add_NormalBuntedAngleRMin_Max, contact),
                                   DB(Batter::NormalBuntedAngleR));
    // Splits the height range in two. With a centre of 10, a minimum of -20 and a maximum of 30, a
    // pitch met above the middle of the strike zone draws from 10 to 30, and one at or below it
    // from -20 to 10.
    const float center = DB(Batter::NormalBuntedAngleVCenter) +
                         StatLerp(AddBatter::Add_NormalBuntedAngleVCenter_Min, AddBatter::Add_NormalBuntedAngleVCenter_Max, contact);
    if (point.y > MatchUtility::strikeZoneCenter().y)
        lh = engine::Random::Range(center, DB(Batter::NormalBuntedAngleVMax) + StatLerp(AddBatter::Add_NormalBuntedAngleVMax_Min,
                                                                                   AddBatter::Add_NormalBuntedAngleVMax_Max,
                                                                                   contact));
    else
        lh = engine::Random::Range(DB(Batter::NormalBuntedAngleVMin) + StatLerp(AddBatter::Add_NormalBuntedAngleVMin_Min,
                                                                           AddBatter::Add_NormalBuntedAngleVMin_Max, contact),
                                   center);
}

// ---- automatic tracking and the computer batter ----

void GameAct::Batting::CalcAutoTrackingPos(engine::Vector2 pitchPos) {
    const engine::Vector3 center = MatchUtility::strikeZoneCenter();
    hitIndicatorPos = engine::Vector2(center.x, center.y);
    // The stat is fixed at 100 instead of being read from the batter, so tracking is equally
    // accurate for everyone. A table sum of 2 gives a radius of 0.144.
    const float radius = (DB(DefaultBatterData::ChaseAccuracy) +
                          StatLerp(AddBatterData::Add_ChaseAccuracy_Min, AddBatterData::Add_ChaseAccuracy_Max, 100.0f)) *
                         0.072f;
    engine::Vector2 point = pitchPos + engine::Random::InsideUnitCircle() * radius;
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    // Keeps the point inside the strike zone, so a pitch well outside it is tracked to the nearest
    // edge.
    point.x = std::clamp(point.x, zone.XMin(), zone.XMax());
    point.y = std::clamp(point.y, zone.YMin(), zone.YMax());
    autoTrackingPos = point;
}

// Draws the contact depth and makes the swing decision, both once, for CheckBattingAI to act on
// later. Calling it again during the same pitch would roll both anew.
void GameAct::Batting::SetupBattingAI(BallManager* ball) {
    // Any depth between the two distances maps to a timing from -1 to 1, so the computer never
    // plans a swing that is early or late enough to be judged by depth alone.
    aiHitPosZ = engine::Random::Range(DC(DefaultCommonData::Distance_Pull_Hit), DC(DefaultCommonData::Distance_Push_Hit));
    aiBunt = false;
    const GameInfo* info = gameInfo();
    if (!info || !ball) {
        aiSwing = false;
        return;
    }
    const std::shared_ptr<Player> hitter = batter();
    aiSwing = IsActiveAISwing(info->pitchRelease(), ball->splineZeroPos, info->ballCount, info->strikeCount,
                              hitter && hitter->isLeftHand);
}

// Meant to run once per fixed step while the pitch is in flight; the look-ahead below assumes that
// step length.
void GameAct::Batting::CheckBattingAI(BallManager* ball) {
    const GameInfo* info = gameInfo();
    if (!aiSwing || !info || !ball) return;
    const float reach = info->ballReachTime();
    // The same projection as in OnSwing, so the point examined here is the one a swing issued now
    // would meet.
    const float at = reach > 0.0f ? (ball->pitchTiming + GameGlobal::Inst().swingHitTiming) / reach : 1.0f;
    const engine::Vector3 point = ball->splineBall ? ball->splineBall->FindPosition(at) : engine::Vector3();
    // The step whose contact point lies nearest the chosen depth swings: waiting for the point to
    // pass the depth would put every contact up to a step's travel (about 0.8 m) behind it, so
    // the computer would meet nearly every pitch late.
    if (point.z > aiHitPosZ && ball->pitchRatio < 1.0f) {
        const float after = reach > 0.0f ? at + engine::Time::FixedDeltaTime() / reach : 1.0f;
        const float next = ball->splineBall ? ball->splineBall->FindPosition(after).z : point.z;
        // With a chosen depth of 0.5 and the point at 0.9, a next point of 0.2 is closer (0.3
        // against 0.4), so it waits. A next point of 0.0 is further away (0.5 against 0.4), so it
        // swings now.
        if (next > aiHitPosZ || point.z - aiHitPosZ > aiHitPosZ - next) return;
    }
    const SwingzoneArea area = CalcAISwingzoneArea();
    // Cleared before the command goes out, so later steps of the same pitch cannot swing again. It
    // is cleared even when there is no game interface to take the command.
    aiSwing = false;
    if (GameInterface* command = gameInterface()) command->OnSwing_V2(area, true);
}

bool GameAct::Batting::IsActiveAISwing(PitchRelease release, engine::Vector2 zeroPos, int ballCount, int strikeCount,
                                       bool leftHand) const {
    const GameForceSystem* force = gameForce();
    // An active force system always makes the computer swing, whether or not it carries hit data;
    // ForceActive is stricter.
    if (force && force->isActive) return true;
    const AIBattingEye eye = CalcAISwingCase(release, zeroPos);
    return MatchUtility::CheckRandomPer100(
        CalcAISwingFactor(eye, release, zeroPos, ballCount, strikeCount, leftHand) * 100.0f);
}

// Compares where the pitch really crosses with where the batter believes it does. The first letter
// of the result is the truth and the last the impression: S4B is a strike taken for a ball.
GameAct::Batting::AIBattingEye GameAct::Batting::CalcAISwingCase(PitchRelease release, engine::Vector2 zeroPos) const {
    // Only Normal and Bad releases blur the view, each with its own radius. After any other
    // release the batter sees the exact spot, which leaves S4S and B4B as the only outcomes.
    engine::Vector2 seen = zeroPos;
    if (release == PitchRelease::Normal)
        seen = zeroPos + engine::Random::InsideUnitCircle() * GC(GlobalConstType::Hit_Focus_POWER);
    else if (release == PitchRelease::Bad)
        seen = zeroPos + engine::Random::InsideUnitCircle() * GC(GlobalConstType::Hit_Focus_NORMAL);
    const bool a = MatchUtility::CheckStrikeZone(engine::Vector3(seen.x, seen.y, 0.0f));
    const bool b = MatchUtility::CheckStrikeZone(engine::Vector3(zeroPos.x, zeroPos.y, 0.0f));
    if (a && b) return AIBattingEye::S4S;
    if (b) return AIBattingEye::S4B;
    if (a) return AIBattingEye::B4S;
    return AIBattingEye::B4B;
}

// Multiplies five independent factors into a chance that the caller scales to percent: 0.8 for the
// case and 0.5 for the count, with the rest at 1, gives 0.4, a 40 percent swing. A factor of 0
// rules the swing out altogether.
float GameAct::Batting::CalcAISwingFactor(AIBattingEye eye, PitchRelease release, engine::Vector2 zeroPos,
                                          int ballCount, int strikeCount, bool leftHand) {
    using Global = GlobalConstType;
    float caseFactor = 0.0f;
    switch (eye) {
    case AIBattingEye::S4S: caseFactor = GC(Global::Swing_CASE1) * GC(Global::Swing_STRIKE_SWING_EYE_MAX); break;
    case AIBattingEye::S4B: caseFactor = GC(Global::Swing_CASE2) * GC(Global::Swing_STRIKE_SWING_EYE_MAX); break;
    case AIBattingEye::B4S: caseFactor = GC(Global::Swing_CASE3) * GC(Global::Swing_BALL_SWING_EYE_MAX); break;
    case AIBattingEye::B4B: caseFactor = GC(Global::Swing_CASE4) * GC(Global::Swing_BALL_SWING_EYE_MAX); break;
    case AIBattingEye::Max: break;
    }

    float distanceFactor = 1.0f;
    // Distance matters only for pitches that are really balls, whatever the batter believes; true
    // strikes keep the factor 1.
    if (eye == AIBattingEye::B4S || eye == AIBattingEye::B4B) {
        const engine::Vector3 center = MatchUtility::strikeZoneCenter();
        const engine::Rect zone = MatchUtility::strikeZoneSize();
        // The larger overshoot of the two axes. In a zone 0.4 wide and 0.6 high, a pitch 0.35 to
        // the side and 0.1 above the middle gives max(0.15, -0.2) = 0.15. The thresholds have to
        // rise from 1 to 4 for each band to be reachable.
        const float d = std::max(std::fabs(zeroPos.x - center.x) - zone.width / 2.0f,
                                 std::fabs(zeroPos.y - center.y) - zone.height / 2.0f);
        if (d < GameConfigTBL::GetData(GameConfigType::StrikeZoneDistance1))
            distanceFactor = GC(Global::Swing_BALL_DISTANCE_AREA1);
        else if (d < GameConfigTBL::GetData(GameConfigType::StrikeZoneDistance2))
            distanceFactor = GC(Global::Swing_BALL_DISTANCE_AREA2);
        else if (d < GameConfigTBL::GetData(GameConfigType::StrikeZoneDistance3))
            distanceFactor = GC(Global::Swing_BALL_DISTANCE_AREA3);
        else if (d < GameConfigTBL::GetData(GameConfigType::StrikeZoneDistance4))
            distanceFactor = GC(Global::Swing_BALL_DISTANCE_AREA4);
        else
            distanceFactor = GC(Global::Swing_BALL_DISTANCE_AREA5);
    }

    // Only the six counts listed here change the chance; any other count keeps 1.
    float countFactor = 1.0f;
    if (ballCount == 0 && strikeCount == 0) countFactor = GC(Global::Swing_0B0S);
    else if (ballCount == 0 && strikeCount == 2) countFactor = GC(Global::Swing_0B2S);
    else if (ballCount == 3 && strikeCount == 1) countFactor = GC(Global::Swing_3B1S);
    else if (ballCount == 3 && strikeCount == 2) countFactor = GC(Global::Swing_3B2S);
    else if (ballCount == 2 && strikeCount == 0) countFactor = GC(Global::Swing_2B0S);
    else if (ballCount == 3 && strikeCount == 0) countFactor = GC(Global::Swing_3B0S);

    float releaseFactor = 1.0f;
    // The release factor follows the impression, not the truth, so a ball taken for a strike uses
    // the strike values.
    const bool seenStrike = eye == AIBattingEye::S4S || eye == AIBattingEye::B4S;
    if (release == PitchRelease::Normal)
        releaseFactor = GC(seenStrike ? Global::Swing_PITCHING_NORMAL : Global::Swing_PITCHING_NORMAL_BALL);
    else if (release == PitchRelease::Bad)
        releaseFactor = GC(seenStrike ? Global::Swing_PITCHING_FAIL : Global::Swing_PITCHING_FAIL_BALL);

    // The course must lie between 0 and 8, because the row indexes arrays of three. Course 5 gives
    // row 1, column 2: the middle row on the outside for a right-handed batter, on the inside for
    // a left-handed one.
    const int course = MatchUtility::GetPitchCourse(engine::Vector3(zeroPos.x, zeroPos.y, 0.0f));
    const int row = course / 3;
    const int column = course % 3;
    static constexpr Global center[3] = {Global::Swing_LOCATION_CENTER_H, Global::Swing_LOCATION_CENTER_C, Global::Swing_LOCATION_CENTER_L};
    static constexpr Global inside[3] = {Global::Swing_LOCATION_IN_H, Global::Swing_LOCATION_IN_C, Global::Swing_LOCATION_IN_L};
    static constexpr Global outside[3] = {Global::Swing_LOCATION_OUT_H, Global::Swing_LOCATION_OUT_C, Global::Swing_LOCATION_OUT_L};
    Global key = center[row];
    if (column == 0) key = leftHand ? outside[row] : inside[row];
    if (column == 2) key = leftHand ? inside[row] : outside[row];
    const float courseFactor = GC(key);

    return caseFactor * distanceFactor * countFactor * releaseFactor * courseFactor;
}

// Aims by the batter's own report, not by where the pitch is going. Without a batter, base data or
// report there is no preference and None is returned.
SwingzoneArea GameAct::Batting::CalcAISwingzoneArea() const {
    const std::shared_ptr<Player> hitter = batter();
    if (!hitter || !hitter->playerBase) return SwingzoneArea::None;
    const PlayerReportBatterData* report = PlayerReportBatterTBL::GetData(hitter->playerBase->cardTID());
    if (!report) return SwingzoneArea::None;
    // Entries 1 to 9 are the nine cells.
    return PickSwingzoneArea(std::vector<int>(report->courseAVG.begin() + 1, report->courseAVG.end()));
}

// Weighted random choice; negative weights count as 0 and are never picked. With weights 20, 0, 30
// and a draw of 25, the first cell leaves 25 - 20 = 5, the second leaves it at 5, and the third
// wins because 30 > 5.
SwingzoneArea GameAct::Batting::PickSwingzoneArea(const std::vector<int>& weights) {
    int sum = 0;
    for (int w : weights) sum += std::max(0, w);
    int r = engine::Random::Range(0, sum);
    for (size_t i = 0; i < weights.size() && i < 9; ++i) {
        const int w = std::max(0, weights[i]);
        // The strict comparison keeps a cell of weight 0 from winning on a draw of 0. If all
        // weights are 0, no cell qualifies and the result is None.
        if (w > r) return static_cast<SwingzoneArea>(static_cast<int>(i) + 1);
        r -= w;
    }
    return SwingzoneArea::None;
}

} // namespace Match

/*
 * Turns the pitch chosen in the Pitching act into the live pitch record, decides how a pitch that
 * was not put in play counts, and queues substitutions for each side. CatcherLead or another
 * caller fills the act's pitch fields; OnPitchInfo then applies a forced pitch, or the careless
 * roll and scatter, and stores the result in GameInfo. The hit-by-pitch and wild-pitch checks read
 * the careless outcome back from that record, so it must be stored before they run. The acts share
 * the match state through the GameManager pointer given at construction, and their accessors give
 * null without it.
 */
#include "match/acts/GameAct.h"

#include "app/GameGlobal.h"
#include "app/Log.h"
#include "ball/BallManager.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "match/game/GameForceSystem.h"
#include "match/game/GameManager.h"
#include "match/game/GameUtil.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "match/team/Team.h"
#include "mechanism/running/AIFunc.h"
#include "model/PlayerBase.h"
#include "tables/AddPitcherTBL.h"
#include "tables/BallDataTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/GlobalConstTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/RankupDefineTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

constexpr const char* kTag = "GameAct";

float DP(DefaultPitcherData key) { return DefaultPitcherTBL::GetData(key); }
float AP(AddPitcherData key) { return AddPitcherTBL::GetData(key); }
float DC(DefaultCommonData key) { return DefaultCommonTBL::GetData(key); }
float GC(GlobalConstType key) { return GlobalConstTBL::GetValue(key); }

// The share is clamped, so a ratio outside 0..1 gives one of the ends, not a value beyond them.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float StatLerp(AddPitcherData lo, AddPitcherData hi, float stat) { return MatchUtility::LerpByStat(AP(lo), AP(hi), stat); }

// Without a player or his attributes the lowest stat limit stands in, so the chance formulas still
// get a usable number.
float Stat(const Player* player, PlayerStat stat) {
    return player && player->playerAttribute ? player->playerAttribute->GetStat(stat) : GameGlobal::minStatusLimit();
}

bool LeftHand(const Player* player) { return player && player->isLeftHand; }

// Column sign (-1 left, 0 centre, +1 right) and row sign (+1 top, 0 middle, -1 bottom) of a cell;
// both 0 for None and Max.
void CellSigns(SwingzoneArea area, int& column, int& row) {
    // Cells run from 1 to 9, left to right and top to bottom. Cell 6 gives column 5 % 3 - 1 = 1
    // and row 1 - 5 / 3 = 0, the right cell of the middle row.
    const int a = static_cast<int>(area);
    if (a < 1 || a > 9) {
        column = row = 0;
        return;
    }
    column = (a - 1) % 3 - 1;
    row = 1 - (a - 1) / 3;
}

engine::Vector2 Center2() {
    const engine::Vector3 c = MatchUtility::strikeZoneCenter();
    return engine::Vector2(c.x, c.y);
}

} // namespace

// ---- Act ----

GameInfo* GameAct::Act::gameInfo() const { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
GameInterface* GameAct::Act::gameInterface() const { return gameMgr ? gameMgr->gameInterface.get() : nullptr; }
GameForceSystem* GameAct::Act::gameForce() const { return gameMgr ? gameMgr->gameForce.get() : nullptr; }
PlayerManager* GameAct::Act::playerMgr() const { return gameMgr ? gameMgr->playerMgr.get() : nullptr; }
Team* GameAct::Act::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
Team* GameAct::Act::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }

// Looked up through the attacking team on each call, so the result follows a change of sides or
// batter; callers must handle null.
std::shared_ptr<Player> GameAct::Act::batter() const {
    Team* team = attackTeam();
    return team ? team->curBatter() : nullptr;
}

std::shared_ptr<Player> GameAct::Act::pitcher() const {
    Team* team = defenseTeam();
    return team ? team->pitcher() : nullptr;
}

// ---- GameAct ----

GameAct::GameAct(GameManager* manager)
    : pitching(std::make_unique<Pitching>(manager)), hold(std::make_unique<Hold>(manager)),
      steal(std::make_unique<Steal>(manager)), batting(std::make_unique<Batting>(manager)),
      change(std::make_unique<Change>(manager)), shift(std::make_unique<Shift>(manager)) {}

void GameAct::Reset() {
    pitching->Reset();
    hold->Reset();
    steal->Reset();
    batting->Reset();
    change->Clear();
    shift->Reset();
}

// The counts are those before this pitch is added: with three balls already, a taken ball gives
// Balls, and with two strikes a strike gives StrikeOut.
HitResult GameAct::CalcNonHitResult(const GameInfo* info, engine::Vector3 zeroPoint) {
    if (!info) return HitResult::None;
    // Tested first, because a pitch that hits the batter must not be counted as a ball or a
    // strike.
    if (info->isHitByPitch()) return HitResult::HitByPitch;
    // A ball needs both no swing and a crossing point outside the zone; a swing at any pitch falls
    // through to the strike line.
    if (!info->isSwing && !GameUtil::IsStrike(zeroPoint))
        return info->ballCount < 3 ? HitResult::Ball : HitResult::Balls;
    return info->strikeCount < 2 ? HitResult::Strike : HitResult::StrikeOut;
}

// ---- Pitching ----

GameAct::Pitching::Pitching(GameManager* owner) : Act(owner) { Reset(); }

void GameAct::Pitching::Reset() {
    pitchTID = 0;
    pitchPos = Center2();
    pitchRelease = PitchRelease::Max;
}

// None without a live match, which GetZonePos turns into the strike-zone centre.
SwingzoneArea GameAct::Pitching::swingzoneArea() const {
    const GameInfo* info = gameInfo();
    return info ? info->swingzoneArea : SwingzoneArea::None;
}

void GameAct::Pitching::CatcherLead() {
    bool center = false;
    // The centre roll is made only in a local match when the fielding side is not the user's; in a
    // network game the flag stays false and no random number is drawn here.
    if (gameMgr && !gameMgr->isNetworkGame()) {
        const Team* team = defenseTeam();
        if (team && !team->isMyTeam()) center = MatchUtility::CheckRandomPer100(GC(GlobalConstType::CenterPitchingRatio));
    }
    const std::shared_ptr<Player> thrower = pitcher();
    // Without a pitcher the earlier pitch and aim stay, while release and speed ratio are still
    // set below.
    if (thrower && thrower->playerAttribute) {
        pitchTID = thrower->playerAttribute->GetRandomPitchTID();
        pitchPos = thrower->playerAttribute->GetRandomPitchPos(center);
    }
    pitchRelease = PitchRelease::Normal;
    ballSpeedRatio = 1.0f;
}

void GameAct::Pitching::OnPitchInfo() {
    GameInfo* info = gameInfo();
    const std::shared_ptr<Player> thrower = pitcher();
    if (!info || !thrower || !thrower->playerAttribute) return;
    // AdjustPitching changes these copies through references, so pitchTID and pitchPos keep the
    // choice as it was made.
    int pitchId = pitchTID;
    engine::Vector2 aim = pitchPos;
    PitchRelease release = pitchRelease;
    CarelessPitchType careless = CarelessPitchType::Max;

    const GameForceSystem* force = gameForce();
    // A forced pitch skips the careless roll and the scatter, so its position reaches the record
    // exactly as given, with careless left at Max.
    if (force && force->isActive && force->pitchForce && force->pitchForce->isForcePitch) {
        const PitchForceData& forced = *force->pitchForce;
        pitchId = thrower->playerAttribute->GetPitchTID(static_cast<PitchType>(forced.pitchType));
        aim = engine::Vector2(forced.pitchPosition.x, forced.pitchPosition.y);
        release = PitchRelease::Normal;
    } else {
        // A Bad release is a centre pitch without a roll. Otherwise the roll needs the unscattered
        // aim, since how far inside or how low it lies decides which outcomes are possible.
        careless = release == PitchRelease::Bad ? CarelessPitchType::CenterPitch : CalcCarelessPitch(aim);
        AdjustPitching(careless, pitchId, release, aim);
    }
    // Catches the reset value 0 and a lookup that gave no pitch. It must come before the record is
    // built, because marker, reach time and break are all looked up by this id.
    if (pitchId < 1) pitchId = thrower->playerAttribute->GetFirstPitchTID();

    PitchInfo record;
    record.pitchTID = pitchId;
    record.pitchPos = aim;
    // Uses the aim after adjustment, so the marker follows the scatter or the careless outcome.
    record.indicatorPos = CalcPitchIndicatorPos(pitchId, aim);
    record.indicatorStartPos = engine::Vector2();
    record.pitchRelease = release;
    record.carelessPitch = careless;
    record.ballSpeedRatio = ballSpeedRatio;
    record.ballReachTime = CalcBallReachTime(thrower.get(), pitchId, release, ballSpeedRatio);
    record.ballMovement = CalcBallMovement(pitchId, release);
    info->SetPitchInfo(record);
}

// Skips the roll, the scatter and the marker correction: the marker sits on the aim itself, and
// the speed ratio is 1 whatever the act holds. The pitch id has no fallback here, so a pitch must
// be chosen before the call.
void GameAct::Pitching::OnPitchInfoAtIBB() {
    GameInfo* info = gameInfo();
    const std::shared_ptr<Player> thrower = pitcher();
    if (!info || !thrower) return;
    PitchInfo record;
    record.pitchTID = pitchTID;
    record.pitchPos = pitchPos;
    record.indicatorPos = pitchPos;
    record.indicatorStartPos = engine::Vector2();
    record.pitchRelease = PitchRelease::Normal;
    record.carelessPitch = CarelessPitchType::Max;
    record.ballSpeedRatio = 1.0f;
    record.ballReachTime = CalcBallReachTime(thrower.get(), pitchTID, PitchRelease::Normal, 1.0f);
    record.ballMovement = CalcBallMovement(pitchTID, PitchRelease::Normal);
    info->SetPitchInfo(record);
}

void GameAct::Pitching::SetIndicatorStartPos(float x, float y) {
    if (GameInfo* info = gameInfo()) info->SetPitchIndicatorStartPos(engine::Vector2(x, y));
}

// One roll is compared with stacked bands: centre pitch below d, hit by pitch from d to m, wild
// pitch from m to o, and no careless outcome from o up. With bands of 0.05, 0.02 and 0.03 the
// limits are 0.05, 0.07 and 0.10, so a roll of 0.06 gives HitByPitch.
CarelessPitchType GameAct::Pitching::CalcCarelessPitch(engine::Vector2 aim) const {
    using PitcherData = DefaultPitcherData;
    using AddPitcher = AddPitcherData;
    const std::shared_ptr<Player> thrower = pitcher();
    const std::shared_ptr<Player> hitter = batter();
    const float control = Stat(thrower.get(), PlayerStat::P_Control);
    const float contact = Stat(hitter.get(), PlayerStat::B_Contact);
    const float r = engine::Random::Range(0.0f, 1.0f);

    // The control term may be negative; the floor at 0 keeps the chance from dropping below none.
    float d = std::max(0.0f, DP(PitcherData::PitchingCarelessPitchDefault) +
                                 StatLerp(AddPitcher::Add_CarelessPitch_Min, AddPitcher::Add_CarelessPitch_Max, control));
    float g = 0.0f;
    const float inside = DP(PitcherData::PitchingHitByPitchLocationIncourse);
    const bool left = LeftHand(hitter.get());
    // A left-handed batter is on the positive x side and a right-handed one on the negative side,
    // so only an aim past the inside line towards him can hit him. Otherwise g stays 0 and its
    // band is empty.
    if ((left && aim.x > inside) || (!left && aim.x < -inside))
        g = std::max(0.0f, DP(PitcherData::PitchingHitByPitchDefault) +
                               StatLerp(AddPitcher::Add_HitByPitch_Min, AddPitcher::Add_HitByPitch_Max, control));
    float h = 0.0f;
    // Only a low aim can become a wild pitch; above this height h stays 0.
    if (aim.y < DP(PitcherData::PitchingPastballLocationHeight))
        h = std::max(0.0f,
                     DP(PitcherData::PitchingPastballDefault) + StatLerp(AddPitcher::Add_Pastball_Min, AddPitcher::Add_Pastball_Max, control));

    using Correction = CorrectionStatValueData;
    const float v = MatchUtility::CorrectionStatVS(control, contact);
    // The limit is a percentage scaled by the control against contact comparison: a limit of 20
    // with v at 0.5 gives a factor of 20 * 0.01 * 0.5 + 1 = 1.1. The two bands below are scaled
    // the same way, each with its own limit.
    d = d * (CorrectionStatValueTBL::GetData(Correction::CareLessPitch_Limit) * 0.01f * v + 1.0f);
    const float m = d + g * (CorrectionStatValueTBL::GetData(Correction::HBPPitch_Limit) * 0.01f * v + 1.0f);
    const float o = m + h * (CorrectionStatValueTBL::GetData(Correction::PastPitch_Limit) * 0.01f * v + 1.0f);
    // The tests below rely on their order: each upper limit includes the bands before it, so the
    // smaller limits must be tested first.
    if (r >= o) return CarelessPitchType::Max;
    if (r < d) return CarelessPitchType::CenterPitch;
    if (r < m) return CarelessPitchType::HitByPitch;
    return CarelessPitchType::WildPitch;
}

void GameAct::Pitching::AdjustPitching(CarelessPitchType careless, int& pitchId, PitchRelease& release,
                                       engine::Vector2& aim) {
    const std::shared_ptr<Player> thrower = pitcher();
    switch (careless) {
    case CarelessPitchType::CenterPitch:
        release = PitchRelease::Bad;
        if (thrower && thrower->playerAttribute) pitchId = thrower->playerAttribute->GetFirstPitchTID();
        // The ball goes to the cell held as the batter's swing zone, or to the zone centre when
        // none is set.
        aim = GetZonePos(swingzoneArea());
        break;
    case CarelessPitchType::HitByPitch: {
        const std::shared_ptr<Player> hitter = batter();
        // Lies within the 0.48 to 0.98 band of CheckHitByPitch on the batter's own side. The
        // height and the pitch are kept.
        aim.x = LeftHand(hitter.get()) ? 0.55f : -0.55f;
        break;
    }
    case CarelessPitchType::WildPitch: aim.y = 0.1f; break;
    // Max means that no careless outcome was rolled; only this case scatters the aim.
    case CarelessPitchType::Max: aim = aim + GetRandomInRange(); break;
    }
}

// Better control raises the chance of the tight (Perfect) and the near (Good) scatter and narrows
// the Good and the remaining Normal radius; a roll past both chances scatters widest.
engine::Vector2 GameAct::Pitching::GetRandomInRange() {
    using PitcherData = DefaultPitcherData;
    using AddPitcher = AddPitcherData;
    const std::shared_ptr<Player> thrower = pitcher();
    // Reads control from playerBase, not through playerAttribute as Stat does.
    const float control = thrower && thrower->playerBase
                              ? static_cast<float>(thrower->playerBase->GetStat(PlayerStat::P_Control))
                              : GameGlobal::minStatusLimit();
    const float best = DP(PitcherData::Pitchig_Target_Ratio) +
                       StatLerp(AddPitcher::Add_Control_Min_Pitchig_Best_Ratio, AddPitcher::Add_Control_Max_Pitchig_Best_Ratio, control);
    const float good = StatLerp(AddPitcher::Add_Control_Min_Pitchig_Good_Ratio, AddPitcher::Add_Control_Max_Pitchig_Good_Ratio, control);
    const float roll = static_cast<float>(engine::Random::Range(0, 100));
    float radius = 0.0f;
    // The two chances share one roll: with best at 20 and good at 30, rolls below 20 are Perfect,
    // rolls from 20 to below 50 are Good and the rest scatter widest.
    if (roll < best) {
        // This table value is halved and divided by 100, so 10 gives a radius of at most 0.05; the
        // other two ranges are used as they stand.
        radius = engine::Random::Range(0.0f, DP(PitcherData::Pitchig_Target_Range_Best) * 0.5f / 100.0f);
        pitchRelease = PitchRelease::Perfect;
    } else if (roll - best < good) {
        radius = engine::Random::Range(0.0f, MatchUtility::LerpByStat(DP(PitcherData::Pitchig_Extend_Side_Good_Range),
                                                                       DP(PitcherData::Pitchig_Extend_Center_Good_Range), control));
        pitchRelease = PitchRelease::Good;
    } else {
        radius = engine::Random::Range(0.0f, MatchUtility::LerpByStat(DP(PitcherData::Pitchig_Extend_Side_Normal_Range),
                                                                       DP(PitcherData::Pitchig_Extend_Center_Normal_Range),
                                                                       control));
    }
    // The radius is already random and the point falls somewhere inside that circle, so results
    // gather near the aim.
    return engine::Random::InsideUnitCircle() * radius;
}

engine::Vector2 GameAct::Pitching::GetZonePos(SwingzoneArea area) const {
    const engine::Rect zone = MatchUtility::strikeZoneSize();
    int column = 0;
    int row = 0;
    CellSigns(area, column, row);
    if (gameMgr && gameMgr->isNetworkGame()) {
        const Team* team = attackTeam();
        // In a network game with the user's side at bat, left and right are swapped. With a zone
        // 0.6 wide, cell 3 then lies 0.2 left of the centre, not 0.2 right; the middle column does
        // not move.
        if (team && team->isMyTeam()) column = -column;
    }
    return Center2() + engine::Vector2(static_cast<float>(column) * zone.width / 3.0f,
                                       static_cast<float>(row) * zone.height / 3.0f);
}

// Shifts the aim by the difference between the last points of the two paths, with opposite signs
// for x and y. Aim (0.1, 0.8) with a at (0.2, 0.3) and b at (0.5, 0.1) gives (0.4, 1.0). The aim
// comes back unchanged when either path is missing or too short.
engine::Vector2 GameAct::Pitching::CalcPitchIndicatorPos(int pitchId, engine::Vector2 aim) {
    const BallData* computer = BallDataTBL::GetBallData(pitchId, true);
    const BallData* player = BallDataTBL::GetBallData(pitchId, false);
    if (!computer || !player) return aim;
    // The index comes from the computer path's count but is used on both paths, so it is checked
    // against both sizes.
    const int last = computer->count - 1;
    if (last < 0 || last >= static_cast<int>(computer->SPMax.size()) || last >= static_cast<int>(player->SPMax.size()))
        return aim;
    const engine::Vector3 a = computer->SPMax[static_cast<size_t>(last)];
    const engine::Vector3 b = player->SPMax[static_cast<size_t>(last)];
    return engine::Vector2(aim.x - a.x + b.x, aim.y + a.y - b.y);
}

// The table speeds are in km/h and the distance in metres: D / 1000 km at v km/h is D * 3.6 / v
// seconds.
float GameAct::Pitching::CalcBallReachTime(const Player* thrower, int pitchId, PitchRelease release,
                                           float speedRatio) {
    using PitcherData = DefaultPitcherData;
    const float distance = DC(DefaultCommonData::Pitching_Distance);
    const BallData* path = BallDataTBL::GetBallData(pitchId, true);
    if (!path || !thrower || !thrower->playerAttribute) {
        // The caller gets 0 seconds, not an exception, so the log entry is the only sign of a
        // pitch id without data.
        Vark::Log::Error(kTag, "CalcBallReachTime : no trajectory for pitch {0}", pitchId);
        return 0.0f;
    }
    float avg = thrower->playerAttribute->GetPitchStat(path->TID, PitchStatType::Velocity_Avg);
    float up = 0.0f;
    if (thrower->playerBase) {
        up = RankupDefineTBL::GetUpPitchSpeedStatValue(*thrower->playerBase);
        // The rank-up bonus raises the average used for the table range, and it is added again
        // separately to the card's own limits below; each route counts it once.
        avg += up;
    }
    float max = 0.0f;
    float min = 0.0f;
    const PlayerPitchStat* own =
        thrower->playerBase ? PlayerBallStatTBL::GetBallStat(thrower->playerBase->cardTID(), pitchId) : nullptr;
    // A card with its own speeds for this pitch uses them; the others get a top speed from the
    // path's range and a minimum that is a fraction lower. A top of 150 with a spread of 0.1 gives
    // 135.
    if (own) {
        max = up + static_cast<float>(own->velocityMax());
        min = up + static_cast<float>(own->velocityMin());
    } else {
        max = MatchUtility::LerpByStat(path->minSpeed, path->maxSpeed, avg);
        min = max - max * DP(PitcherData::PitchingBallSpeedRand);
    }
    // Ratio 0 gives the minimum and 1 the maximum, so the proposal of CatcherLead is thrown at
    // full speed.
    float speed = Lerp(min, max, speedRatio);
    if (release == PitchRelease::Bad) speed *= DP(PitcherData::PitchingCarelessPitchBallSpeed);
    const float ratio = path->throwSpeedRatio;
    // Both values are divisors below, so zero or less ends here.
    if (speed <= 0.0f || ratio <= 0.0f) {
        Vark::Log::Error(kTag, "CalcBallReachTime : no speed for pitch {0}", pitchId);
        return 0.0f;
    }
    // Dividing by the throw ratio gives the effective speed, so a ratio below 1 shortens the time:
    // 18 m at 144 km/h takes 0.45 s with ratio 1, and with ratio 0.9 it counts as 160 km/h and
    // takes 0.405 s.
    return distance / 1000.0f * 3600.0f / (speed / ratio);
}

float GameAct::Pitching::CalcBallMovement(int pitchId, PitchRelease release) const {
    const std::shared_ptr<Player> thrower = pitcher();
    if (!thrower || !thrower->playerAttribute) return 0.0f;
    float movement = MatchUtility::Ratio_Stat(thrower->playerAttribute->GetPitchStat(pitchId, PitchStatType::Movement));
    // The same release that changes the speed in CalcBallReachTime also scales the break, so both
    // must be given the same release value.
    if (release == PitchRelease::Bad) movement *= DP(DefaultPitcherData::PitchingCarelessPitchBallBreaking);
    return movement;
}

// A forced hit or a rolled HitByPitch counts whatever x is. Any other pitch can still hit by
// position: x = -0.6 hits a right-handed batter but not a left-handed one. Without a batter the
// right-handed band applies.
bool GameAct::Pitching::CheckHitByPitch(float x) const {
    const GameInfo* info = gameInfo();
    if (!info) return false;
    const GameForceSystem* force = gameForce();
    if (force && force->isActive && force->pitchForce && force->pitchForce->isHitByPitch) return true;
    if (info->carelessPitch() == CarelessPitchType::HitByPitch) return true;
    const std::shared_ptr<Player> hitter = batter();
    return LeftHand(hitter.get()) ? (0.48f <= x && x <= 0.98f) : (-0.98f <= x && x <= -0.48f);
}

void GameAct::Pitching::CheckWildPitch(engine::Vector2 crossing) {
    using PitcherData = DefaultPitcherData;
    GameInfo* info = gameInfo();
    if (!info) return;
    WildPitchInfo wild;
    // Possible only with at most two balls, no swing with two strikes, and a WildPitch outcome in
    // the live record.
    const bool possible = info->ballCount <= 2 && !(info->strikeCount >= 2 && info->isSwing) &&
                          info->carelessPitch() == CarelessPitchType::WildPitch;
    // The catcher's block is worked out only for a possible wild pitch, because the left operand
    // is tested first.
    if (possible && !Vark::Mechanism::AIFunc::CalcWildPitchCatcherBlock()) {
        wild.active = true;
        wild.lh = engine::Random::Range(DP(PitcherData::PitchingPastballHAngle_Min), DP(PitcherData::PitchingPastballHAngle_Max));
        wild.lr = engine::Random::Range(DP(PitcherData::PitchingPastballLAngle), DP(PitcherData::PitchingPastballRAngle));
        wild.power = engine::Random::Range(DP(PitcherData::PitchingPastballPower_Min), DP(PitcherData::PitchingPastballPower_Max));
        wild.pos = engine::Vector3(crossing.x, crossing.y, 0.0f);
    }
    // Stored even when inactive, so the result of an earlier pitch does not linger.
    info->SetWildPitchInfo(wild);
}

// Must run before CalcNonHitResult, which looks at the hit-by-pitch state ahead of the count. The
// result is written either way, so a miss clears an earlier hit.
void GameAct::Pitching::OnCheckHitByPitch(BallManager* ball) {
    GameInfo* info = gameInfo();
    if (!info || !ball) return;
    info->SetHitByPitch(CheckHitByPitch(ball->splineZeroPos.x));
}

void GameAct::Pitching::OnCheckWildPitch(BallManager* ball) {
    if (ball) CheckWildPitch(ball->splineZeroPos);
}

// ---- Change ----

GameAct::Change::Change(GameManager* owner) : Act(owner), manager(std::make_unique<ChangeManager>()) {}

// The side is decided at the moment of the call: an entry stays in its list when the teams later
// swap. Without a match manager the change goes to the fielding list.
void GameAct::Change::AddData(const Team* team, std::shared_ptr<ChangeInfo> change) {
    if (!team || !change) return;
    const bool attack = gameMgr && gameMgr->attackTeam() == team;
    (attack ? offenseTeamChangeList : defenseTeamChangeList).push_back(std::move(change));
}

// One role is held per side, so a second call replaces the first.
void GameAct::Change::SetChangePlayerRole(bool attack, E_PLAYER_POSITION role) {
    (attack ? offenseTeamChangeRole : defenseTeamChangeRole) = role;
}

// Empties both sides' queues and roles but keeps the ChangeManager, which lives as long as the
// act.
void GameAct::Change::Clear() {
    offenseTeamChangeList.clear();
    defenseTeamChangeList.clear();
    offenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
    defenseTeamChangeRole = E_PLAYER_POSITION::ePP_NONE;
}

} // namespace Match

/*
 * Gives the match its shared rules and sums: the strike zone, stat scaling, pitch choice and
 * scatter, field geometry, ray tests, and the bands, colours and emotions shown to the player. The
 * zone is held in the mechanism hub's info container; CalcStrikeZone fills it from the tables, and
 * the pitch methods read it back, so it has to be set before they are used. Stat-driven values
 * mostly pass through LerpByStat, which blends two table rows by a stat's place between the global
 * limits. Several results are random draws, so equal inputs can give different answers.
 */
#include "match/game/MatchUtility.h"

#include "app/GameGlobal.h"
#include "app/Log.h"
#include "ball/Attribute.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "match/game/GameManager.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/hub/Instance.h"
#include "tables/AddPitcherTBL.h"
#include "tables/CorrectionStatVSTBL.h"
#include "tables/CorrectionStatValueTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "tables/StadiumTBL.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Match {

namespace {

// The stadium's visible collision surfaces.
uint32_t VisCollisionMask() { return engine::LayerMask::Bit(engine::Layers::VisCollision); }

// The direction is normalized and the length passed separately, so the ray stops at the end point
// and ignores whatever lies behind it.
std::optional<engine::RaycastHit> CastBetween(engine::Vector3 from, engine::Vector3 to, uint32_t mask) {
    engine::Vector3 path = to - from;
    return engine::Physics::Raycast(from, path.Normalized(), path.Magnitude(), mask);
}

// Channels come in as 0 to 255 and are scaled to 0 to 1, but alpha is already 0 to 1: 51 becomes
// 0.2, while an alpha of 0.4 stays as it is.
engine::Color Rgb(int r, int g, int b, float a) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a); }

// The band 1 to 6 of v against five ascending thresholds of the batter table.
int Band(float v, DefaultBatterData first) {
    // Reads five consecutive rows starting at first, so those enum entries must stay adjacent and
    // ascending. The test is strict, so a value equal to a threshold moves up: with thresholds 10,
    // 20, 30, 40, 50, a value of 20 is in band 3.
    for (int k = 0; k < 5; ++k)
        if (v < DefaultBatterTBL::GetData(static_cast<int>(first) + k)) return k + 1;
    return 6;
}

} // namespace

// ---- strike zone ----

engine::Vector3 MatchUtility::strikeZoneCenter() {
    // While the container does not exist, reads give a default value and writes are dropped, for
    // the centre and the size alike.
    auto& info = Vark::Mechanism::Instance::INFO_CONTAINER;
    return info ? info->StrikeZoneCenter() : engine::Vector3();
}

void MatchUtility::strikeZoneCenter(engine::Vector3 center) {
    if (auto& info = Vark::Mechanism::Instance::INFO_CONTAINER) info->SetStrikeZoneCenter(center);
}

engine::Rect MatchUtility::strikeZoneSize() {
    auto& info = Vark::Mechanism::Instance::INFO_CONTAINER;
    return info ? info->StrikeZoneSize() : engine::Rect();
}

void MatchUtility::strikeZoneSize(engine::Rect size) {
    if (auto& info = Vark::Mechanism::Instance::INFO_CONTAINER) info->SetStrikeZoneSize(size);
}

// The table's y is the bottom edge, not the middle. With width 0.5, height 0.6 and y 0.5, the
// centre is (0, 0.8, 0) and the rectangle runs from -0.25 to 0.25 across and from 0.5 to 1.1 up.
// Centre and size are stored separately and must be set together.
void MatchUtility::CalcStrikeZone() {
    const float w = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width);
    const float h = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Height);
    const float y = DefaultCommonTBL::GetData(DefaultCommonData::Szone_YPos);
    strikeZoneCenter(engine::Vector3(0.0f, y + h / 2.0f, 0.0f));
    strikeZoneSize(engine::Rect(-w / 2.0f, y, w, h));
}

// The edges themselves count as outside. Across, only the width is used, so the zone is taken as
// centred on x = 0; z is ignored.
bool MatchUtility::CheckStrikeZone(engine::Vector3 point) {
    engine::Rect zone = strikeZoneSize();
    return -zone.width / 2.0f < point.x && point.x < zone.width / 2.0f && zone.y < point.y &&
           point.y < zone.y + zone.height;
}

// Numbers the cells 0 to 8, row by row from the top and from low x to high x. Points outside the
// zone fall into the nearest outer cell, so this does not tell a strike from a ball. In a zone of
// -0.25 to 0.25 by 0.5 to 1.1, the point (0.2, 1.0) lies in row 0, column 2, which gives 2.
int MatchUtility::GetPitchCourse(engine::Vector3 point) {
    engine::Rect zone = strikeZoneSize();
    const float third = zone.height / 3.0f;
    const int row = point.y > zone.YMax() - third ? 0 : (point.y > zone.YMin() + third ? 1 : 2);
    const float column = zone.width / 3.0f;
    const int col = point.x < zone.XMin() + column ? 0 : (point.x < zone.XMax() - column ? 1 : 2);
    return 3 * row + col;
}

// ---- stat maths ----

float MatchUtility::Ratio(float min, float max, float value, bool unclamped) {
    // The bounds must differ, but they may run downwards: min 10, max 0 and value 3 give 0.7.
    float ratio = (value - min) / (max - min);
    return unclamped ? ratio : engine::Math::Clamp01(ratio);
}

float MatchUtility::Ratio_Stat(float value) {
    return Ratio(GameGlobal::minStatusLimit(), GameGlobal::maxStatusLimit(), value);
}

// The min result belongs to the lowest stat and may be larger than max, for values that shrink as
// the stat grows. From 2 to 10 at a ratio of 0.25 the result is 4.
float MatchUtility::LerpByStat(float min, float max, float stat) { return min + (max - min) * Ratio_Stat(stat); }

float MatchUtility::CorrectionStatVS(float pStat, float bStat) {
    // The table names its bounds the other way round: the lower bound is the "Max" row.
    const float lo = CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Max);
    const float hi = CorrectionStatValueTBL::GetData(CorrectionStatValueData::Stat_Variation_Min);
    // std::clamp needs ordered bounds, hence the min and max around the two rows.
    const float d = std::clamp(pStat - bStat, std::min(lo, hi), std::max(lo, hi));
    // The index counts from the lower bound, so the table's row 0 stands for the largest deficit.
    // With bounds of -50 and 50, stats 80 and 60 differ by 20 and read row 70; a row value of 15
    // returns 0.15.
    const int index = engine::Math::RoundHalfAwayToInt(d - lo);
    return CorrectionStatVSTBL::GetData(index) * 0.01f;
}

bool MatchUtility::CheckRandomPer100(float chance) {
    // Zero is answered before the draw because a draw of exactly 0 would pass the <= test. A
    // negative chance fails by itself, and 100 or more succeeds.
    if (chance == 0.0f) return false;
    return engine::Random::Range(0.0f, 100.0f) <= chance;
}

// ---- pitching ----

float MatchUtility::GetPitchControlRange(engine::Vector3 pitchPos) {
    using PitcherData = DefaultPitcherData;
    using AddPitcher = AddPitcherData;
    engine::Rect zone = strikeZoneSize();
    const float cy = strikeZoneCenter().y;
    // The relative distance from the zone's centre, taken on the axis where it is larger: 0 is the
    // centre and 1 the border. Halfway to the side and a fifth of the way up gives 0.5. The zone
    // must have a size, since both halves are divisors.
    float e = std::max(std::fabs(pitchPos.x) / (zone.width / 2.0f), std::fabs(pitchPos.y - cy) / (zone.height / 2.0f));
    float base = DefaultPitcherTBL::GetData(PitcherData::PitchingControlDirectionCenter);
    // Outside the zone the blend starts from the outermost value instead and the fraction is
    // turned round, so that it meets the border value at the edge. A distance of 1.25 becomes
    // 0.75, three quarters of the way from the outermost value to the border value.
    if (e > 1.0f) {
        e = 1.0f - std::fmod(e, 1.0f);
        base = DefaultPitcherTBL::GetData(PitcherData::PitchingControlDirectionOutMost);
    }
    const float r = base + e * (DefaultPitcherTBL::GetData(PitcherData::PitchingControlDirectionBorder) - base);

    const bool crisis = IsCrisis();
    Team* defense = gameMgr ? gameMgr->defenseTeam() : nullptr;
    std::shared_ptr<Player> pitcher = defense ? defense->pitcher() : nullptr;
    // Without a pitcher or attributes the control stat counts as 0, and the method still returns a
    // range.
    const float c = pitcher && pitcher->playerAttribute ? pitcher->playerAttribute->GetStat(PlayerStat::P_Control) : 0.0f;
    const float add = crisis ? LerpByStat(AddPitcherTBL::GetData(AddPitcher::Add_ScoringPositionControlDirection_Min),
                                          AddPitcherTBL::GetData(AddPitcher::Add_ScoringPositionControlDirection_Max), c)
                             : LerpByStat(AddPitcherTBL::GetData(AddPitcher::Add_NormalControlDirection_Min),
                                          AddPitcherTBL::GetData(AddPitcher::Add_NormalControlDirection_Max), c);
    const float limit = CorrectionStatValueTBL::GetData(crisis ? CorrectionStatValueData::PinchPitchDirection_Limit
                                                               : CorrectionStatValueData::NormalPitchDirection_Limit);
    // The control stat is compared with a fixed 100 and the outcome scaled by the limit in
    // percent. A limit of 20 and a correction of 0.5 give a factor of 1.1.
    const float k = limit * 0.01f * CorrectionStatVS(c, 100.0f) + 1.0f;
    const float range = (r + add) * k;
    // Table values can push the sum below zero; it is cut to 0 so the scatter does not flip its
    // direction.
    return range < 0.0f ? 0.0f : range * 0.072f;
}

bool MatchUtility::IsCrisis() {
    using Vark::Mechanism::Instance;
    // The using line makes Instance mean the mechanism hub here, not Match::Instance. A runner on
    // first alone is no crisis.
    return Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B) != nullptr ||
           Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B) != nullptr;
}

bool MatchUtility::CalcCatcherLead(PitchType& pitchType, engine::Vector3& pitchPos) {
    // Both outputs are reset before the checks, so a call that fails for want of a pitcher leaves
    // Max and a default position, not the caller's old values.
    pitchType = PitchType::Max;
    pitchPos = engine::Vector3();
    Team* defense = gameMgr ? gameMgr->defenseTeam() : nullptr;
    std::shared_ptr<Player> pitcher = defense ? defense->pitcher() : nullptr;
    if (!pitcher || !pitcher->playerAttribute) return false;
    const PlayerAttribute& attribute = *pitcher->playerAttribute;
    pitchType = attribute.GetPitchTypeByID(attribute.GetRandomPitchTID());
    engine::Vector2 target = attribute.GetRandomPitchPos(false);
    pitchPos = engine::Vector3(target.x, target.y, 0.0f);
    // The result rests on the type alone: when the drawn id yields Max this is false, although
    // pitchPos has already been filled.
    return pitchType != PitchType::Max;
}

// Only the pitch id decides; the player is not looked at. An id without a table row counts as not
// fast.
bool MatchUtility::IsFastBall(const Player*, int pitchTID) {
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(pitchTID);
    return row && row->isFastBall;
}

void MatchUtility::GetPitchGrade(const engine::Ref<engine::SpriteAtlas>& atlas, int statAVG, std::string& grade,
                                 engine::Ref<engine::Sprite>& image) {
    GetPitchGrade(statAVG, grade);
    // The F sprite is the fallback for a grade that is not exactly one of the listed letters: A
    // selects ID_B_A, any unlisted name ID_B_F. Without an atlas the image is cleared, but the
    // grade is still set.
    std::string sprite = "ID_B_F";
    for (const char* known : {"S", "A", "B", "C", "D"})
        if (grade == known) sprite = std::string("ID_B_") + known;
    image = atlas ? atlas->GetSprite(sprite) : engine::Ref<engine::Sprite>();
}

void MatchUtility::GetPitchGrade(int statAVG, std::string& grade) {
    grade = PlayerDefinePositionGradeTBL::GetGradeName(statAVG);
}

engine::Vector2 MatchUtility::GetRandomStrikePitch() {
    engine::Rect zone = strikeZoneSize();
    // Keeps 0.1 away from each edge, so the point passes CheckStrikeZone. The zone has to be more
    // than 0.2 wide and high for the bounds to stay in order.
    const float x = engine::Random::Range(zone.XMin() + 0.1f, zone.XMax() - 0.1f);
    const float y = engine::Random::Range(zone.YMin() + 0.1f, zone.YMax() - 0.1f);
    return engine::Vector2(x, y);
}

engine::Vector2 MatchUtility::GetRandomBallPitch() {
    engine::Rect zone = strikeZoneSize();
    const float x0 = engine::Random::Range(zone.XMin() - 0.2f, zone.XMax() + 0.2f);
    const float y0 = engine::Random::Range(zone.YMin() - 0.2f, zone.YMax() + 0.2f);
    // A tenth of the draw is added to the edge on its side, so x ends on or beyond a side edge,
    // and that is what makes the pitch a ball. With edges at -0.25 and 0.25, a draw of -0.3 gives
    // -0.28. The height switches between bottom and top edge at a fixed 0.8, not at the zone's own
    // middle.
    return engine::Vector2(0.1f * x0 + (x0 < 0.0f ? zone.XMin() : zone.XMax()),
                           0.1f * y0 + (y0 < 0.8f ? zone.YMin() : zone.YMax()));
}

engine::Vector2 MatchUtility::CorrectionPitchPos(engine::Vector3 pitchPos, PitchRelease release) {
    using PitcherData = DefaultPitcherData;
    auto boundary = [](PitcherData row) { return DefaultPitcherTBL::GetData(row); };
    float a = 0.0f;
    float b = 0.0f;
    // Each release takes the band between two neighbouring boundaries, with Perfect starting at 0.
    // Other values leave both ends at 0 and so give no scatter.
    switch (release) {
    case PitchRelease::Bad: a = boundary(PitcherData::PitchingTensionBoundary3); b = boundary(PitcherData::PitchingTensionBoundary4); break;
    case PitchRelease::Normal: a = boundary(PitcherData::PitchingTensionBoundary2); b = boundary(PitcherData::PitchingTensionBoundary3); break;
    case PitchRelease::Good: a = boundary(PitcherData::PitchingTensionBoundary1); b = boundary(PitcherData::PitchingTensionBoundary2); break;
    case PitchRelease::Perfect: b = boundary(PitcherData::PitchingTensionBoundary1); break;
    default: break;
    }
    Vark::Log::Warning("[_PITCHER_]", "투구 분포 : {0} ~ {1}", a, b);
    const engine::Vector2 u = engine::Random::InsideUnitCircle();
    // Maps -1 to 1 onto the band while keeping the sign: with a 0.2 and b 0.5, -0.5 becomes -0.35.
    // Each axis is mapped alone, so neither offset falls between -a and a.
    auto ring = [a, b](float v) { return (v < 0.0f ? -a : a) + v * (b - a); };
    const float range = GetPitchControlRange(pitchPos);
    // This is only the offset; the aimed position is used for the range and is not added in.
    return engine::Vector2(range * ring(u.x), range * ring(u.y));
}

float MatchUtility::GetRandomStealDelayTime(bool bAI, float stat) {
    using Config = GameConfigType;
    auto row = [](Config kind) { return GameConfigTBL::GetData(kind); };
    // The stat moves both ends of the interval, and the delay is then drawn between them. If the
    // low end runs from 0.4 to 0.2 and the high end from 0.8 to 0.4, a ratio of 0.5 draws from 0.3
    // to 0.6. Computer runners have their own rows.
    const float low = bAI ? LerpByStat(row(Config::STEAL_STARTTIME_WORST_MIN_AI), row(Config::STEAL_STARTTIME_BEST_MIN_AI), stat)
                          : LerpByStat(row(Config::STEAL_STARTTIME_WORST_MIN), row(Config::STEAL_STARTTIME_BEST_MIN), stat);
    const float high = bAI ? LerpByStat(row(Config::STEAL_STARTTIME_WORST_MAX_AI), row(Config::STEAL_STARTTIME_BEST_MAX_AI), stat)
                           : LerpByStat(row(Config::STEAL_STARTTIME_WORST_MAX), row(Config::STEAL_STARTTIME_BEST_MAX), stat);
    return engine::Random::Range(low, high);
}

// ---- field geometry ----

engine::Vector3 MatchUtility::GetBasePos(BaseType base) {
    // First and third mirror each other across x = 0, with second on the z axis. Any other base
    // gives the default vector.
    switch (base) {
    case BaseType::Base_1: return engine::Vector3(19.1f, 0.0f, 19.4f);
    case BaseType::Base_2: return engine::Vector3(0.0f, 0.0f, 38.5f);
    case BaseType::Base_3: return engine::Vector3(-19.1f, 0.0f, 19.4f);
    default: return engine::Vector3();
    }
}

float MatchUtility::GetBaseAngle(engine::Vector3 from, engine::Vector3 to) {
    // With x as the first argument the angle is measured from the z axis and grows towards
    // positive x. From the origin to first base it is about 44.6 degrees.
    return std::atan2(to.x - from.x, to.z - from.z) * engine::Math::Rad2Deg;
}

engine::Vector3 MatchUtility::GetBaseMidPosition(engine::Vector3 from, engine::Vector3 to, float angle, float dist) {
    // Turns the bearing by the given degrees towards smaller angles and walks dist along it on the
    // ground. From the origin towards second base, an angle of 90 and a dist of 5 end at x = -5, z
    // = 0.
    const float theta = (GetBaseAngle(from, to) - angle) * engine::Math::Deg2Rad;
    return engine::Vector3(from.x + std::sin(theta) * dist, 0.0f, from.z + std::cos(theta) * dist);
}

engine::Vector3 MatchUtility::SetVectorDist(engine::Vector3 from, engine::Vector3 to, float dist) {
    // Heights are dropped before normalizing, so dist is measured along the ground: from (0, 2, 0)
    // towards (3, 7, 4) with dist 10 the result is (6, 0, 8). The target does not limit the
    // distance.
    engine::Vector3 ground(from.x, 0.0f, from.z);
    engine::Vector3 direction = engine::Vector3(to.x - from.x, 0.0f, to.z - from.z).Normalized();
    return ground + direction * dist;
}

bool MatchUtility::BallOutSide(engine::Vector3 endPos) {
    // Starts 1 above the point so that a surface right at it is still met; the ray's length equals
    // its start height, so it ends at height 0.
    engine::Vector3 origin(endPos.x, endPos.y + 1.0f, endPos.z);
    return engine::Physics::Raycast(origin, engine::Vector3(0.0f, -1.0f, 0.0f), origin.y, VisCollisionMask())
        .has_value();
}

bool MatchUtility::IsBallCollideToObject(uint32_t objectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                         Collision& collision, bool checkSphere) {
    // Cleared first, so a miss does not leave an earlier contact in the caller's struct. A hit
    // without a game object also counts as a miss.
    collision = Collision();
    engine::Vector3 path = endPos - startPos;
    std::optional<engine::RaycastHit> hit =
        checkSphere ? engine::Physics::SphereCast(startPos, 0.077f, path.Normalized(), path.Magnitude(), objectMask)
                    : engine::Physics::Raycast(startPos, path.Normalized(), path.Magnitude(), objectMask);
    if (!hit || !hit->gameObject) return false;
    collision.point = hit->point;
    collision.object = hit->gameObject;
    collision.attribute = hit->gameObject->GetComponent<Attribute>();
    collision.normal = hit->normal;
    return true;
}

bool MatchUtility::IsBallCollideToObject_Sphere(uint32_t objectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                                Collision& collision) {
    return IsBallCollideToObject(objectMask, startPos, endPos, collision, true);
}

float MatchUtility::DistanceFromFenseToPosition(engine::Vector3 pos) {
    const engine::Vector3 origin(0.0f, 1.0f, 0.0f);
    const engine::Vector3 ground(pos.x, 0.0f, pos.z);
    std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(origin, ground.Normalized(), 150.0f, VisCollisionMask());
    // With nothing hit within 150, the result is the distance from the cast's origin instead of
    // from a fence.
    if (!hit) return engine::Vector3::Distance(ground, origin);
    // The fence point is taken at height 1 and the position at 0, so the height difference enters
    // the result: 40 apart on the ground gives about 40.01. The value has no sign and does not
    // tell which side of the fence the position is on.
    return engine::Vector3::Distance(ground, engine::Vector3(hit->point.x, 1.0f, hit->point.z));
}

bool MatchUtility::IsFloor_NotCheckFromSky(engine::Vector3 pos, engine::Vector3& collisionPos, engine::Vector3 start) {
    // The ray ends 0.2 above the ground, so lower surfaces at the target do not block it. True
    // means a clear path, with collisionPos reset; otherwise collisionPos is the obstacle's point
    // dropped to height 0.
    std::optional<engine::RaycastHit> hit = CastBetween(start, engine::Vector3(pos.x, 0.2f, pos.z), VisCollisionMask());
    if (!hit) {
        collisionPos = engine::Vector3();
        return true;
    }
    collisionPos = engine::Vector3(hit->point.x, 0.0f, hit->point.z);
    return false;
}

bool MatchUtility::IsHomeDugOut1B(int stadiumTID) {
    const StadiumData* stadium = StadiumTBL::GetData(stadiumTID);
    // An unknown stadium counts as having the home dugout on the first-base side.
    return !stadium || stadium->info.home == 0;
}

// ---- hands and positions ----

bool MatchUtility::IsLeftHand(bool bThrow, PlayerHand hand) {
    // The flag chooses between the throwing and the batting hand: LTBH is left for throwing but
    // not for batting.
    if (bThrow) return hand == PlayerHand::LTRH || hand == PlayerHand::LTLH || hand == PlayerHand::LTBH;
    return hand == PlayerHand::RTLH || hand == PlayerHand::LTLH;
}

bool MatchUtility::IsLeftPitch(PlayerPitcherHand pitcherHand) {
    return pitcherHand == PlayerPitcherHand::L_Over || pitcherHand == PlayerPitcherHand::L_Side ||
           pitcherHand == PlayerPitcherHand::L_Under;
}

E_PLAYER_POSITION MatchUtility::ConvertPositionType(PlayerPosition position) {
    switch (position) {
    case PlayerPosition::C:
    case PlayerPosition::FB:
    case PlayerPosition::SB:
    case PlayerPosition::TB:
    case PlayerPosition::SS:
    case PlayerPosition::LF:
    case PlayerPosition::CF:
    // The cast relies on both enums giving these fielders the same numbers; renumbering one alone
    // would silently move players. The pitcher roles have no such match and share one position.
    case PlayerPosition::RF: return static_cast<E_PLAYER_POSITION>(static_cast<int>(position));
    case PlayerPosition::P:
    case PlayerPosition::SP:
    case PlayerPosition::RP:
    case PlayerPosition::CP: return E_PLAYER_POSITION::ePP_P;
    default: return E_PLAYER_POSITION::ePP_NONE;
    }
}

// ---- display bands and colours ----

int MatchUtility::ConvertUnit_HotCold(float v) { return Band(v, DefaultBatterData::HotColdPerColor1); }

int MatchUtility::ConvertUnit_PitchLocation(float v) { return Band(v, DefaultBatterData::PitchPerColor1); }

engine::Color MatchUtility::GetColor_HotCold(float v) {
    switch (ConvertUnit_HotCold(v)) {
    case 1: return Rgb(60, 60, 255, 0.4f);
    case 2: return Rgb(100, 100, 255, 0.4f);
    case 3: return Rgb(208, 208, 255, 0.4f);
    case 4: return Rgb(255, 220, 220, 0.4f);
    case 5: return Rgb(255, 142, 142, 0.4f);
    case 6: return Rgb(255, 92, 92, 0.4f);
    default: return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

engine::Color MatchUtility::GetColor_PitchResponse(float v) {
    // These limits are fixed here, unlike the table-driven bands above. A value on a limit takes
    // the next colour, so 2.5 gets the third.
    if (v < 1.0f) return Rgb(255, 255, 255, 0.8f);
    if (v < 2.5f) return Rgb(255, 242, 204, 0.8f);
    if (v < 5.0f) return Rgb(255, 230, 153, 0.8f);
    if (v < 7.5f) return Rgb(255, 217, 102, 0.8f);
    return Rgb(255, 255, 0, 0.8f);
}

INNING_END_EMOTION_TYPE MatchUtility::GetInningEndEmotionType(int homeScore, int awayScore, int inningScore,
                                                              bool isHomeTeam, int inning) {
    using Emotion = INNING_END_EMOTION_TYPE;
    const int s = isHomeTeam ? homeScore : awayScore;
    const int o = isHomeTeam ? awayScore : homeScore;
    const int n = inningScore;
    // A lead from the ninth inning on is settled first, so the later branches see leads only in
    // earlier innings.
    if (s > o && inning >= 9) return n == 0 ? Emotion::ON_FINAL_WIN_LOSE_POINT_ZERO : Emotion::ON_FINAL_WIN_LOSE_POINT;
    // Subtracting n takes this inning's runs off the other side's score, so this asks whether the
    // side was behind before them. At 3 to 4 with n = 2 it was not, and the case falls through to
    // the lead-change result at the end.
    if (s < o - n) {
        if (n > 0) return Emotion::ON_LOSE_LOSE_POINT;
        const int gap = s - o;
        if (gap == -1 || gap == -2) return Emotion::ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO;
        if (gap <= -3) return Emotion::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO;
        return Emotion::NONE;
    }
    // From here the side was level or ahead before the inning's runs, so a 2 to 2 tie with n = 0
    // also lands in the winning group.
    if (n == 0) return Emotion::ON_WIN_LOSE_POINT_ZERO;
    if (n > 2) return Emotion::ON_WIN_LOSE_POINT_BIG;
    const int lead = s - o;
    if (lead > 2) return Emotion::ON_WIN_LOSE_POINT_SMALL_BIG_LEAD;
    if (lead == 1 || lead == 2) return Emotion::ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD;
    return Emotion::ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE;
}

void MatchUtility::GetPSOMotionType(INNING_END_EMOTION_TYPE emotionType, int homeScore, int awayScore,
                                    bool isHomeTeam, int& commonType, int& commonDetailType) {
    commonType = 0;
    commonDetailType = 0;
    const int s = isHomeTeam ? homeScore : awayScore;
    const int o = isHomeTeam ? awayScore : homeScore;
    const int type = static_cast<int>(emotionType);
    std::vector<int> candidates;
    // Depends on the numeric order of the emotion enum, so inserting a value there shifts these
    // groups. In the first group a side that is behind gets detail 1, while a level or leading
    // side draws 1 or 2.
    if (type >= 1 && type <= 3) candidates = s < o ? std::vector<int>{1} : std::vector<int>{1, 2};
    else if (type >= 4 && type <= 5) candidates = {1};
    // Other emotions leave both outputs at 0, and the return keeps the draw below from indexing an
    // empty list.
    if (candidates.empty()) return;
    commonType = 3;
    commonDetailType = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace Match

/*
 * Turns the angle between a reference direction and a target into a fielding direction, and adds
 * run type choice, backup positioning and mishap rolls around that. The direction functions take a
 * signed angle from CalculateUtility::GetAngleXZ, match it against a list of sectors in Classify,
 * and usually let ForHand swap the sides for a left-handed fielder. GetDirectionalRunType turns
 * such a direction into an offset on a run type number; two further helpers read run type numbers
 * to pick a turn target and a head-look time. No state is kept between calls.
 */
#include "mechanism/fielding/DPlayerFunc.h"

#include "ball/BallPhysics.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DEFENSE_RUN_TYPE.h"
#include "mechanism/fielding/DPlayer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Vark::Mechanism {

using engine::Vector3;
using Dir = DEFENSE_DIRECTION;

namespace {

// One sector of a classifier: the angle range and whether each bound belongs to it.
struct Sector {
    // Bounds are signed degrees: 0 is straight along the reference direction and 180 or -180 is
    // directly behind it.
    float low;
    bool lowIn;
    float high;
    bool highIn;
    Dir dir;
};

// Sectors are tried in list order and the first hit wins. An angle that fits none, NaN included,
// gets the remainder. The callers use that for the area behind, which spans the jump from 180 to
// -180 and so cannot be written as one low-to-high range.
Dir Classify(float a, std::initializer_list<Sector> sectors, Dir remainder) {
    for (const Sector& s : sectors) {
        const bool aboveLow = s.lowIn ? a >= s.low : a > s.low;
        const bool belowHigh = s.highIn ? a <= s.high : a < s.high;
        if (aboveLow && belowHigh) return s.dir;
    }
    return remainder;
}

// ForeHand and BackHand trade places for a left-handed fielder, whose glove is on the right.
Dir ForHand(Dir d, bool isLeftHand) {
    if (!isLeftHand) return d;
    switch (d) {
    case Dir::ForeHand: return Dir::BackHand;
    case Dir::BackHand: return Dir::ForeHand;
    case Dir::Front_ForeHand: return Dir::Front_BackHand;
    case Dir::Front_BackHand: return Dir::Front_ForeHand;
    case Dir::Back_ForeHand: return Dir::Back_BackHand;
    case Dir::Back_BackHand: return Dir::Back_ForeHand;
    // Front and Back lie on the fielder's own axis, so the glove hand does not change them.
    default: return d;
    }
}

// A shared edge belongs to the sector farther from the front, on both sides alike. With front 45
// and side 135, 44 is Front, 45 is ForeHand, 135 is Back and -45 is BackHand. The result is for a
// right-handed fielder until ForHand is applied.
Dir FourSectors(float a, float front, float side) {
    return Classify(a,
                    {{-front, false, front, false, Dir::Front},
                     {front, true, side, false, Dir::ForeHand},
                     {-side, false, -front, true, Dir::BackHand}},
                    Dir::Back);
}

Dir EightSectors(float a) {
    return Classify(a,
                    {{-22.5f, false, 22.5f, false, Dir::Front},
                     {22.5f, true, 67.5f, false, Dir::Front_ForeHand},
                     {67.5f, true, 112.5f, false, Dir::ForeHand},
                     {112.5f, true, 157.5f, false, Dir::Back_ForeHand},
                     {-67.5f, false, -22.5f, true, Dir::Front_BackHand},
                     {-112.5f, false, -67.5f, true, Dir::BackHand},
                     {-157.5f, false, -112.5f, true, Dir::Back_BackHand}},
                    Dir::Back);
}

// Sides of the line forms are the mirror of the facing forms.
float Mirror(float a) { return -a; }

// The chance is a percentage. The comparison is strict, so a chance of 0 cannot succeed, and one
// above 100 cannot fail.
bool Roll(float chance) { return chance > static_cast<float>(engine::Random::Range(0, 100)); }

} // namespace

// Height is left out, so a ball high in the air counts by the spot on the ground below it.
float DPlayerFunc::Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

Dir DPlayerFunc::CalcDirection_WideForeHand(Vector3 forwardVector, bool isLeftHand, Vector3 targetPos) {
    float a = CalculateUtility::GetAngleXZ(forwardVector, targetPos);
    // The angle is mirrored before the lookup, instead of swapping the result with ForHand,
    // because the front sector is lopsided: it ends at 30 on the glove side but at 45 on the
    // other. For a left-handed fielder a raw -35 becomes 35 and gives ForeHand; a raw 35 becomes
    // -35 and stays Front.
    if (isLeftHand) a = -a;
    return Classify(a,
                    {{-45.0f, false, 30.0f, false, Dir::Front},
                     {30.0f, true, 150.0f, false, Dir::ForeHand},
                     {-135.0f, false, -45.0f, true, Dir::BackHand}},
                    Dir::Back);
}

Dir DPlayerFunc::CalcDirection_WideSide(Vector3 forwardVector, bool isLeftHand, Vector3 targetPos, float& fAngle) {
    // The angle handed back is the raw one, not mirrored for a left-handed fielder, so its sign
    // tells the side of the body and not the glove side.
    fAngle = CalculateUtility::GetAngleXZ(forwardVector, targetPos);
    // Each side covers 120 degrees here: 35 is already ForeHand for a right-handed fielder, where
    // CalcDirection still says Front.
    return ForHand(Classify(fAngle,
                            {{-30.0f, false, 30.0f, false, Dir::Front},
                             {30.0f, true, 150.0f, false, Dir::ForeHand},
                             {-150.0f, false, -30.0f, true, Dir::BackHand}},
                            Dir::Back),
                   isLeftHand);
}

Dir DPlayerFunc::CalcDirection_Narrow_Side(Vector3 forwardVector, bool isLeftHand, Vector3 targetPos, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forwardVector, targetPos);
    // Each side covers just 60 degrees here, so 50 is Front, where CalcDirection says ForeHand.
    return ForHand(Classify(fAngle,
                            {{-60.0f, false, 60.0f, false, Dir::Front},
                             {60.0f, true, 120.0f, false, Dir::ForeHand},
                             {-120.0f, false, -60.0f, true, Dir::BackHand}},
                            Dir::Back),
                   isLeftHand);
}

Dir DPlayerFunc::CalcDirection(Vector3 forwardVector, bool isLeftHand, Vector3 targetPos, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forwardVector, targetPos);
    return ForHand(FourSectors(fAngle, 45.0f, 135.0f), isLeftHand);
}

Dir DPlayerFunc::CalcDirection(Vector3 forwardVector, bool isLeftHand, Vector3 targetPos) {
    float angle = 0.0f;
    return CalcDirection(forwardVector, isLeftHand, targetPos, angle);
}

Dir DPlayerFunc::CalcDirection_Tag(Vector3 forwardVector, bool isLeftHand, Vector3 targetPos, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forwardVector, targetPos);
    // A tag has no Back result: beyond the front cone the sign alone picks the side, even for a
    // target directly behind. DTagManager::SetTagType uses the same threshold, so the two share
    // one front cone.
    if (std::fabs(fAngle) < DDefine::Tag_Front_Catch_Angle) return Dir::Front;
    return ForHand(fAngle >= 0.0f ? Dir::ForeHand : Dir::BackHand, isLeftHand);
}

Dir DPlayerFunc::CalcDirection2(Vector3 forwardVector, bool isLeftHand, Vector3 targetPos, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forwardVector, targetPos);
    return ForHand(EightSectors(fAngle), isLeftHand);
}

Dir DPlayerFunc::CalcDirection_ThrowCatchWide(Vector3 forwardVector, bool isLeftHand, Vector3 targetPos,
                                              float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forwardVector, targetPos);
    // There is no plain Back: the rear is split at 180 between the two back diagonals. For a
    // right-handed fielder 170 gives Back_ForeHand, while -170 and exactly 180 reach the
    // remainder, Back_BackHand.
    return ForHand(Classify(fAngle,
                            {{-22.5f, false, 22.5f, false, Dir::Front},
                             {22.5f, true, 67.5f, false, Dir::Front_ForeHand},
                             {67.5f, true, 112.5f, false, Dir::ForeHand},
                             {112.5f, true, 180.0f, false, Dir::Back_ForeHand},
                             {-67.5f, false, -22.5f, true, Dir::Front_BackHand},
                             {-112.5f, false, -67.5f, true, Dir::BackHand}},
                            Dir::Back_BackHand),
                   isLeftHand);
}

Dir DPlayerFunc::CalcDirection(Vector3 from, Vector3 to, bool isLeftHand, Vector3 targetPos) {
    // Negating the angle swaps the sides: a raw 90 becomes -90 and gives BackHand for a
    // right-handed fielder.
    const float a = Mirror(CalculateUtility::GetAngleXZ(to - from, targetPos));
    return ForHand(FourSectors(a, 45.0f, 135.0f), isLeftHand);
}

Dir DPlayerFunc::CalcDirection2(Vector3 from, Vector3 to, bool isLeftHand, Vector3 targetPos) {
    const float a = CalculateUtility::GetAngleXZ(to - from, targetPos);
    // The mirroring is written into the table, with BackHand names on the positive angles.
    // Negating the angle as well would undo it.
    return ForHand(Classify(a,
                            {{-22.5f, false, 22.5f, false, Dir::Front},
                             {22.5f, true, 67.5f, false, Dir::Front_BackHand},
                             {67.5f, true, 112.5f, false, Dir::BackHand},
                             {112.5f, true, 157.5f, false, Dir::Back_BackHand},
                             {-67.5f, false, -22.5f, true, Dir::Front_ForeHand},
                             {-112.5f, false, -67.5f, true, Dir::ForeHand},
                             {-157.5f, false, -112.5f, true, Dir::Back_ForeHand}},
                            Dir::Back),
                   isLeftHand);
}

Dir DPlayerFunc::CalcDirection_ThrowCatchWide(Vector3 from, Vector3 to, bool isLeftHand, Vector3 targetPos) {
    const float a = CalculateUtility::GetAngleXZ(to - from, targetPos);
    // The front diagonals reach out to 90 here, unlike the 67.5 of the facing form, which leaves
    // the pure sides just 90 to 112.5. For a right-handed fielder 80 is Front_BackHand and 100 is
    // BackHand.
    return ForHand(Classify(a,
                            {{-22.5f, false, 22.5f, false, Dir::Front},
                             {22.5f, true, 90.0f, false, Dir::Front_BackHand},
                             {90.0f, true, 112.5f, false, Dir::BackHand},
                             {112.5f, true, 180.0f, false, Dir::Back_BackHand},
                             {-90.0f, false, -22.5f, true, Dir::Front_ForeHand},
                             {-112.5f, false, -90.0f, true, Dir::ForeHand}},
                            Dir::Back_ForeHand),
                   isLeftHand);
}

int DPlayerFunc::GetDirectionalRunType(const DPlayer* player, int type, Vector3 targetPos, Vector3 forward) {
    constexpr int Fast = static_cast<int>(DEFENSE_RUN_TYPE::Fast);
    constexpr int PitcherFast = static_cast<int>(DEFENSE_RUN_TYPE::PitcherFast);
    constexpr int RunToBase = static_cast<int>(DEFENSE_RUN_TYPE::RunToBase);
    if (!player) return type;
    const E_PLAYER_POSITION role = player->DefenseRole();
    // This has to come before the tests for Fast below, so that a pitcher skips the special
    // handling of Fast and gets the plain four-way choice.
    if (type == Fast && role == E_PLAYER_POSITION::ePP_P) type = PitcherFast;
    if (type != Fast && type != PitcherFast && type != RunToBase) return type;
    const bool left = player->isLeftHand();
    float a = 0.0f;
    Dir d = CalcDirection(forward, left, targetPos - player->FootStepPos(), a);
    if (type == Fast) {
        // A Fast run counts as forward up to 110 degrees either way, and at any angle for the
        // catcher. A right-handed shortstop with a target at 90 gets Fast + 3, while RunToBase at
        // 90 gives RunToBase + 1.
        if (role == E_PLAYER_POSITION::ePP_C || std::fabs(a) <= 110.0f) d = Dir::Front;
        // Fast has no backward variant, so Back, which means 135 degrees or more, is turned into
        // the side the target lies on. A right-handed fielder gets ForeHand at 150 and BackHand at
        // -150; exactly 180 has no side and takes Fast + 2. Handedness is applied by hand, since
        // CalcDirection's swap leaves Back as it is.
        if (d == Dir::Back) {
            if (a > -180.0f && a <= -45.0f) d = left ? Dir::ForeHand : Dir::BackHand;
            else if (a >= 45.0f && a < 180.0f) d = left ? Dir::BackHand : Dir::ForeHand;
            else return Fast + 2;
        }
    }
    // The offsets rely on DEFENSE_RUN_TYPE keeping the variants right after each base value: 1
    // forehand, 2 backhand, 3 front, 4 back. Renumbering that enum would break this arithmetic.
    switch (d) {
    case Dir::Front: return type + 3;
    case Dir::Back: return type == Fast ? type : type + 4;
    case Dir::ForeHand: return type + 1;
    case Dir::BackHand: return type + 2;
    default: return type;
    }
}

Vector3 DPlayerFunc::GetRotateTarget_ByRunType(int runType, Vector3 startPos, Vector3 targetPos, bool isLeftHand) {
    switch (runType) {
    case 31:
    case 32:
    case 134:
    // The point opposite the target through the start, so that facing it turns the fielder's back
    // to the target: start x 10 and target x 4 give x 16.
    case 204: return startPos * 2.0f - targetPos;
    case 131:
    // A quarter turn from the direction leading away from the target, so the fielder is side-on to
    // it. The sign flips with the glove hand, and the next pair of run types turns the other way.
    case 201: return startPos + CalculateUtility::RotateVectorToAngle(startPos - targetPos, isLeftHand ? -90.0f : 90.0f);
    case 132:
    case 202: return startPos + CalculateUtility::RotateVectorToAngle(startPos - targetPos, isLeftHand ? 90.0f : -90.0f);
    default: return targetPos;
    }
}

float DPlayerFunc::GetHeadLookStartTimeByRunType(int runType, float time) {
    // Type 133 is delayed too, although GetRotateTarget_ByRunType leaves its target unchanged.
    const bool turned = (runType >= 131 && runType <= 134) || runType == 31 || runType == 32;
    return turned ? time + 1.2f : time;
}

Vector3 DPlayerFunc::GetMoundCheckPosition(Vector3 vPosition, float fYMod) {
    const auto mask = static_cast<uint32_t>(CalculateUtility::MakeLayer(ObjectLayer::Floor, ObjectLayer::Floor_Mound));
    // The ray starts at a fixed height of 20, not at the height passed in, so a position below the
    // mound surface still finds it.
    const auto hit = engine::Physics::Raycast(Vector3(vPosition.x, 20.0f, vPosition.z), Vector3(0.0f, -1.0f, 0.0f),
                                              200.0f, mask);
    // A hit is kept just above zero; the caller's own height counts only when the ray finds
    // nothing.
    const float height = hit ? std::max(hit->point.y, 0.0001f) : vPosition.y;
    return Vector3(vPosition.x, height + fYMod, vPosition.z);
}

bool DPlayerFunc::CalcBackupPosition(const DPlayer* player, const BallPhysics* Ball, float HitCatchTime,
                                     Vector3& BackupPos) {
    float start = 0.0f;
    float end = 0.0f;
    return CalcBackupPosition(player, Ball, HitCatchTime, BackupPos, start, end);
}

bool DPlayerFunc::CalcBackupPosition(const DPlayer* player, const BallPhysics* Ball, float HitCatchTime,
                                     Vector3& BackupPos, float& StartTime, float& EndTime) {
    // The outputs are written before any check, so after a false result BackupPos is the origin
    // and the times are filled in. The return value has to be tested.
    BackupPos = Vector3();
    StartTime = 0.1f;
    EndTime = HitCatchTime - 0.1f;
    if (!player || !Ball) return false;
    const Vector3 p = Ball->GetPosition(player->GetBestBackupTime());
    // Infielders decline when the ball's expected spot is too far from the world origin; other
    // fielders have no such limit.
    if (player->isInfielder() && Distance(p, Vector3()) > DDefine::Infielder_Backup_Max_Dist) return false;
    if (EndTime < 0.0f || EndTime < StartTime) return false;
    const Vector3 foot = player->FootStepPos();
    // The ball's spot gives just the heading. The distance is what the fielder covers in the time
    // available: a catch at 2.0 gives a window from 0.1 to 1.9, so 1.8 of running.
    const Vector3 dir = Vector3(p.x - foot.x, 0.0f, p.z - foot.z).Normalized();
    const float span = EndTime - StartTime;
    BackupPos = foot + dir * (player->Safe_Speed_By_Time(span) * span);
    return true;
}

// A null player is no fumble, and no random number is drawn for it.
bool DPlayerFunc::IsFumble(const DPlayer* player) { return player && Roll(player->GetEasyCatch_Fumble_Probability()); }

bool DPlayerFunc::IsOutfielderDivingFail(const DPlayer* player) {
    return player && Roll(player->GetOutfielder_Diving_Fail_Probability());
}

bool DPlayerFunc::IsJuggle(const DPlayer* player) {
    if (!player || player->IsFumbled() || player->IsJuggled()) return false;
    return Roll(player->GetThrow_Juggle_Probability());
}

bool DPlayerFunc::IsThrowError(const DPlayer* player) { return player && Roll(player->GetThrow_Wide_Probability()); }

bool DPlayerFunc::IsOutfielderThrow_OffTarget(const DPlayer* player) {
    return player && Roll(player->GetOutfielder_Throw_OffTarget_Probability());
}

} // namespace Vark::Mechanism

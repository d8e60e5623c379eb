// AIFunc: the batted-ball catch types, the catcher's catch and framing motions, the catcher's
// block of a wild pitch and the fielders' turn before running.
#include "ball/BallBounceItem.h"
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/HIT_CATCH_SPEED_TYPE.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"

namespace Vark::Mechanism {

namespace {

// Null when there is no defense manager, and the manager's own pointer may be null too, so both
// callers test the result before reading a catch.
const DHitCatchManager* HitCatch() {
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    return defense ? defense->HIT_CATCH_MANAGER() : nullptr;
}

// Catcher motion numbers by [x + 1][y + 1].
constexpr int kCatcherMotion[5][5] = {
    {17, 17, 14, 12, 12}, {17, 9, 6, 3, 12}, {16, 8, 5, 2, 11}, {15, 7, 4, 1, 10}, {15, 15, 13, 10, 10}};

// Frames of catcher motions 1 to 17 at 60 frames per second.
constexpr int kCatcherFrames[17] = {17, 17, 17, 17, 17, 17, 17, 17, 17, 30, 31, 34, 36, 36, 48, 51, 47};

// `index` stays within the 0 to 2 grid, while `extra` may step one cell outside it, to -1 or 3.
// The two are equal when `outside` is false.
struct ZoneIndex {
    int index;
    int extra;
    bool outside;
};

// Splits a rate from 0 to 1 into thirds: 0.5 gives 1.5 and so cell 1. A rate of exactly 1.0 is
// still inside, but gives 3, which is why the result is clamped to 2.
ZoneIndex IndexOf(float rate) {
    if (rate > 1.0f) return {2, 3, true};
    if (rate < 0.0f) return {0, -1, true};
    int index = static_cast<int>(3.0f * rate);
    index = index < 0 ? 0 : index > 2 ? 2 : index;
    return {index, index, false};
}

// A rate just below the zone's near edge still counts as on it.
float SnapNearEdge(float rate) { return rate > -0.15f && rate < 0.0f ? 0.0f : rate; }

} // namespace

// Folds the defense's catch kind into a type that also tells infield from outfield and short from
// long. Without a finished setup or a catching player the answer is `HomeRun`, not `None`, which
// is kept for kinds the switch does not list.
HITBALL_CATCH_TYPE AIFunc::Decide_Hit_Catch_Type() {
    using DefenseCatch = DEFENSE_HIT_CATCH_TYPE;
    using Catch = HITBALL_CATCH_TYPE;
    const DHitCatchManager* hit = HitCatch();
    if (!hit || !hit->SetupDone || !hit->CatchPlayer()) return Catch::HomeRun;
    int kind = static_cast<int>(hit->CatchType());
    // Kinds 101 to 108 share the cases of 1 to 8, so 103 is judged exactly as 3.
    if (kind > 100 && kind <= 108) kind -= 100;
    const bool infielder = Utility::IsInFielder(hit->CatchPlayerRole());
    const engine::Vector3 pos = hit->CatchPos();
    // Flies are measured from the origin and ground hits from second base, against the same limit.
    // A ball exactly at the limit counts as short, and neither distance matters when an infielder
    // makes the catch.
    const bool longFromHome = pos.Magnitude() > DDefine::Long_Hit_Dist_From_Base2;
    const bool longFromSecond =
        engine::Vector3::Distance(pos, Utility::GetBasePos(MBaseType::Base2)) > DDefine::Long_Hit_Dist_From_Base2;
    switch (static_cast<DefenseCatch>(kind)) {
    case DefenseCatch::Fly_Easy:
        return infielder ? Catch::EasyInfieldFly : longFromHome ? Catch::EasyOutfieldFly_Long : Catch::EasyOutfieldFly_Short;
    case DefenseCatch::Fly_Tough:
    case DefenseCatch::Fly_Dynamic: return infielder ? Catch::HardInfieldFly : Catch::HardOutfieldFly;
    case DefenseCatch::Fly_Linedrive: return infielder ? Catch::InfieldLineDrive : Catch::EasyOutfieldFly_Short;
    case DefenseCatch::Ground_Easy:
    case DefenseCatch::Ground_Linedrive:
        return infielder ? Catch::EasyInfieldGround : longFromSecond ? Catch::OutfieldHit_Long : Catch::OutfieldHit_Short;
    case DefenseCatch::Ground_Tough:
    case DefenseCatch::Ground_Dynamic:
        return infielder ? Catch::HardInfieldGround : longFromSecond ? Catch::OutfieldHit_Long : Catch::OutfieldHit_Short;
    default: return Catch::None;
    }
}

// Corrects an already decided type by the ball's first bounce. The type comes back unchanged when
// there is no catching player or no bounce in use.
HITBALL_CATCH_TYPE AIFunc::Hit_Catch_Type_First_Decision(HITBALL_CATCH_TYPE type) {
    using Catch = HITBALL_CATCH_TYPE;
    const DHitCatchManager* hit = HitCatch();
    const DPlayer* fielder = hit ? hit->CatchPlayer() : nullptr;
    const BallManager* balls = Instance::BALL_MANAGER;
    const BallPhysics* ball = balls && balls->ballPhysics ? balls->ballPhysics.Get() : nullptr;
    const BallBounceItem* bounce = ball ? ball->GetBallBounceItem(0) : nullptr;
    if (!fielder || !bounce || !bounce->IsUsed) return type;
    const engine::Vector3 point = bounce->GetImpactPos();
    const float time = bounce->GetImpactTime();
    switch (type) {
    case Catch::HardInfieldGround: return Catch::OutfieldHit_Short;
    case Catch::OutfieldHit_Short:
        // The fielder's dynamic-speed time to the bounce point, taken at ground height, is set
        // against the ball's time to it. If he needs 1.8 seconds and the ball lands at 2.0, the
        // hit becomes a hard fly; equal times leave it a short hit.
        return fielder->Catch_Reach_Time(engine::Vector3(point.x, 0.0f, point.z), HIT_CATCH_SPEED_TYPE::DynamicSpeed) <
                       time
                   ? Catch::HardOutfieldFly
                   : Catch::OutfieldHit_Short;
    default: return type;
    }
}

// Turns the ball's position into rates across an enlarged strike zone, then into motion numbers.
// The rates are handed back unclamped, so a caller can see values below 0 or above 1.
void AIFunc::GetCatcherCatchMotion(engine::Vector3 Pos, int& nMotion, int& nMotionEx, float& xRate, float& yRate) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const engine::Rect zone = info ? info->StrikeZoneSize() : engine::Rect();
    const float w = zone.width;
    const float h = zone.height;
    if (Pos.x > 0.0f) {
        // Only the positive side is widened, which moves its edge out by 0.1. With a zone 0.5
        // wide, x = 0.1 gives 0.45 / 0.7, about 0.64, the middle cell; the plain width would give
        // 0.7 and the outer one.
        const float W = w + 0.2f;
        xRate = (Pos.x + W / 2.0f) / W;
    } else {
        xRate = SnapNearEdge((Pos.x + w / 2.0f) / w);
    }
    // The dividing height lies 0.1 above the zone's middle. With the heights used below, the upper
    // edge ends 0.225 above the zone's top, and the lower one 0.025 above its bottom before
    // snapping.
    const float c = zone.YMin() + h / 2.0f + 0.1f;
    if (Pos.y > c) {
        const float H = h + 0.25f;
        yRate = (Pos.y - c + H / 2.0f) / H;
    } else {
        const float H = h + 0.15f;
        yRate = SnapNearEdge((Pos.y - c + H / 2.0f) / H);
    }
    const ZoneIndex x = IndexOf(xRate);
    const ZoneIndex y = IndexOf(yRate);
    nMotion = GetCatchPos(GetCatcherMotionNo(x.index, y.index));
    // One axis outside is enough to choose from the table's outer ring; the other axis keeps its
    // cell. Rates 1.2 and 0.5 give cells (2, 1) and motion 4, but extra cells (3, 1) and motion
    // 13.
    nMotionEx = x.outside || y.outside ? GetCatchPos(GetCatcherMotionNo(x.extra, y.extra)) : nMotion;
}

// Indices run from -1 to 3, and the added 1 shifts them onto the table, so the centre (1, 1) reads
// [2][2], motion 5. Other indices give motion 1.
int AIFunc::GetCatcherMotionNo(int xIndex, int yIndex) {
    if (xIndex < -1 || xIndex > 3 || yIndex < -1 || yIndex > 3) return 1;
    return kCatcherMotion[xIndex + 1][yIndex + 1];
}

// Numbers outside 1 to 17 fall back to 5, the centre motion.
int AIFunc::GetCatchPos(int nMotion) { return nMotion >= 1 && nMotion <= 17 ? nMotion : 5; }

// Motions count from 1 and the frame table from 0. Motion 16 reads 51 frames, or 0.85 seconds.
float AIFunc::GetCatcherCatchMotionTime(int nMotionEX) {
    if (nMotionEX < 1 || nMotionEX > 17) return 0.5f;
    return static_cast<float>(kCatcherFrames[nMotionEX - 1]) / 60.0f;
}

// Shifts a rate near an edge 0.04 inward and leaves the middle alone. The limits differ by axis:
// 0.65 stays as it is on x but becomes 0.61 on y.
void AIFunc::GetFramingRate(float rateX, float rateY, float& framingX, float& framingY) {
    framingX = rateX > 0.7f ? rateX - 0.04f : rateX < 0.2f ? rateX + 0.04f : rateX;
    framingY = rateY > 0.6f ? rateY - 0.04f : rateY < 0.1f ? rateY + 0.04f : rateY;
}

// The option comes first so that it holds even without a catcher on the field.
bool AIFunc::CalcWildPitchCatcherBlock() {
    // True means that the ball is blocked, so disabling wild pitches skips the random draw.
    if (Instance::OPTION && Instance::OPTION->GetFlag(Option::Flag::Disable_WildPitch)) return true;
    const DPlayer* catcher = Instance::GetDPlayer(E_PLAYER_POSITION::ePP_C);
    if (!catcher) return false;
    return engine::Random::Range(0.0f, 1.0f) < catcher->GetCatcher_Block_Probability();
}

float AIFunc::GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType) {
    // These two run types are tested before the role, so a pitcher using them gets the general
    // delay and not his own.
    if (runType == 31 || runType == 32) return DDefine::Run_Rotate_Delay;
    return role == E_PLAYER_POSITION::ePP_P ? DDefine::Pitcher_Run_Rotate_Delay : DDefine::Run_Rotate_Delay;
}

float AIFunc::GetRunStartRotateDuration(int runType) {
    if (runType == 31 || runType == 32) return DDefine::Fast_Run_Rotate_Duration;
    // The duration depends on the run type alone; types 131 to 134 select the pitcher's value
    // without a role being passed.
    if (runType >= 131 && runType <= 134) return DDefine::Pitcher_Run_Rotate_Duration;
    return DDefine::Run_Rotate_Duration;
}

} // namespace Vark::Mechanism

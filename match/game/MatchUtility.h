#pragma once
// Match::MatchUtility: the static functions of the match engine: the strike zone and its nine
// courses, stat ratios and lerps, percentage rolls, the control spread of an aimed pitch, the
// base coordinates, casts against the stadium, and hand and position conversions between the
// card model and the play mechanics.
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "match/game/IUtility.h"
#include "match/live/PitchRelease.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/PlayerHand.h"
#include "tables/PlayerPitchStat.h"
#include "tables/PlayerPosition.h"

#include <cstdint>
#include <string>

class Attribute;

namespace Match {

class Player;

ENGINE_ENUM(BaseType, (None, 0), (Base_1, 1), (Base_2, 2), (Base_3, 3), (Base_H, 4), (Max, 5))

// The feeling of a side at the end of a half inning, for the directions.
ENGINE_ENUM(INNING_END_EMOTION_TYPE, (NONE, 0), (ON_FINAL_WIN_LOSE_POINT_ZERO, 1), (ON_FINAL_WIN_LOSE_POINT, 2),
            (ON_LOSE_LOSE_POINT, 3), (ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO, 4), (ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO, 5),
            (ON_WIN_LOSE_POINT_ZERO, 6), (ON_WIN_LOSE_POINT_BIG, 7), (ON_WIN_LOSE_POINT_SMALL_BIG_LEAD, 8),
            (ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD, 9), (ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE, 10))

class MatchUtility : public IUtility {
public:
    // What an object cast hit.
    struct Collision {
        engine::Vector3 point;
        engine::Ref<engine::Object> object;
        engine::Ref<Attribute> attribute;
        engine::Vector3 normal;
    };
    // The release indicator: normal, good and perfect angles and the speed multiplier.
    struct PitchReleaseUIInfo {
        float normalAngle = 45.0f;
        float goodAngle = 20.0f;
        float perfectAngle = 9.0f;
        float speedMultiplier = 80.0f;
    };

    // ---- strike zone (kept in the mechanics' shared play state) ----
    static engine::Vector3 strikeZoneCenter();
    static void strikeZoneCenter(engine::Vector3 center);
    // x-min, y-min, width, height in the plate plane.
    static engine::Rect strikeZoneSize();
    static void strikeZoneSize(engine::Rect size);
    // From the common rows Szone_Width, Szone_Height and Szone_YPos.
    static void CalcStrikeZone();
    // Strictly inside.
    static bool CheckStrikeZone(engine::Vector3 point);
    // 0 1 2 / 3 4 5 / 6 7 8 from the top row, left to right; outside points fall into the nearest
    // border course.
    static int GetPitchCourse(engine::Vector3 point);

    // ---- stat maths ----
    static float Ratio(float min, float max, float value, bool unclamped = false);
    // The stat's place between the global stat limits, clamped to [0, 1].
    static float Ratio_Stat(float value);
    static float LerpByStat(float min, float max, float stat);
    // The correction percentage of the clamped difference, times 0.01.
    static float CorrectionStatVS(float pStat, float bStat);
    // A uniform [0, 100] roll at most the chance; a chance of 0 never passes.
    static bool CheckRandomPer100(float chance);

    // ---- pitching ----
    // How far an aimed pitch may stray, in metres.
    static float GetPitchControlRange(engine::Vector3 pitchPos);
    // A runner on second or on third base.
    static bool IsCrisis();
    // The catcher's proposal for the pitcher on the mound; false when he has no pitch.
    static bool CalcCatcherLead(PitchType& pitchType, engine::Vector3& pitchPos);
    static bool IsFastBall(const Player* pitcher, int pitchTID);
    static void GetPitchGrade(const engine::Ref<engine::SpriteAtlas>& atlas, int statAVG, std::string& grade,
                              engine::Ref<engine::Sprite>& image);
    static void GetPitchGrade(int statAVG, std::string& grade);
    static engine::Vector2 GetRandomStrikePitch();
    static engine::Vector2 GetRandomBallPitch();
    // The control range of the position times a point of the release's ring.
    static engine::Vector2 CorrectionPitchPos(engine::Vector3 pitchPos, PitchRelease release);
    static PitchReleaseUIInfo GetPitchReleaseUIInfo() { return {}; }
    static float GetRandomStealDelayTime(bool bAI, float stat);
    static float GetRandomLeadBackDelayTime() { return 0.0f; }

    // ---- field geometry and collisions ----
    static engine::Vector3 GetBasePos(BaseType base);
    static float GetBaseAngle(engine::Vector3 from, engine::Vector3 to);
    static engine::Vector3 GetBaseMidPosition(engine::Vector3 from, engine::Vector3 to, float angle, float dist);
    static engine::Vector3 SetVectorDist(engine::Vector3 from, engine::Vector3 to, float dist);
    // A ray straight down from 1 m above the point hits something.
    static bool BallOutSide(engine::Vector3 endPos);
    // A ray (or a sphere of radius 0.077 m) from start toward end against the mask.
    static bool IsBallCollideToObject(uint32_t objectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                      Collision& collision, bool checkSphere = false);
    static bool IsBallCollideToObject_Sphere(uint32_t objectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                             Collision& collision);
    static float DistanceFromFenseToPosition(engine::Vector3 pos);
    static bool IsFloor_NotCheckFromSky(engine::Vector3 pos, engine::Vector3& collisionPos,
                                        engine::Vector3 start = engine::Vector3(0.0f, 0.2f, 65.0f));
    // The home side uses the first-base dugout: no stadium row, or its home value is 0.
    static bool IsHomeDugOut1B(int stadiumTID);

    // ---- hands and positions ----
    static bool IsLeftHand(bool bThrow, PlayerHand hand);
    static bool IsLeftPitch(PlayerPitcherHand pitcherHand);
    static E_PLAYER_POSITION ConvertPositionType(PlayerPosition position);

    // ---- display bands and colours ----
    static int ConvertUnit_HotCold(float v);
    static int ConvertUnit_PitchLocation(float v);
    static engine::Color GetColor_HotCold(float v);
    static engine::Color GetColor_PitchResponse(float v);
    static INNING_END_EMOTION_TYPE GetInningEndEmotionType(int homeScore, int awayScore, int inningScore,
                                                           bool isHomeTeam, int inning);
    static void GetPSOMotionType(INNING_END_EMOTION_TYPE emotionType, int homeScore, int awayScore, bool isHomeTeam,
                                 int& commonType, int& commonDetailType);
};

} // namespace Match

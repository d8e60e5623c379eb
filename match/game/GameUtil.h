#pragma once
// Match::GameUtil: conversions between the field, the screen and the UI canvas (reference layout
// 1280 x 720), the strike zone on screen, the pitch-tracking marker, the pitch-direction arrows,
// swing timing classes and speeds for display.
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "match/game/IUtility.h"
#include "match/live/SwingTiming.h"
#include "tables/PlayerPitchStat.h"

#include <cstdint>

namespace engine {
class Camera;
}

namespace Match {

class GameUtil : public IUtility {
public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    // The UI canvas camera; the match camera's engine camera (none without a match or camera).
    static engine::Ref<engine::Camera> uguiCam();
    static engine::Ref<engine::Camera> gameCam();

    static float resolutionMax();
    static float resolutionMin();
    static float resolutionToNGUI() { return 1; }
    static float resolutionToWorld();

    // (0, 0) and the zero vector without game camera.
    static engine::Vector2 GameWorldToScreen(engine::Vector3 position);
    static engine::Vector3 ScreenToGameWorld(engine::Vector3 position);
    static engine::Vector3 UGUIWorldToScreen(engine::Vector3 position);
    static engine::Vector3 ScreenToUGUIWorld(engine::Vector3 position);
    static engine::Vector3 WorldToUGUIWorld(engine::Vector3 position);
    static engine::Vector3 UGUIWorldToWorld(engine::Vector3 position);

    // The strike zone on screen: the centre's screen point and the size in reference pixels.
    static engine::Rect GetStrikeZoneSize();
    static bool IsStrike(engine::Vector3 pos);
    // The marker between start and end by the share of the pitch path left; false and zero once
    // the ball has passed the plate or before the shown part of the path.
    static bool GetBallPickingPosition(engine::Vector2 start, engine::Vector2 end, bool bShowAll, float showratio,
                                       engine::Vector3& position);
    static void GetPitchDirIndicatorsData(const PlayerPitchStat* pitch, uint8_t& btTurn, uint8_t& btCount);
    static void GetPitchDirIndicatorsData(int pitchTID, uint8_t& btTurn, uint8_t& btCount);
    static void GetPitchDirIndicatorsData(PitchType pitchType, uint8_t& btTurn, uint8_t& btCount);

    static SwingTiming ConvertTiming(float timing);
    static int CalcPitchSpeedForUI(float ballSpeed);
    // km x 0.621371, rounded: kilometres to miles, under its historical name.
    static int ConvertMileToKM(float km);
};

} // namespace Match

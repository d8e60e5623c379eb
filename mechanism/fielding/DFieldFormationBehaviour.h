#pragma once
// Vark::Mechanism::DFieldFormationBehaviour: one timed instruction for one fielder who is not
// playing the ball: its kind, where he ends up, when it starts and when he is done. The set-up
// computes the end point, end time and kind-specific parameter once.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/FIELD_FORMATION_BEHAVIOUR.h"

#include <limits>

namespace Vark::Mechanism {

class DPlayer;

class DFieldFormationBehaviour {
public:
    DFieldFormationBehaviour() = default;
    DFieldFormationBehaviour(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos, float StartTime,
                             int param) {
        Setup(p, action, targetPos, StartTime, param);
    }

    void Setup(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, engine::Vector3 targetPos, float StartTime, int param);

    FIELD_FORMATION_BEHAVIOUR actionType = FIELD_FORMATION_BEHAVIOUR::None;
    engine::Ref<DPlayer> Player;
    float startTime = 0.0f;
    engine::Vector3 endPos;
    float endTime = 0.0f;
    // A reserved behaviour is not promoted at or after this time.
    float NeverPlayAfter = std::numeric_limits<float>::max();
    // Not yet handed to the act builder.
    bool needPlayAction = true;
    // An animator reaction type, a hustle catch type, or -1.
    int parameter = -1;
    // When the pitcher's reaction motion starts.
    float motionActivateTime = 0.0f;

private:
    void SetupEnd(engine::Vector3 foot, engine::Vector3 groundTarget, engine::Vector3 targetPos, float StartTime);
    void SetupCoverToBase(engine::Vector3 foot, engine::Vector3 groundTarget);
    void SetupMoveToRelay(engine::Vector3 foot, engine::Vector3 groundTarget);
    void SetupLookHitBallPitcher(float StartTime);
    void SetupHustle(float StartTime);
    void SetupLineDrivePitcher(float StartTime, engine::Vector3 targetPos);
    void SetupTexasFly(float StartTime, engine::Vector3 groundTarget);
};

} // namespace Vark::Mechanism

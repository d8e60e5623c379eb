#include "mechanism/fielding/DThrowFunc.h"

#include "mechanism/Actor.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/DPlayer.h"
#include "tables/DefaultDefenderTBL.h"

namespace Vark::Mechanism {

namespace {

// Seconds from the catch to the release of an ordinary throw.
constexpr float kThrowMotionTime = 0.6f;

} // namespace

// The thrower's own throw speed when his attributes give one, else the fielders' base speed
// (m/s).
bool DThrowFunc::CalcThrowTime(const DPlayer* thrower, engine::Vector3 start, engine::Vector3 end, MBaseType,
                               float& time) {
    time = 0.0f;
    if (!thrower) return false;
    float speed = 0.0f;
    if (thrower->actor && thrower->actor->actorAttrib)
        speed = thrower->actor->actorAttrib->GetAttrib(ActorAttributeType::Base_Throw_Speed);
    if (speed <= 1.0f) speed = DefaultDefenderTBL::GetData(DefaultDefenderData::ThrowSpeed);
    if (speed <= 0.0f) return false;
    time = (end - start).Magnitude() / speed;
    return true;
}

float DThrowFunc::CalcThrowMotionTime() { return kThrowMotionTime; }

} // namespace Vark::Mechanism

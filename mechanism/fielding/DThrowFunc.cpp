#include "mechanism/fielding/DThrowFunc.h"

namespace Vark::Mechanism {

bool DThrowFunc::CalcThrowTime(const DPlayer*, engine::Vector3, engine::Vector3, MBaseType, float& time) {
    time = 0.0f;
    return false;
}
float DThrowFunc::CalcThrowMotionTime() { return 0.0f; }

} // namespace Vark::Mechanism

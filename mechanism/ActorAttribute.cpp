#include "mechanism/ActorAttribute.h"

namespace Vark::Mechanism {

namespace {

int Index(ActorAttributeType type) {
    int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(ActorAttributeType::Max) ? index : -1;
}

} // namespace

void ActorAttribute::SetAttrib(ActorAttributeType type, float ratio) {
    int index = Index(type);
    if (index < 0) return;
    attributeValue[static_cast<size_t>(index)] = CalcAttributeStat(type, ratio);
    if (type == ActorAttributeType::Base_Throw_Speed_KPH)
        attributeValue[static_cast<size_t>(ActorAttributeType::Base_Throw_Speed)] =
            CalcAttributeStat(ActorAttributeType::Base_Throw_Speed, 0.0f);
}

void ActorAttribute::SetPositionStat(ActorAttributeType type, float value) {
    int index = Index(type);
    if (index >= 0) attributeValue[static_cast<size_t>(index)] = value;
}

float ActorAttribute::GetAttrib(ActorAttributeType type) const {
    int index = Index(type);
    return index < 0 ? 0.0f : attributeValue[static_cast<size_t>(index)];
}

float ActorAttribute::CalcAttributeStat(ActorAttributeType type, float ratio) const {
    switch (type) {
    case ActorAttributeType::D_Position:
    case ActorAttributeType::C_Position: return 0.0f;
    case ActorAttributeType::Base_Throw_Speed:
        return GetAttrib(ActorAttributeType::Base_Throw_Speed_KPH) * 1000.0f / 3600.0f;
    default: return ratio;
    }
}

} // namespace Vark::Mechanism

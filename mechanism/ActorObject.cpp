#include "mechanism/ActorObject.h"

#include "engine/core/Transform.h"

namespace Vark::Mechanism {

engine::Vector3 ActorObject::GetPosition() const {
    if (!sceneObject) return engine::Vector3();
    return sceneObject->transform()->position();
}

} // namespace Vark::Mechanism

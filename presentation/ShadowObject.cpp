#include "presentation/ShadowObject.h"

namespace Vark::Models::Graphics {

void ShadowObject::SetActive(bool active, float) {
    if (obj) obj->SetActive(active);
}

} // namespace Vark::Models::Graphics

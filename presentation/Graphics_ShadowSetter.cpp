#include "presentation/Graphics_ShadowSetter.h"

#include <algorithm>

namespace Vark::Models {

void Graphics_ShadowSetter::Register(Graphics::ShadowObject* shadow) {
    if (shadow && std::find(shadows.begin(), shadows.end(), shadow) == shadows.end()) shadows.push_back(shadow);
}

void Graphics_ShadowSetter::Remove(Graphics::ShadowObject* shadow) {
    shadows.erase(std::remove(shadows.begin(), shadows.end(), shadow), shadows.end());
}

} // namespace Vark::Models

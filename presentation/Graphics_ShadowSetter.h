#pragma once
// Vark::Models::Graphics_ShadowSetter: the lighting's list of shadow objects it fades.
#include <vector>

namespace Vark::Models {

namespace Graphics {
class ShadowObject;
}

class Graphics_ShadowSetter {
public:
    static void Register(Graphics::ShadowObject* shadow);
    static void Remove(Graphics::ShadowObject* shadow);
    static const std::vector<Graphics::ShadowObject*>& List() { return shadows; }

private:
    // Not owned: each shadow registers itself and removes itself before it goes.
    static inline std::vector<Graphics::ShadowObject*> shadows;
};

} // namespace Vark::Models

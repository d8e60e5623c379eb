/*
 * Enabling a light files it in one list shared by the whole process, disabling takes it out, and
 * Live returns that list itself.
 */
#include "engine/render/Light.h"

#include "engine/render/LiveList.h"

namespace engine {
namespace {

LiveList<Light>& LiveLights() {
    static LiveList<Light> lights;
    return lights;
}

} // namespace

void Light::OnEnable() { LiveLights().Add(this); }
void Light::OnDisable() { LiveLights().Remove(this); }
const std::vector<Ref<Light>>& Light::Live() { return LiveLights().Items(); }
void Light::Reset() { LiveLights().Clear(); }

} // namespace engine

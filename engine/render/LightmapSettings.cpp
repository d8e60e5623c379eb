/*
 * Holds one process-wide state, built on first use, behind static accessors; the lightmaps come
 * back by reference, so a later SetLightmaps or Reset changes what a caller still holds, while the
 * probe handle is a copy.
 */
#include "engine/render/LightmapSettings.h"

namespace engine {
namespace {

struct LightmapState {
    std::vector<LightmapData> lightmaps;
    Ref<LightProbes> lightProbes;
};

LightmapState& S() {
    static LightmapState state;
    return state;
}

} // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() { return S().lightmaps; }
void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) { S().lightmaps = std::move(lightmaps); }
Ref<LightProbes> LightmapSettings::lightProbes() { return S().lightProbes; }
void LightmapSettings::SetLightProbes(const Ref<LightProbes>& probes) { S().lightProbes = probes; }
void LightmapSettings::Reset() { S() = LightmapState{}; }

} // namespace engine

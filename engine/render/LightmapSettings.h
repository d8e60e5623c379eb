#pragma once
// The scene's baked lighting: its lightmaps (a colour and a direction texture each) and its
// light-probe set.
#include "engine/core/Asset.h"

#include <vector>

namespace engine {

struct LightmapData {
    Ref<Texture2D> lightmapColor;
    Ref<Texture2D> lightmapDir;
};

// A baked set of light probes. Headless it is its name.
class LightProbes : public Asset {
public:
    explicit LightProbes(std::string name) : Asset(std::move(name)) {}
    std::string TypeName() const override { return "LightProbes"; }
};

class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> lightmaps);
    static Ref<LightProbes> lightProbes();
    static void SetLightProbes(const Ref<LightProbes>& probes);

    // Engine start: no lightmaps, no probes.
    static void Reset();
};

} // namespace engine

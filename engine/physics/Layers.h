#pragma once
// The 32 object layers and their names, and layer masks.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Floor = 10;
    static constexpr int InvCollision = 12;
    static constexpr int VisCollision = 13;
    static constexpr int Floor_Mound = 16;

    // −1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // "" for a layer without a name or outside 0..31.
    static std::string LayerToName(int layer);
};

class LayerMask {
public:
    // 1u << (layer & 31): −1 gives bit 31.
    static constexpr uint32_t Bit(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }
    // Unknown names are skipped.
    static uint32_t GetMask(std::initializer_list<std::string> names);
    // Every layer but Ignore Raycast.
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << Layers::IgnoreRaycast);
};

} // namespace engine

/*
 * One table of 32 names serves lookups in both directions, and masks are built through the name
 * lookup.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <string_view>

namespace engine {

namespace {
// Slots not assigned here, such as 3, stay empty.
constexpr std::array<std::string_view, 32> kNames = [] {
    std::array<std::string_view, 32> names{};
    names[Layers::Default] = "Default";
    names[Layers::TransparentFX] = "TransparentFX";
    names[Layers::IgnoreRaycast] = "Ignore Raycast";
    names[Layers::Water] = "Water";
    names[Layers::UI] = "UI";
    names[Layers::Floor] = "Floor";
    names[Layers::InvCollision] = "InvCollision";
    names[Layers::VisCollision] = "VisCollision";
    names[Layers::Floor_Mound] = "Floor_Mound";
    return names;
}();
} // namespace

int Layers::NameToLayer(const std::string& name) {
    // Without this test an empty name would match slot 3, the first one without a name.
    if (name.empty()) return -1;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return std::string(kNames[static_cast<size_t>(layer)]);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
    uint32_t mask = 0;
    // "Default" and "Water" give 1 | 16 = 17. The layer >= 0 test matters because Bit would turn
    // -1 into bit 31.
    for (const std::string& name : names)
        if (int layer = Layers::NameToLayer(name); layer >= 0) mask |= Bit(layer);
    return mask;
}

} // namespace engine

#pragma once
// Base of everything that draws a mesh or an effect with materials. Material slots hold shared
// materials; reading `material()` / `materials()` first replaces each slot by a per-object copy
// that this renderer owns for its life, so changes reach this object only.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

ENGINE_ENUM(ShadowCastingMode, (Off, 0), (On, 1), (TwoSided, 2), (ShadowsOnly, 3))
ENGINE_ENUM(LightProbeUsage, (Off, 0), (BlendProbes, 1), (UseProxyVolume, 2), (CustomProvided, 4))
ENGINE_ENUM(ReflectionProbeUsage, (Off, 0), (BlendProbes, 1), (BlendProbesAndSkybox, 2), (Simple, 3))

class Renderer : public Component {
public:
    Renderer() = default;
    // Slots holding the other's own copies get copies of their own.
    Renderer(const Renderer& other);
    ~Renderer() override;

    bool receiveShadows = true;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;

    // The first slot (none without slots); setting it makes one slot when there is none.
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(const Ref<Material>& material);
    std::vector<Ref<Material>> sharedMaterials() const { return slots_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { slots_ = std::move(materials); }

    // The first slot as this renderer's own copy (made on first read; none for an empty slot).
    Ref<Material> material();
    // Sets the first slot; a material that is not this renderer's own is copied on the next read.
    void SetMaterial(const Ref<Material>& material) { SetSharedMaterial(material); }
    // Every slot as this renderer's own copy.
    std::vector<Ref<Material>> materials();
    void SetMaterials(std::vector<Ref<Material>> materials) { slots_ = std::move(materials); }
    // Whether the material is a copy this renderer made.
    bool Owns(const Ref<Material>& material) const;

    // Enabled and active in the hierarchy, unless a test said otherwise.
    bool IsVisible() const {
        return visibleOverride_ ? *visibleOverride_ : Enabled() && Owner() && Owner()->ActiveInHierarchy();
    }
    void SetVisibleOverride(std::optional<bool> visible);

    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesCallbacks() const override { return false; }

    // Enabled renderers active in the hierarchy, in creation order.
    static const std::vector<Ref<Renderer>>& Live();
    // Moves on whenever that list may have changed (a handle going none aside).
    static uint64_t LiveVersion();
    // Engine start.
    static void Reset();

private:
    std::vector<Ref<Material>> slots_;
    std::vector<std::unique_ptr<Material>> copies_;
    std::optional<bool> visibleOverride_;

    Ref<Material> OwnCopyOf(const Ref<Material>& material);
};

} // namespace engine

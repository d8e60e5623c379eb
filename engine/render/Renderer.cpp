/*
 * Manages a renderer's material slots, its private material copies and the list of live renderers.
 * Slots are only handles; the copies made by material() and materials() are owned by copies_, and
 * Owns tells the two cases apart. OnEnable and OnDisable keep the shared live list up to date.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Activity.h"
#include "engine/render/LiveList.h"

#include <algorithm>

namespace engine {
namespace {

LiveList<Renderer>& LiveRenderers() {
    static LiveList<Renderer> renderers;
    return renderers;
}

} // namespace

Renderer::Renderer(const Renderer& other)
    : Component(other), receiveShadows(other.receiveShadows), shadowCastingMode(other.shadowCastingMode),
      lightProbeUsage(other.lightProbeUsage), reflectionProbeUsage(other.reflectionProbeUsage),
      slots_(other.slots_), visibleOverride_(other.visibleOverride_) {
    // The slots still point at the other renderer's copies, which die with it, so those are cloned
    // here; shared materials stay shared. The clone keeps its name, without a second "
    // (Instance)".
    for (Ref<Material>& slot : slots_) {
        if (!other.Owns(slot)) continue;
        copies_.push_back(std::make_unique<Material>(*slot));
        slot = Ref<Material>(copies_.back().get());
    }
}

Renderer::~Renderer() = default;

Ref<Material> Renderer::sharedMaterial() const { return slots_.empty() ? Ref<Material>() : slots_[0]; }

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (slots_.empty())
        slots_.push_back(material);
    else
        slots_[0] = material;
}

Ref<Material> Renderer::material() {
    if (slots_.empty()) return {};
    slots_[0] = OwnCopyOf(slots_[0]);
    return slots_[0];
}

std::vector<Ref<Material>> Renderer::materials() {
    for (Ref<Material>& slot : slots_) slot = OwnCopyOf(slot);
    return slots_;
}

// Compares addresses, not contents: an equal material from elsewhere is not owned, nor is an empty
// handle.
bool Renderer::Owns(const Ref<Material>& material) const {
    const Material* target = material.Get();
    if (!target) return false;
    return std::any_of(copies_.begin(), copies_.end(), [&](const auto& copy) { return copy.get() == target; });
}

// An owned material comes back unchanged, so repeated reads give the same copy. Copies stay in the
// list after their slot is replaced, and the unique_ptr keeps each address fixed while the list
// grows.
Ref<Material> Renderer::OwnCopyOf(const Ref<Material>& material) {
    if (!material || Owns(material)) return material;
    copies_.push_back(std::make_unique<Material>(*material));
    copies_.back()->SetName(material->Name() + " (Instance)");
    return Ref<Material>(copies_.back().get());
}

void Renderer::SetVisibleOverride(std::optional<bool> visible) {
    visibleOverride_ = visible;
    Activity::Changed();
}

void Renderer::OnEnable() { LiveRenderers().Add(this); }
void Renderer::OnDisable() { LiveRenderers().Remove(this); }
const std::vector<Ref<Renderer>>& Renderer::Live() { return LiveRenderers().Items(); }
uint64_t Renderer::LiveVersion() { return LiveRenderers().Version(); }

void Renderer::Reset() { LiveRenderers().Clear(); }

} // namespace engine

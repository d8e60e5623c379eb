/*
 * Indexes a figure's bones by name and writes poses from a scale set to them through that index.
 * LoadBiped has to run first, because scaling and resetting both look bones up by name and skip
 * the ones they can't find. The default poses are a separate snapshot: taken before a set is
 * applied, they let ResetScale bring the unscaled figure back.
 */
#include "figure/PlayerBiped.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace {
constexpr const char* kRoot = "Root_Dummy";
}

void PlayerBiped::LoadBiped(const engine::Ref<engine::Object>& figure, bool isRoot) {
    hashBone.clear();
    if (!figure) return;
    engine::Ref<engine::Object> start = isRoot ? figure->FindChild(kRoot) : figure;
    if (!start) return;
    // The start object is stored under this fixed key whatever its own name is, and the emplace
    // below won't replace it if a descendant has the same name.
    hashBone[kRoot] = start;
    IterateChildren(start, [this](const engine::Ref<engine::Object>& child) { hashBone.emplace(child->Name(), child); }, true);
}

engine::Ref<engine::Object> PlayerBiped::FindBone(const std::string& name) const {
    auto it = hashBone.find(name);
    return it == hashBone.end() ? engine::Ref<engine::Object>() : it->second;
}

void PlayerBiped::IterateChildren(const engine::Ref<engine::Object>& object, const ChildHandler& handler, bool recursive) {
    if (!object || !handler) return;
    for (int i = 0; i < object->ChildCount(); ++i) {
        engine::Ref<engine::Object> child = object->Child(i);
        if (!child) continue;
        handler(child);
        if (recursive) IterateChildren(child, handler, true);
    }
}

void PlayerBiped::ApplyPlayerScale(int playerTID, int scaleTID) {
    const PlayerScaleData* set = nullptr;
    if (PlayerScaleTBL::GetData(playerTID, set) && set) {
        Apply(*set);
        return;
    }
    ApplyPlayerScale(scaleTID);
}

void PlayerBiped::ApplyPlayerScale(int scaleTID) {
    const PlayerScaleData* set = nullptr;
    if (PlayerScaleTBL::GetData(scaleTID, set) && set) Apply(*set);
}

void PlayerBiped::Apply(const PlayerScaleData& set) {
    // The smaller of the declared count and the stored entries limits the loop: a count of 5 with
    // 3 entries applies 3.
    for (int i = 0; i < set.dataCount && i < static_cast<int>(set.boneData.size()); ++i) {
        const PlayerScaleDataItem& entry = set.boneData[static_cast<size_t>(i)];
        engine::Ref<engine::Object> bone = FindBone(entry.name);
        if (!bone) continue;
        engine::Ref<engine::Transform> t = bone->transform();
        t->SetLocalPosition(entry.position);
        t->SetLocalRotation(engine::Quaternion::Euler(entry.rotation));
        t->SetLocalScale(entry.scale);
    }
}

void PlayerBiped::SetDefaultScale() {
    for (const auto& [name, bone] : hashBone) {
        if (!bone) continue;
        engine::Ref<engine::Transform> t = bone->transform();
        hashOrgScale[name] = PlayerScaleDataItem{name, t->localPosition(), t->localEulerAngles(), t->localScale()};
    }
}

void PlayerBiped::ResetScale() {
    // Poses are matched by name, so after another LoadBiped they go to the newly indexed bones.
    // Without a snapshot nothing changes.
    for (const auto& [name, pose] : hashOrgScale) {
        engine::Ref<engine::Object> bone = FindBone(name);
        if (!bone) continue;
        engine::Ref<engine::Transform> t = bone->transform();
        t->SetLocalPosition(pose.position);
        t->SetLocalRotation(engine::Quaternion::Euler(pose.rotation));
        t->SetLocalScale(pose.scale);
    }
}

/*
 * Hands out one layer object per depth: GetDepthObject searches the known units and falls back to
 * AddDepthObject, which takes a clone from the pool. Initialize must run first, since without the
 * pool no layer can be made.
 */
#include "ui/DepthManager.h"

#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"

#include <algorithm>

void DepthManager::Initialize(const engine::Ref<engine::Object>& root) {
    if (!root || goPool) return;
    goRoot = root;
    goList.clear();
    engine::Ref<engine::Object> unit = UIManager::LoadOBJ(UIResc("In_Common", "DepthUnit"));
    goPool = ObjectPool::MakeComponent(root, unit, 4, 4);
}

engine::Ref<engine::Object> DepthManager::GetDepthObject(int depth) {
    for (const engine::Ref<DepthUnit>& unit : goList)
        if (unit && unit->depth == depth) return unit->gameObject();
    return AddDepthObject(depth);
}

engine::Ref<engine::Object> DepthManager::AddDepthObject(int depth) {
    if (!goPool) return {};
    engine::Ref<engine::Object> layer = goPool->AddChild(goRoot);
    if (!layer) return {};
    if (auto rect = engine::Ref<engine::RectTransform>::Cast(layer->transform())) {
        // Zero offsets with anchors at (0, 0) and (1, 1) put the layer's edges on its parent's
        // edges.
        rect->SetOffsetMin(engine::Vector2(0, 0));
        rect->SetOffsetMax(engine::Vector2(0, 0));
        rect->SetAnchorMin(engine::Vector2(0, 0));
        rect->SetAnchorMax(engine::Vector2(1, 1));
    }
    if (engine::Ref<DepthUnit> unit = layer->GetComponent<DepthUnit>()) {
        unit->SetDepth(depth);
        goList.push_back(unit);
    }
    layer->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    layer->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // The depth is padded to four digits: 900 gives "Depth0900" and 1000 gives "Depth1000".
    layer->SetName(engine::Format("Depth{0:D4}", depth));
    return layer;
}

int DepthManager::Sorting(const engine::Ref<DepthUnit>& a, const engine::Ref<DepthUnit>& b) {
    if (a->depth > b->depth) return 1;
    if (a->depth < b->depth) return -1;
    return 0;
}

void DepthManager::Optimize() {
    // Empty references go first, because Sorting dereferences both units.
    std::erase_if(goList, [](const engine::Ref<DepthUnit>& unit) { return !unit; });
    // The stable sort keeps equal depths in creation order. Depths 1000, 900, 1100 end up with
    // sibling indices 1, 0, 2.
    std::stable_sort(
        goList.begin(), goList.end(),
        [](const engine::Ref<DepthUnit>& a, const engine::Ref<DepthUnit>& b) { return Sorting(a, b) < 0; });
    for (size_t i = 0; i < goList.size(); ++i) goList[i]->gameObject()->SetSiblingIndex(static_cast<int>(i));
}

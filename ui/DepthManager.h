#pragma once
// DepthManager: the layers of the main UI root, one canvas per depth, made from a pool of
// "DepthUnit" clones on first use and never removed. A higher depth draws over a lower one.
#include "app/ObjectPool.h"
#include "engine/core/Object.h"
#include "ui/DepthUnit.h"

#include <vector>

class DepthManager : public engine::Cloneable<DepthManager> {
public:
    // Nothing without a root or when the pool exists already.
    void Initialize(const engine::Ref<engine::Object>& root);
    // The first layer of that depth, made when missing.
    engine::Ref<engine::Object> GetDepthObject(int depth);
    // A layer from the pool stretched over the root, named "Depth{0:D4}"; none when the pool gives
    // nothing.
    engine::Ref<engine::Object> AddDepthObject(int depth);
    // Sibling order by ascending depth (drawing already follows the canvases' orders).
    void Optimize();
    // 1 when a is deeper, -1 when shallower, 0 when equal.
    static int Sorting(const engine::Ref<DepthUnit>& a, const engine::Ref<DepthUnit>& b);

    engine::Ref<ObjectPool> goPool;
    engine::Ref<engine::Object> goRoot;
    std::vector<engine::Ref<DepthUnit>> goList;
};

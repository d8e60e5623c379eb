/*
 * Works out the combined alpha for an object, and whether interaction and raycasts get through, by
 * walking from the object up its parents past the live CanvasGroups. The static queries share one
 * walk, ForGroups, and differ in the visitor they pass; InteractionCache repeats that walk by hand
 * so that it can remember what it saw. Each group counts itself through its Counted member, and at
 * zero the walks are skipped.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UiQuery.h"

namespace engine {

uint64_t CanvasGroupChanges::changes = 0;

namespace {
int& Existing() {
    static int count = 0;
    return count;
}

// Calls visit(group) for the groups that apply to the object, nearest first; stops when
// visit returns false.
template <class Fn>
void ForGroups(const Object* object, Fn&& visit) {
    if (Existing() == 0) return;
    for (const Object* o = object; o; o = o->ParentRaw()) {
        bool stop = false;
        const Component* transform = o->TransformRaw();
        for (int i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (c == transform || !ui_detail::Is<CanvasGroup>(c)) continue;
            auto* group = static_cast<CanvasGroup*>(c);
            if (!group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked only after the object's whole component list, so ignoreParentGroups cuts off the
        // parents but not the other groups on the same object.
        if (stop) return;
    }
}
} // namespace

CanvasGroup::Counted::Counted() { ++Existing(); }
CanvasGroup::Counted::~Counted() { --Existing(); }

float CanvasGroup::GroupAlpha(const Object* object) {
    float alpha = 1.0f;
    ForGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Object* object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::InteractionCache::Allows(const Object* object) {
    // With no groups left, the pointers in passed_ may dangle; dropping valid_ keeps them from
    // being read until a new walk refills the list.
    if (!object || Existing() == 0) {
        valid_ = false;
        return true;
    }
    const Object* root = object;
    while (const Object* parent = root->ParentRaw()) root = parent;
    // The object itself is not compared, so one cache must serve one object. The id tells apart a
    // new root at the old address, and these checks come before passed_ is read because it holds
    // raw pointers.
    if (valid_ && root == root_ && root->InstanceId() == rootId_ && root->TreeVersion() == tree_) {
        bool stands = true;
        for (const Passed& p : passed_)
            if (p.group->IsActiveAndEnabled() != p.live || p.group->interactable != p.interactable ||
                p.group->ignoreParentGroups != p.ignoreParentGroups) {
                stands = false;
                break;
            }
        if (stands) return allowed_;
    }
    // The walk of ForGroups, keeping every group it passes, live or not.
    passed_.clear();
    bool allowed = true;
    for (const Object* o = object; o; o = o->ParentRaw()) {
        bool stop = false;
        bool gated = false;
        const Component* transform = o->TransformRaw();
        for (int i = 0; i < o->ComponentCount() && !gated; ++i) {
            Component* c = o->ComponentAt(i);
            if (c == transform || !ui_detail::Is<CanvasGroup>(c)) continue;
            auto* group = static_cast<const CanvasGroup*>(c);
            const bool live = group->IsActiveAndEnabled();
            // A group that is off is kept too, since enabling it could change the answer. Groups
            // above a blocking one are not, as they can't matter until that one changes.
            passed_.push_back({group, live, group->interactable, group->ignoreParentGroups});
            if (!live) continue;
            allowed = group->interactable;
            gated = !allowed;
            stop = stop || group->ignoreParentGroups;
        }
        if (gated || stop) break;
    }
    root_ = root;
    rootId_ = root->InstanceId();
    tree_ = root->TreeVersion();
    allowed_ = allowed;
    valid_ = true;
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Object* object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

} // namespace engine

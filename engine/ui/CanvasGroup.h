#pragma once
// Alpha, interaction and raycast blocking for a subtree. A group with ignoreParentGroups stops
// the groups above it from applying.
#include "engine/core/Counted.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

// The count of changes of every group's interactable and ignoreParentGroups.
struct CanvasGroupChanges {
    static uint64_t changes;
};

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
    engine::Counted<bool, CanvasGroupChanges> interactable = true;
    bool blocksRaycasts = true;
    engine::Counted<bool, CanvasGroupChanges> ignoreParentGroups = false;

    // Over the enabled groups at and above the object.
    static float GroupAlpha(const Object* object);
    static bool AllowsInteraction(const Object* object);
    static bool AllowsRaycasts(const Object* object);

    bool ReceivesCallbacks() const override { return false; }

    // AllowsInteraction of one object, remembered: read again once the object's root, the
    // root's tree version or any group the last walk passed (its being live, interactable or
    // ignoring the groups above) changed. A copy starts empty.
    class InteractionCache {
    public:
        InteractionCache() = default;
        InteractionCache(const InteractionCache&) {}
        InteractionCache& operator=(const InteractionCache&) {
            valid_ = false;
            return *this;
        }
        bool Allows(const Object* object);

    private:
        struct Passed {
            const CanvasGroup* group;
            bool live;
            bool interactable;
            bool ignoreParentGroups;
        };
        const Object* root_ = nullptr;
        int rootId_ = 0;
        uint64_t tree_ = 0;
        bool valid_ = false;
        bool allowed_ = true;
        std::vector<Passed> passed_;
    };

private:
    // Counts the groups in existence, copies too: with none, no walk up the tree can find one.
    struct Counted {
        Counted();
        Counted(const Counted&) : Counted() {}
        Counted& operator=(const Counted&) { return *this; }
        ~Counted();
    };
    Counted counted_;
};

} // namespace engine

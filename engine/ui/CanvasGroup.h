#pragma once
// Alpha, interaction and raycast blocking for a subtree. A group with ignoreParentGroups stops
// the groups above it from applying.
#include "engine/core/Object.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Over the enabled groups at and above the object.
    static float GroupAlpha(const Object* object);
    static bool AllowsInteraction(const Object* object);
    static bool AllowsRaycasts(const Object* object);

    bool ReceivesCallbacks() const override { return false; }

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

#pragma once
// The layout pass. Groups and fitters are layout controllers; a change of what a controller
// reads (a text, font size or sprite of a child, a child's size, a child added, removed,
// reordered, shown or hidden, a group, element or fitter field) marks its layout root: the
// controller's object, walking up while the parent holds a group. Phase 12 finds the changes
// (each controller compares what it read at its last pass) and rebuilds every dirty root once,
// parents first, so a frame without changes rebuilds nothing.
//
// A rebuild of a root runs over its active subtree: horizontal inputs bottom-up, widths and x
// top-down (fitters, then groups), vertical inputs bottom-up (a wrapped text measures at its new
// width), heights and y top-down.
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector4.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class Text;
struct LayoutSources;

namespace layout_detail {
// What a pass read of one object: enough to tell a later change without a lookup by type.
// The component pointers are read only while SameComponents holds (instance ids are never
// reused, so the same ids are the same live components).
struct SourceState {
    Ref<Object> object;
    RectTransform* rect = nullptr;
    bool active = false;
    int componentCount = 0;
    int64_t componentIds = 0;
    // Set when a pass found the components unchanged; Take then needs no second look while no
    // object was destroyed since (the invalidation count then).
    mutable bool confirmed = false;
    mutable uint64_t confirmedAt = 0;
    LayoutGroup* group = nullptr;
    Vector2 anchorMin, anchorMax, sizeDelta, pivot;
    // Not an input: read to tell whether a pass would move the object back.
    Vector2 anchoredPosition;
    LayoutElement* element = nullptr;
    bool elementEnabled = false;
    bool ignoreLayout = false;
    float elementValues[6] = {};
    Text* text = nullptr;
    bool textEnabled = false;
    std::string textValue;
    int fontSize = 0;
    float lineSpacing = 0;
    int textFlags = 0;
    Image* image = nullptr;
    bool imageEnabled = false;
    Ref<Sprite> sprite;
    Rect spriteRect;
    Vector4 spriteBorder;
    int imageType = 0;

    void Take(const Object* from);
    bool Same(const Object* as) const;
    // The same components as when taken (their fields may differ).
    bool SameComponents(const Object* as) const;
    void Confirm() const;
    LayoutSources Sources() const;
};
} // namespace layout_detail

// Base of layout groups and fitters.
class LayoutController : public Component {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}

    Ref<RectTransform> rectTransform() const;
    // The owner's rect, looked up once per owner (a copy has another).
    RectTransform* OwnRect() const;
    // Groups lay out after the fitters of their object.
    virtual bool IsGroup() const { return false; }
    // Marks this controller's layout root for the next phase 12.
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesCallbacks() const override { return false; }

protected:
    friend class LayoutRebuilder;

    // Whether anything this controller reads differs from its last pass.
    virtual bool InputsChanged() const = 0;
    // Records what it reads, after a pass.
    virtual void TakeSnapshot() = 0;

private:
    mutable const Object* rectOwner_ = nullptr;
    mutable RectTransform* rect_ = nullptr;
};

class LayoutRebuilder {
public:
    // Rebuilds the rect's subtree now.
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
    // Marks the rect's layout root for phase 12.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);

    // Phase 12 (and Canvas::ForceUpdateCanvases): finds changed controllers and rebuilds every
    // dirty root once, parents first.
    static void RebuildPending();
    // Rebuilds run since the engine started.
    static int64_t RebuildCount();
    static void ResetAll();

private:
    friend class LayoutController;
    static void Register(LayoutController* controller);
    static void Unregister(LayoutController* controller);
    static void Rebuild(RectTransform* root);
    // Rebuilds only the subtree of the one changed object inside the root when that gives what
    // a rebuild of the whole root gives; false (the root still to rebuild) otherwise.
    static bool RebuildInside(RectTransform* root, const Object* changed);
};

} // namespace engine

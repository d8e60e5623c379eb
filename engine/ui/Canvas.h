#pragma once
// A UI canvas. Overlay: world units are screen pixels (origin bottom-left) and the root rect
// covers the screen divided by the scale factor. Camera: a plane at planeDistance in front of
// worldCamera, filling its view. World: the canvas's own transform.
#include "engine/core/Activity.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class RectTransform;
class Text;

ENGINE_ENUM(RenderMode, (Overlay, 0), (Camera, 1), (World, 2))

class Canvas : public Cloneable<Canvas> {
public:
    // Draw order: canvases by sorting order, then hierarchy order within a canvas. A nested
    // canvas uses its own order only with overrideSorting.
    int sortingOrder = 0;
    bool overrideSorting = false;
    float planeDistance = 100.0f;
    Ref<Camera> worldCamera;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    float scaleFactor() const { return scaleFactor_; }
    // A factor not above zero is refused with an error line.
    void SetScaleFactor(float factor);

    // No enabled canvas above; found again only after an activity or a tree changed.
    bool IsRootCanvas() const {
        if (root_.known && root_.activity == Activity::Version() && root_.trees == Object::TreeChanges()) return root_.root;
        return FindRoot();
    }
    // The topmost enabled canvas at or above this one.
    Ref<Canvas> rootCanvas() const;
    // The canvas whose sorting order this one draws with: itself when root or overriding.
    Canvas* SortingCanvas();
    // The camera that raycasts and screen conversions go through (none: screen space).
    const Camera* EventCamera() const;
    // The texts on the objects below that are active in the hierarchy (nested canvases' too),
    // in tree order; gathered again only after the tree below changed.
    const std::vector<Ref<Text>>& TextsBelow();

    // The nearest enabled canvas at or above the object.
    static Canvas* Of(const Object* object);
    // Enabled canvases in the order they were enabled.
    static const std::vector<Ref<Canvas>>& Enabled();
    // Brings every root canvas rect up to date with the screen size and scale factor.
    static void UpdateRootRects();
    // Root rects, then every pending layout rebuild.
    static void ForceUpdateCanvases();
    static void ResetAll();

    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesCallbacks() const override { return false; }

private:
    // The texts below and the owner's tree version they were gathered at; a copy starts without.
    struct TextsBelowCache {
        TextsBelowCache() = default;
        TextsBelowCache(const TextsBelowCache&) {}
        TextsBelowCache& operator=(const TextsBelowCache&) {
            gathered = false;
            texts.clear();
            return *this;
        }
        bool gathered = false;
        uint64_t version = 0;
        std::vector<Ref<Text>> texts;
    };

    // Whether the canvas is a root, at the activity and tree counts it was found at; a copy
    // starts without.
    struct RootCache {
        RootCache() = default;
        RootCache(const RootCache&) {}
        RootCache& operator=(const RootCache&) {
            known = false;
            return *this;
        }
        bool known = false;
        bool root = true;
        uint64_t activity = 0;
        uint64_t trees = 0;
    };

    RenderMode renderMode_ = RenderMode::Overlay;
    float scaleFactor_ = 1.0f;
    TextsBelowCache texts_;
    mutable RootCache root_;

    void UpdateRootRect();
    bool FindRoot() const;
};

} // namespace engine

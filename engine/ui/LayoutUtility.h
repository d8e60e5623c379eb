#pragma once
// Layout inputs of an object: min, preferred and flexible size per axis (0 horizontal, 1
// vertical). An enabled LayoutElement value of 0 or more wins; else the largest of the object's
// sources: a Text (preferred width = widest unwrapped line, height = wrapped at its width), an
// Image (sprite size; Sliced: min = the borders), a layout group (its totals from the last
// pass). Flexible is 0 unless set; preferred is never below min. Inputs are finite and within
// kMaxSize: anything else is logged once per cause and clamped.
#include "engine/core/Ref.h"

namespace engine {

class Image;
class LayoutElement;
class LayoutGroup;
class Object;
class RectTransform;
class Text;

struct LayoutInputs {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// The components of an object that give layout inputs (the first of each kind, enabled or not).
struct LayoutSources {
    const LayoutElement* element = nullptr;
    const Text* text = nullptr;
    const Image* image = nullptr;
    const LayoutGroup* group = nullptr;
};

class LayoutUtility {
public:
    static constexpr float kMaxSize = 100000.0f;

    static float GetMinWidth(const Ref<RectTransform>& rect);
    static float GetPreferredWidth(const Ref<RectTransform>& rect);
    static float GetFlexibleWidth(const Ref<RectTransform>& rect);
    static float GetMinHeight(const Ref<RectTransform>& rect);
    static float GetPreferredHeight(const Ref<RectTransform>& rect);
    static float GetFlexibleHeight(const Ref<RectTransform>& rect);

    static LayoutInputs Get(const Object* object, int axis);
    static LayoutInputs Get(const Object* object, int axis, const LayoutSources& sources);
    static LayoutSources SourcesOf(const Object* object);
    // Whether an enabled LayoutElement on the object asks to be left out of its parent's group.
    static bool IgnoresLayout(const Object* object);

    // A size or setting read from data: non-finite becomes 0, a negative one (unless allowed)
    // becomes 0, beyond kMaxSize becomes kMaxSize; each with one warning naming the object and
    // the field.
    static float Sanitize(float value, const Object* owner, const char* field, bool allowNegative = false) {
        if (value >= (allowNegative ? -kMaxSize : 0.0f) && value <= kMaxSize) return value;
        return Clamped(value, owner, field, allowNegative);
    }
    static float Clamped(float value, const Object* owner, const char* field, bool allowNegative);
    // Engine start: the warnings may be given again.
    static void Reset();
};

} // namespace engine

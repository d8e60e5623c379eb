/*
 * Works out how large an object wants to be along one axis by merging what its components ask for.
 * SourcesOf picks the components, SourceInputs takes the largest wish of text, image and group,
 * and Get lays the element's values over that before Sanitize bounds the result. The warnings
 * already given are the one state kept between calls. A caller that already holds the sources can
 * pass them in and save the component scan.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

namespace {
// Keyed by path, field and problem without the value, so a field going from -3 to -7 warns once.
std::set<std::string>& Warned() {
    static std::set<std::string> warned;
    return warned;
}

// The order of which (min, preferred, flexible) must match the slots array in Get.
float ElementValue(const LayoutElement& e, int axis, int which) {
    switch (which) {
    case 0: return axis == 0 ? e.minWidth : e.minHeight;
    case 1: return axis == 0 ? e.preferredWidth : e.preferredHeight;
    default: return axis == 0 ? e.flexibleWidth : e.flexibleHeight;
    }
}

void Widen(LayoutInputs& into, float min, float preferred) {
    into.min = std::max(into.min, min);
    into.preferred = std::max(into.preferred, preferred);
}

bool Usable(const Component* c) { return c && c->Enabled() && !c->IsMarkedForDestroy(); }

// Sources merge by maximum, not by sum: a text 120 wide over an image 80 wide prefers 120. Without
// a usable source all three stay 0.
LayoutInputs SourceInputs(int axis, const LayoutSources& sources) {
    LayoutInputs in;
    if (const Text* text = sources.text; Usable(text))
        Widen(in, 0, axis == 0 ? text->PreferredWidth() : text->PreferredHeight());
    if (const Image* image = sources.image; Usable(image)) {
        float min = 0;
        const Sprite* sprite = image->sprite.Get();
        if (sprite && image->type == Image::Type::Sliced) {
            // Borders x = 4 and z = 6 give a min width of 10; the other image types keep a min of
            // 0.
            const Vector4 b = sprite->Border();
            min = axis == 0 ? b.x + b.z : b.y + b.w;
        }
        Widen(in, min, axis == 0 ? image->PreferredWidth() : image->PreferredHeight());
    }
    if (const LayoutGroup* group = sources.group; Usable(group)) {
        Widen(in, group->TotalMin(axis), group->TotalPreferred(axis));
        in.flexible = std::max(in.flexible, group->TotalFlexible(axis));
    }
    return in;
}
} // namespace

float LayoutUtility::Clamped(float value, const Object* owner, const char* field, bool allowNegative) {
    const char* problem = nullptr;
    float result = value;
    // Tested first: an infinity would otherwise count as negative or too large, and a NaN would
    // match neither test and be returned unchanged.
    if (!std::isfinite(value)) {
        problem = "is not finite";
        result = 0;
    } else if (value < 0 && !allowNegative) {
        problem = "is negative";
        result = 0;
    } else if (std::fabs(value) > kMaxSize) {
        problem = "is too large";
        result = std::copysign(kMaxSize, value);
    }
    if (!problem) return value;
    std::string text = "layout: " + (owner ? owner->Path() : std::string("?")) + " " + field + " " + problem;
    if (Warned().insert(text).second) Log::Warning(text + "; " + std::to_string(result) + " used");
    return result;
}

void LayoutUtility::Reset() { Warned().clear(); }

LayoutSources LayoutUtility::SourcesOf(const Object* object) {
    LayoutSources found;
    const Component* transform = object->TransformRaw();
    // The first of a kind is kept even when disabled. Usable is asked only later, so an enabled
    // second text does not step in for a disabled first one.
    for (int i = 0; i < object->ComponentCount(); ++i) {
        const Component* c = object->ComponentAt(i);
        if (c == transform) continue;
        // Casts by the cached answer per type: the same as asking dynamic_cast each time.
        if (ui_detail::Is<LayoutElement>(c)) {
            if (!found.element) found.element = static_cast<const LayoutElement*>(c);
        } else if (ui_detail::Is<Text>(c)) {
            if (!found.text) found.text = static_cast<const Text*>(c);
        } else if (ui_detail::Is<Image>(c)) {
            if (!found.image) found.image = static_cast<const Image*>(c);
        } else if (ui_detail::Is<LayoutGroup>(c)) {
            if (!found.group) found.group = static_cast<const LayoutGroup*>(c);
        }
    }
    return found;
}

LayoutInputs LayoutUtility::Get(const Object* object, int axis) {
    if (!object) return {};
    return Get(object, axis, SourcesOf(object));
}

LayoutInputs LayoutUtility::Get(const Object* object, int axis, const LayoutSources& sources) {
    LayoutInputs in = SourceInputs(axis, sources);
    if (const LayoutElement* element = sources.element; Usable(element)) {
        float* slots[3] = {&in.min, &in.preferred, &in.flexible};
        for (int which = 0; which < 3; ++which) {
            float v = ElementValue(*element, axis, which);
            // Not finite: logged, and the sources' value stands.
            if (!std::isfinite(v)) v = Sanitize(v, object, "layout element value") - 1;
            // Replaces the merged value also downwards: a text preferring 200 under an element
            // value of 120 gives 120. A negative value leaves it alone, and the - 1 above turns
            // the 0 returned for a non-finite value into such a negative.
            if (v >= 0) *slots[which] = v;
        }
    }
    in.min = Sanitize(in.min, object, axis == 0 ? "min width" : "min height");
    in.preferred = Sanitize(in.preferred, object, axis == 0 ? "preferred width" : "preferred height");
    in.flexible = Sanitize(in.flexible, object, axis == 0 ? "flexible width" : "flexible height");
    // Done after both are bounded: min 80 with preferred 50 gives preferred 80.
    in.preferred = std::max(in.preferred, in.min);
    return in;
}

bool LayoutUtility::IgnoresLayout(const Object* object) {
    // Unlike Get, this has no null check: the object must exist.
    const LayoutElement* e = SourcesOf(object).element;
    return Usable(e) && e->ignoreLayout;
}

namespace {
// A null rect gives a null owner, for which Get returns zeros.
const Object* OwnerOf(const Ref<RectTransform>& rect) {
    const RectTransform* r = rect.Get();
    return r ? r->Owner() : nullptr;
}
} // namespace

float LayoutUtility::GetMinWidth(const Ref<RectTransform>& rect) { return Get(OwnerOf(rect), 0).min; }
float LayoutUtility::GetPreferredWidth(const Ref<RectTransform>& rect) { return Get(OwnerOf(rect), 0).preferred; }
float LayoutUtility::GetFlexibleWidth(const Ref<RectTransform>& rect) { return Get(OwnerOf(rect), 0).flexible; }
float LayoutUtility::GetMinHeight(const Ref<RectTransform>& rect) { return Get(OwnerOf(rect), 1).min; }
float LayoutUtility::GetPreferredHeight(const Ref<RectTransform>& rect) { return Get(OwnerOf(rect), 1).preferred; }
float LayoutUtility::GetFlexibleHeight(const Ref<RectTransform>& rect) { return Get(OwnerOf(rect), 1).flexible; }

} // namespace engine

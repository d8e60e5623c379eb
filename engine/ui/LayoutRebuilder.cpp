/*
 * Keeps the list of enabled layout controllers and rebuilds the parts of the UI tree whose layout
 * is out of date. Work arrives in two ways: rects marked dirty, and controllers whose live inputs
 * differ from the snapshot of their last pass. RebuildPending gathers both, tries to redo just the
 * changed object's subtree, and otherwise rebuilds from the layout root, parents before children.
 * A rebuild measures upwards and places downwards, first across and then down, and ends with new
 * snapshots. All of this shares one static state, whose rebuilding flag stops a pass from starting
 * inside another.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Failure.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace engine {

namespace layout_detail {

namespace {
// Packs four settings into one int so that a single comparison covers them. Rich text with best
// fit, and both overflow modes at 0, gives 1 | 8 = 9.
int TextFlags(const Text& t) {
    return (t.richText ? 1 : 0) | (static_cast<int>(t.horizontalOverflow) << 1) |
           (static_cast<int>(t.verticalOverflow) << 2) | (t.resizeTextForBestFit ? 8 : 0);
}

void ElementValues(const LayoutElement& e, float* out) {
    out[0] = e.minWidth;
    out[1] = e.minHeight;
    out[2] = e.preferredWidth;
    out[3] = e.preferredHeight;
    out[4] = e.flexibleWidth;
    out[5] = e.flexibleHeight;
}

// Depends on the order of the components as well as their ids: ids 5 and 7 give 5 * 1000003 + 7 =
// 5000022, while 7 and 5 give 7000026.
int64_t ComponentIds(const Object* o) {
    int64_t ids = 0;
    for (int i = 0; i < o->ComponentCount(); ++i) ids = ids * 1000003 + o->ComponentAt(i)->InstanceId();
    return ids;
}

// Equal, NaN equal to NaN: a bad value read again is no change.
bool Same(float a, float b) { return a == b || (a != a && b != b); }
bool Same(Vector2 a, Vector2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }

bool Usable(const Component* c) { return c && c->Enabled() && !c->IsMarkedForDestroy(); }
} // namespace

// Records what the layout reads from one object. Component lookups are repeated only when the
// object or its set of components has changed; the values are read afresh each time.
void SourceState::Take(const Object* from) {
    active = from->ActiveInHierarchy();
    // The same components: the handles stand, only the values are read again.
    const bool same = confirmed && confirmedAt == EngineObject::InvalidationCount() ? object.Get() == from
                                                                                  : SameComponents(from);
    // A confirmation serves one snapshot. The next pass has to check the components again before
    // it may rely on the handles.
    confirmed = false;
    if (!same) {
        object = Ref<Object>(const_cast<Object*>(from));
        componentCount = from->ComponentCount();
        componentIds = ComponentIds(from);
        rect = ui_detail::RectOf(from);
        const LayoutSources found = LayoutUtility::SourcesOf(from);
        element = const_cast<LayoutElement*>(found.element);
        text = const_cast<Text*>(found.text);
        image = const_cast<Image*>(found.image);
        group = const_cast<LayoutGroup*>(found.group);
    }
    // Cleared first, so that an object without an image does not hold on to the sprite of an
    // earlier one.
    sprite = nullptr;
    if (const RectTransform* r = rect) {
        anchorMin = r->anchorMin();
        anchorMax = r->anchorMax();
        sizeDelta = r->sizeDelta();
        pivot = r->pivot();
        anchoredPosition = r->anchoredPosition();
    }
    if (const LayoutElement* e = element) {
        elementEnabled = Usable(e);
        ignoreLayout = e->ignoreLayout;
        ElementValues(*e, elementValues);
    }
    if (const Text* t = text) {
        textEnabled = Usable(t);
        textValue = t->text;
        fontSize = t->fontSize;
        lineSpacing = t->lineSpacing;
        textFlags = TextFlags(*t);
    }
    if (const Image* im = image) {
        imageEnabled = Usable(im);
        sprite = im->sprite;
        if (const Sprite* s = sprite.Get()) {
            spriteRect = s->TextureRect();
            spriteBorder = s->Border();
        }
        imageType = static_cast<int>(im->type);
    }
}

bool SourceState::SameComponents(const Object* as) const {
    return object.Get() == as && componentCount == as->ComponentCount() && componentIds == ComponentIds(as);
}

// Stamps the record with the current invalidation count; once that count moves on, the stamp no
// longer matches and the components are compared again.
void SourceState::Confirm() const {
    confirmed = true;
    confirmedAt = EngineObject::InvalidationCount();
}

LayoutSources SourceState::Sources() const { return {element, text, image, group}; }

// Compares the live object with the record. The anchored position is left out on purpose of the
// comparison: a child that was merely moved does not call for a rebuild, and ChildrenWhereLeft
// checks for that separately.
bool SourceState::Same(const Object* as) const {
    if (active != as->ActiveInHierarchy() || !SameComponents(as)) return false;
    const RectTransform* r = rect;
    if (static_cast<const Transform*>(r) != as->TransformRaw()) return false;
    if (r && (!layout_detail::Same(anchorMin, r->anchorMin()) || !layout_detail::Same(anchorMax, r->anchorMax()) ||
              !layout_detail::Same(sizeDelta, r->sizeDelta()) || !layout_detail::Same(pivot, r->pivot())))
        return false;
    if (const LayoutElement* e = element) {
        if (Usable(e) != elementEnabled || e->ignoreLayout != ignoreLayout) return false;
        float values[6];
        ElementValues(*e, values);
        for (int i = 0; i < 6; ++i)
            if (!layout_detail::Same(values[i], elementValues[i])) return false;
    }
    if (const Text* t = text) {
        if (Usable(t) != textEnabled || t->fontSize != fontSize || !layout_detail::Same(t->lineSpacing, lineSpacing) ||
            TextFlags(*t) != textFlags || t->text != textValue)
            return false;
    }
    if (const Image* im = image) {
        if (Usable(im) != imageEnabled || static_cast<int>(im->type) != imageType || im->sprite != sprite)
            return false;
        // The handles are equal by now, so this reads the sprite in use and catches a texture rect
        // or border that changed within the same sprite.
        if (const Sprite* s = sprite.Get()) {
            const Rect r = s->TextureRect();
            const Vector4 b = s->Border();
            if (r.x != spriteRect.x || r.y != spriteRect.y || r.width != spriteRect.width ||
                r.height != spriteRect.height || b.x != spriteBorder.x || b.y != spriteBorder.y ||
                b.z != spriteBorder.z || b.w != spriteBorder.w)
                return false;
        }
    }
    return true;
}

} // namespace layout_detail

namespace {

// Sort key of one controller in a rebuild; seq is its index in the registered list and settles
// ties.
struct Ordered {
    int depth;
    bool group;
    size_t seq;
    LayoutController* controller;
};

// The vectors kept for reuse hold their capacity between rebuilds. Their raw pointers are good
// just for the pass that filled them.
struct State {
    std::vector<Ref<LayoutController>> controllers;  // enabled ones
    std::vector<Ref<RectTransform>> dirty;
    int64_t rebuilds = 0;
    bool rebuilding = false;
    // Reused by every rebuild: the subtree's controllers, parents first.
    std::vector<LayoutController*> order;
    std::vector<Ordered> scratch;
    // RebuildPending's: controllers whose inputs changed, with their roots.
    std::vector<std::pair<LayoutController*, RectTransform*>> changed;
    std::vector<LayoutController*> inside;
};

State& S() {
    static State state;
    return state;
}

// A disabled group, or one on an inactive object, does not count; nor does a controller that is
// not a group, such as a fitter.
bool HoldsGroup(const Object* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->ComponentAt(i);
        if (c->Enabled() && !c->IsMarkedForDestroy() && ui_detail::Is<LayoutGroup>(c)) return true;
    }
    return false;
}

// Climbs while the parent has a rect and an active group, since such a parent's layout may depend
// on this rect. For a text inside group B inside group A the root is A; with both groups disabled
// it is the text itself.
RectTransform* LayoutRoot(RectTransform* rect) {
    Object* o = rect->Owner();
    while (o && ui_detail::RectOf(o->ParentRaw()) && HoldsGroup(o->ParentRaw())) o = o->ParentRaw();
    return ui_detail::RectOf(o);
}

int Depth(const Object* o) {
    int depth = 0;
    for (; o; o = o->ParentRaw()) ++depth;
    return depth;
}

bool IsAncestorOrSelf(const Object* ancestor, const Object* o) {
    for (; o; o = o->ParentRaw())
        if (o == ancestor) return true;
    return false;
}


// The enabled controllers at or under the root, parents first and on one object its fitters
// before its groups; siblings' subtrees do not depend on each other.
void Collect(const Object* root, std::vector<Ordered>& scratch, std::vector<LayoutController*>& out) {
    scratch.clear();
    const auto& all = S().controllers;
    for (size_t i = 0; i < all.size(); ++i) {
        LayoutController* c = all[i].Get();
        if (!c || c->IsMarkedForDestroy() || !c->Owner()->ActiveInHierarchy() || !c->OwnRect()) continue;
        int depth = 0;
        const Object* o = c->Owner();
        // Walks up from the owner, counting steps. Reaching the root gives the depth below it (0
        // for the root itself); running out of parents means the controller lies outside and is
        // skipped.
        for (; o && o != root; o = o->ParentRaw()) ++depth;
        if (o) scratch.push_back({depth, c->IsGroup(), i, c});
    }
    // The index makes the order total, so the result is the same each time although std::sort is
    // not stable.
    std::sort(scratch.begin(), scratch.end(), [](const Ordered& a, const Ordered& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.group != b.group) return !a.group;
        return a.seq < b.seq;
    });
    out.clear();
    for (const Ordered& o : scratch) out.push_back(o.controller);
}

} // namespace

// The rect is looked up again only when the owner differs from the one it was found for. A missing
// rect is remembered too.
RectTransform* LayoutController::OwnRect() const {
    if (rectOwner_ != Owner()) {
        rectOwner_ = Owner();
        rect_ = ui_detail::RectOf(rectOwner_);
    }
    return rect_;
}

Ref<RectTransform> LayoutController::rectTransform() const { return Ref<RectTransform>(OwnRect()); }

void LayoutController::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutController::OnEnable() {
    LayoutRebuilder::Register(this);
    SetDirty();
}

// The mark is kept on the layout root's rect, not on this controller, so it outlasts the removal
// and the tree is laid out again without it.
void LayoutController::OnDisable() {
    SetDirty();
    LayoutRebuilder::Unregister(this);
}

void LayoutRebuilder::Register(LayoutController* controller) { S().controllers.emplace_back(controller); }

// Also sweeps out references whose controller is gone.
void LayoutRebuilder::Unregister(LayoutController* controller) {
    Ref<LayoutController> self(controller);
    std::erase_if(S().controllers, [&](const Ref<LayoutController>& c) { return !c || c == self; });
}

// Marks the layout root rather than the rect itself, once however often it is asked. Nothing is
// laid out until RebuildPending runs.
void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    RectTransform* r = rect.Get();
    if (!r || !r->Owner()) return;
    RectTransform* root = LayoutRoot(r);
    if (!root) return;
    auto& dirty = S().dirty;
    Ref<RectTransform> key(root);
    if (std::find(dirty.begin(), dirty.end(), key) == dirty.end()) dirty.push_back(key);
}

// Rebuilds from the given rect down, without climbing to its layout root. Marks at or below it are
// then dropped as done, while a mark on an ancestor stays for RebuildPending.
void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect) {
    RectTransform* r = rect.Get();
    if (!r || !r->Owner()) return;
    Rebuild(r);
    std::erase_if(S().dirty, [&](const Ref<RectTransform>& d) {
        return !d || IsAncestorOrSelf(r->Owner(), d->Owner());
    });
}

void LayoutRebuilder::RebuildPending() {
    State& s = S();
    if (s.rebuilding) return;
    s.changed.clear();
    for (const Ref<LayoutController>& ref : s.controllers) {
        LayoutController* c = ref.Get();
        if (c && c->Owner()->ActiveInHierarchy() && !c->IsMarkedForDestroy() && c->InputsChanged()) {
            RectTransform* rect = c->OwnRect();
            if (RectTransform* root = rect && rect->Owner() ? LayoutRoot(rect) : nullptr) s.changed.emplace_back(c, root);
        }
    }
    // A root whose changes all sit on one object inside it, away from every other root to
    // rebuild, may be rebuilt from that object down; the rest are rebuilt whole.
    for (size_t i = 0; i < s.changed.size(); ++i) {
        const auto [controller, root] = s.changed[i];
        // alone means the root can be rebuilt from one object; a change on the root object itself
        // rules that out. first is true for the earliest entry of a root, so a fitter and a group
        // on one object lead to one attempt.
        bool first = true, alone = controller->Owner() != root->Owner();
        for (size_t j = 0; j < s.changed.size() && alone; ++j) {
            const auto [other, otherRoot] = s.changed[j];
            if (otherRoot == root) {
                alone = other->Owner() == controller->Owner();
                first = first && j >= i;
            } else {
                // Roots that contain one another would be laid out over the same rects, so neither
                // takes the shortcut. The dirty roots are tested the same way below.
                alone = !IsAncestorOrSelf(otherRoot->Owner(), root->Owner()) &&
                        !IsAncestorOrSelf(root->Owner(), otherRoot->Owner());
            }
        }
        for (size_t j = 0; j < s.dirty.size() && alone; ++j) {
            const RectTransform* marked = s.dirty[j].Get();
            alone = !marked || (!IsAncestorOrSelf(marked->Owner(), root->Owner()) &&
                                !IsAncestorOrSelf(root->Owner(), marked->Owner()));
        }
        // The earlier entry for this object has already rebuilt it. Had that attempt failed, the
        // root would now be marked dirty and alone would be false.
        if (alone && !first) continue;
        if (!alone || !RebuildInside(root, controller->Owner())) MarkLayoutForRebuild(Ref<RectTransform>(root));
    }
    if (s.dirty.empty()) return;
    // Parents first; a root inside another dirty root is rebuilt with it.
    std::vector<Ref<RectTransform>> roots;
    // Taking the list over first means that marks made during these rebuilds go into a new list
    // and wait for the next call.
    roots.swap(s.dirty);
    std::erase_if(roots, [](const Ref<RectTransform>& r) { return !r || !r->Owner()->ActiveInHierarchy(); });
    std::stable_sort(roots.begin(), roots.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        return Depth(a->Owner()) < Depth(b->Owner());
    });
    for (size_t i = 0; i < roots.size(); ++i) {
        bool covered = false;
        // After the sort an ancestor stands before its descendants, so looking at earlier entries
        // is enough.
        for (size_t j = 0; j < i && !covered; ++j)
            covered = roots[j] && IsAncestorOrSelf(roots[j]->Owner(), roots[i]->Owner());
        if (!covered && roots[i]) Rebuild(roots[i].Get());
    }
}

// Inputs are calculated children first, because a parent's totals build on theirs; sizes are set
// parents first, because a child divides the space it was given. The vertical half follows the
// whole horizontal one, as heights such as that of wrapped text depend on the final widths.
void LayoutRebuilder::Rebuild(RectTransform* root) {
    State& s = S();
    if (s.rebuilding) return;
    s.rebuilding = true;
    Collect(root->Owner(), s.scratch, s.order);
    const auto& order = s.order;
    // Each step of each controller is a failure boundary (subclasses override them).
    const auto step = [](LayoutController* c, void (LayoutController::*fn)()) {
        Guarded("layout", [c] { return c->Owner()->Path(); }, [c, fn] { (c->*fn)(); });
    };
    for (auto it = order.rbegin(); it != order.rend(); ++it) step(*it, &LayoutController::CalculateLayoutInputHorizontal);
    for (LayoutController* c : order) step(c, &LayoutController::SetLayoutHorizontal);
    for (auto it = order.rbegin(); it != order.rend(); ++it) step(*it, &LayoutController::CalculateLayoutInputVertical);
    for (LayoutController* c : order) step(c, &LayoutController::SetLayoutVertical);
    root->ApplyLayout();
    // Snapshots come last, so that what the pass itself wrote is not taken for a change at the
    // next check.
    for (LayoutController* c : order) c->TakeSnapshot();
    ++s.rebuilds;
    s.rebuilding = false;
}

namespace {
// The engine's own controllers, whose passes do nothing but lay out.
// (One type has one type_info here; were it not so, a miss only costs the shortcut.)
bool PlainController(const LayoutController* c) {
    // Matches the exact dynamic type: a class derived from one of these fails the test, since its
    // overrides may do more than lay out.
    const std::type_info* type = &typeid(*c);
    return type == &typeid(HorizontalLayoutGroup) || type == &typeid(VerticalLayoutGroup) ||
           type == &typeid(GridLayoutGroup) || type == &typeid(ContentSizeFitter);
}

// Stricter than comparing floats, as 0 and -0 differ. A needless mismatch costs a whole rebuild,
// not a wrong layout.
bool SameBits(const LayoutInputs& a, const LayoutInputs& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Holds copies of the values, so the state before the passes is still there to compare after they
// have written to the rect.
struct RectFields {
    Vector2 anchorMin, anchorMax, sizeDelta, pivot, anchoredPosition;
    explicit RectFields(const RectTransform& r)
        : anchorMin(r.anchorMin()), anchorMax(r.anchorMax()), sizeDelta(r.sizeDelta()), pivot(r.pivot()),
          anchoredPosition(r.anchoredPosition()) {}
    bool operator==(const RectFields& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
} // namespace

// A whole rebuild of the root rewrites every driven rect from inputs that, outside the changed
// object, are those of the last pass; it gives what the last pass gave there when the changed
// object's inputs and rect come out as before and nothing was moved off its place since. Then
// the changed object's own passes and the root's placing of every rect are all that differ.
bool LayoutRebuilder::RebuildInside(RectTransform* root, const Object* changed) {
    State& s = S();
    if (s.rebuilding) return false;
    RectTransform* own = ui_detail::RectOf(changed);
    if (!own) return false;
    Collect(root->Owner(), s.scratch, s.order);
    for (const LayoutController* c : s.order) {
        if (!PlainController(c)) return false;
        // The changed object's own group is exempt, because its children are about to be placed
        // again anyway.
        if (c->Owner() != changed && c->IsGroup() && !static_cast<const LayoutGroup*>(c)->ChildrenWhereLeft()) return false;
    }
    // Taken before any pass runs: these are the figures the layout around the object was built on,
    // and the passes below must reproduce them.
    const LayoutInputs width = LayoutUtility::Get(changed, 0), height = LayoutUtility::Get(changed, 1);
    const RectFields fields(*own);
    s.rebuilding = true;
    Collect(changed, s.scratch, s.inside);
    const auto& order = s.inside;
    const auto step = [](LayoutController* c, void (LayoutController::*fn)()) {
        Guarded("layout", [c] { return c->Owner()->Path(); }, [c, fn] { (c->*fn)(); });
    };
    bool same = true;
    for (auto it = order.rbegin(); it != order.rend(); ++it) step(*it, &LayoutController::CalculateLayoutInputHorizontal);
    // A different width would alter the parent's layout, so the attempt stops before any rect is
    // written. The height is checked likewise once the widths are set.
    same = SameBits(LayoutUtility::Get(changed, 0), width);
    if (same) {
        for (LayoutController* c : order) step(c, &LayoutController::SetLayoutHorizontal);
        for (auto it = order.rbegin(); it != order.rend(); ++it) step(*it, &LayoutController::CalculateLayoutInputVertical);
        same = SameBits(LayoutUtility::Get(changed, 1), height);
    }
    if (same) {
        for (LayoutController* c : order) step(c, &LayoutController::SetLayoutVertical);
        // Catches controllers that resize the object itself, such as a fitter, which the parent's
        // layout would have to answer.
        same = RectFields(*own) == fields;
    }
    if (same) {
        root->ApplyLayout();
        // Controllers outside the changed object keep their old snapshots, since what they read
        // came out the same.
        for (LayoutController* c : order) c->TakeSnapshot();
        ++s.rebuilds;
    }
    s.rebuilding = false;
    // On false some passes may already have run; the caller then marks the root, and the whole
    // rebuild redoes them.
    return same;
}

int64_t LayoutRebuilder::RebuildCount() { return S().rebuilds; }

// The reused vectors may stay as they are, because each is cleared or refilled before it is read.
void LayoutRebuilder::ResetAll() {
    State& s = S();
    s.controllers.clear();
    s.dirty.clear();
    s.rebuilds = 0;
    s.rebuilding = false;
}

} // namespace engine

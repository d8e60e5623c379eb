/*
 * Collects the children a layout group places, answers for their layout sources and tells whether
 * another pass is needed. A pass begins with CalculateLayoutInputHorizontal, which fills
 * rectChildren and a matching list of sources that SourcesOf then answers from. TakeSnapshot
 * closes the pass by recording size, settings and children; InputsChanged and ChildrenWhereLeft
 * later hold the live objects against that record. The next pass also reuses the record to save
 * component lookups.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cstring>

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren.clear();
    passSources_.clear();
    const Object* owner = Owner();
    for (int i = 0; i < owner->ChildCount(); ++i) {
        const Object* child = owner->ChildRaw(i);
        // An object's rect transform is its for life: the last pass's record saves the lookup.
        const size_t at = static_cast<size_t>(i);
        RectTransform* rect = at < children_.size() && children_[at].object.Get() == child
                                  ? children_[at].rect
                                  : ui_detail::RectOf(child);
        if (!rect || !child->ActiveInHierarchy()) continue;
        const LayoutSources sources = RecordedSources(rect);
        const LayoutElement* e = sources.element;
        // An element that is disabled or marked for destruction has no say: its ignoreLayout is
        // passed over and the child stays in the group.
        if (e && e->Enabled() && !e->IsMarkedForDestroy() && e->ignoreLayout) continue;
        rectChildren.emplace_back(rect);
        passSources_.emplace_back(rect, sources);
    }
}

LayoutSources LayoutGroup::SourcesOf(const RectTransform* child) const {
    const size_t n = passSources_.size();
    for (size_t step = 0; step < n; ++step) {
        // The search starts just after the last hit and wraps round, so asking for the children in
        // order finds each at the first try. A hint left from a longer list is harmless because of
        // the modulo.
        const size_t i = (passHint_ + step) % n;
        if (passSources_[i].first != child) continue;
        passHint_ = i + 1;
        return passSources_[i].second;
    }
    return RecordedSources(child);
}

LayoutSources LayoutGroup::RecordedSources(const RectTransform* child) const {
    const Object* o = child->Owner();
    const size_t n = children_.size();
    for (size_t step = 0; step < n; ++step) {
        const size_t i = (hint_ + step) % n;
        if (children_[i].rect != child) continue;
        hint_ = i + 1;
        // A record confirmed since the last invalidation is taken without a look at the object;
        // otherwise its component ids are compared once and the result is stamped. A stale record
        // falls through to a fresh lookup.
        if ((children_[i].confirmed && children_[i].confirmedAt == EngineObject::InvalidationCount()) ||
            children_[i].SameComponents(o)) {
            children_[i].Confirm();
            return children_[i].Sources();
        }
        break;
    }
    return LayoutUtility::SourcesOf(o);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::Padding(int axis) const {
    return static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
}

float LayoutGroup::RectSize(int axis) const {
    const RectTransform* rect = OwnRect();
    const Vector2 size = rect ? rect->Size() : Vector2();
    return LayoutUtility::Sanitize(axis == 0 ? size.x : size.y, Owner(), axis == 0 ? "width" : "height");
}

// Reads the alignment as a 3 by 3 grid, giving 0, 0.5 or 1. Value 5 is column 5 % 3 = 2 and row 5
// / 3 = 1, so 1.0 across and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    return GetStartOffset(axis, requiredSpaceWithoutPadding, RectSize(axis));
}

// With left 10, right 20, content 100 and a rect of 200, the surplus is 70 and centring starts at
// 10 + 35 = 45. In a rect of 100 the surplus is -30, and the content starts at -5, outside the
// edge.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float rectSize) const {
    const float required = requiredSpaceWithoutPadding + Padding(axis);
    const float surplus = rectSize - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    if (child) child->SetLayoutAxis(axis, position, size);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform* child, int axis, float position) {
    if (!child) return;
    const Vector2 size = child->sizeDelta();
    child->SetLayoutPosition(axis, position, axis == 0 ? size.x : size.y);
}

// Values are compared by position, so they must come out in the same order on every call.
void LayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.push_back(static_cast<float>(padding.left));
    out.push_back(static_cast<float>(padding.right));
    out.push_back(static_cast<float>(padding.top));
    out.push_back(static_cast<float>(padding.bottom));
    out.push_back(static_cast<float>(childAlignment));
}

bool LayoutGroup::InputsChanged() const {
    const RectTransform* rect = OwnRect();
    if (!rect) return false;
    const Vector2 size = rect->Size();
    // NaN counts as equal to NaN here; a plain comparison would report a change on every check
    // while the size is NaN.
    if (!(size.x == ownSize_.x || (size.x != size.x && ownSize_.x != ownSize_.x)) ||
        !(size.y == ownSize_.y || (size.y != size.y && ownSize_.y != ownSize_.y)))
        return true;
    settingsScratch_.clear();
    AppendSettings(settingsScratch_);
    if (settingsScratch_.size() != settings_.size()) return true;
    for (size_t i = 0; i < settings_.size(); ++i)
        if (!(settingsScratch_[i] == settings_[i]) && !(settingsScratch_[i] != settingsScratch_[i] && settings_[i] != settings_[i]))
            return true;
    const Object* owner = Owner();
    // The counts must agree before the loop, which indexes the record by sibling position.
    if (static_cast<size_t>(owner->ChildCount()) != children_.size()) return true;
    for (int i = 0; i < owner->ChildCount(); ++i)
        if (!children_[static_cast<size_t>(i)].Same(owner->ChildRaw(i))) return true;
    return false;
}

bool LayoutGroup::ChildrenWhereLeft() const {
    const Object* owner = Owner();
    if (static_cast<size_t>(owner->ChildCount()) != children_.size()) return false;
    for (int i = 0; i < owner->ChildCount(); ++i) {
        const layout_detail::SourceState& child = children_[static_cast<size_t>(i)];
        if (!child.SameComponents(owner->ChildRaw(i))) return false;
        if (!child.rect) continue;
        const Vector2 now = child.rect->anchoredPosition();
        // Compared bit by bit, so 0 and -0 count as a move.
        if (std::memcmp(&now, &child.anchoredPosition, sizeof now) != 0) return false;
    }
    return true;
}

void LayoutGroup::TakeSnapshot() {
    // Pointers of this pass only.
    passSources_.clear();
    const RectTransform* rect = OwnRect();
    ownSize_ = rect ? rect->Size() : Vector2();
    settings_.clear();
    AppendSettings(settings_);
    const Object* owner = Owner();
    // Resizing keeps the existing records, which lets Take reuse the component handles of a child
    // still at the same index.
    children_.resize(static_cast<size_t>(owner->ChildCount()));
    for (int i = 0; i < owner->ChildCount(); ++i) children_[static_cast<size_t>(i)].Take(owner->ChildRaw(i));
}

} // namespace engine

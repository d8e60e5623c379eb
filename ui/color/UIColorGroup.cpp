/*
 * Spreads one colour state over a list of members, so that a row of elements changes together. The
 * utility overloads reduce a transform to its object, look for the group there and call Set, which
 * goes through the members by index.
 */
#include "ui/color/UIColorGroup.h"

#include "ui/color/UILabel.h"
#include "ui/color/UISprite.h"
#include "ui/images/UITexture.h"

namespace Vark::UI {

engine::Ref<engine::RectTransform> UIColorGroup::operator[](int position) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. The
    // empty Ref returned here makes Set skip the position, just as it skips an empty entry in the
    // list.
    if (position < 0 || position >= static_cast<int>(uis.size())) return {};
    return uis[static_cast<size_t>(position)];
}

void UIColorGroup::Set(ColorUnit::State state) {
    for (int i = 0; i < static_cast<int>(uis.size()); ++i) Set(state, i);
}

void UIColorGroup::Set(ColorUnit::State state, int position) {
    engine::Ref<engine::RectTransform> member = (*this)[position];
    if (!member) return;
    // These are separate tests, not alternatives: a member that carries both a sprite and a label
    // has both changed.
    if (engine::Ref<UISprite> sprite = member->GetComponent<UISprite>()) sprite->SetColorOption(state);
    if (engine::Ref<UILabel> label = member->GetComponent<UILabel>()) label->SetColorOption(state);
    if (engine::Ref<UITexture> texture = member->GetComponent<UITexture>()) texture->SetColorOption(state);
}

void UIColorGroupUtil::SetColorOptionGroup(const engine::Ref<engine::Object>& target, ColorUnit::State state) {
    if (!target) return;
    if (engine::Ref<UIColorGroup> group = target->GetComponent<UIColorGroup>()) group->Set(state);
}

void UIColorGroupUtil::SetColorOptionGroup(const engine::Ref<engine::Transform>& target, ColorUnit::State state) {
    if (target) SetColorOptionGroup(target->gameObject(), state);
}

void UIColorGroupUtil::SetColorOptionGroup(const engine::Ref<engine::RectTransform>& target, ColorUnit::State state) {
    if (target) SetColorOptionGroup(target->gameObject(), state);
}

} // namespace Vark::UI

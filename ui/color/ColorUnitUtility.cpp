/*
 * Hands a colour state to styled labels, sprites and raw images, which then pick their own
 * matching units. Callers may name the element, give an object to be searched, or have a whole
 * hierarchy walked.
 */
#include "ui/color/ColorUnitUtility.h"

#include "ui/color/UILabel.h"
#include "ui/color/UISprite.h"
#include "ui/images/UITexture.h"

namespace Vark::UI {

void ColorUnitUtility::SetColorUnit(const engine::Ref<UILabel>& label, ColorUnit::State state) {
    if (label) label->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(const engine::Ref<UISprite>& sprite, ColorUnit::State state) {
    if (sprite) sprite->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(const engine::Ref<UITexture>& texture, ColorUnit::State state) {
    if (texture) texture->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(const engine::Ref<engine::Object>& target, ColorUnit::State state) {
    if (!target) return;
    // The first match ends the search, so an object with both a sprite and a label has just the
    // sprite changed. UIColorGroup::Set differs: it changes each kind it finds.
    if (engine::Ref<UISprite> sprite = target->GetComponent<UISprite>()) return sprite->SetColorOption(state);
    if (engine::Ref<UILabel> label = target->GetComponent<UILabel>()) return label->SetColorOption(state);
    if (engine::Ref<UITexture> texture = target->GetComponent<UITexture>()) texture->SetColorOption(state);
}

void ColorUnitUtility::SetAllColorUnits(const engine::Ref<engine::Object>& root, ColorUnit::State state) {
    if (!root) return;
    SetColorUnit(root, state);
    // An object without a styled element still has its children visited.
    for (int i = 0; i < root->ChildCount(); ++i) SetAllColorUnits(root->Child(i), state);
}

} // namespace Vark::UI

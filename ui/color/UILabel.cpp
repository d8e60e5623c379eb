/*
 * Keeps a label's colour and text effects in step with a state, from units set on the label or
 * from a text style row. SetColorOption and SetEffectOption apply the existing units.
 * SetTextOption instead rewrites them: for each text set it reads the style row, adds the units
 * that are lacking, fills them from the effect tables and applies them. Because the units are
 * stored in mColors and mEffects, later state changes use the values of the last style.
 */
#include "ui/color/UILabel.h"

#include "engine/ui/Gradient.h"
#include "engine/ui/Shadow.h"
#include "tables/ContentsGradientTBL.h"
#include "tables/ContentsOutLineTBL.h"
#include "tables/ContentsShadowTBL.h"
#include "tables/TextUIEffectTBL.h"

#include <algorithm>

namespace Vark::UI {

namespace {

// The three record kinds share their state numbering.
ColorUnit::State AsColorState(int state) { return static_cast<ColorUnit::State>(state); }
EffectUnit::State AsEffectState(int state) { return static_cast<EffectUnit::State>(state); }

template <class Effect>
void SwitchIfPresent(const engine::Ref<engine::Object>& object, bool on) {
    // Only touches a component that is already there, whereas EffectUnit::Set adds one when
    // switching on.
    if (engine::Ref<Effect> effect = object->GetComponent<Effect>()) effect->SetEnabled(on);
}

} // namespace

void UILabel::Awake() {
    engine::Text::Awake();
    SetColorOption(ColorUnit::State::Normal);
    SetEffectOption(EffectUnit::State::Normal);
}

void UILabel::SetColorOption(ColorUnit::State state) {
    // The Ref is typed as Graphic so that unit.Set takes its graphic overload and colours this
    // label directly, without searching the object for an image first.
    engine::Ref<engine::Graphic> self(this);
    for (const ColorUnit& unit : mColors)
        if (unit.mState == state) unit.Set(self);
}

void UILabel::SetEffectOption(EffectUnit::State state) {
    engine::Ref<engine::Object> object = gameObject();
    for (const EffectUnit& unit : mEffects) unit.Set(object, unit.mState == state);
}

void UILabel::SetTextOption(int textEffectId) {
    // A label without text sets gets a default one, whose state is Normal, so the style still has
    // a state to apply to.
    if (mTextSets.empty()) mTextSets.emplace_back();
    for (size_t i = 0; i < mTextSets.size(); ++i) {
        mTextSets[i].mID = textEffectId;
        const TextUIEffectData* row = TextUIEffectTBL::GetData(textEffectId);
        // For an unknown id the text set keeps the new id, but colours and effects stay as they
        // are.
        if (!row) continue;
        const int state = static_cast<int>(mTextSets[i].mState);
        SetColor(row->defaultColorTID, AsColorState(state));
        // Units must exist before SetEffect runs, since it only fills those it finds. With
        // shadowTID 3 and the other two ids 0, only a Shadow unit may be added here.
        CheckEffect(AsEffectState(state), row->shadowTID, EffectUnit::TextEffect::Shadow);
        CheckEffect(AsEffectState(state), row->outlineTID, EffectUnit::TextEffect::Outline);
        CheckEffect(AsEffectState(state), row->gradientTID, EffectUnit::TextEffect::Gradient);
        // The ids go in as gradient, outline, shadow, the reverse of the checks above. All are
        // plain ints, so the compiler would not notice a swap.
        SetEffect(row->gradientTID, row->outlineTID, row->shadowTID, AsEffectState(state));
        // Has to come after SetEffect, which switches on the state's units even where the row's id
        // is 0.
        ActiveEffect(row->gradientTID, row->outlineTID, row->shadowTID, AsEffectState(state));
    }
}

void UILabel::SetColor(int colorId, ColorUnit::State state) {
    // The unit is added before the loop because growing mColors inside it would invalidate the
    // iteration. An id of 0 or less adds nothing, yet units already present for the state still
    // take it.
    if (colorId > 0) CheckColor(state);
    engine::Ref<engine::Graphic> self(this);
    for (ColorUnit& unit : mColors) {
        if (unit.mState != state) continue;
        unit.SetColorTID(colorId);
        unit.Set(self);
    }
}

void UILabel::CheckColor(ColorUnit::State state) {
    const bool found =
        std::any_of(mColors.begin(), mColors.end(), [&](const ColorUnit& unit) { return unit.mState == state; });
    if (!found) mColors.emplace_back(state);
}

void UILabel::CheckEffect(EffectUnit::State state, int effectId, EffectUnit::TextEffect kind) {
    // An id below 1 means the style lacks this effect, so no unit is made. Otherwise state and
    // kind together identify a unit, and repeated calls add no duplicates.
    if (effectId < 1) return;
    const bool found = std::any_of(mEffects.begin(), mEffects.end(), [&](const EffectUnit& unit) {
        return unit.mState == state && unit.mEffect == kind;
    });
    if (!found) mEffects.emplace_back(state, kind);
}

void UILabel::SetEffect(int gradientId, int outlineId, int shadowId, EffectUnit::State state) {
    engine::Ref<engine::Object> object = gameObject();
    for (EffectUnit& unit : mEffects) {
        if (unit.mState != state) continue;
        if (unit.mEffect == EffectUnit::TextEffect::Shadow) {
            // Without a table row the unit keeps its colour and distance. With one, the distance
            // is always replaced, but the colour only by an id above 0.
            if (const ContentsShadowData* row = ContentsShadowTBL::GetData(shadowId)) {
                if (row->colorTID > 0) unit.mColorID01 = row->colorTID;
                unit.mDistance = {row->distance.first, row->distance.second};
            }
        } else if (unit.mEffect == EffectUnit::TextEffect::Outline) {
            if (const ContentsOutLineData* row = ContentsOutLineTBL::GetData(outlineId)) {
                if (row->colorTID > 0) unit.mColorID01 = row->colorTID;
                unit.mDistance = {row->distance.first, row->distance.second};
            }
        } else if (unit.mEffect == EffectUnit::TextEffect::Gradient) {
            // The top colour becomes the first and the bottom the second; a row with top 4 and
            // bottom 0 changes only the first.
            if (const ContentsGradientData* row = ContentsGradientTBL::GetData(gradientId))
                unit.SetColor(row->colorTID_Top, row->colorTID_Bottom);
        }
        unit.Set(object, true);
    }
}

void UILabel::ActiveEffect(int gradientId, int outlineId, int shadowId, EffectUnit::State state) {
    const bool hasUnits =
        std::any_of(mEffects.begin(), mEffects.end(), [&](const EffectUnit& unit) { return unit.mState == state; });
    // A state without effect units leaves the label's components alone, whatever the ids are.
    if (!hasUnits) return;
    engine::Ref<engine::Object> object = gameObject();
    SwitchIfPresent<engine::Shadow>(object, shadowId > 0);
    SwitchIfPresent<engine::Outline>(object, outlineId > 0);
    SwitchIfPresent<engine::UIGradient>(object, gradientId > 0);
}

} // namespace Vark::UI

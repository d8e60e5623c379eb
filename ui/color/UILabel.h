#pragma once
// Vark::UI::UILabel: a text that takes registry colours, text effects and text styles by
// state. Creation applies the Normal colours and effects.
//
//   label->SetTextOption(12);   // colour and effects of text style 12 for each text-set state
#include "engine/ui/Text.h"
#include "ui/color/ColorUnit.h"
#include "ui/color/EffectUnit.h"

#include <vector>

namespace Vark::UI {

class UILabel : public engine::Cloneable<UILabel, engine::Text> {
public:
    std::vector<ColorUnit> mColors;
    std::vector<EffectUnit> mEffects;
    std::vector<TextSetUnit> mTextSets;

    // Every colour unit of the state, in list order.
    void SetColorOption(ColorUnit::State state);
    // Every effect unit: on when its state is the state, off otherwise.
    void SetEffectOption(EffectUnit::State state);
    // For each text-set unit, the colour and effects of the text-effect row of the id.
    void SetTextOption(int textEffectId);
    // The colour units of the state take the id (a unit is added first for an id above 0).
    void SetColor(int colorId, ColorUnit::State state);
    void CheckColor(ColorUnit::State state);
    void CheckEffect(EffectUnit::State state, int effectId, EffectUnit::TextEffect kind);
    // Fills the effect units of the state from the effect tables and switches them on.
    void SetEffect(int gradientId, int outlineId, int shadowId, EffectUnit::State state);
    // Switches the label's shadow, outline and second gradient by the ids, when the state has
    // effect units and the label carries the effect.
    void ActiveEffect(int gradientId, int outlineId, int shadowId, EffectUnit::State state);

    void Awake() override;
};

} // namespace Vark::UI

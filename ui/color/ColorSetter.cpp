/*
 * Applies the colour units of one state to their targets. Start, enabling, pointer and selection
 * events, a polled interactable flag and direct calls all choose a state; FindUnits gathers its
 * units, and each unit writes its colour, font and effect to a component of its target. SetColor
 * tries every supported component and stops at the first match, while the graphics, selectable and
 * canvas group variants narrow that choice. Events use the graphics variant, so they recolour the
 * image or text itself and leave the button's transition colours alone. StartColor must have run
 * before Update can notice a change.
 */
#include "ui/color/ColorSetter.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/ColorRegister.h"

namespace {

using State = ColorSetter::State;
using ColorUnit = ColorSetter::ColorUnit;

// The transition colour a unit's state replaces.
void PutStateColor(engine::ColorBlock& block, State state, const engine::Color& color) {
    // Normal and all the Custom states fall to the default, so applying Custom1 to a button
    // replaces its normal colour and keeps the other three.
    switch (state) {
    case State::Highlight:
        block.highlightedColor = color;
        break;
    case State::Press:
        block.pressedColor = color;
        break;
    case State::Disable:
        block.disabledColor = color;
        break;
    default:
        block.normalColor = color;
        break;
    }
}

// Edits a copy of the colour block and hands it back, so the transition colours of other states
// survive. The constant true tells Apply that the unit has been used and the search can stop.
bool ApplySelectableColors(ColorUnit& unit, engine::Selectable& selectable) {
    engine::ColorBlock block = selectable.colors();
    PutStateColor(block, unit.mState, unit.GetColor());
    selectable.SetColors(block);
    if (selectable.targetGraphic) unit.ApplyEffect(selectable.targetGraphic);
    return true;
}

template <class Effect>
void EnableEffect(const engine::Ref<engine::Object>& object, const engine::Color& color, engine::Vector2 distance,
                  bool graphicAlpha) {
    // Reuses an effect already on the object, so applying a state repeatedly does not stack
    // components.
    engine::Ref<Effect> effect = object->GetComponent<Effect>();
    if (!effect) effect = object->AddComponent<Effect>();
    effect->SetEnabled(true);
    effect->effectColor = color;
    effect->effectDistance = distance;
    effect->useGraphicAlpha = graphicAlpha;
}

template <class Effect>
void DisableEffect(const engine::Ref<engine::Object>& object) {
    // The component is switched off rather than removed, so EnableEffect can find it again later.
    if (engine::Ref<Effect> effect = object->GetComponent<Effect>()) effect->SetEnabled(false);
}

} // namespace

// ---- units ----

engine::Color ColorUnit::GetColor() const {
    // A fixed colour keeps its own alpha; mAlpha counts only for a registered one, where 51 gives
    // 51 / 255 = 0.2.
    if (!mIsRegColor || ColorRegister::colorSize() < 1) return mColor;
    engine::Color color = ColorRegister::GetColor(mID);
    color.a = mAlpha / 255.0f;
    return color;
}

// Stores the colour without touching the target; an Apply call is needed to show it. While the
// unit uses a registered colour, the returned value is still the registry's, not the argument.
engine::Color ColorUnit::SetColor(const engine::Color& color) {
    mColor = color;
    return GetColor();
}

engine::Color ColorUnit::SetColor(int32_t id) {
    mID = id;
    return GetColor();
}

void ColorUnit::Apply() {
    // This holds for units with a fixed colour as well. ApplyGraphic and ApplySelectable have no
    // such check and fall back to mColor through GetColor.
    if (ColorRegister::colorSize() < 1) return;
    // Toggle and button come before image because one object can hold both; the unit then changes
    // the transition colours instead of the image's own colour.
    if (ApplyToggle() || ApplyButton() || ApplyImage() || ApplyText() || ApplyRawImage()) return;
    ApplyCanvasAlpha();
}

void ColorUnit::ApplyGraphic() {
    if (ApplyImage() || ApplyText()) return;
    ApplyRawImage();
}

void ColorUnit::ApplySelectable() {
    if (ApplyToggle()) return;
    ApplyButton();
}

void ColorUnit::ApplyCanvasGroup() { ApplyCanvasAlpha(); }

bool ColorUnit::ApplyImage() {
    engine::Ref<engine::Image> image = mTarget ? mTarget->GetComponent<engine::Image>() : engine::Ref<engine::Image>();
    if (!image) return false;
    image->color = GetColor();
    ApplyEffect(image);
    return true;
}

bool ColorUnit::ApplyText() {
    engine::Ref<engine::Text> text = mTarget ? mTarget->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
    if (!text) return false;
    // A font the registry does not supply leaves the text's current font in place.
    if (engine::Ref<engine::Font> font = ColorRegister::GetFont(mFont)) text->font = font;
    if (mFontSize > 0) text->fontSize = mFontSize;
    text->color = GetColor();
    ApplyEffect(text);
    return true;
}

bool ColorUnit::ApplyRawImage() {
    engine::Ref<engine::RawImage> image =
        mTarget ? mTarget->GetComponent<engine::RawImage>() : engine::Ref<engine::RawImage>();
    if (!image) return false;
    image->color = GetColor();
    ApplyEffect(image);
    return true;
}

bool ColorUnit::ApplyToggle() {
    engine::Ref<engine::Toggle> toggle = mTarget ? mTarget->GetComponent<engine::Toggle>() : engine::Ref<engine::Toggle>();
    return toggle && ApplySelectableColors(*this, *toggle);
}

bool ColorUnit::ApplyButton() {
    engine::Ref<engine::Button> button = mTarget ? mTarget->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
    return button && ApplySelectableColors(*this, *button);
}

bool ColorUnit::ApplyCanvasAlpha() {
    engine::Ref<engine::CanvasGroup> group =
        mTarget ? mTarget->GetComponent<engine::CanvasGroup>() : engine::Ref<engine::CanvasGroup>();
    if (!group) return false;
    // Only the alpha is used: mAlpha / 255 for a registered colour, otherwise the alpha of mColor.
    group->alpha = GetColor().a;
    return true;
}

void ColorUnit::ApplyEffect(const engine::Ref<engine::Graphic>& graphic) {
    if (!graphic) return;
    int kind = static_cast<int>(mEffect);
    engine::Color color = mEffectColor;
    engine::Vector2 distance = mEffectDistance;
    bool graphicAlpha = mGraphicAlpha;
    // A registered effect replaces kind, colour, distance and alpha flag together; the unit's own
    // values are not mixed in. An unknown ID becomes None, which switches existing effects off
    // below.
    if (mIsRegEffect) {
        const ColorRegister::EffectData* data = ColorRegister::GetEffectData(mEffectID);
        kind = data ? data->effectType : static_cast<int>(Effect::None);
        if (data) {
            color = data->color;
            distance = data->distance;
            graphicAlpha = data->isGraphicAlpha;
        }
    }
    engine::Ref<engine::Object> object = graphic->gameObject();
    // Registry kinds are compared with this class's Effect numbers, where Outline is 1 and Shadow
    // is 2. Any other number changes nothing.
    if (kind == static_cast<int>(Effect::Shadow)) {
        EnableEffect<engine::Shadow>(object, color, distance, graphicAlpha);
    } else if (kind == static_cast<int>(Effect::Outline)) {
        EnableEffect<engine::Outline>(object, color, distance, graphicAlpha);
    } else if (kind == static_cast<int>(Effect::None)) {
        DisableEffect<engine::Outline>(object);
        DisableEffect<engine::Shadow>(object);
    }
}

// ---- the setter ----

void ColorSetter::Init() {
    // Start also sets the flag, so an Init call after Start does nothing, while Start itself
    // applies the colours even if Init already has.
    if (mInit) return;
    mInit = true;
    StartColor();
}

void ColorSetter::StartColor() {
    // Looked up again on every enable, so a button or toggle added while the object was inactive
    // is picked up.
    mButton = GetComponent<engine::Button>();
    mToggle = GetComponent<engine::Toggle>();
    // The toggle wins when both exist, as in Update. With neither, mParentEnable keeps its last
    // value, which is true at first.
    if (mToggle)
        mParentEnable = mToggle->interactable;
    else if (mButton)
        mParentEnable = mButton->interactable;
    SetColor(mIsInteractable && !mParentEnable ? State::Disable : State::Normal);
}

void ColorSetter::Start() {
    mInit = true;
    StartColor();
}

void ColorSetter::Update() {
    if (!mButton && !mToggle) return;
    const bool enabled = mToggle ? mToggle->interactable : mButton->interactable;
    // Acts only when the flag changes, so a state set by a caller is not overwritten on each
    // frame.
    if (enabled == mParentEnable) return;
    mParentEnable = enabled;
    OnDisableSelectable(enabled);
}

void ColorSetter::SetColor(State state) { SetColor(FindUnits(state)); }
void ColorSetter::SetColorGraphics(State state) { SetColorGraphics(FindUnits(state)); }
void ColorSetter::SetColorSelectable(State state) { SetColorSelectable(FindUnits(state)); }
void ColorSetter::SetColorCanvasGroup(State state) { SetColorCanvasGroup(FindUnits(state)); }

void ColorSetter::SetColor(const std::vector<ColorUnit*>& units) {
    for (ColorUnit* unit : units) {
        // Only units with a registered colour or effect are reported; others without a target
        // reach Apply, which finds no component and does nothing.
        if ((unit->mIsRegColor || unit->mIsRegEffect) && !unit->mTarget) {
            engine::Log::Warning("not exist mTarget : " + Name() + " (ColorSetter)");
            continue;
        }
        unit->Apply();
    }
}

void ColorSetter::SetColorGraphics(const std::vector<ColorUnit*>& units) {
    for (ColorUnit* unit : units) unit->ApplyGraphic();
}

void ColorSetter::SetColorSelectable(const std::vector<ColorUnit*>& units) {
    for (ColorUnit* unit : units) unit->ApplySelectable();
}

void ColorSetter::SetColorCanvasGroup(const std::vector<ColorUnit*>& units) {
    for (ColorUnit* unit : units) unit->ApplyCanvasGroup();
}

std::vector<ColorUnit*> ColorSetter::FindUnits(State state) {
    std::vector<ColorUnit*> found;
    for (ColorUnit& unit : mList)
        if (unit.mState == state) found.push_back(&unit);
    return found;
}

// Gives the first match in list order, or null when the state has no unit.
ColorUnit* ColorSetter::FindUnit(State state) {
    for (ColorUnit& unit : mList)
        if (unit.mState == state) return &unit;
    return nullptr;
}

bool ColorSetter::FollowsPointer() const { return mIsInteractable && (!mButton || mButton->interactable); }

void ColorSetter::OnSelect(engine::BaseEventData&) {
    if (mIsInteractable) SetColorGraphics(State::Highlight);
}

void ColorSetter::OnDeselect(engine::BaseEventData&) {
    if (FollowsPointer()) SetColorGraphics(State::Normal);
}

void ColorSetter::OnPointerDown(engine::PointerEventData&) {
    if (FollowsPointer()) SetColorGraphics(State::Press);
}

// Release goes to Highlight, not Normal; Normal comes back with the deselect event.
void ColorSetter::OnPointerUp(engine::PointerEventData&) {
    if (FollowsPointer()) SetColorGraphics(State::Highlight);
}

// The argument is the new interactable flag: true brings back Normal, false shows Disable.
void ColorSetter::OnDisableSelectable(bool enabled) {
    if (mIsInteractable) SetColorGraphics(enabled ? State::Normal : State::Disable);
}

// Changes only the flags; the targets keep their present look until a state is applied again.
void ColorSetter::SetRegistedColorAll(bool use) {
    for (ColorUnit& unit : mList) unit.mIsRegColor = use;
}

void ColorSetter::SetRegistedEffectAll(bool use) {
    for (ColorUnit& unit : mList) unit.mIsRegEffect = use;
}

// ---- through an object ----

void ColorSetter::SetColor(const engine::Ref<engine::Object>& target, State state) {
    if (engine::Ref<ColorSetter> setter = target ? target->GetComponent<ColorSetter>() : engine::Ref<ColorSetter>())
        setter->SetColor(state);
}

void ColorSetter::SetColorGraphics(const engine::Ref<engine::Object>& target, State state) {
    if (engine::Ref<ColorSetter> setter = target ? target->GetComponent<ColorSetter>() : engine::Ref<ColorSetter>())
        setter->SetColorGraphics(state);
}

void ColorSetter::SetColorSelectable(const engine::Ref<engine::Object>& target, State state) {
    if (engine::Ref<ColorSetter> setter = target ? target->GetComponent<ColorSetter>() : engine::Ref<ColorSetter>())
        setter->SetColorSelectable(state);
}

void ColorSetter::SetColorCanvasGroup(const engine::Ref<engine::Object>& target, State state) {
    if (engine::Ref<ColorSetter> setter = target ? target->GetComponent<ColorSetter>() : engine::Ref<ColorSetter>())
        setter->SetColorCanvasGroup(state);
}

/*
 * Turns touches on a button or toggle into handler calls, and forwards match state hooks and
 * indexed look changes to the parts the item has. Awake binds one control: a pointer down that
 * finds it usable sets isPressed and isClickArmed, and these two flags decide whether the later
 * release and click reach their handlers. An unset handler or an index outside its array is passed
 * over in silence, so a panel can fill in only what it needs.
 */
#include "gameplay/hud/CommonControlItemUI.h"

#include "engine/ui/EventTrigger.h"
#include "ui/UIUtil.h"

namespace {

// None outside the array.
template <class T>
engine::Ref<T> At(const std::vector<engine::Ref<T>>& items, int index) {
    // The sign is tested before the cast, where -1 would turn into a huge size_t. With three
    // entries 0 to 2 pass, while -1 and 3 give an empty reference that the setters skip.
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    return items[static_cast<size_t>(index)];
}

bool Usable(const engine::Selectable* control) {
    return control && control->IsActiveAndEnabled() && control->IsInteractable();
}

} // namespace

void CommonControlItemUI::OnEnter(Match::GameStateType state) {
    // Has to come first: onActive may show or hide the item, and the isActive test below reads the
    // outcome.
    SetActive(state);
    if (isActive() && onEnter) onEnter(state);
}

void CommonControlItemUI::OnUpdate(Match::GameStateType state) {
    if (onUpdate) onUpdate(state);
}

void CommonControlItemUI::OnExit(Match::GameStateType state) {
    if (onExit) onExit(state);
}

void CommonControlItemUI::SetActive(Match::GameStateType state) {
    if (onActive) onActive(*this, state);
}

void CommonControlItemUI::OnActionClick() {
    if (onClick) onClick();
}

void CommonControlItemUI::OnActionPress() {
    if (onPress) onPress();
}

void CommonControlItemUI::OnActionRelease() {
    if (onRelease) onRelease();
}

// An item that has only a toggle gives false here, whatever the toggle's state.
bool CommonControlItemUI::isEnable() const { return button_Object && button_Object->Enabled(); }

void CommonControlItemUI::SetButtonEnable(bool enable) {
    if (button_Object) button_Object->SetEnabled(enable);
}

void CommonControlItemUI::SetToggleEnable(bool enable) {
    if (toggle_Object) toggle_Object->SetEnabled(enable);
}

void CommonControlItemUI::SetSprite(const engine::Ref<engine::Sprite>& sprite, int index) {
    if (auto image = At(img_image, index)) UIUtil::SetImage(image, sprite, false);
}

void CommonControlItemUI::SetText(int stringId, int index) {
    if (auto label = At(txt_text, index)) UIUtil::SetText(label, stringId);
}

void CommonControlItemUI::SetText(const std::string& text, int index) {
    if (auto label = At(txt_text, index)) UIUtil::SetText(label, text);
}

void CommonControlItemUI::SetImageColor(int colorID, int index) {
    if (auto image = At(img_image, index)) UIUtil::SetColor(engine::Ref<engine::Graphic>(image), colorID);
}

void CommonControlItemUI::SetImageColor(float r, float g, float b, float a, int index) {
    if (auto image = At(img_image, index)) UIUtil::SetColor(engine::Ref<engine::Graphic>(image), engine::Color(r, g, b, a));
}

void CommonControlItemUI::SetColorSetter(int index, ColorSetter::State colorState) {
    if (auto setter = At(cs_color, index)) setter->SetColor(setter->FindUnits(colorState));
}

void CommonControlItemUI::SetActiveItemObject(bool active, int index) {
    if (auto object = At(obj_object, index)) UIUtil::SetActive(object, active);
}

void CommonControlItemUI::SetActiveItemObjectAll(bool active) {
    for (const auto& object : obj_object) UIUtil::SetActive(object, active);
}

bool CommonControlItemUI::AcceptsTouch() const {
    // A present button decides alone; when it is disabled the toggle is not asked instead.
    if (button_Object) return Usable(button_Object.Get());
    return Usable(toggle_Object.Get());
}

void CommonControlItemUI::BindControl(const engine::Ref<engine::Selectable>& control) {
    engine::Ref<engine::Object> owner = control->gameObject();
    engine::Ref<engine::EventTrigger> trigger = owner->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = owner->AddComponent<engine::EventTrigger>();
    engine::Ref<CommonControlItemUI> self(this);
    trigger->Add(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
        if (!self) return;
        // Both flags take the control's state at the moment of touch, so a refused press also
        // wipes an arming left by an earlier touch. A control disabled while held still gets its
        // release, because pointer up tests only isPressed.
        self->isPressed = self->isClickArmed = self->AcceptsTouch();
        if (self->isPressed) self->OnActionPress();
    });
    trigger->Add(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
        if (!self || !self->isPressed) return;
        // Cleared before the handler runs, so a second pointer up without a new press calls
        // nothing.
        self->isPressed = false;
        self->OnActionRelease();
    });
    // A toggle's item clicks from the trigger, which runs after the toggle on the object.
    if (!button_Object)
        trigger->Add(engine::EventTriggerType::PointerClick, [self](engine::BaseEventData&) {
            // Tested again because the toggle may have been disabled between the press and the
            // click.
            if (self && Usable(self->toggle_Object.Get())) self->Click();
        });
}

void CommonControlItemUI::Click() {
    // The click has a flag of its own because isPressed is already false when pointer up is
    // delivered before the click. A button click that no accepted pointer down preceded stops
    // here.
    if (!isClickArmed) return;
    isClickArmed = false;
    OnActionClick();
}

void CommonControlItemUI::Awake() {
    engine::Ref<CommonControlItemUI> self(this);
    // The button wins when both controls are set; the toggle then gets no binding.
    if (button_Object) {
        button_Object->onClick.AddListener([self] {
            if (self) self->Click();
        });
        BindControl(engine::Ref<engine::Selectable>(button_Object));
    } else if (toggle_Object) {
        BindControl(engine::Ref<engine::Selectable>(toggle_Object));
    }
}

// Handlers usually capture the panel that installed them, so a copy keeping them would act for the
// original's owner. The flags are reset so that the copy does not inherit a touch in progress.
void CommonControlItemUI::OnCloned(engine::CloneContext&) {
    onClick = nullptr;
    onPress = nullptr;
    onRelease = nullptr;
    onEnter = nullptr;
    onUpdate = nullptr;
    onExit = nullptr;
    onActive = nullptr;
    isPressed = false;
    isClickArmed = false;
}

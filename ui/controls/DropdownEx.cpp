/*
 * Builds the dropdown's look on first need and swaps its two backgrounds as the list is created
 * and destroyed. EnsureContent hands the template's parts to the fields the base dropdown works
 * with, so it runs before the base Start and before a list is created. On the list's side, items
 * recolour themselves from their toggle, and the list picks its arrow once per enable.
 */
#include "ui/controls/DropdownEx.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Toggle.h"
#include "ui/color/ColorSetterUtil.h"
#include "ui/scroll/UnitScrollRectUI.h"

bool DropdownEx::EnsureContent() {
    if (isVaild) return true;
    if (!mContent) {
        engine::Ref<engine::Object> self = gameObject();
        // Runs from the last child to the first, so a removal can't shift an index still to be
        // visited: three children go 2, 1, 0.
        for (int i = self->ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(self->Child(i));
        mContent = UIBase::MakeUI<DropdownContent>(self, UIResc("Common", "Base", "DropdownContent"), true);
        // isVaild is still false here, so the next call tries to make the content again.
        if (!mContent) return false;
    }
    mBG = mContent->BG;
    mOpenBG = mContent->openBG;
    listTemplate = mContent->listTemplate;
    captionText = mContent->captionText;
    itemText = mContent->itemText;
    if (mBG) mBG->SetActive(true);
    if (mOpenBG) mOpenBG->SetActive(false);
    isVaild = true;
    return true;
}

void DropdownEx::Start() {
    EnsureContent();
    engine::Dropdown::Start();
}

engine::Ref<engine::Object> DropdownEx::CreateDropdownList(const engine::Ref<engine::Object>& templateObject) {
    EnsureContent();
    if (mBG) mBG->SetActive(false);
    if (mOpenBG) mOpenBG->SetActive(true);
    dropdownList = engine::Dropdown::CreateDropdownList(templateObject);
    return dropdownList;
}

void DropdownEx::DestroyDropdownList(const engine::Ref<engine::Object>& list) {
    if (!isVaild) return;
    if (mBG) mBG->SetActive(true);
    if (mOpenBG) mOpenBG->SetActive(false);
    engine::Dropdown::DestroyDropdownList(list);
}

void DropdownEx::OnPointerClick(engine::PointerEventData& eventData) {
    // The base click comes first because it can open the list, and CreateDropdownList is what
    // fills dropdownList.
    engine::Dropdown::OnPointerClick(eventData);
    if (dropdownList) InitListArrows(dropdownList);
}

// An open list that carries a scroll-arrow widget sets it up.
void DropdownEx::InitListArrows(const engine::Ref<engine::Object>& list) {
    if (engine::Ref<Unit::UnitScrollArrowUI> arrows = list->GetComponent<Unit::UnitScrollArrowUI>()) arrows->Init();
}

void DropdownItemBG::Awake() {
    engine::Ref<engine::Toggle> toggle = gameObject()->GetComponent<engine::Toggle>();
    if (!toggle) return;
    engine::Ref<DropdownItemBG> self(this);
    toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self) self->OnValueChanged(isOn);
    });
}

// The list sets its items' states without notice: the look of the state each item starts in.
void DropdownItemBG::Start() {
    if (engine::Ref<engine::Toggle> toggle = gameObject()->GetComponent<engine::Toggle>()) OnValueChanged(toggle->isOn());
}

// On gives Custom1 and a visible line, off gives Custom0 and a hidden one; Start also calls this
// directly, without a toggle change.
void DropdownItemBG::OnValueChanged(bool isOn) {
    const ColorSetter::State state = isOn ? ColorSetter::State::Custom1 : ColorSetter::State::Custom0;
    if (image_Line) {
        image_Line->gameObject()->SetActive(isOn);
        ColorSetterUtil::SetColorSetter_Graphics(engine::Ref<engine::Graphic>(image_Line), state);
    }
    if (textColor) textColor->SetColor(state);
}

void DropdownTemplete::SetArrow(bool isTop) {
    if (go_TopArrow) go_TopArrow->SetActive(isTop);
    if (go_BotArrow) go_BotArrow->SetActive(!isTop);
}

// Makes LateUpdate do its work again after each enable, so a list that is shown anew gets its
// arrow chosen afresh.
void DropdownTemplete::OnEnable() { bInit = false; }

// The list is placed by the end of its first frame.
void DropdownTemplete::LateUpdate() {
    if (bInit) return;
    auto rect = engine::Ref<engine::RectTransform>::Cast(transform());
    // A top anchor of 0 selects the bottom arrow and any other value the top one, so 1 shows
    // go_TopArrow; without a rect the bottom arrow is shown.
    SetArrow(rect && rect->anchorMax().y != 0);
    if (go_Content)
        if (auto content = engine::Ref<engine::RectTransform>::Cast(go_Content->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    bInit = true;
}

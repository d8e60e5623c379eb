/*
 * Loads a tooltip bubble, fills it and shows it while its touch area is held. Unless awakeInit is
 * off, ToolTipUI's Awake runs Init, which loads the look and then applies the string id and corner
 * held in its fields. The setters forward to the loaded look and do nothing without one. ToolTipRC
 * binds press and release to showing and hiding in its own Awake.
 */
#include "ui/controls/ToolTipUI.h"

#include "ui/UIUtil.h"
#include "ui/controls/ControlUtil.h"

void ToolTipRC::Init() {
    if (rtToolTip) rtToolTip->gameObject()->SetActive(false);
}

void ToolTipRC::Awake() {
    if (!touchArea) return;
    engine::Ref<ToolTipRC> self(this);
    touchArea->Add(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
        if (self) self->OnPressedToolTip();
    });
    touchArea->Add(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
        if (self) self->OnReleaseToolTip();
    });
}

void ToolTipRC::OnPressedToolTip() {
    if (rtToolTip) rtToolTip->gameObject()->SetActive(true);
}

void ToolTipRC::OnReleaseToolTip() {
    if (rtToolTip) rtToolTip->gameObject()->SetActive(false);
}

void ToolTipRC::SetDesc(const std::string& desc) { UIUtil::SetText(text_Tooltip, desc); }

void ToolTipRC::SetPivot(Pivot value) {
    if (!rtToolTip) return;
    engine::Vector2 point;
    // In these points x grows rightwards and y upwards, so RightTop is (1, 1).
    switch (value) {
    case Pivot::LeftTop: point = engine::Vector2(0, 1); break;
    case Pivot::RightTop: point = engine::Vector2(1, 1); break;
    case Pivot::LeftBottom: point = engine::Vector2(0, 0); break;
    case Pivot::RightBottom: point = engine::Vector2(1, 0); break;
    default: return;
    }
    rtToolTip->SetAnchorMin(point);
    rtToolTip->SetAnchorMax(point);
    rtToolTip->SetPivot(point);
}

void ToolTipUI::Awake() {
    if (awakeInit) Init();
}

void ToolTipUI::Init() {
    Load();
    if (rc) Apply(stringTID, pivot);
}

void ToolTipUI::Load() {
    // A loaded look is kept; after a failed load rc is still empty, and another Init tries again.
    if (rc) return;
    rc = controls::LoadLook<ToolTipRC>(gameObject(), UIResc("In_Common", "", "ToolTipRC"));
}

void ToolTipUI::Apply(int tID, ToolTipRC::Pivot value) {
    SetString(tID);
    SetPivot(value);
}

void ToolTipUI::SetString(const std::string& text) {
    if (rc) rc->SetDesc(text);
}

void ToolTipUI::SetPivot(ToolTipRC::Pivot value) {
    if (rc) rc->SetPivot(value);
}

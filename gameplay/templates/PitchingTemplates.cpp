// The pitching display and its own panels, in the 1280x720 reference. The display embeds every
// panel by object name, those of the stick, the zone and the batter's prediction too.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/pitching/NewPitchPointUI.h"
#include "gameplay/pitching/PitchGaugeUI.h"
#include "gameplay/pitching/PitchReleaseResultUI.h"
#include "gameplay/pitching/PitchThrowPointUI.h"
#include "gameplay/pitching/PitcherControlUI.h"
#include "gameplay/templates/ControlItemParts.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "ui/UITemplate.h"
#include "ui/anim/TweenValue.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitCardUI.h"

#include <cmath>
#include <string>

namespace gameplay_templates {

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;
using ui_templates::Stretch;
using ui_templates::StretchRect;

// The cast gives access to anchors, pivot and size, which the builders below set directly on
// panels and on the error zone.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// A picture that lets touches through.
engine::Ref<engine::Image> Picture(const engine::Ref<engine::Object>& parent, const std::string& name,
                                   Vector2 position, Vector2 size, Color color) {
    return AddImage(Rect(parent, name, position, size), color, false);
}

// The component gets the rectangle of the inner point, and both images are its children, so moving
// that one rectangle carries them along.
void BuildNewPitchPoint(const engine::Ref<engine::Object>& panel) {
    // With no size the panel is merely an origin for the point and has no area of its own.
    RectOf(panel)->SetSizeDelta(Vector2(0, 0));
    auto ui = panel->AddComponent<NewPitchPointUI>();
    engine::Ref<engine::Object> point = Rect(panel, "rct_pitchPoint", Vector2(0, 0), Vector2(40, 40));
    ui->rct_pitchPoint = RectOf(point);
    // The 100-unit halo is made first, so it lies under the 40-unit point.
    ui->img_Extend = Picture(point, "img_Extend", Vector2(0, 0), Vector2(100, 100), Color(1, 1, 1, 0.35f));
    ui->img_pitchingPoint = Picture(point, "img_pitchingPoint", Vector2(0, 0), Vector2(40, 40), Color(1, 0.2f, 0.2f, 1));
}

// Uses the same zero-sized origin as the other pitch point. The tension image and the arrows
// belong to the point, while the catcher's mark stands apart from it.
void BuildPitchThrowPoint(const engine::Ref<engine::Object>& panel) {
    RectOf(panel)->SetSizeDelta(Vector2(0, 0));
    auto ui = panel->AddComponent<PitchThrowPointUI>();
    engine::Ref<engine::Object> point = Rect(panel, "rct_pitchPoint", Vector2(0, 0), Vector2(56, 56));
    ui->rct_pitchPoint = RectOf(point);
    ui->img_pitcherTension =
        Picture(point, "img_pitcherTension", Vector2(0, 0), Vector2(56, 56), Color(1, 0.8f, 0.2f, 0.4f));
    // The arrows hang on one object of their own, so they can be hidden or turned together without
    // affecting the tension image.
    engine::Ref<engine::Object> group = Rect(point, "object_Group", Vector2(0, 0), Vector2(56, 56));
    ui->object_movement.object_Group = group;
    // The arrows rise from the point at y 36, 50, 64 and 78. Each is 12 high, so 2 units separate
    // them, and the first starts at 30, just outside the 56-unit point. List index 0 is the object
    // named "img_Arrow_1".
    for (int i = 0; i < 4; ++i)
        ui->object_movement.img_Arrows.push_back(Picture(group, "img_Arrow_" + std::to_string(i + 1),
                                                         Vector2(0, 36.0f + 14.0f * static_cast<float>(i)),
                                                         Vector2(18, 12), Color(1, 1, 1, 1)));
    // A child of the panel and not of the point, so moving the point leaves the catcher's mark
    // where it is.
    engine::Ref<engine::Object> lead = Rect(panel, "object_catcherLead", Vector2(0, 0), Vector2(48, 48));
    AddImage(lead, Color(0.2f, 0.6f, 1, 0.8f), false);
    ui->object_catcherLead = lead;
}

// The bar along the bottom right, the fatigue zone at its end, the pitch texts above it.
void BuildPitchGauge(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    auto ui = panel->AddComponent<PitchGaugeUI>();
    ui->tweenValue = panel->AddComponent<Unit::TweenValue>();
    engine::Ref<engine::Object> bar = Rect(panel, "slider", Vector2(0, -300), Vector2(400, 28));
    AddImage(bar, Color(0.1f, 0.1f, 0.12f, 0.8f), false);
    engine::Ref<engine::Slider> slider = bar->AddComponent<engine::Slider>();
    // The gauge is a display, so touches must not move its value.
    slider->interactable = false;
    engine::Ref<engine::Object> fill = Stretch(bar, "Fill");
    AddImage(fill, Color(0.3f, 0.9f, 0.4f, 1), false);
    slider->fillRect = RectOf(fill);
    // The value is set after the fill is attached, so the gauge starts empty.
    slider->SetValue(0);
    ui->slider = slider;
    // Starts with no width. Anchor and pivot lie on the bar's right edge, so a larger width grows
    // to the left and the right end stays fixed: a width of 80 covers the last fifth of the
    // 400-unit bar. With a centred pivot half of it would stick out beyond the bar.
    engine::Ref<engine::Object> error = Rect(bar, "img_Error", Vector2(0, 0), Vector2(0, 28));
    auto errorRect = RectOf(error);
    errorRect->SetAnchorMin(Vector2(1, 0.5f));
    errorRect->SetAnchorMax(Vector2(1, 0.5f));
    errorRect->SetPivot(Vector2(1, 0.5f));
    ui->img_Error = AddImage(error, Color(0.9f, 0.15f, 0.1f, 0.8f), false);
    // The grade's picture and text share one place and size. The text is made second so that it is
    // drawn over the picture.
    ui->img_Grade = Picture(panel, "img_Grade", Vector2(-170, -260), Vector2(44, 44), Color(1, 1, 1, 1));
    ui->text_Grade = Label(panel, "text_Grade", Vector2(-170, -260), Vector2(44, 44), 26);
    ui->text_PitchInfo = Label(panel, "text_PitchInfo", Vector2(-10, -260), Vector2(240, 40), 24);
    // The velocity text has a parent object of its own, so it can be shown or hidden apart from
    // the pitch text.
    engine::Ref<engine::Object> velocity = Rect(panel, "go_Velocity", Vector2(150, -260), Vector2(120, 40));
    ui->go_Velocity = velocity;
    ui->text_Velocity = Label(velocity, "text_Velocity", Vector2(0, 0), Vector2(120, 40), 24);
}

// Unlike the stretched panels, this one has a fixed size of 360 by 80 and sits 120 above its
// anchor. The label fills it completely.
void BuildPitchReleaseResult(const engine::Ref<engine::Object>& panel) {
    RectOf(panel)->SetSizeDelta(Vector2(360, 80));
    RectOf(panel)->SetAnchoredPosition(Vector2(0, 120));
    auto ui = panel->AddComponent<PitchReleaseResultUI>();
    ui->txt_result = Label(panel, "txt_result", Vector2(0, 0), Vector2(360, 80), 48);
}

// Pitch-type buttons on an arc left of the pitch button, named after their slot digit 1..5;
// image 1 the grade colour, image 2 the selection mark.
void BuildPitchTypes(const engine::Ref<PitcherControlUI>& ui, const engine::Ref<engine::Object>& group,
                     Vector2 centre) {
    // Made before the buttons, so the disc lies beneath them. It shares their centre.
    engine::Ref<engine::Object> deco = Rect(group, "img_Deco", centre, Vector2(330, 330));
    ui->img_Deco = AddImage(deco, Color(1, 1, 1, 0.2f), false);
    // A filled image with a radial method can be drawn as a sector, so only part of the disc need
    // be visible.
    ui->img_Deco->type = engine::Image::Type::Filled;
    ui->img_Deco->fillMethod = engine::Image::FillMethod::Radial360;
    for (int i = 0; i < 5; ++i) {
        // The buttons stand at 80, 120, 160, 200 and 240 degrees, counted anticlockwise from the
        // right, with the middle one up and to the left. The angle is converted because std::cos
        // and std::sin take radians. For the centre (500, -200), button 1 lands near (523, -72)
        // and button 3 near (378, -156).
        const float degrees = 80.0f + 40.0f * static_cast<float>(i);
        const float radians = degrees * 3.14159265f / 180.0f;
        const Vector2 at(centre.x + 130 * std::cos(radians), centre.y + 130 * std::sin(radians));
        auto item = ControlButton(group, "button_PitchType_" + std::to_string(i + 1), at, Vector2(84, 84), 2);
        engine::Ref<engine::Object> button = item->gameObject();
        // The order of these two additions matters: they follow the image that ControlButton has
        // already stored at index 0, which gives them indices 1 and 2.
        item->img_image.push_back(Picture(button, "img_Grade", Vector2(0, 26), Vector2(30, 30), Color(1, 1, 1, 1)));
        item->img_image.push_back(Picture(button, "img_Select", Vector2(0, 0), Vector2(92, 92), Color(1, 0.9f, 0.2f, 0.6f)));
        // The list index is one less than the digit in the button's name, so "button_PitchType_1"
        // is entry 0.
        ui->item_pitchType.push_back(item);
    }
}

// A pick-off button: texts 0 and 1 the base and the action, text 2 the runner's running stat;
// object 0 an empty-base plate, object 1 the runner's small card.
engine::Ref<CommonControlItemUI> HoldButton(const engine::Ref<engine::Object>& parent, const std::string& name,
                                            Vector2 position) {
    auto item = ControlButton(parent, name, position, Vector2(120, 64), 3);
    engine::Ref<engine::Object> button = item->gameObject();
    // The plate is added before the card, because the two are told apart only by their index in
    // obj_object.
    item->obj_object.push_back(Rect(button, "obj_Empty", Vector2(0, 0), Vector2(120, 64)));
    // The card spans x -108 to -60 and so touches the left edge of the 120-unit button without
    // covering its texts.
    engine::Ref<engine::Object> card = Rect(button, "obj_Card", Vector2(-84, 0), Vector2(48, 64));
    card->AddComponent<Unit::UnitCardUI>();
    item->obj_object.push_back(card);
    return item;
}

void BuildPitcherControl(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    auto ui = panel->AddComponent<PitcherControlUI>();
    // Used both for the pitch button and as the centre of the arc, so the pitch types stay around
    // the button when it is moved.
    const Vector2 pitchAt(500, -200);
    engine::Ref<engine::Object> types = Stretch(panel, "obj_group_pitchType");
    BuildPitchTypes(ui, types, pitchAt);
    // Holds the pick-off buttons and the catcher lead toggle, so hiding this one object removes
    // them together. The walk, pitch and camera buttons are children of the panel and are not
    // affected.
    engine::Ref<engine::Object> left = Stretch(panel, "obj_group_left");
    ui->obj_group_left = left;
    ui->obj_group_pitchType = types;
    // The position in this list is each button's number: 0 to 2 the pick-offs, 3 button_IBB, 4
    // button_Pitch, 5 button_Camera. The braces are evaluated from left to right, so the objects
    // are also created in this order.
    ui->item_function = {HoldButton(left, "button_Hold1B", Vector2(-300, 240)),
                         HoldButton(left, "button_Hold2B", Vector2(-430, 290)),
                         HoldButton(left, "button_Hold3B", Vector2(-560, 240)),
                         ControlButton(panel, "button_IBB", Vector2(250, -320), Vector2(120, 56)),
                         ControlButton(panel, "button_Pitch", pitchAt, Vector2(150, 150)),
                         ControlButton(panel, "button_Camera", Vector2(580, 300), Vector2(80, 56))};
    // Index 4 is the pitch button in the list above. Inserting an entry before it requires
    // changing this number as well.
    ui->obj_button_pitch = ui->item_function[4]->gameObject();
    // Outside the left group, which the log hides while it is held.
    ui->item_pitchLog = ControlButton(panel, "button_PitchLog", Vector2(-580, 40), Vector2(100, 56));
    // Placed in the left group on purpose of layout and visibility: it disappears with the
    // pick-off buttons, unlike the log button.
    ui->item_catcherLead = ControlToggle(left, "toggle_CatcherLead", Vector2(-580, 120), Vector2(100, 56));
}

// The display's panels in the order they are drawn: zone and points under the controls.
void BuildPitcherUI(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    panel->AddComponent<MatchPitcherUI>();
    // Later names are drawn over earlier ones, so the order is part of the layout and the controls
    // have to stay last.
    for (const char* name : {"StrikeZoneUI", "BallCompetenceUI", "PitchPointUI", "PredictUI", "PitchThrowPointUI",
                             "NewPitchPointUI", "PitchGaugeUI", "PitchReleaseResultUI", "JoyStickUI",
                             "PitcherControlUI"})
        EmbedPanel(panel, name);
}

} // namespace

// The names must match the strings in BuildPitcherUI's list, since that is how the display asks
// for its panels. Five of the ten names listed there are registered here, along with the display
// itself.
void RegisterPitchingTemplates() {
    UITemplate::Register(PanelPath("NewPitchPointUI"), BuildNewPitchPoint);
    UITemplate::Register(PanelPath("PitchThrowPointUI"), BuildPitchThrowPoint);
    UITemplate::Register(PanelPath("PitchGaugeUI"), BuildPitchGauge);
    UITemplate::Register(PanelPath("PitchReleaseResultUI"), BuildPitchReleaseResult);
    UITemplate::Register(PanelPath("PitcherControlUI"), BuildPitcherControl);
    UITemplate::Register(PanelPath("PitcherUI"), BuildPitcherUI);
}

} // namespace gameplay_templates

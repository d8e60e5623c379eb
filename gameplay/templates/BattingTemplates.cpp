// The batting display's templates: the hit box, the aim indicators and the container that embeds
// every panel it loads by name.
#include "engine/core/Transform.h"
#include "gameplay/batting/BatterControlUI.h"
#include "gameplay/batting/BatterIndicatorUI.h"
#include "gameplay/batting/GuessHitUI.h"
#include "gameplay/batting/HitBoxUI.h"
#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/batting/PredictUI.h"
#include "gameplay/templates/ControlItemParts.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitCardUI.h"

namespace gameplay_templates {

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Rect;

// The strike-zone grid the boxes anchor in, in reference units.
constexpr Vector2 kZoneArea{150, 180};

// An image that lets touches through.
engine::Ref<engine::Image> Picture(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 position,
                                   Vector2 size, Color color) {
    return AddImage(Rect(parent, name, position, size), color, false);
}

// The outer, inner and power boxes start with alpha 0, so at first only the swing zone and the
// edge have a visible colour of their own. The component receives each image by field, so renaming
// a child leaves these links intact.
void BuildHitBox(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    auto ui = panel->AddComponent<HitBoxUI>();
    ui->img_SwingZone = Picture(panel, "SwingZone", Vector2(), Vector2(200, 240), Color(1, 1, 1, 0.15f));
    // The area is a centred 150 x 180 rect inside the stretched panel. The outer and inner boxes
    // are its children, so positions given to them count from the zone's centre and not from a
    // screen corner.
    engine::Ref<engine::Object> area = Rect(panel, "HitBoxArea", Vector2(), kZoneArea);
    ui->img_OuterHitBox = Picture(area, "OuterHitBox", Vector2(), Vector2(60, 70), Color(1, 1, 1, 0));
    ui->img_InnerHitBox = Picture(area, "InnerHitBox", Vector2(), Vector2(50, 60), Color(1, 0.8f, 0.2f, 0));
    // Parented to the inner box so that it moves with it. At 54 x 64 around a 50 x 60 box it shows
    // a rim of 2 units on each side.
    ui->img_InnerHitEdge =
        Picture(ui->img_InnerHitBox->gameObject(), "InnerHitEdge", Vector2(), Vector2(54, 64), Color(1, 1, 1, 1));
    ui->img_PowerHitBox = Picture(panel, "PowerHitBox", Vector2(), Vector2(50, 60), Color(1, 0.3f, 0.2f, 0));
}

// Unlike the hit box, this panel is not stretched: it keeps a fixed 80 x 80 size, so it can be
// moved as one small marker. Only the size is set here; anchors and pivot stay as the template
// object has them.
void BuildBatterIndicator(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::RectTransform> rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    rect->SetSizeDelta(Vector2(80, 80));
    auto ui = panel->AddComponent<BatterIndicatorUI>();
    // object_Bat and img_Bat refer to the same object, so hiding the object hides the image too.
    ui->object_Bat = Rect(panel, "Bat", Vector2(), Vector2(60, 20));
    ui->img_Bat = AddImage(ui->object_Bat, Color(0.9f, 0.8f, 0.6f, 1), false);
    // The ring is larger than its panel, 100 against 80, and so reaches 10 units past it on each
    // side. The component gets its RectTransform only, not its image.
    engine::Ref<engine::Object> holding = Rect(panel, "Holding", Vector2(), Vector2(100, 100));
    AddImage(holding, Color(1, 1, 1, 0.4f), false);
    ui->rct_Holding = engine::Ref<engine::RectTransform>::Cast(holding->transform());
}

// Same zone and box sizes as BuildHitBox, but the boxes are visible from the start (alpha 0.3 and
// 0.6) and there is no edge or power box. Change the sizes in both builders together, or the two
// displays stop matching. BuildBatter does not embed this panel.
void BuildPredict(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::RectTransform> rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    // The panel itself takes the zone's size, so the 200 x 240 swing zone overhangs it by 25 units
    // left and right and 30 above and below.
    rect->SetSizeDelta(kZoneArea);
    auto ui = panel->AddComponent<PredictUI>();
    ui->img_SwingZone = Picture(panel, "SwingZone", Vector2(), Vector2(200, 240), Color(1, 1, 1, 0.15f));
    engine::Ref<engine::Object> area = Rect(panel, "HitBoxArea", Vector2(), kZoneArea);
    ui->img_OuterHitBox = Picture(area, "OuterHitBox", Vector2(), Vector2(60, 70), Color(1, 1, 1, 0.3f));
    ui->img_InnerHitBox = Picture(area, "InnerHitBox", Vector2(), Vector2(50, 60), Color(1, 0.8f, 0.2f, 0.6f));
}

void BuildGuessHit(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::RectTransform> rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    rect->SetSizeDelta(Vector2(60, 60));
    auto ui = panel->AddComponent<GuessHitUI>();
    ui->img_PredictionBox = Picture(panel, "PredictionBox", Vector2(), Vector2(60, 60), Color(0.4f, 0.8f, 1, 0.5f));
    // A bare rect without an image: the component is handed the object, and nothing is drawn for
    // it by this builder.
    ui->effect = Rect(panel, "Effect", Vector2(), Vector2(60, 60));
}

// A steal toggle: label 0 the runner's running stat, sub-object 0 the steal-on mark, sub-object 1
// the runner's small card.
engine::Ref<CommonControlItemUI> StealToggle(const engine::Ref<engine::Object>& panel, const std::string& name,
                                             Vector2 position) {
    engine::Ref<CommonControlItemUI> item = ControlToggle(panel, name, position, Vector2(110, 60));
    engine::Ref<engine::Object> object = item->gameObject();
    // Centred 42 above a toggle 60 high, the 24 high mark spans 30 to 54 and so rests exactly on
    // the toggle's top edge. Its own label is not added to txt_text, which keeps text 0 as the
    // toggle's label.
    engine::Ref<engine::Object> mark = Rect(object, "StealOn", Vector2(0, 42), Vector2(60, 24));
    AddImage(mark, Color(0.95f, 0.3f, 0.2f, 1), false);
    ui_templates::Label(mark, "Text", Vector2(), Vector2(60, 24), 18, "STEAL");
    engine::Ref<engine::Object> card = Rect(object, "Card", Vector2(0, -80), Vector2(70, 90));
    // The scale shrinks the card together with its children: the 70 x 90 rect shows as 28 x 36,
    // while its centre stays 80 below the toggle's.
    card->transform()->SetLocalScale(engine::Vector3(0.4f, 0.4f, 1));
    card->AddComponent<Unit::UnitCardUI>();
    item->obj_object = {mark, card};
    return item;
}

// Swing and ready share the lower right; the steal toggles sit on a diamond above them.
void BuildBatterControl(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    auto control = panel->AddComponent<BatterControlUI>();
    control->img_rightGroupbg = Picture(panel, "RightGroupBG", Vector2(420, -90), Vector2(400, 420), Color(0, 0, 0, 0.2f));
    // The position in this list is the item's index: 0 swing, 1 auto contact, 2 ready, 3 to 5 the
    // steals of first to third, 6 bunt, 7 camera, 8 home base, 9 auto predict. Append new items at
    // the end, since inserting one shifts the indices after it. Swing and ready have the same
    // rect, so just one of them should be active at a time.
    control->button_Objects = {
        ControlButton(panel, "Swing", Vector2(520, -220), Vector2(160, 160)),
        ControlToggle(panel, "AutoContact", Vector2(-560, 300), Vector2(120, 50)),
        ControlButton(panel, "Ready", Vector2(520, -220), Vector2(160, 160)),
        StealToggle(panel, "Steal1B", Vector2(560, 40)),
        StealToggle(panel, "Steal2B", Vector2(420, 160)),
        StealToggle(panel, "Steal3B", Vector2(280, 40)),
        ControlButton(panel, "Bunt", Vector2(340, -260), Vector2(120, 70)),
        ControlButton(panel, "CamChange", Vector2(560, 310), Vector2(110, 50)),
        ControlButton(panel, "HomeBase", Vector2(420, -60), Vector2(110, 60)),
        ControlToggle(panel, "AutoPredict", Vector2(-420, 300), Vector2(120, 50)),
    };
    control->button_PitchLog = ControlButton(panel, "PitchLog", Vector2(-560, 220), Vector2(120, 50));
    control->obj_GuessHitNoty = Rect(panel, "GuessHitNoty", Vector2(0, 200), Vector2(400, 50));
    control->text_GuessHitNoty = ui_templates::Label(control->obj_GuessHitNoty, "Text", Vector2(), Vector2(400, 50), 26);
    control->obj_GuessHitNoty->SetActive(false);
    // Index 8 is HomeBase, which starts hidden. This number has to follow any reordering of the
    // list above.
    control->button_Objects[8]->gameObject()->SetActive(false);
}

// The container: its panels embedded by name, drawn from the zone up to the buttons.
void BuildBatter(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    panel->AddComponent<MatchBatterUI>();
    // The order of names is the order of the children, and later ones draw over earlier ones. Each
    // name is looked up while this builder runs; one without a template by then becomes an empty
    // stretched child of the same name.
    for (const char* name : {"StrikeZoneUI", "BallCompetenceUI", "PitchPointUI", "HitBoxUI", "BallTracking",
                             "HitTimingUI", "BatterIndicatorUI", "JoyStickUI", "BatterControlUI"})
        EmbedPanel(panel, name);
}

} // namespace

// The names here must match the strings passed to EmbedPanel letter for letter, because a mismatch
// gives an empty child and no error.
void RegisterBattingTemplates() {
    UITemplate::Register(PanelPath("BatterControlUI"), BuildBatterControl);
    UITemplate::Register(PanelPath("HitBoxUI"), BuildHitBox);
    UITemplate::Register(PanelPath("BatterIndicatorUI"), BuildBatterIndicator);
    UITemplate::Register(PanelPath("PredictUI"), BuildPredict);
    UITemplate::Register(PanelPath("GuessHitUI"), BuildGuessHit);
    UITemplate::Register(PanelPath("BatterUI"), BuildBatter);
}

} // namespace gameplay_templates

// The zone panels of the match: strike zone with its pitch marks, pitch list, tracking rings,
// timing slider, pitch marker and minimap. Sized in the 1280x720 reference.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "gameplay/zone/BallCompetenceUI.h"
#include "gameplay/zone/BallTrackingUI.h"
#include "gameplay/zone/HitTimingUI.h"
#include "gameplay/zone/MiniMapUI.h"
#include "gameplay/zone/PitchPointUI.h"
#include "gameplay/zone/PitchPointUI_v2.h"
#include "gameplay/zone/StrikeZoneUI.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/templates/TemplateParts.h"

#include <string>
#include <vector>

namespace gameplay_templates {

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

// Each Build function takes a panel object that already exists, lays out its rect, adds the
// component that runs it, then creates the child images and labels and stores them in that
// component's fields. RegisterZoneTemplates ties these builders to panel paths, so a panel's
// content is made when its template is built, not at registration. The two clip functions register
// their animation as a resource and hand it to AddAnimation, which puts it on the panel's root. A
// child's name and the field that receives it are set in the same statement or close by, so change
// them together.
constexpr const char* kMatchAtlas = "InGame_v003";
constexpr const char* kAppearClip = "UI/GamePlay/Anim/StrikeZoneAppear";
constexpr const char* kHideClip = "UI/GamePlay/Anim/HideMinimap";
// Pitch animation names the tracking marks are named after.
const std::vector<std::string> kPitchMarks = {"Throw_Fast", "Throw_Breaking", "Throw_Offspeed"};

// Meant for UI objects, whose transform is a RectTransform. Callers use the result without a null
// check.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// The panel's rect: centred on its container, that size.
void Centre(const engine::Ref<engine::Object>& panel, Vector2 position, Vector2 size) {
    engine::Ref<engine::RectTransform> rect = RectOf(panel);
    // With both anchors on the same point the rect does not stretch, so the size delta is the size
    // itself: 100 by 150 stays that in a container of any size.
    rect->SetAnchorMin(Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(Vector2(0.5f, 0.5f));
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

// Two keys, at time 0 and at length. A caller that needs more appends them in time order, as
// HideClip does.
engine::ClipCurve Curve(engine::CurveProperty property, float from, float to, float length) {
    engine::ClipCurve curve;
    curve.property = property;
    curve.keys = {{0, from}, {length, to}};
    return curve;
}

// Grows from 0.8 to full size in 0.2 s.
engine::Ref<engine::AnimationClip> AppearClip() {
    auto clip = std::make_unique<engine::AnimationClip>("Appear", 0.2f);
    // X and Y run through the same values, so the panel keeps its proportions while it grows.
    clip->AddCurve(Curve(engine::CurveProperty::LocalScaleX, 0.8f, 1, 0.2f));
    clip->AddCurve(Curve(engine::CurveProperty::LocalScaleY, 0.8f, 1, 0.2f));
    return engine::Resources::Register(kAppearClip, std::move(clip));
}

// Fades out in 0.45 s, then tells the panel at 0.5 s; the alpha is back for the next showing.
engine::Ref<engine::AnimationClip> HideClip() {
    // Two constants share a name here: MiniMapUI::kHideClip is the clip's own name, by which it is
    // added to the animation, while the plain kHideClip below is this file's resource path.
    auto clip = std::make_unique<engine::AnimationClip>(MiniMapUI::kHideClip, 0.5f);
    engine::ClipCurve fade = Curve(engine::CurveProperty::Alpha, 1, 0, 0.45f);
    // Third key, after 1 at 0 s and 0 at 0.45 s. It falls on the clip's last moment, together with
    // the event; without it the panel would stay at alpha 0 when shown again.
    fade.keys.push_back({0.5f, 1});
    clip->AddCurve(fade);
    engine::AnimationEvent end;
    end.time = 0.5f;
    // The method is named by a string, so the compiler does not notice when one side is renamed.
    end.functionName = "OnHideEnd";
    clip->AddEvent(end);
    return engine::Resources::Register(kHideClip, std::move(clip));
}

engine::Ref<engine::ClipAnimation> AddAnimation(const engine::Ref<engine::Object>& object,
                                                const engine::Ref<engine::AnimationClip>& clip) {
    engine::Ref<engine::ClipAnimation> animation = object->AddComponent<engine::ClipAnimation>();
    // The clips wait for a call from the panel's code. Otherwise the minimap could start fading
    // out as soon as it came up.
    animation->playAutomatically = false;
    animation->clip = clip;
    // The clip is the default one and is also listed under its own name, so it can be played
    // either way.
    animation->AddClip(clip, clip->Name());
    return animation;
}

void BuildStrikeZone(const engine::Ref<engine::Object>& panel) {
    Centre(panel, Vector2(0, 0), Vector2(100, 150));
    engine::Ref<StrikeZoneUI> zone = panel->AddComponent<StrikeZoneUI>();
    zone->img_StrikeZone = AddImage(Rect(panel, "StrikeZone", Vector2(0, 0), Vector2(100, 150)),
                                    Color(1, 1, 1, 0.25f), false);
    // A container without size, at the zone's centre: positions below it are plain offsets from
    // that centre.
    engine::Ref<engine::Object> marks = Rect(panel, "PitchMarks", Vector2(0, 0), Vector2(0, 0));
    zone->img_PitchResult = AddImage(Rect(marks, "PitchResult", Vector2(0, 0), Vector2(22, 22)), Color::white, false);
    zone->pitchLog = Rect(panel, "PitchLog", Vector2(0, 0), Vector2(100, 150));
    zone->atlas = UIUtil::GetAtlas(kMatchAtlas);
    // The animation sits on the panel itself, so the zone, the marks and the log scale together.
    zone->anim_Active = AddAnimation(panel, AppearClip());
}

engine::Ref<BallCompetenceItemUI> CompetenceItem(const engine::Ref<engine::Object>& list, int index) {
    // The position stays at zero because the grid places the rows. The size repeats the grid's
    // cell size, 180 by 36; change both together.
    engine::Ref<engine::Object> row = Rect(list, "PitchType" + std::to_string(index), Vector2(0, 0), Vector2(180, 36));
    AddImage(row, Color(0, 0, 0, 0.5f), false);
    engine::Ref<BallCompetenceItemUI> item = row->AddComponent<BallCompetenceItemUI>();
    // Across the 180 wide row, from its centre: type from -90 to -10, grade from 4 to 36, rate
    // from 42 to 90. The grade's picture and text share one spot.
    item->txt_type = Label(row, "Type", Vector2(-50, 0), Vector2(80, 36), 20);
    item->img_Type = AddImage(Rect(row, "Grade", Vector2(20, 0), Vector2(32, 32)), Color::white, false);
    item->txt_grade = Label(row, "GradeText", Vector2(20, 0), Vector2(32, 32), 20);
    item->txt_gage = Label(row, "Rate", Vector2(66, 0), Vector2(48, 36), 20);
    return item;
}

void BuildBallCompetence(const engine::Ref<engine::Object>& panel) {
    Centre(panel, Vector2(0, 0), Vector2(180, 200));
    engine::Ref<BallCompetenceUI> list = panel->AddComponent<BallCompetenceUI>();
    engine::Ref<engine::Object> items = Rect(panel, "Grid", Vector2(0, 0), Vector2(180, 200));
    list->grid = items->AddComponent<engine::GridLayoutGroup>();
    // Five rows of 36 take 180 of the grid's 200 height, not counting spacing; more rows need a
    // taller grid and panel.
    list->grid->cellSize = Vector2(180, 36);
    // The rows are assigned by index, not appended, so pitchType must have room for kItemCount
    // entries.
    for (int i = 0; i < BallCompetenceUI::kItemCount; ++i)
        list->pitchType[static_cast<size_t>(i)] = CompetenceItem(items, i);
    list->atlas = UIUtil::GetAtlas(kMatchAtlas);
}

void BuildBallTracking(const engine::Ref<engine::Object>& panel) {
    // Stretched over its container instead of centred, so the rings can be placed anywhere in it.
    ui_templates::StretchRect(panel);
    engine::Ref<BallTrackingUI> tracking = panel->AddComponent<BallTrackingUI>();
    tracking->img_Outter = AddImage(Rect(panel, "Outter", Vector2(0, 0), Vector2(120, 120)), Color(1, 1, 1, 0.8f), false);
    engine::Ref<engine::Object> inner = Rect(panel, "Inner", Vector2(0, 0), Vector2(40, 40));
    tracking->img_Inner = AddImage(inner, Color(1, 0.9f, 0.2f, 0.9f), false);
    // The default mark and the pitch marks are children of the inner ring and move with it.
    tracking->rotationUI.go_Default = Rect(inner, "Default", Vector2(0, 0), Vector2(24, 24));
    // go_Obj follows the order of kPitchMarks: index 0 is Throw_Fast, 1 Throw_Breaking, 2
    // Throw_Offspeed. These are bare rects without an image.
    for (const std::string& name : kPitchMarks) tracking->rotationUI.go_Obj.push_back(Rect(inner, name, Vector2(0, 0), Vector2(24, 24)));
}

void BuildHitTiming(const engine::Ref<engine::Object>& panel) {
    Centre(panel, Vector2(0, 250), Vector2(420, 70));
    engine::Ref<HitTimingUI> timing = panel->AddComponent<HitTimingUI>();
    timing->go_HitTiming = Rect(panel, "HitTiming", Vector2(0, 0), Vector2(420, 70));
    engine::Ref<engine::Object> bar = Rect(timing->go_HitTiming, "Slider", Vector2(0, -10), Vector2(400, 16));
    AddImage(bar, Color(0.2f, 0.2f, 0.25f, 0.8f), false);
    // The handle moves inside this area, which is stretched over the bar, so the bar's width sets
    // its travel.
    engine::Ref<engine::Object> handleArea = ui_templates::Stretch(bar, "Handle Slide Area");
    engine::Ref<engine::Object> handle = Rect(handleArea, "Handle", Vector2(0, 0), Vector2(12, 28));
    timing->img_Timing = AddImage(handle, Color(1, 0.85f, 0.2f, 1), false);
    timing->slider = bar->AddComponent<engine::Slider>();
    timing->slider->handleRect = RectOf(handle);
    // The slider is a display: the code moves it, the player cannot drag it.
    timing->slider->interactable = false;
    timing->slider->SetMinValue(0);
    timing->slider->SetMaxValue(1);
    // Set after the range, so 0.5 is the middle between Fast on the left and Late on the right. No
    // change listener is called while the panel is being built.
    timing->slider->SetValueWithoutNotify(0.5f);
    // The labels sit above the bar: their lower edge is at 20 - 15 = 5, the handle's top at -10 +
    // 14 = 4, so the handle passes below them.
    timing->text_Fast = Label(timing->go_HitTiming, "Fast", Vector2(-170, 20), Vector2(100, 30), 22);
    timing->text_Late = Label(timing->go_HitTiming, "Late", Vector2(170, 20), Vector2(100, 30), 22);
}

void BuildPitchPoint(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    engine::Ref<PitchPointUI> point = panel->AddComponent<PitchPointUI>();
    point->img_Picker = AddImage(Rect(panel, "Picker", Vector2(0, 0), Vector2(28, 28)), Color(1, 0.3f, 0.2f, 1), false);
    point->go_PitchInfo = Rect(panel, "PitchInfo", Vector2(0, 0), Vector2(160, 60));
    // The picker reaches from -14 to 14 and the labels start 26 from the centre, so the text stays
    // clear of it.
    point->text_PitchType = Label(point->go_PitchInfo, "PitchType", Vector2(0, 40), Vector2(160, 28), 22);
    point->text_Velocity = Label(point->go_PitchInfo, "Velocity", Vector2(0, -40), Vector2(160, 28), 22);
}

// The travelling ball, its end point and the result icon, each hidden until the throw shows it.
void BuildPitchPointV2(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    engine::Ref<PitchPointUI_v2> point = panel->AddComponent<PitchPointUI_v2>();
    point->img_Ball = AddImage(Rect(panel, "Ball", Vector2(0, 0), Vector2(22, 22)), Color::white, false);
    point->img_BallEndPoint =
        AddImage(Rect(panel, "BallEndPoint", Vector2(0, 0), Vector2(28, 28)), Color(1, 0.3f, 0.2f, 0.8f), false);
    point->img_finalPoint = AddImage(Rect(panel, "FinalPoint", Vector2(0, 0), Vector2(32, 32)), Color::white, false);
    // Runs after the three images exist, and switches off their whole objects, not just the image
    // components.
    for (const engine::Ref<engine::Image>& image : {point->img_Ball, point->img_BallEndPoint, point->img_finalPoint})
        image->gameObject()->SetActive(false);
    point->atlas = UIUtil::GetAtlas(kMatchAtlas);
}

void BuildMinimap(const engine::Ref<engine::Object>& panel) {
    // In the 1280x720 reference this spans -630 to -370 across and 70 to 330 up, which leaves 10
    // to the left edge and 30 to the top.
    Centre(panel, Vector2(-500, 200), Vector2(260, 260));
    engine::Ref<MiniMapUI> map = panel->AddComponent<MiniMapUI>();
    // The field picture: a square stood on its corner, so its diagonal spans the map.
    engine::Ref<engine::Object> field = Rect(panel, "Field", Vector2(0, 0), Vector2(150, 150));
    // The diagonal of a 150 square is about 212, which fits the 260 panel.
    field->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 45));
    AddImage(field, Color(0.2f, 0.55f, 0.25f, 0.8f), false);
    map->widget_Minimap = RectOf(field);
    // The runners are beside the field, not below it; as its children they would be turned by 45
    // degrees, speed labels included.
    engine::Ref<engine::Object> markers = Rect(panel, "Runners", Vector2(0, 0), Vector2(0, 0));
    for (int i = 0; i < MiniMapUI::kMarkerCount; ++i) {
        engine::Ref<engine::Object> marker = Rect(markers, "Runner" + std::to_string(i), Vector2(0, 0), Vector2(24, 24));
        AddImage(marker, i == 0 ? Color(1, 0.85f, 0.2f, 1) : Color(0.2f, 0.5f, 1, 1), false);
        // The two lists run in parallel: entry i of both belongs to the same marker, and marker 0
        // has its own colour.
        map->item_MinimapItem.push_back(marker);
        map->txt_speedStat.push_back(Label(marker, "Speed", Vector2(0, -20), Vector2(40, 20), 16));
    }
    // Half the size of the 100 by 150 strike zone panel, so the proportions match. The boxes and
    // the hit point are its children and are placed from its centre.
    engine::Ref<engine::Object> zone = Rect(panel, "StrikeZone", Vector2(95, -95), Vector2(50, 75));
    map->img_strikeZone = AddImage(zone, Color(1, 1, 1, 0.3f), false);
    map->img_SwingZone = AddImage(Rect(zone, "SwingZone", Vector2(0, 0), Vector2(50, 75)), Color(1, 1, 1, 0.15f), false);
    map->img_OuterHitBox = AddImage(Rect(zone, "OuterHitBox", Vector2(0, 0), Vector2(30, 30)), Color(0.3f, 0.6f, 1, 0.4f), false);
    map->img_InnerHitBox = AddImage(Rect(zone, "InnerHitBox", Vector2(0, 0), Vector2(20, 20)), Color(0.3f, 0.6f, 1, 0.7f), false);
    map->img_hitPoint = AddImage(Rect(zone, "HitPoint", Vector2(0, 0), Vector2(10, 10)), Color(1, 0.3f, 0.2f, 1), false);
    // The hide clip animates alpha, and the group applies that one value to everything on the
    // panel.
    panel->AddComponent<engine::CanvasGroup>();
    map->anim_HideMinimap = AddAnimation(panel, HideClip());
}

} // namespace

// The names must match those the containers embed, and not all equal the component's class:
// BallTracking and MinimapUI differ. A name that is not registered raises no error; the container
// gets an empty child.
void RegisterZoneTemplates() {
    UITemplate::Register(PanelPath("StrikeZoneUI"), BuildStrikeZone);
    UITemplate::Register(PanelPath("BallCompetenceUI"), BuildBallCompetence);
    UITemplate::Register(PanelPath("BallTracking"), BuildBallTracking);
    UITemplate::Register(PanelPath("HitTimingUI"), BuildHitTiming);
    UITemplate::Register(PanelPath("PitchPointUI"), BuildPitchPoint);
    UITemplate::Register(PanelPath("PitchPointUI_v2"), BuildPitchPointV2);
    UITemplate::Register(PanelPath("MinimapUI"), BuildMinimap);
}

} // namespace gameplay_templates

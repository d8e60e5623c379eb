// The detail page's objects, built in code: two panels side by side, each with its card root,
// lock button, tab toggles, swap button, growth section with cost slots and effects, and the
// ability, record (two pages on a paging snap), pitch and skill sub-panels.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/TeamManage/PlayerDetailInfoUI.h"
#include "scenes/TeamManage/PlayerDetailPageUI.h"
#include "ui/anim/SpriteAnimation.h"
#include "ui/color/UIColorGroup.h"
#include "ui/color/UISprite.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitPitchUI.h"
#include "ui/unit/UnitRecordUI.h"
#include "ui/unit/UnitStatUI.h"
#include "ui/unit/UnitStringUI.h"

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;
using Labels = std::vector<engine::Ref<engine::Text>>;

// BuildTemplate places the two panels at x = -320 and x = 320, half this width plus 10 each way.
// They therefore span -630 to -10 and 10 to 630 with a gap of 20 between them, and a change here
// moves both panels along.
constexpr float kPanelWidth = 620;
constexpr float kPanelHeight = 640;
// Shared by the view, the two record pages, the content (twice this) and the snap's page width.
// They have to stay equal, or a snap would stop part way between two pages.
constexpr float kRecordPageWidth = 300;
constexpr int kPitchRows = 6;
// Sets the width of the strip (8 squares of 16 make 128), the number of sprites and so the length
// of the effect: 8 frames at 20 per second last 0.4 seconds.
constexpr int kEffectFrames = 8;
// Used both to look the clip up and to register it, so the two calls in CommonClip cannot drift
// apart.
constexpr const char* kCommonClip = "Animation/TeamManage/GrowthCommonEffect";

// Gives the layout type of an object's transform, which is needed where anchors, pivot or size are
// set by hand or where a component holds a rect.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

engine::Ref<engine::Object> Group(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 position,
                                  Vector2 size) {
    return Rect(parent, name, position, size);
}

// The frames of the growth effects: one strip texture cut into squares.
std::vector<engine::Ref<engine::Sprite>> EffectFrames() {
    std::vector<engine::Ref<engine::Sprite>> frames;
    // A texture already held under this path wins. Otherwise a 128 x 16 one is registered under
    // the same path, so that later calls can find it instead of making another; Effect runs four
    // times for one page.
    engine::Ref<engine::Texture2D> strip = engine::Resources::Load<engine::Texture2D>("Texture/TeamManage/GrowthEffect");
    if (!strip)
        strip = engine::Resources::Register("Texture/TeamManage/GrowthEffect",
                                            std::make_unique<engine::Texture2D>("GrowthEffect", 16 * kEffectFrames, 16));
    // Frame i covers x from 16 * i to 16 * i + 16, so frame 7 starts at 112 and ends at the
    // strip's right edge, 128. The vector's order is the playing order.
    for (int i = 0; i < kEffectFrames; ++i) {
        const std::string path = "Sprite/TeamManage/GrowthEffect" + std::to_string(i);
        // Each sprite is looked up on its own, so a frame that exists is used as it is and only
        // the absent ones are cut from the strip.
        engine::Ref<engine::Sprite> frame = engine::Resources::Load<engine::Sprite>(path);
        if (!frame)
            frame = engine::Resources::Register(
                path, std::make_unique<engine::Sprite>("GrowthEffect" + std::to_string(i), strip,
                                                       engine::Rect(16.0f * static_cast<float>(i), 0, 16, 16)));
        frames.push_back(frame);
    }
    return frames;
}

// Builds the clip on the first call and registers it; later calls take the held one, so both
// panels play the same clip object and a change to it shows in both.
engine::Ref<engine::AnimationClip> CommonClip() {
    if (engine::Ref<engine::AnimationClip> held = engine::Resources::Load<engine::AnimationClip>(kCommonClip))
        return held;
    auto clip = std::make_unique<engine::AnimationClip>("GrowthCommonEffect", 0.4f, true);
    engine::ClipCurve curve;
    curve.property = engine::CurveProperty::LocalScaleX;
    // The width swells to 1.05 at half time and is back at 1 at 0.4 seconds, the clip's full
    // length, so the object ends at the size it started with. Only the X scale is driven.
    curve.keys = {{0, 1}, {0.2f, 1.05f}, {0.4f, 1}};
    clip->AddCurve(curve);
    return engine::Resources::Register(kCommonClip, std::move(clip));
}

// An effect object, hidden, with its frame animation (played once) on a child.
engine::Ref<engine::Object> Effect(const engine::Ref<engine::Object>& parent, const std::string& name) {
    // The outer object is the one switched on and off, while the animation sits on the child.
    // Callers need only the returned outer object to show or hide the whole effect.
    engine::Ref<engine::Object> effect = Rect(parent, name, Vector2(0, 0), Vector2(300, 300));
    engine::Ref<engine::Object> frames = Rect(effect, "Frames", Vector2(0, 0), Vector2(300, 300));
    engine::Ref<Unit::SpriteAnimation> animation = frames->AddComponent<Unit::SpriteAnimation>();
    animation->target = AddImage(frames, Color::white, false);
    animation->frames = EffectFrames();
    // At 20 frames per second the 8 frames take 0.4 seconds, the same length as the common clip,
    // so the two end together when started together.
    animation->framerate = 20;
    animation->isLoop = false;
    animation->isAutoPlay = true;
    // Hidden last, once the child and its animation are complete; whoever plays the effect has to
    // activate the object.
    effect->SetActive(false);
    return effect;
}

// Builds kCostSlots slots downwards from the given position, in the order of their index. Both the
// level-up and the rank-up group get their own set, so filling one leaves the other unchanged.
std::vector<UnitS::ItemCost> CostSlots(const engine::Ref<engine::Object>& parent, Vector2 position) {
    std::vector<UnitS::ItemCost> slots;
    for (int i = 0; i < PlayerDetailInfoUI::kCostSlots; ++i) {
        UnitS::ItemCost slot;
        // A step of 34 for a height of 30 leaves 4 between slots: from y = -5 the next ones are at
        // -39 and -73. The icon and the value are children, so hiding go_Item hides the whole
        // slot.
        slot.go_Item = Rect(parent, "item" + std::to_string(i), position + Vector2(0, -34.0f * static_cast<float>(i)),
                            Vector2(160, 30));
        slot.img_itemIcon = AddImage(Rect(slot.go_Item, "img_itemIcon", Vector2(-60, 0), Vector2(28, 28)), Color::white,
                                     false);
        slot.txt_itemValue = Label(slot.go_Item, "txt_itemValue", Vector2(20, 0), Vector2(120, 30), 20);
        slots.push_back(slot);
    }
    return slots;
}

// Wraps MakeButton so the caption can go straight into an entry of the page's label list. Pass
// null where the caption needs no text from that list, as the lock and close buttons do.
engine::Ref<engine::Button> Button(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 position,
                                   Vector2 size, engine::Ref<engine::Text>* label) {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button = ui_templates::MakeButton(parent, name, position, size, &text);
    if (label) *label = text;
    return button;
}

// A tab group: toggles in a row, one at a time on.
std::vector<engine::Ref<engine::Toggle>> Tabs(const engine::Ref<engine::Object>& group, int count, Labels& labels,
                                              const std::vector<int>& labelIndexes) {
    // The group component sits on the parent object, and each toggle joins it below, which is what
    // makes switching one tab on switch the others off.
    engine::Ref<engine::ToggleGroup> toggles = group->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Ref<engine::Toggle>> out;
    for (int i = 0; i < count; ++i) {
        // Tabs are 140 wide at a step of 150. Four of them sit at -225, -75, 75 and 225, centred
        // on the group; three use the first three places and leave the right one empty.
        engine::Ref<engine::Object> tab = Rect(group, "tab" + std::to_string(i),
                                               Vector2(-225 + 150.0f * static_cast<float>(i), 0), Vector2(140, 44));
        AddImage(tab, Color(0.2f, 0.2f, 0.3f, 1));
        engine::Ref<engine::Toggle> toggle = tab->AddComponent<engine::Toggle>();
        // The toggle shows and hides this graphic with its state: a yellow bar 6 high, spanning
        // -21 to -15, just inside the bottom edge of the 44 high tab.
        toggle->graphic = AddImage(Rect(tab, "Checkmark", Vector2(0, -18), Vector2(130, 6)), Color::yellow, false);
        toggle->SetGroup(toggles);
        // Neither index is checked, so labelIndexes needs at least count entries and each must lie
        // below labels.size(). The caller sizes the list before any tab is built.
        labels[static_cast<size_t>(labelIndexes[static_cast<size_t>(i)])] =
            Label(tab, "Label", Vector2(0, 0), Vector2(130, 40), 20);
        out.push_back(toggle);
    }
    return out;
}

// Builds a table column by column: each entry of unitStats gets a header label and its own
// UnitStatUI with kStatRows rows. The number of columns comes from the array in the header, not
// from a constant here.
void Ability(PlayerDetailInfoUI::AbilityDetailInfoUI& part, const engine::Ref<engine::Object>& parent) {
    part.go_Main = Group(parent, "AbilityDetailInfoUI", Vector2(120, -120), Vector2(360, 380));
    part.unitStrings = part.go_Main->AddComponent<Unit::UnitStringUI>();
    for (size_t w = 0; w < part.unitStats.size(); ++w) {
        // Columns are 58 wide at a step of 60, from x = -150. Six of them end at x = 150 and fill
        // the 360 wide group; more would run over its right side.
        const float x = -150 + 60.0f * static_cast<float>(w);
        // The headers are pushed in column order, so the string at index w belongs to column w.
        // The number stored with each is 0 until a real string id is set.
        part.unitStrings->mStrings.push_back({Label(part.go_Main, "Label" + std::to_string(w), Vector2(x, 170),
                                                    Vector2(58, 30), 14), 0});
        engine::Ref<engine::Object> column = Rect(part.go_Main, "unitStat" + std::to_string(w), Vector2(x, -20),
                                                  Vector2(58, 320));
        engine::Ref<Unit::UnitStatUI> stats = column->AddComponent<Unit::UnitStatUI>();
        for (int r = 0; r < PlayerDetailInfoUI::kStatRows; ++r) {
            const float y = 120 - 60.0f * static_cast<float>(r);
            // Only the first column carries the row names, since the rows line up across all
            // columns. The others hand a null name to Add, so code that writes names has to expect
            // null.
            engine::Ref<engine::Text> name =
                w == 0 ? Label(column, "txtName" + std::to_string(r), Vector2(0, y + 16), Vector2(58, 24), 14) : nullptr;
            // The rows start as PlayerStat::None because a template knows no player. The value
            // sits 24 below the name, exactly the height of a label, so the two touch without
            // overlapping.
            stats->Add(UnitEnum::PlayerStat::None,
                       Label(column, "txtStat" + std::to_string(r), Vector2(0, y - 8), Vector2(58, 24), 18), name);
        }
        part.unitStats[w] = stats;
    }
}

// Makes one page of value and name pairs. The position given here is only a start, because the
// layout group on the content places the page; its width is what counts, as it must match the
// snap's step.
engine::Ref<Unit::UnitRecordUI> RecordPage(const engine::Ref<engine::Object>& content, const std::string& name) {
    engine::Ref<engine::Object> page = Rect(content, name, Vector2(0, 0), Vector2(kRecordPageWidth, 320));
    engine::Ref<Unit::UnitRecordUI> records = page->AddComponent<Unit::UnitRecordUI>();
    for (int r = 0; r < PlayerDetailInfoUI::kRecordRows; ++r) {
        // Rows are 28 high at a step of 30 from y = 140, so ten of them end at -144, still inside
        // the 320 high page.
        const float y = 140 - 30.0f * static_cast<float>(r);
        // The value label is passed before the name label, although the name stands on the left:
        // the value spans x 20 to 140, the name -145 to 5.
        records->Add(UnitEnum::PlayerRecord::None,
                     Label(page, "txtRecord" + std::to_string(r), Vector2(80, y), Vector2(120, 28), 18),
                     Label(page, "txtName" + std::to_string(r), Vector2(-70, y), Vector2(150, 28), 18));
    }
    return records;
}

void Records(PlayerDetailInfoUI::StatDetailInfoUI& part, const engine::Ref<engine::Object>& parent) {
    part.go_Main = Group(parent, "StatDetailInfoUI", Vector2(120, -120), Vector2(360, 380));
    part.unitStrings = part.go_Main->AddComponent<Unit::UnitStringUI>();
    // Positions by string index: 0 is the top line, 1 and 2 stand side by side below it, and 3 is
    // at the bottom. Reordering them would put texts in the wrong places.
    const Vector2 captions[] = {Vector2(0, 175), Vector2(-80, 150), Vector2(80, 150), Vector2(0, -175)};
    for (int i = 0; i < 4; ++i)
        part.unitStrings->mStrings.push_back(
            {Label(part.go_Main, "Label" + std::to_string(i), captions[i], Vector2(200, 26), 18), 0});

    engine::Ref<engine::Object> view = Rect(part.go_Main, "ScrollView", Vector2(0, -10), Vector2(kRecordPageWidth, 320));
    // The content is twice as wide as the view, so without the mask the second page would be drawn
    // beside the first.
    view->AddComponent<engine::RectMask>();
    engine::Ref<engine::Object> content = engine::Object::CreateUI("Content");
    content->SetParent(view, false);
    engine::Ref<engine::RectTransform> contentRect = RectOf(content);
    // Anchors and pivot all sit at the middle of the left edge, so the content's position is
    // measured from there: at x = 0 the first page fills the view, and at x = -300 the second
    // does.
    contentRect->SetAnchorMin(Vector2(0, 0.5f));
    contentRect->SetAnchorMax(Vector2(0, 0.5f));
    contentRect->SetPivot(Vector2(0, 0.5f));
    contentRect->SetSizeDelta(Vector2(kRecordPageWidth * 2, 320));
    engine::Ref<engine::HorizontalLayoutGroup> row = content->AddComponent<engine::HorizontalLayoutGroup>();
    // With control and forced expansion off, the layout group only places the pages next to each
    // other and keeps the 300 x 320 size they were built with. Letting it resize them would break
    // the match with pageWidth.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // The order of these two calls is the order of the pages, as the layout group follows the
    // child order. The dots and their states below count pages the same way.
    part.unitRecords_Real = RecordPage(content, "unitRecords_Real");
    part.unitRecords_Game = RecordPage(content, "unitRecords_Game");
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->viewport = RectOf(view);
    scroll->vertical = false;
    scroll->horizontal = true;
    part.uiScrollSnap = view->AddComponent<engine::HorizontalScrollSnap>();
    part.uiScrollSnap->scrollRect = scroll;
    // One snap step is one page, so the resting places of the content are a page width apart.
    part.uiScrollSnap->pageWidth = kRecordPageWidth;

    // One dot per page, lit in its page's state.
    using State = Vark::UI::ColorUnit::State;
    engine::Ref<engine::Object> bar = Rect(part.go_Main, "uiNaviInfo", Vector2(0, -160), Vector2(60, 14));
    part.uiNaviInfo = bar->AddComponent<Unit::UnitNavigationUI>();
    engine::Ref<Vark::UI::UIColorGroup> group = bar->AddComponent<Vark::UI::UIColorGroup>();
    const State states[] = {State::Custom0, State::Custom1};
    for (int d = 0; d < 2; ++d) {
        // The objects are named from 1 while d counts from 0, so Page1 is the dot of page 0. The
        // dots stand at x = -15 and 15.
        engine::Ref<engine::Object> dot = Rect(bar, "Page" + std::to_string(d + 1),
                                               Vector2(-15 + 30.0f * static_cast<float>(d), 0), Vector2(14, 14));
        engine::Ref<Vark::UI::UISprite> sprite = dot->AddComponent<Vark::UI::UISprite>();
        sprite->raycastTarget = false;
        // The Normal entry keeps a dot dim when neither page state is set on the group.
        Vark::UI::ColorUnit normal(State::Normal);
        normal.mAlpha = 80;
        sprite->mColors.push_back(normal);
        for (int s = 0; s < 2; ++s) {
            Vark::UI::ColorUnit unit(states[s]);
            // Dot 0 gets alpha 255 in Custom0 and 80 in Custom1, dot 1 the reverse. Setting one
            // state on the group thus lights one dot and dims the other.
            unit.mAlpha = s == d ? 255 : 80;
            sprite->mColors.push_back(unit);
        }
        // The group reaches only what is in this list, so a dot left out would keep its alpha when
        // the page changes.
        group.Get()->uis.push_back(RectOf(dot));
    }
    part.uiNaviInfo->ui_ColorGroup = group;
    // Listed in page order, like the dots: the first state lights the first dot. A third page
    // would need a state here, a dot and a wider content.
    part.uiNaviInfo->colorState = {states[0], states[1]};

    // Uses the same ScrollRect as the snap. The arrows span x -180 to -160 and 160 to 180, outside
    // the 300 wide view, so they are not cut by its mask, being no children of it either.
    engine::Ref<engine::Object> arrows = Rect(part.go_Main, "uiScrollArrow", Vector2(0, -10), Vector2(360, 60));
    part.uiScrollArrow = arrows->AddComponent<Unit::UnitScrollArrowUI>();
    part.uiScrollArrow->targetScroll = scroll;
    part.uiScrollArrow->moreMinObject = AddImage(Rect(arrows, "ArrowL", Vector2(-170, 0), Vector2(20, 40)),
                                                 Color::white, false)->gameObject();
    part.uiScrollArrow->moreMaxObject = AddImage(Rect(arrows, "ArrowR", Vector2(170, 0), Vector2(20, 40)),
                                                 Color::white, false)->gameObject();
}

void Pitches(PlayerDetailInfoUI::PitchDetailInfoUI& part, const engine::Ref<engine::Object>& parent) {
    part.go_Main = Group(parent, "PitchDetailInfoUI", Vector2(120, -120), Vector2(360, 380));
    part.unitStrings = part.go_Main->AddComponent<Unit::UnitStringUI>();
    // String 0 heads the name column and string 1, at x = 110, the speed column; the grade column
    // has no header.
    part.unitStrings->mStrings.push_back({Label(part.go_Main, "Label0", Vector2(-60, 170), Vector2(160, 28), 18), 0});
    part.unitStrings->mStrings.push_back({Label(part.go_Main, "Label1", Vector2(110, 170), Vector2(120, 28), 18), 0});
    engine::Ref<engine::Object> rows = Rect(part.go_Main, "unitPitchs", Vector2(0, -20), Vector2(360, 320));
    part.unitPitchs = rows->AddComponent<Unit::UnitPitchUI>();
    for (int r = 0; r < kPitchRows; ++r) {
        // Six rows at a step of 50 run from y = 130 down to -120. With a height of 44 they end at
        // -142, inside the 320 high holder.
        const float y = 130 - 50.0f * static_cast<float>(r);
        engine::Ref<engine::Object> line = Rect(rows, "Pitch" + std::to_string(r), Vector2(0, y), Vector2(360, 44));
        UnitS::Pitch pitch;
        // The grade's image and its text share one place and size. The text is created after the
        // image so that it is drawn over it.
        pitch.img_Grade = AddImage(Rect(line, "img_Grade", Vector2(-150, 0), Vector2(36, 36)), Color::white, false);
        pitch.text_Grade = Label(line, "text_Grade", Vector2(-150, 0), Vector2(36, 36), 18);
        pitch.text_Name = Label(line, "text_Name", Vector2(-40, 0), Vector2(160, 36), 18);
        pitch.text_Speed = Label(line, "text_Speed", Vector2(110, 0), Vector2(120, 36), 18);
        part.unitPitchs->pitchs.push_back(pitch);
    }
}

// One panel; its labels go into the page's list at the indexes of the side (0 lineup, 1 second).
engine::Ref<PlayerDetailInfoUI> BuildPanel(const engine::Ref<engine::Object>& parent, const std::string& name,
                                           float x, int side, Labels& labels) {
    // The component sits on this holder while everything visible hangs under go_MainPage. Hiding
    // the page therefore leaves the component's own object active.
    engine::Ref<engine::Object> holder = Rect(parent, name, Vector2(x, 0), Vector2(kPanelWidth, kPanelHeight));
    engine::Ref<PlayerDetailInfoUI> panel = holder->AddComponent<PlayerDetailInfoUI>();
    engine::Ref<engine::Object> main = ui_templates::Stretch(holder, "go_MainPage");
    AddImage(main, Color(0.08f, 0.1f, 0.16f, 0.95f));
    panel->go_MainPage = main;
    panel->go_PlayerRoot = Rect(main, "go_PlayerRoot", Vector2(-170, 60), Vector2(260, 380));

    panel->btn_Lock = Button(main, "btn_Lock", Vector2(-270, 280), Vector2(56, 56), nullptr);
    panel->img_Lock = AddImage(Rect(panel->btn_Lock->gameObject(), "img_Lock", Vector2(0, 0), Vector2(40, 40)),
                               Color::white, false);
    panel->btn_Close = Button(main, "btn_Close", Vector2(280, 290), Vector2(50, 50), nullptr);

    // Slots in the shared label list for side 0 and side 1: pitcher tabs 0-3 and 4-7, growth 8-11
    // and 12-15, skill text 16 and 17, batter tabs 18-20 and 21-23. No two ranges overlap, and a
    // new label needs an index outside them.
    const int tabBase = side * 4;
    panel->go_PitcherTog = Group(main, "go_PitcherTog", Vector2(120, 250), Vector2(600, 50));
    panel->toggles_pitcher = Tabs(panel->go_PitcherTog, 4, labels, {tabBase, tabBase + 1, tabBase + 2, tabBase + 3});
    const int batterBase = 18 + side * 3;
    // Takes the same rectangle as the pitcher tabs, so the two groups are alternatives. Each has
    // its own ToggleGroup, and the choice in one does not touch the other.
    panel->go_BatterTog = Group(main, "go_BatterTog", Vector2(120, 250), Vector2(600, 50));
    panel->toggles_batter = Tabs(panel->go_BatterTog, 3, labels, {batterBase, batterBase + 1, batterBase + 2});

    // The growth section and the swap button share the bottom left.
    const int growthBase = 8 + side * 4;
    // go_LevelUp, go_RankUp and go_Swap all fill this one area. Only go_LevelUp starts active;
    // code that shows another has to hide it.
    engine::Ref<engine::Object> growth = Group(main, "Growth", Vector2(-170, -230), Vector2(260, 150));
    panel->go_LevelUp = Group(growth, "go_LevelUp", Vector2(0, 0), Vector2(260, 150));
    panel->btn_LevelUp = Button(panel->go_LevelUp, "btn_LevelUp", Vector2(0, 45), Vector2(200, 50),
                                &labels[static_cast<size_t>(growthBase)]);
    panel->item_levelupCost = CostSlots(panel->go_LevelUp, Vector2(0, -5));
    panel->go_RankUp = Group(growth, "go_RankUp", Vector2(0, 0), Vector2(260, 150));
    panel->go_RankupGroup = Group(panel->go_RankUp, "go_RankupGroup", Vector2(0, 0), Vector2(260, 150));
    panel->btn_RankUp = Button(panel->go_RankupGroup, "btn_RankUp", Vector2(0, 45), Vector2(200, 50),
                               &labels[static_cast<size_t>(growthBase + 1)]);
    panel->item_RankupCost = CostSlots(panel->go_RankupGroup, Vector2(0, -5));
    // The alternative to go_RankupGroup within go_RankUp. As it starts hidden, switching go_RankUp
    // on first shows the button and its costs.
    panel->go_MaxGroup = Group(panel->go_RankUp, "go_MaxGroup", Vector2(0, 0), Vector2(260, 150));
    labels[static_cast<size_t>(growthBase + 2)] = Label(panel->go_MaxGroup, "Label", Vector2(0, 40), Vector2(240, 36), 22);
    panel->txt_MaxTitle = Label(panel->go_MaxGroup, "txt_MaxTitle", Vector2(0, -20), Vector2(240, 60), 18);
    panel->go_MaxGroup->SetActive(false);
    panel->go_RankUp->SetActive(false);
    panel->go_Swap = Group(growth, "go_Swap", Vector2(0, 0), Vector2(260, 150));
    panel->btn_Swap = Button(panel->go_Swap, "btn_Swap", Vector2(0, 0), Vector2(200, 60),
                             &labels[static_cast<size_t>(growthBase + 3)]);
    panel->go_Swap->SetActive(false);

    panel->go_LevelupEff = Effect(main, "go_LevelupEff");
    panel->go_RankupEff = Effect(main, "go_RankupEff");
    // Has the place and size of go_PlayerRoot, so the effect lines up with the card. The two have
    // to be moved together.
    engine::Ref<engine::Object> common = Rect(main, "ani_CommonEff", Vector2(-170, 60), Vector2(260, 380));
    panel->ani_CommonEff = common->AddComponent<engine::ClipAnimation>();
    panel->ani_CommonEff->clip = CommonClip();
    // The clip waits for an explicit start instead of running as soon as the panel is shown.
    panel->ani_CommonEff->playAutomatically = false;

    // The ability, record, pitch and skill parts share one position and size and are all left
    // active here, so the panel's code has to pick the one to show before the page opens.
    Ability(panel->abilityInfoUI, main);
    Records(panel->statInfoUI, main);
    Pitches(panel->pitchInfoUI, main);
    panel->skillInfoUI.go_Main = Group(main, "SkillDetailInfoUI", Vector2(120, -120), Vector2(360, 380));
    labels[static_cast<size_t>(16 + side)] =
        Label(panel->skillInfoUI.go_Main, "Label", Vector2(0, 0), Vector2(320, 40), 22);
    // The panel starts closed. This hides only the child, so the holder and its component stay
    // active and can open it later.
    main->SetActive(false);
    return panel;
}

} // namespace

engine::Ref<PlayerDetailPageUI> PlayerDetailPageUI::BuildTemplate(const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> root = ui_templates::Stretch(parent, "PlayerDetailPageUI");
    engine::Ref<PlayerDetailPageUI> page = root->AddComponent<PlayerDetailPageUI>();
    // Sized up front with empty refs because the panels fill the list by index and not in order.
    // The highest index used is 23, for the last batter tab of side 1, so kLabelCount has to be at
    // least 24.
    Labels labels(static_cast<size_t>(kLabelCount));
    page->uiRosterPlayerDetail = BuildPanel(root, "uiRosterPlayerDetail", -kPanelWidth / 2 - 10, 0, labels);
    page->uiInvenPlayerDetail = BuildPanel(root, "uiInvenPlayerDetail", kPanelWidth / 2 + 10, 1, labels);
    page->unitStrings = root->AddComponent<Unit::UnitStringUI>();
    // Runs after both panels are built, when the entries have been filled. Pushing them in index
    // order makes a label's slot in the list its string index on the page.
    for (const engine::Ref<engine::Text>& label : labels) page->unitStrings->mStrings.push_back({label, 0});
    return page;
}

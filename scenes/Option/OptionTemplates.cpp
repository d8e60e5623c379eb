// The settings window "UI/In_Common/BoxUI/DummyOptionUI" (two pages under a pair of tab
// toggles), the in-match settings box (UI asset 1015, "UI/In_Common/OptionBoxUI": five tab
// buttons over five sections) and its commentary row (UI asset 1016,
// "UI/In_Common/OptionCommentarySubUI"). The pause popup of a match opens the box through its
// hook, set here.
#include "scenes/Option/OptionTemplates.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "gameplay/screens/MatchMessageUI.h"
#include "scenes/Option/OptionBoxUI.h"
#include "scenes/Option/OptionCommentaryUI.h"
#include "scenes/Option/OptionSelectUI.h"
#include "scenes/Option/OptionUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;
using State = Vark::UI::ColorUnit::State;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

// Colours of the colour register (TBL/ContentsColor) the states take.
constexpr int kWhite = 1;
constexpr int kYellow = 6;
constexpr int kGray = 8;
constexpr int kLightGray = 9;
constexpr int kDarkGray = 10;
constexpr int kGold = 13;

// The object is dereferenced without a test, so callers pass one that exists.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

Vark::UI::ColorUnit Unit(State state, int colorId, int alpha = 255) {
    Vark::UI::ColorUnit unit(state);
    unit.mID = colorId;
    unit.mAlpha = alpha;
    return unit;
}

// A styled image: Normal, then the given states.
engine::Ref<Vark::UI::UISprite> Sprite(const engine::Ref<engine::Object>& object, Color color,
                                       const std::vector<Vark::UI::ColorUnit>& states, bool raycastTarget = false) {
    engine::Ref<Vark::UI::UISprite> sprite = object->AddComponent<Vark::UI::UISprite>();
    sprite->color = color;
    sprite->raycastTarget = raycastTarget;
    // Normal is put in first for each sprite, so an empty state list still leaves one usable
    // state, plain white.
    sprite->mColors.push_back(Unit(State::Normal, kWhite));
    for (const Vark::UI::ColorUnit& unit : states) sprite->mColors.push_back(unit);
    return sprite;
}

// On (state 1) yellow, off (state 2) gray.
std::vector<Vark::UI::ColorUnit> OnOffStates() { return {Unit(State::Custom0, kYellow), Unit(State::Custom1, kGray)}; }

// Rows alternate between two dark backgrounds (states 1 and 2); state 3 is the selected look.
std::vector<Vark::UI::ColorUnit> RowStates() {
    // These match the (index & 1) + 1 rule of the row classes: row 0 takes state 1, dark gray, and
    // row 1 takes state 2, gray. A colour added here must keep its state number, since the rows
    // select by state.
    return {Unit(State::Custom0, kDarkGray, 200), Unit(State::Custom1, kGray, 200), Unit(State::Custom2, kGold, 200)};
}

engine::Ref<Unit::UnitStringUI> Captions(const engine::Ref<engine::Object>& holder, const std::vector<Vector2>& at,
                                         Vector2 size = Vector2(360, 40)) {
    // Each position becomes one label and one entry with id 0, in the order given. An entry is
    // told apart only by its index in mStrings, so reordering the positions moves a string to
    // another place on the screen.
    engine::Ref<Unit::UnitStringUI> strings = holder->AddComponent<Unit::UnitStringUI>();
    for (size_t i = 0; i < at.size(); ++i)
        strings->mStrings.push_back({Label(holder, "Caption" + std::to_string(i), at[i], size, 24), 0});
    return strings;
}

// A slider with a fill and a handle; the images are returned when asked for.
engine::Ref<engine::Slider> Slider(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                   Vector2 size, engine::Ref<engine::Object>* fillOut = nullptr,
                                   engine::Ref<engine::Object>* handleOut = nullptr) {
    engine::Ref<engine::Object> bar = Rect(parent, name, at, size);
    AddImage(bar, Color(0.2f, 0.2f, 0.25f, 1));
    engine::Ref<engine::Object> fillArea = ui_templates::Stretch(bar, "Fill Area");
    engine::Ref<engine::Object> fill = ui_templates::Stretch(fillArea, "Fill");
    engine::Ref<engine::Object> handleArea = ui_templates::Stretch(bar, "Handle Slide Area");
    // The handle is a square 12 larger than the bar is thick: a bar 24 high gets a handle of 36 by
    // 36.
    engine::Ref<engine::Object> handle = Rect(handleArea, "Handle", Vector2(0, 0), Vector2(size.y + 12, size.y + 12));
    engine::Ref<engine::Slider> slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = RectOf(fill);
    slider->handleRect = RectOf(handle);
    // The range is set before the value, so that 1 is measured against 0 to 1 and the slider
    // starts full. Setting it without notice keeps listeners from taking the starting value for a
    // user's move.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValueWithoutNotify(1);
    // A caller that asks for the fill or the handle gets it without an image and has to add its
    // own graphic, as SoundItem does with colour-state sprites. Otherwise a plain image is added
    // here, so an object does not end up with two graphics.
    if (fillOut) *fillOut = fill;
    else AddImage(fill, Color(0.3f, 0.7f, 1, 1), false);
    if (handleOut) *handleOut = handle;
    else AddImage(handle, Color::white, false);
    return slider;
}

// A switch with its check mark and a name on its left.
engine::Ref<engine::Toggle> Toggle(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                   const std::string& text) {
    // The name is centred 150 to the left of the switch. For a switch at x -300 the label is
    // centred at -450 and 240 wide, so it ends at -330, just short of the box's left edge at -324.
    Label(parent, name + "_Label", Vector2(at.x - 150, at.y), Vector2(240, 40), 22, text);
    engine::Ref<engine::Object> box = Rect(parent, name, at, Vector2(48, 48));
    AddImage(box, Color(1, 1, 1, 0.2f));
    engine::Ref<engine::Toggle> toggle = box->AddComponent<engine::Toggle>();
    // The check mark is the toggle's graphic, so the toggle itself shows it when on and hides it
    // when off; the box behind it stays visible in both cases.
    toggle->graphic = AddImage(Rect(box, "Checkmark", Vector2(0, 0), Vector2(32, 32)), Color(1, 0.84f, 0.2f, 1), false);
    return toggle;
}

// A drop-down with its caption and the list template it opens (one item toggle with its text).
engine::Ref<engine::Dropdown> Dropdown(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                       Vector2 size) {
    engine::Ref<engine::Object> object = Rect(parent, name, at, size);
    AddImage(object, Color(1, 1, 1, 0.15f));
    engine::Ref<engine::Dropdown> dropdown = object->AddComponent<engine::Dropdown>();
    dropdown->captionText = Label(object, "Label", Vector2(0, 0), Vector2(size.x - 10, size.y - 4), 22);
    // The list hangs directly under the box, three items high. With a height of 44, the box ends
    // 22 below its centre, and the list, 132 high and centred 88 below, covers the range from 22
    // to 154 below.
    engine::Ref<engine::Object> list = Rect(object, "Template", Vector2(0, -size.y * 2), Vector2(size.x, size.y * 3));
    AddImage(list, Color(0.1f, 0.1f, 0.12f, 1));
    // One item height above the list's centre is the top third of the list: for 44, the item
    // covers 22 to 66 above the centre, and 66 is the list's upper edge.
    engine::Ref<engine::Object> item = Rect(list, "Item", Vector2(0, size.y), Vector2(size.x, size.y));
    AddImage(item, Color(0.15f, 0.15f, 0.2f, 1));
    item->AddComponent<engine::Toggle>();
    dropdown->itemText = Label(item, "itemText", Vector2(0, 0), Vector2(size.x - 10, size.y - 4), 22);
    dropdown->listTemplate = RectOf(list);
    // Hidden last, once its parts are built and linked; the list is only a pattern for the
    // drop-down to open and would otherwise lie over the controls below.
    list->SetActive(false);
    return dropdown;
}

// A button whose image takes the link states (1 linked, 2 not) through a colour group.
engine::Ref<engine::Button> LinkButton(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                       engine::Ref<Vark::UI::UIColorGroup>& group) {
    engine::Ref<engine::Object> object = Rect(parent, name, at, Vector2(360, 64));
    // The image takes raycasts here, unlike the sprite default, because it is the surface that
    // receives the button's taps.
    Sprite(object, Color(0.18f, 0.42f, 0.85f, 1), {Unit(State::Custom0, kYellow), Unit(State::Custom1, kGray)}, true);
    engine::Ref<engine::Button> button = object->AddComponent<engine::Button>();
    Label(object, "Text", Vector2(0, 0), Vector2(350, 60), 24);
    // The group is handed back through the reference parameter. It holds the button's own rect, so
    // colouring the group changes the button's image without the caller needing the sprite.
    group = object->AddComponent<Vark::UI::UIColorGroup>();
    group->uis.push_back(RectOf(object));
    return button;
}

// ---- the settings window

void BuildOptionWindow(const engine::Ref<engine::Object>& panel) {
    // Builds the whole window in code and stores each control in the OptionUI field that uses it.
    // No click or value handlers are attached here; only layout, links and starting looks are set.
    ui_templates::StretchRect(panel);
    AddImage(panel, Color(0, 0, 0, 0.6f));
    engine::Ref<OptionUI> ui = panel->AddComponent<OptionUI>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle_Large;
    frame->titleID = OptionUI::kCaptionID;
    ui->uiFrame = frame;
    engine::Ref<engine::Object> content = ui_templates::Stretch(panel, "Content");
    ui->stringUIs = Captions(content, {Vector2(0, 330)});

    // The two page tabs, one on at a time, each showing its page.
    engine::Ref<engine::Object> tabs = Rect(content, "Tabs", Vector2(0, 270), Vector2(600, 60));
    // The group keeps the two tabs exclusive, so switching one on switches the other off, and each
    // ToggleEx carries its page in mObject.
    engine::Ref<engine::ToggleGroup> group = tabs->AddComponent<engine::ToggleGroup>();
    engine::Ref<engine::Object> pages[2];
    const char* tabNames[] = {"tg_Sound", "tg_ETC"};
    const char* tabTexts[] = {"Sound", "Etc."};
    for (int i = 0; i < 2; ++i) {
        pages[i] = Rect(content, i == 0 ? "SoundPage" : "EtcPage", Vector2(0, -60), Vector2(1400, 600));
        // The tabs are centred at x -150 and 150; being 280 wide, they leave a gap of 20 between
        // them.
        engine::Ref<engine::Object> tab = Rect(tabs, tabNames[i], Vector2(-150.0f + 300.0f * static_cast<float>(i), 0),
                                               Vector2(280, 56));
        AddImage(tab, Color(0.2f, 0.2f, 0.3f, 1));
        Label(tab, "Label", Vector2(0, 0), Vector2(270, 50), 26, tabTexts[i]);
        engine::Ref<ToggleEx> toggle = tab->AddComponent<ToggleEx>();
        toggle->graphic = AddImage(Rect(tab, "Checkmark", Vector2(0, -25), Vector2(270, 6)), Color::yellow, false);
        toggle->mObject = pages[i];
        toggle->SetGroup(group);
        // Only the Sound tab starts on. Because no notice is sent, the pages do not react to this,
        // and their starting visibility has to be set by hand after the loop.
        toggle->SetIsOnWithoutNotify(i == 0);
        (i == 0 ? ui->tg_Sound : ui->tg_ETC) = toggle;
    }
    // Both pages lie at the same position, so the second is switched off to match its tab, which
    // starts off.
    pages[1]->SetActive(false);

    // Sound: a volume slider and a switch per sound.
    const engine::Ref<engine::Object>& sound = pages[0];
    // Pointers to members let one loop fill different OptionUI fields. They are applied to the raw
    // pointer from ui.Get(), and a new row needs its fields in OptionUI as well as an entry in the
    // table.
    struct SoundRow {
        engine::Ref<engine::Slider> OptionUI::*slider;
        engine::Ref<engine::Toggle> OptionUI::*toggle;
        const char* name;
        const char* text;
    };
    const SoundRow soundRows[] = {
        {&OptionUI::sd_BGM, &OptionUI::tg_BGM, "BGM", "Music"},
        {&OptionUI::sd_Effect, &OptionUI::tg_Effect, "Effect", "Effects"},
        {&OptionUI::sd_Commantary, &OptionUI::tg_Commantary, "Commantary", "Commentary"},
        {&OptionUI::sd_CheerSong, &OptionUI::tg_CheerSong, "CheerSong", "Cheering"},
    };
    // The bound must equal the number of entries in soundRows: a smaller one leaves controls null,
    // a larger one reads past the table.
    for (int i = 0; i < 4; ++i) {
        // The rows go down in steps of 110, at y 180, 70, -40 and -150.
        const float y = 180 - 110.0f * static_cast<float>(i);
        const SoundRow& row = soundRows[i];
        (ui.Get()->*row.toggle) = Toggle(sound, std::string("tg_") + row.name, Vector2(-300, y), row.text);
        (ui.Get()->*row.slider) = Slider(sound, std::string("sd_") + row.name, Vector2(150, y), Vector2(600, 24));
    }

    // The rest: graphics on the left, play options in the middle, push and account on the right.
    const engine::Ref<engine::Object>& etc = pages[1];
    ui->dd_ShadowQuailty = Dropdown(etc, "dd_ShadowQuailty", Vector2(-420, 250), Vector2(260, 44));
    ui->dd_quality = Dropdown(etc, "dd_quality", Vector2(-420, 195), Vector2(260, 44));
    ui->dd_graphic = Dropdown(etc, "dd_graphic", Vector2(-420, 140), Vector2(260, 44));
    // The same scheme as SoundRow, but each entry carries its own position, since these switches
    // stand in three columns at x -330, 120 and 560 rather than in one even list.
    struct EtcToggle {
        engine::Ref<engine::Toggle> OptionUI::*toggle;
        const char* name;
        const char* text;
        Vector2 at;
    };
    const EtcToggle toggles[] = {
        {&OptionUI::tg_GameResolution, "tg_GameResolution", "720 resolution", Vector2(-330, 80)},
        {&OptionUI::tg_FPS, "tg_FPS", "FPS display", Vector2(-330, 25)},
        {&OptionUI::tg_speed3X, "tg_speed3X", "Match speed x3", Vector2(-330, -30)},
        {&OptionUI::tg_camera_bloom, "tg_camera_bloom", "Bloom", Vector2(-330, -85)},
        {&OptionUI::tg_camera_lut, "tg_camera_lut", "Colour grading", Vector2(-330, -140)},
        {&OptionUI::tg_camera_dof, "tg_camera_dof", "Depth of field", Vector2(-330, -195)},
        {&OptionUI::tg_AutoTracking, "tg_AutoTracking", "Auto tracking", Vector2(120, 250)},
        {&OptionUI::tg_AutoDefense, "tg_AutoDefense", "Auto defence", Vector2(120, 195)},
        {&OptionUI::tg_AutoRun, "tg_AutoRun", "Auto running", Vector2(120, 140)},
        {&OptionUI::tg_CatcherLead, "tg_CatcherLead", "Catcher lead", Vector2(120, 85)},
        {&OptionUI::tg_Vibrate, "tg_Vibrate", "Vibration", Vector2(120, 30)},
        {&OptionUI::tg_PushAll, "tg_PushAll", "Push notices", Vector2(560, 250)},
        {&OptionUI::tg_PushNight, "tg_PushNight", "Night push notices", Vector2(560, 195)},
    };
    for (const EtcToggle& t : toggles) (ui.Get()->*t.toggle) = Toggle(etc, t.name, t.at, t.text);
    ui->txtResolution = Label(etc, "txtResolution", Vector2(-420, -250), Vector2(440, 40), 20);
    Label(etc, "TouchSens_Label", Vector2(-40, -40), Vector2(200, 40), 22, "Touch sensitivity");
    ui->sd_TouchSens = Slider(etc, "sd_TouchSens", Vector2(80, -90), Vector2(320, 24));
    ui->txt_TouchSens = Label(etc, "txt_TouchSens", Vector2(280, -90), Vector2(70, 40), 22);

    ui->txtID = Label(etc, "txtID", Vector2(480, 120), Vector2(420, 80), 20);
    // The last argument receives the button's text label. Here it goes straight into the OptionUI
    // field, so the text can be changed later as the link state changes.
    ui->btnGoogle = ui_templates::MakeButton(etc, "btnGoogle", Vector2(480, 40), Vector2(360, 56), &ui->txtGoogle);
    ui->imgGoogle = AddImage(Rect(ui->btnGoogle->gameObject(), "imgGoogle", Vector2(-150, 0), Vector2(40, 40)),
                             Color::white, false);
    ui->btnFacebook =
        ui_templates::MakeButton(etc, "btnFacebook", Vector2(480, -25), Vector2(360, 56), &ui->txtFacebook);
    ui->imgFacebook = AddImage(Rect(ui->btnFacebook->gameObject(), "imgFacebook", Vector2(-150, 0), Vector2(40, 40)),
                               Color::white, false);
    // One variable serves all the fixed-text buttons. Each MakeButton call below points it at a
    // new label, so the text must be set before the next call, or it lands on the wrong button.
    engine::Ref<engine::Text> label;
    ui->btnLogout = ui_templates::MakeButton(etc, "btnLogout", Vector2(480, -90), Vector2(360, 56), &label);
    label->text = "Log out";
    ui->btnSupport = ui_templates::MakeButton(etc, "btnSupport", Vector2(480, -155), Vector2(360, 56), &label);
    label->text = "Support";
    ui->btnLogViewer = ui_templates::MakeButton(etc, "btnLogViewer", Vector2(480, -220), Vector2(360, 56), &label);
    label->text = "Log viewer";

    // The shown texts differ from the field names: btnCancel reads "Restore" and btnApply reads
    // "OK".
    ui->btnCancel = ui_templates::MakeButton(content, "btnCancel", Vector2(-200, -370), Vector2(300, 64), &label);
    label->text = "Restore";
    ui->btnApply = ui_templates::MakeButton(content, "btnApply", Vector2(200, -370), Vector2(300, 64), &label);
    label->text = "OK";
    // No label is asked for, so this button gets no text here.
    ui->btnClose = ui_templates::MakeButton(content, "btnClose", Vector2(700, 400), Vector2(90, 90), nullptr);
}

// ---- the in-match settings box

engine::Ref<OptionSelectUI> SelectRow(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                      Vector2 size = Vector2(620, 64)) {
    engine::Ref<engine::Object> row = Rect(parent, name, at, size);
    engine::Ref<OptionSelectUI> select = row->AddComponent<OptionSelectUI>();
    // The background takes raycasts so that the whole row can be tapped, not just the switch mark;
    // the button sits on the same object.
    select->sprite_Bg = Sprite(row, Color(0.2f, 0.2f, 0.25f, 1), RowStates(), true);
    select->button_Item = row->AddComponent<engine::Button>();
    // Both parts are placed from the row's edges, so they follow its width. At 620 wide the name
    // is centred at -140 and the mark at 260; at 560 wide they move to -110 and 230.
    select->label_Name = Label(row, "label_Name", Vector2(-size.x / 2 + 170, 0), Vector2(320, size.y - 8), 24);
    select->sprite_Select = Sprite(Rect(row, "sprite_Select", Vector2(size.x / 2 - 50, 0), Vector2(64, 40)),
                                   Color::white, OnOffStates());
    return select;
}

// SoundItemUI is a plain member of the box and not a component, so its parts are made under the
// shared contents object and written into the caller's item. Object names take the row's name as a
// suffix or prefix, which keeps them distinct among siblings.
void SoundItem(OptionBoxUI::SoundItemUI& item, const engine::Ref<engine::Object>& contents, const std::string& name,
               float y) {
    item.uiSelect = SelectRow(contents, "ui" + name, Vector2(-330, y), Vector2(560, 64));
    engine::Ref<engine::Object> fill;
    engine::Ref<engine::Object> handle;
    // Asking for the fill and the handle makes Slider leave them bare, ready for the two sprites
    // added next. Dropping those lines would leave the slider with no visible fill or handle.
    item.slider = Slider(contents, "slider_" + name, Vector2(200, y), Vector2(360, 24), &fill, &handle);
    item.sprite_Fill = Sprite(fill, Color::white, {});
    item.sprite_Handle = Sprite(handle, Color::white, {});
    item.label_Value = Label(contents, "label_Value_" + name, Vector2(430, y), Vector2(80, 40), 24);
    // The speaker has two looks besides Normal: state 1 white and state 2 gray.
    item.sprite_Sound = Sprite(Rect(contents, "sprite_Sound_" + name, Vector2(-40, y), Vector2(44, 44)), Color::white,
                               {Unit(State::Custom0, kWhite), Unit(State::Custom1, kGray)});
}

engine::Ref<OptionCommentaryUI> CommentaryBlock(const engine::Ref<engine::Object>& contents, const std::string& name,
                                                float y) {
    engine::Ref<engine::Object> object = Rect(contents, name, Vector2(0, y), Vector2(1200, 80));
    engine::Ref<OptionCommentaryUI> block = object->AddComponent<OptionCommentaryUI>();
    block->sprite_Caster = Sprite(Rect(object, "sprite_Caster", Vector2(-540, 0), Vector2(64, 64)), Color::white, {});
    block->label_Caster = Label(object, "label_Caster", Vector2(-300, 0), Vector2(380, 50), 22);
    block->sprite_Explain = Sprite(Rect(object, "sprite_Explain", Vector2(-60, 0), Vector2(64, 64)), Color::white, {});
    block->label_Explain = Label(object, "label_Explain", Vector2(180, 0), Vector2(380, 50), 22);
    engine::Ref<engine::Text> label;
    block->button_Open = ui_templates::MakeButton(object, "button_Open", Vector2(520, 0), Vector2(120, 56), &label);
    label->text = "▼";
    // The row holder lies outside the block's own rect. The block's lower edge is 40 below its
    // centre, and the holder, 64 high and centred 80 below, covers 48 to 112 below, a gap of 8.
    // Whatever is placed under a block must leave this room free.
    block->go_Sub = Rect(object, "go_Sub", Vector2(0, -80), Vector2(1200, 64));
    return block;
}

void BuildSoundSection(OptionBoxUI::SoundUI& tab, const engine::Ref<engine::Object>& section) {
    tab.go_This = section;
    tab.stringUIs = Captions(section, {Vector2(-500, 250), Vector2(-500, -140), Vector2(0, -140)});
    engine::Ref<engine::Object> view = Rect(section, "viewport", Vector2(0, -30), Vector2(1300, 420));
    // The view is 420 high while its contents are 760, so the mask cuts off what lies outside and
    // the scroll rect moves the contents up and down only.
    view->AddComponent<engine::RectMask>();
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::Ref<engine::Object> contents = Rect(view, "contents", Vector2(0, 0), Vector2(1300, 760));
    engine::Ref<engine::RectTransform> rect = RectOf(contents);
    // The contents are pinned to the view's top edge and stretched over its width, with the pivot
    // at their own top. Position 0 therefore shows the beginning, and the end is reached at y 340,
    // which is 760 less 420.
    rect->SetAnchorMin(Vector2(0, 1));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    // With stretched anchors the x size is added to the parent's width, so 0 gives the view's
    // 1300; the 1300 from the creation call would make it 2600. The anchors and the pivot are set
    // first because size and position are measured against them.
    rect->SetSizeDelta(Vector2(0, 760));
    rect->SetAnchoredPosition(Vector2(0, 0));
    scroll->content = rect;
    scroll->viewport = RectOf(view);
    tab.contents = rect;
    tab.viewport = RectOf(view);
    const char* names[] = {"Master", "BGM", "Effect", "Cheering", "Caster"};
    // The names and rows run in parallel and in the order of SoundUI::kRowIDs, from master to
    // commentary, so a change to one list has to be made in the others.
    OptionBoxUI::SoundItemUI* rows[] = {&tab.uiMaster, &tab.uiBGM, &tab.uiEffect, &tab.uiCheering, &tab.uiCaster};
    // The rows are 64 high and 72 apart, at y -40, -112, -184, -256 and -328.
    for (int i = 0; i < 5; ++i) SoundItem(*rows[i], contents, names[i], -40 - 72.0f * static_cast<float>(i));
    // The distance of 160 between the blocks leaves room for the first one's unfolded row: it
    // covers y -488 to -552, and the second block begins at -560.
    tab.uiAction = CommentaryBlock(contents, "uiAction", -440);
    tab.uiHighlight = CommentaryBlock(contents, "uiHighlight", -600);
}

void BuildGraphicSection(OptionBoxUI::GraphicUI& tab, const engine::Ref<engine::Object>& section) {
    tab.go_This = section;
    // The three captions head the quality drop-down and the two columns: the first is above the
    // resolution label, the others lie at y 0.
    tab.stringUIs = Captions(section, {Vector2(-420, 230), Vector2(-420, 0), Vector2(300, 0)});
    tab.label_Resolution = Label(section, "label_Resolution", Vector2(-320, 170), Vector2(560, 44), 24);
    tab.uiResolution = SelectRow(section, "uiResolution", Vector2(-320, 100));
    tab.uiFPS = SelectRow(section, "uiFPS", Vector2(340, 170));
    tab.uiBloom = SelectRow(section, "uiBloom", Vector2(340, 100));
    tab.dropdowm_GraphicQuality = Dropdown(section, "dropdowm_GraphicQuality", Vector2(-320, -70), Vector2(420, 60));
}

void BuildGameOptionSection(OptionBoxUI::GameOptionUI& tab, const engine::Ref<engine::Object>& section) {
    tab.go_This = section;
    // Each caption stands 60 above its row: 230 over 170, 60 over 0 and -110 over -170.
    tab.stringUIs = Captions(section, {Vector2(-420, 230), Vector2(-420, 60), Vector2(-420, -110)});
    tab.uiAutoThrow = SelectRow(section, "uiAutoThrow", Vector2(0, 170));
    tab.uiAutoRun = SelectRow(section, "uiAutoRun", Vector2(0, 0));
    tab.uiVibrate = SelectRow(section, "uiVibrate", Vector2(0, -170));
}

void BuildAccountSection(OptionBoxUI::AccountUI& tab, const engine::Ref<engine::Object>& section) {
    tab.go_This = section;
    // The order follows the string ids and not the layout. Entries 5 and 6 stand over the two link
    // buttons, while entries 2, 3, 4 and 7 stand over the four buttons of the bottom line, at x
    // -470, -160, 150 and 460.
    tab.stringUIs = Captions(section, {Vector2(-420, 250), Vector2(-420, 120), Vector2(-470, -150), Vector2(-160, -150),
                                       Vector2(150, -150), Vector2(-220, 60), Vector2(220, 60), Vector2(460, -150)});
    tab.label_PID = Label(section, "label_PID", Vector2(-150, 200), Vector2(700, 44), 24);
    tab.label_GameVersion = Label(section, "label_GameVersion", Vector2(400, 250), Vector2(400, 44), 22);
    engine::Ref<engine::Text> label;
    // Kept in a local for now, because its place in tab.buttons must come after the four buttons
    // made further down.
    engine::Ref<engine::Button> copy =
        ui_templates::MakeButton(section, "button_Copy", Vector2(400, 200), Vector2(160, 50), &label);
    label->text = "Copy";
    // The call sets both the button and, through its last argument, the colour group that shows
    // the link state.
    tab.button_FaceBook = LinkButton(section, "button_FaceBook", Vector2(-220, 0), tab.colorGroup_FaceBook);
    tab.button_GooglePlay = LinkButton(section, "button_GooglePlay", Vector2(220, 0), tab.colorGroup_GooglePlay);
    tab.button_LogOut = ui_templates::MakeButton(section, "button_LogOut", Vector2(0, -80), Vector2(360, 60), &label);
    label->text = "Log out";
    const char* names[] = {"button_Service", "button_Policy", "button_Privacy", "button_Help"};
    // The x positions step by 310 from -470 and meet the captions 70 above. The order of the names
    // decides each button's index in tab.buttons.
    for (int i = 0; i < 4; ++i)
        tab.buttons.push_back(ui_templates::MakeButton(section, names[i],
                                                       Vector2(-470 + 310.0f * static_cast<float>(i), -220),
                                                       Vector2(280, 64), nullptr));
    // Added last so that it gets index 4, the value of kCopyButton; a button inserted before it
    // would shift that index.
    tab.buttons.push_back(copy);
}

void BuildAlramSection(OptionBoxUI::AlramUI& tab, const engine::Ref<engine::Object>& section) {
    tab.go_This = section;
    // Entries 0 and 1 head the push column on the left and the game column on the right; entry 3
    // stands 70 above the uiToday row.
    tab.stringUIs = Captions(section, {Vector2(-330, 250), Vector2(330, 250), Vector2(330, -40), Vector2(330, -110),
                                       Vector2(-330, -110)});
    tab.uiAllPush = SelectRow(section, "uiAllPush", Vector2(-330, 180));
    tab.uiNightPush = SelectRow(section, "uiNightPush", Vector2(-330, 110));
    // The four game rows share the right column, but uiToday is set apart at y -180, below the
    // captions at -40 and -110.
    tab.uiAllGame = SelectRow(section, "uiAllGame", Vector2(330, 180));
    tab.uiAuction = SelectRow(section, "uiAuction", Vector2(330, 110));
    tab.uiChampionship = SelectRow(section, "uiChampionship", Vector2(330, 40));
    tab.uiToday = SelectRow(section, "uiToday", Vector2(330, -180));
}

// Builds the frame, the tab bar and the five sections, then leaves each section's controls to its
// own builder. The sections are plain members of OptionBoxUI, so the builders fill them by
// reference.
void BuildOptionBox(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    AddImage(panel, Color(0, 0, 0, 0.6f));
    engine::Ref<OptionBoxUI> box = panel->AddComponent<OptionBoxUI>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle_Large;
    frame->titleID = OptionBoxUI::kTitleID;
    box->uiFrame = frame;
    engine::Ref<engine::Object> content = ui_templates::Stretch(panel, "Content");

    engine::Ref<engine::Object> tabs = Rect(content, "Tabs", Vector2(0, 330), Vector2(1400, 80));
    box->stringUIs = tabs->AddComponent<Unit::UnitStringUI>();
    const char* tabNames[] = {"btn_Sound", "btn_Graphic", "btn_GameOption", "btn_Account", "btn_Alram"};
    // The index i has to equal the Tab value, from Sound at 0 to Alram at 4, since buttons, labels
    // and strings are all appended in this order. The tabs are centred at x -560, -280, 0, 280 and
    // 560.
    for (int i = 0; i < 5; ++i) {
        engine::Ref<engine::Object> tab =
            Rect(tabs, tabNames[i], Vector2(-560 + 280.0f * static_cast<float>(i), 0), Vector2(260, 70));
        AddImage(tab, Color(0.2f, 0.2f, 0.3f, 1));
        box->button_Tabs.push_back(tab->AddComponent<engine::Button>());
        // A UILabel is made by hand instead of with the Label helper because the tab text needs
        // colour states: light gray as state 1 and yellow as state 2, besides the white Normal.
        engine::Ref<Vark::UI::UILabel> label = Rect(tab, "label", Vector2(0, 0), Vector2(250, 60))->AddComponent<Vark::UI::UILabel>();
        label->fontSize = 26;
        label->alignment = engine::TextAnchor::MiddleCenter;
        // The text lies over the tab's image; with raycasts off it leaves the tap to that image.
        label->raycastTarget = false;
        label->mColors.push_back(Unit(State::Normal, kWhite));
        label->mColors.push_back(Unit(State::Custom0, kLightGray));
        label->mColors.push_back(Unit(State::Custom1, kYellow));
        // The same label goes into the string list and into label_Tabs, so one index reaches both
        // its text and its colour.
        box->stringUIs->mStrings.push_back({label, 0});
        box->label_Tabs.push_back(label);
    }

    const char* sections[] = {"SoundUI", "GraphicUI", "GameOptionUI", "AccountUI", "AlramUI"};
    engine::Ref<engine::Object> objects[5];
    // All five sections are made at one position and overlap; each builder stores its object in
    // go_This, which is the handle for showing or hiding that section. The order is that of the
    // tabs.
    for (int i = 0; i < 5; ++i) objects[i] = Rect(content, sections[i], Vector2(0, -60), Vector2(1400, 600));
    BuildSoundSection(box->uiSound, objects[0]);
    BuildGraphicSection(box->uiGraphic, objects[1]);
    BuildGameOptionSection(box->uiGameOption, objects[2]);
    BuildAccountSection(box->uiAccount, objects[3]);
    BuildAlramSection(box->uiAlram, objects[4]);
}

void BuildCommentaryRow(const engine::Ref<engine::Object>& panel) {
    // The size equals that of go_Sub in CommentaryBlock, so the row fills its holder. The height
    // also enters the scroll target in OptionCommentaryUI::OnClickOpen, so changing it here shifts
    // that target too.
    RectOf(panel)->SetSizeDelta(Vector2(1200, 64));
    engine::Ref<OptionCommentarySubUI> row = panel->AddComponent<OptionCommentarySubUI>();
    // The background is the tap surface for the button on the same object, and it carries all
    // three row states: RebuildRows picks the third, while SetBg uses any of them.
    row->sprite_Bg = Sprite(panel, Color(0.2f, 0.2f, 0.25f, 1), RowStates(), true);
    row->button_Select = panel->AddComponent<engine::Button>();
    row->label_Name = Label(panel, "label_Name", Vector2(0, 0), Vector2(1100, 56), 24);
}

} // namespace

// Ties each template path to its builder, so this has to run before one of these interfaces is
// made from its template.
void OptionTemplates::RegisterTemplates() {
    UITemplate::Register("UI/In_Common/BoxUI/DummyOptionUI", BuildOptionWindow);
    UITemplate::Register("UI/In_Common/OptionBoxUI", BuildOptionBox);
    UITemplate::Register("UI/In_Common/OptionCommentarySubUI", BuildCommentaryRow);
    // The pause popup reaches the box only through this function, so it needs no knowledge of
    // OptionBoxUI. The reference that Open returns is dropped, and a failed opening is therefore
    // not reported back to the popup.
    MatchPausePopupUI::openOptionBox = [](int rescTID) { OptionBoxUI::Open(rescTID); };
}

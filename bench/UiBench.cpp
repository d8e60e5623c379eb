// The lineup screen's costs: a list of 40 player rows (player block, five stats, a colour setter
// and a toggle each) under the main UI root with its popups and the announcement ticker. Prints
// the fill from 40 cards, a frame of a finger dragging the list, an idle frame (processor time,
// microseconds, each beside its goal) and the objects made and destroyed while it scrolls; exits
// with 1 when any was.
#include "app/AssetManager.h"
#include "app/GameSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "net/BroadCastBase.h"
#include "scenes/MainTopUI.h"
#include "scenes/card/CardUtility.h"
#include "tables/PlayerTBL.h"
#include "tables/TableManager.h"
#include "ui/ColorRegister.h"
#include "ui/MainUI.h"
#include "ui/UITemplates.h"
#include "ui/boxes/BroadCastManager.h"
#include "ui/boxes/BroadcastUI.h"
#include "ui/color/ColorSetter.h"
#include "ui/controls/ToggleEx.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/UnitStatUI.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::Vector2;

// Measures one lineup list in three phases of a single run: repeated fills, a held drag with the
// ticker running, then idle frames. The setup order matters: engine, tables, templates and main UI
// come up before the list is built, and an untimed fill stocks the pool before the timed ones.
// Counts of ids handed out and objects destroyed bracket the drag and the coast after it. Exit
// code 2 means the setup failed or the drag proved nothing. The time goals are printed but do not
// change the exit code.
constexpr int kRows = 40;
// At 100 a row the 40 rows make a column about 4,000 long behind a view of 600, which leaves some
// 3,400 to scroll.
constexpr float kRowHeight = 100;
constexpr double kFillGoal = 500, kDragGoal = 40, kIdleGoal = 15;

// The callers use the result without a check, so pass objects made by CreateUI, whose transform is
// a RectTransform.
Ref<engine::RectTransform> RectOf(const Ref<engine::Object>& o) {
    return Ref<engine::RectTransform>::Cast(o->transform());
}

// The parent is set first, so the position and size that follow are read in the parent's space.
Ref<engine::Object> Child(const std::string& name, const Ref<engine::Object>& parent, Vector2 position, Vector2 size) {
    Ref<engine::Object> o = engine::Object::CreateUI(name);
    o->SetParent(parent, false);
    RectOf(o)->SetAnchoredPosition(position);
    RectOf(o)->SetSizeDelta(size);
    return o;
}

Ref<engine::Text> Label(const std::string& name, const Ref<engine::Object>& parent, Vector2 position, Vector2 size) {
    Ref<engine::Text> text = Child(name, parent, position, size)->AddComponent<engine::Text>();
    text->fontSize = 22;
    return text;
}

// Ties one target to the colour it takes in one state. A setter's list needs a unit for each state
// it will be asked for, as MakeRowTemplate gives.
ColorSetter::ColorUnit ColourUnit(const Ref<engine::Object>& target, ColorSetter::State state, engine::Color color) {
    ColorSetter::ColorUnit unit;
    unit.mTarget = target;
    unit.mState = state;
    unit.mColor = color;
    return unit;
}

// The widgets of one row, as a row panel holds them.
class LineupRow : public engine::Cloneable<LineupRow> {
public:
    // Set once on the template. Fill writes a different card through these on each row, so a row
    // from the pool has to refer to its own widgets.
    Ref<Unit::UnitPlayerUI> player;
    Ref<Unit::UnitStatUI> stats;
    Ref<ColorSetter> backdrop;
    Ref<ToggleEx> toggle;
};

// One lineup row, inactive, as the list's pool template: a backdrop with its colour setter, the
// player block, five batting stats and a toggle whose label recolours.
Ref<engine::Object> MakeRowTemplate(const Ref<engine::Object>& parent) {
    Ref<engine::Object> row = Child("LineupRow", parent, Vector2(), Vector2(900, kRowHeight));
    row->AddComponent<engine::Image>();
    Ref<ColorSetter> backdrop = row->AddComponent<ColorSetter>();
    // These two states are the ones Fill switches between. A new state used there needs its own
    // unit here.
    backdrop->mList = {ColourUnit(row, ColorSetter::State::Normal, engine::Color(0.2f, 0.2f, 0.25f, 1)),
                       ColourUnit(row, ColorSetter::State::Custom0, engine::Color(0.3f, 0.3f, 0.4f, 1))};

    Ref<engine::Object> block = Child("unit_Player", row, Vector2(-300, 0), Vector2(300, kRowHeight));
    Ref<Unit::UnitPlayerUI> player = block->AddComponent<Unit::UnitPlayerUI>();
    player->playerName.txtName = Label("txtName", block, Vector2(0, 25), Vector2(280, 30));
    player->playerName.txtMainPosition = Label("txtMainPosition", block, Vector2(-100, -25), Vector2(60, 30));
    player->playerName.isMainPosition = true;
    player->playerData.txtOverall = Label("txtOverall", block, Vector2(100, -25), Vector2(60, 30));
    player->playerData.txtYear = Label("txtYear", block, Vector2(0, -25), Vector2(60, 30));
    player->playerData.txtLevel = Label("txtLevel", block, Vector2(130, 25), Vector2(40, 30));
    // Three stars stand 20 apart, at x = -120, -100 and -80. Each star is a child of its back, and
    // rankData keeps the two as a pair.
    for (int i = 0; i < 3; ++i) {
        Ref<engine::Image> back = Child("back" + std::to_string(i), block, Vector2(-120.0f + 20 * i, -45), Vector2(16, 16))
                                      ->AddComponent<engine::Image>();
        Ref<engine::Image> star = Child("star", back->gameObject(), Vector2(), Vector2(16, 16))->AddComponent<engine::Image>();
        player->rankData.push_back({back, star});
    }

    Ref<engine::Object> stats = Child("unit_Stat", row, Vector2(150, 0), Vector2(500, kRowHeight));
    Ref<Unit::UnitStatUI> stat = stats->AddComponent<Unit::UnitStatUI>();
    const UnitEnum::PlayerStat kinds[] = {UnitEnum::PlayerStat::B_Contact, UnitEnum::PlayerStat::B_Power,
                                          UnitEnum::PlayerStat::B_RunningSpeed, UnitEnum::PlayerStat::B_Defense,
                                          UnitEnum::PlayerStat::B_Throw};
    for (int i = 0; i < 5; ++i) {
        // Five columns 100 apart, at x = -200, -100, 0, 100 and 200. Labels 90 wide leave gaps of
        // 10 and stay inside the 500-wide block, with the name above its value.
        const float x = -200.0f + 100 * i;
        stat->Add(kinds[i], Label("value" + std::to_string(i), stats, Vector2(x, -15), Vector2(90, 30)),
                  Label("name" + std::to_string(i), stats, Vector2(x, 15), Vector2(90, 30)));
    }

    Ref<engine::Object> switcher = Child("Toggle", row, Vector2(410, 0), Vector2(70, 60));
    Ref<engine::Image> box = switcher->AddComponent<engine::Image>();
    Ref<engine::Image> check = Child("Check", switcher, Vector2(), Vector2(40, 40))->AddComponent<engine::Image>();
    Ref<engine::Text> caption = Label("Label", switcher, Vector2(), Vector2(70, 30));
    Ref<ColorSetter> captionColor = caption->gameObject()->AddComponent<ColorSetter>();
    captionColor->mList = {ColourUnit(caption->gameObject(), ColorSetter::State::Custom0, engine::Color::white),
                           ColourUnit(caption->gameObject(), ColorSetter::State::Custom1, engine::Color(1, 0.8f, 0, 1))};
    Ref<ToggleEx> toggle = switcher->AddComponent<ToggleEx>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    toggle->mTextColor = captionColor;
    toggle->mObject = Child("OnMark", switcher, Vector2(0, 35), Vector2(20, 10));
    toggle->mObject->AddComponent<engine::Image>();

    // Keeping the references on the row itself lets Fill reach the widgets from the component
    // AddItem returns, with no search by name.
    Ref<LineupRow> widgets = row->AddComponent<LineupRow>();
    widgets->player = player;
    widgets->stats = stat;
    widgets->backdrop = backdrop;
    widgets->toggle = toggle;
    // Switched off last, when the row is complete, so that the template itself is not shown as a
    // row.
    row->SetActive(false);
    return row;
}

// What main keeps of the built list. The engine has a Screen of its own, which is why main writes
// engine::Screen in full.
struct Screen {
    Ref<engine::ScrollRect> view;
    Ref<Unit::UnitScrollRectUI> list;
};

// A 900 x 600 view at the screen's centre over a column the list fills.
Screen MakeScreen() {
    Ref<engine::Object> layer = MainUI::Layer(100);
    Ref<engine::Object> viewObject = Child("Lineup", layer, Vector2(), Vector2(900, 600));
    viewObject->AddComponent<engine::Image>();
    viewObject->AddComponent<engine::RectMask>();
    Screen screen;
    screen.view = viewObject->AddComponent<engine::ScrollRect>();
    screen.view->horizontal = false;
    Ref<engine::Object> column = Child("Content", viewObject, Vector2(), Vector2(0, 0));
    Ref<engine::RectTransform> content = RectOf(column);
    // Anchored along the view's top edge with the pivot at the top: a width delta of 0 means the
    // full 900, and added height grows downwards while the first row stays put.
    content->SetAnchorMin(Vector2(0, 1));
    content->SetAnchorMax(Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    Ref<engine::VerticalLayoutGroup> group = column->AddComponent<engine::VerticalLayoutGroup>();
    // The group leaves row heights alone, so a row keeps its 100 instead of being stretched to
    // share the column. The fitter then takes the column's height from the sum.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    column->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    screen.view->content = content;

    // The template's parent lies outside the column, so the layout group does not count the
    // template among the rows.
    Ref<engine::Object> holder = Child("LineupList", layer, Vector2(), Vector2());
    screen.list = holder->AddComponent<Unit::UnitScrollRectUI>();
    // The view and the template are both handed over before Init runs.
    screen.list->ScrollRectObject(screen.view);
    screen.list->itemTemplate = MakeRowTemplate(holder);
    screen.list->Init();
    return screen;
}

// Every row from the pool and its cards applied, then the column laid out.
void Fill(const Screen& screen, const std::vector<std::shared_ptr<PlayerBase>>& cards, int pass) {
    screen.list->RemoveAll();
    for (int i = 0; i < kRows; ++i) {
        const Ref<LineupRow> row = screen.list->AddItem<LineupRow>();
        // The pass shifts the cards by one: with 40 cards, row 0 shows card 1 in pass 1 and row 39
        // wraps round to card 0. Successive passes so put different data at a given index. An
        // empty card list would divide by zero; main makes sure of 40.
        const PlayerBase* card = cards[static_cast<size_t>((i + pass) % static_cast<int>(cards.size()))].get();
        row->player->Apply(card);
        row->stats->Apply(card, UnitEnum::Length::Short);
        // The parity flips with the pass, so the colour at an index changes from one fill to the
        // next. The toggle below is on for one row in three.
        row->backdrop->SetColor((i + pass) % 2 == 0 ? ColorSetter::State::Normal : ColorSetter::State::Custom0);
        row->toggle->SetIsOn((i + pass) % 3 == 0);
    }
    // Laying out here puts the layout's cost inside the fill's time instead of leaving it to the
    // next frame.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(screen.list->content());
}

// Reads the clock itself, so call it straight after the timed loop. For example, 0.1 seconds of
// processor time over 200 fills gives 500. The count must not be zero.
double Microseconds(std::clock_t from, int times) {
    return 1e6 * static_cast<double>(std::clock() - from) / CLOCKS_PER_SEC / times;
}

// Ids the engine has handed out so far (every object, component and asset takes one).
int NextId() {
    // The probe uses up two ids itself, one for the object and one for its transform. It is
    // destroyed at once, so it does not linger into a timed frame.
    Ref<engine::Object> probe = engine::Object::Create("IdProbe");
    const int id = probe->InstanceId();
    engine::Object::DestroyImmediate(probe);
    return id;
}

void Announce(int card) {
    BroadCastBase a;
    a.broadcastType = 2003;
    // The types are spelled out because they decide how each value is stored: the 7 goes in as 64
    // bits, the card and the last value as 32.
    a.extraValues = {std::string("Lineup"), int64_t{7}, static_cast<int32_t>(card), int32_t{0}};
    BroadCastManager::Inst().Push(std::move(a));
}

} // namespace

int main() {
    engine::Scenes::ClearBuildList();
    engine::Scenes::Register("Bench", [] {});
    engine::Engine::Start(engine::EngineConfig{});
    engine::Screen::SetResolution(1280, 720, false);
    // The resources are mounted before the tables are read; if the mount fails, the tables are not
    // tried.
    if (!AssetManager::MountBuiltInResources(ORV3_SOURCE_DIR) || !AppTables::Initialize()) {
        std::printf("the shipped tables did not load\n");
        return 2;
    }
    GameSetting::Language = 1;
    ColorRegister::Initialize();
    RegisterUITemplates();
    MainTopUI::RegisterTemplate();
    Card::Utility::RegisterTemplates();
    BroadCastManager::Inst().Initialize();
    MainUI::SettingUI();
    BroadcastUI::Active(true);

    std::vector<std::shared_ptr<PlayerBase>> cards;
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
        (void)row;
        // A table row that yields no card is skipped, so the 40 are the first that could be built.
        // The vector owns them, while Fill passes raw pointers to the widgets.
        if (std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(tid)) cards.push_back(card);
        if (cards.size() == kRows) break;
    }
    if (cards.size() < kRows) {
        std::printf("fewer than %d cards in the player table\n", kRows);
        return 2;
    }

    const Screen screen = MakeScreen();
    engine::Engine::RunFrames(3);
    // Untimed, so that making the rows for the first time stays out of the fill figure. The timed
    // passes start at 1 and differ from this one from the outset.
    Fill(screen, cards, 0);
    engine::Engine::RunFrames(3);

    constexpr int kFills = 200;
    std::clock_t from = std::clock();
    for (int pass = 1; pass <= kFills; ++pass) Fill(screen, cards, pass);
    const double fillUs = Microseconds(from, kFills);
    engine::Engine::RunFrames(3);

    // A finger down on the list's middle, past the drag threshold, then up and down inside the
    // column's bounds with the ticker flowing its lines.
    for (int i = 0; i < 1000; ++i) Announce(cards[static_cast<size_t>(i % kRows)]->cardTID());
    engine::Engine::RunFrames(2);
    const Vector2 centre(static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2);
    // The press and the first move get a frame each, so the drag is already under way when the
    // counters are read and the clock starts.
    engine::InputSim::TouchBegin(0, centre);
    engine::Engine::Frame();
    engine::InputSim::TouchMove(0, centre + Vector2(0, 60));
    engine::Engine::Frame();
    const int idsBefore = NextId();
    // Read after the first probe has been destroyed, so that its removal is not counted as the
    // list's.
    const uint64_t goneBefore = engine::EngineObject::InvalidationCount();
    // The count also fixes where the finger stops. Frame 2999 is leg 199, 1,592 up, so the travel
    // read after the loop is large. A multiple of 400 would end near the start and fail the check
    // on travel.
    constexpr int kDragFrames = 3000;
    from = std::clock();
    for (int frame = 0; frame < kDragFrames; ++frame) {
        const int leg = frame % 400;
        // A triangle of 400 frames at 8 a frame: leg 100 gives 800, leg 200 the peak of 1,600, leg
        // 300 gives 800 again.
        const float up = 8.0f * static_cast<float>(leg < 200 ? leg : 400 - leg);
        engine::InputSim::TouchMove(0, centre + Vector2(0, 60 + up));
        engine::Engine::Frame();
    }
    const double dragUs = Microseconds(from, kDragFrames);
    // Read while the finger is still down, so both values describe the timed drag and not the
    // coast.
    const bool tickerRan = BroadcastUI::instance && BroadcastUI::instance->isPlaying;
    const float travelled = screen.list->content()->anchoredPosition().y;
    engine::InputSim::TouchEnd(0);
    engine::Engine::RunFrames(300);  // the coast after the lift
    // Taken before the second probe is made and destroyed, which would otherwise add to the count.
    const auto destroyed = static_cast<long long>(engine::EngineObject::InvalidationCount() - goneBefore);
    // If the first probe had id 1000 and its transform 1001, a clean scroll gives the second probe
    // 1002, and 1002 - 1000 - 2 is 0.
    const int made = NextId() - idsBefore - 2;  // the first probe's object and transform

    // The ticker's queue is cleared and 600 untimed frames pass, so the idle figure does not start
    // amid the announcements.
    BroadCastManager::Inst().CleanUp();
    engine::Engine::RunFrames(600);
    constexpr int kIdleFrames = 5000;
    from = std::clock();
    for (int frame = 0; frame < kIdleFrames; ++frame) engine::Engine::Frame();
    const double idleUs = Microseconds(from, kIdleFrames);

    std::printf("lineup fill from %d cards: %.1f us (goal <= %.0f)\n", kRows, fillUs, kFillGoal);
    std::printf("drag frame: %.2f us (goal <= %.0f)\n", dragUs, kDragGoal);
    std::printf("idle frame: %.2f us (goal <= %.0f)\n", idleUs, kIdleGoal);
    std::printf("objects made while scrolling: %d, destroyed: %lld (must be 0)\n", made, destroyed);
    // A list that stood still or a silent ticker would make the drag figure and the zero counts
    // meaningless, so this outranks the result below.
    if (!tickerRan || travelled < 100) {
        std::printf("the drag did not move the list (%.0f) or the ticker was idle\n", travelled);
        return 2;
    }

    engine::InputSystem::Reset();
    BroadCastManager::Inst().Destroy();
    engine::Engine::Shutdown();
    engine::Scenes::ClearBuildList();
    // Only the object counts decide between 0 and 1.
    return made == 0 && destroyed == 0 ? 0 : 1;
}

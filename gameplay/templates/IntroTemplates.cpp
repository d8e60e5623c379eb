// The intros of a match and of each plate appearance, and the compare screen (a full-screen
// touch). Sized in the 1280x720 reference; each is shown through its canvas group.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "gameplay/intro/PlayerCompareUI.h"
#include "gameplay/intro/PlayerIntroUI.h"
#include "gameplay/intro/StadiumIntroUI.h"
#include "gameplay/intro/TeamIntroUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "gameplay/templates/TeamInfoParts.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

#include <string>

namespace gameplay_templates {

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;
using namespace Vark::Orv3::GamePlay;

// Shared backing of the stadium box, the team sides, the info box and the compare sides.
const Color kPanel(0, 0, 0, 0.6f);

// Adds the image without a texture and turns its raycast off, so a logo never takes a touch meant
// for what lies beneath it.
engine::Ref<engine::RawImage> AddRaw(const engine::Ref<engine::Object>& object) {
    engine::Ref<engine::RawImage> raw = object->AddComponent<engine::RawImage>();
    raw->raycastTarget = false;
    return raw;
}

// The type and the size are set independently: callers pair Small with 96 x 128 and Detail with
// 300 x 400, and nothing here checks that they fit together.
engine::Ref<Unit::UnitCardUI> Card(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 position,
                                   Vector2 size, Unit::UnitCardUI::CardType type) {
    engine::Ref<Unit::UnitCardUI> card = Rect(parent, name, position, size)->AddComponent<Unit::UnitCardUI>();
    card->cardType = type;
    return card;
}

// A full-screen panel shown through its canvas group.
void Screen(const engine::Ref<engine::Object>& panel) {
    // Called first by each full-screen builder, so the canvas group is already on the object when
    // the intro component is added.
    ui_templates::StretchRect(panel);
    panel->AddComponent<engine::CanvasGroup>();
}

void BuildStadiumIntro(const engine::Ref<engine::Object>& panel) {
    Screen(panel);
    engine::Ref<StadiumIntroUI> intro = panel->AddComponent<StadiumIntroUI>();
    engine::Ref<engine::Object> box = Rect(panel, "Stadium", Vector2(0, -220), Vector2(900, 180));
    AddImage(box, kPanel, false);
    intro->text_StadiumLocation = Label(box, "Location", Vector2(0, 60), Vector2(860, 36), 26);
    intro->text_StadiumName = Label(box, "Name", Vector2(0, 20), Vector2(860, 44), 34);
    // The three arrays run in parallel: index i picks a child name, the caption field and the
    // value field. They hold pointers to the component's own references, so the loop assigns
    // straight into the intro. A new reading needs an entry in each array and a higher loop bound.
    const char* names[] = {"Weather", "Temperature", "Humidity"};
    engine::Ref<engine::Text>* captions[] = {&intro->Text_Weather, &intro->Text_Temperature, &intro->Text_Humidity};
    engine::Ref<engine::Text>* values[] = {&intro->Text_Weather_Value, &intro->Text_Temperature_Value,
                                           &intro->Text_Humidity_Value};
    for (int i = 0; i < 3; ++i) {
        // Gives -280, 0 and 280. The first caption spans -340 to -220 and its value, centred at
        // -170, spans -220 to -120, so the two meet without overlapping. The last value ends at
        // 440, just inside the box's half width of 450.
        const float x = -280.0f + 280.0f * static_cast<float>(i);
        *captions[i] = Label(box, names[i], Vector2(x, -30), Vector2(120, 30), 20);
        *values[i] = Label(box, std::string(names[i]) + "_Value", Vector2(x + 110, -30), Vector2(100, 30), 20);
    }
}

// One row of the team list. Only a pitcher's row gets the position label, so text_Pitcher stays
// unset on batter rows and code that reads it must allow for that.
engine::Ref<TeamIntro_Player_Item_UI> PlayerItem(const engine::Ref<engine::Object>& parent, const std::string& name,
                                                 Vector2 position, bool pitcher) {
    engine::Ref<engine::Object> row = Rect(parent, name, position, Vector2(360, 36));
    row->AddComponent<Unit::UnitPlayerUI>();
    engine::Ref<TeamIntro_Player_Item_UI> item = row->AddComponent<TeamIntro_Player_Item_UI>();
    if (pitcher) item->text_Pitcher = Label(row, "Position", Vector2(-160, 0), Vector2(36, 36), 20);
    return item;
}

// Fills the team struct in place, so it must be given the component's own member and not a copy.
// Batter items are appended in row order, which makes the list index equal the row number.
void BuildTeamSide(TeamIntroUI::Team& team, const engine::Ref<engine::Object>& side) {
    team.uiTeam = TeamBanner(side, "TeamInfoUI", Vector2(0, 250));
    // Rows are 36 high and 40 apart, starting at 170: row 0 is at 170, row 1 at 130, row 8 at
    // -150. An index of 10 would land on the pitcher's row at -230, which limits how far kBatters
    // can grow with this spacing.
    for (int i = 0; i < TeamIntroUI::kBatters; ++i)
        team.lstBatterItemUIs.push_back(
            PlayerItem(side, "Batter" + std::to_string(i), Vector2(0, 170.0f - 40.0f * static_cast<float>(i)), false));
    team.pitcher_ItemUI = PlayerItem(side, "Pitcher", Vector2(0, -230), true);
}

void BuildTeamIntro(const engine::Ref<engine::Object>& panel) {
    Screen(panel);
    engine::Ref<TeamIntroUI> intro = panel->AddComponent<TeamIntroUI>();
    // The sides mirror each other about the centre: 400 wide at -320 and 320, they cover -520 to
    // -120 and 120 to 520.
    engine::Ref<engine::Object> away = Rect(panel, "Away", Vector2(-320, 0), Vector2(400, 620));
    engine::Ref<engine::Object> home = Rect(panel, "Home", Vector2(320, 0), Vector2(400, 620));
    AddImage(away, kPanel, false);
    AddImage(home, kPanel, false);
    BuildTeamSide(intro->team_Away, away);
    BuildTeamSide(intro->team_Home, home);
}

// The intro panel and its behaviour on one object; four record slots.
template <class Behaviour>
void BuildPlayerIntro(const engine::Ref<engine::Object>& panel) {
    // The pitcher's and the batter's intro share this whole layout and differ only in the
    // Behaviour component added at the end.
    Screen(panel);
    engine::Ref<PlayerIntroUI> intro = panel->AddComponent<PlayerIntroUI>();
    engine::Ref<engine::Object> box = Rect(panel, "Info", Vector2(-360, -200), Vector2(520, 220));
    intro->image_PlayerInfoBG = AddImage(box, kPanel, false);
    // Background before logo, so the logo draws on top; 96 against 80 leaves a rim of 8 units
    // around it.
    intro->image_TeamLogoBG = AddImage(Rect(box, "LogoBG", Vector2(-200, 60), Vector2(96, 96)), Color::white, false);
    intro->rawImage_TeamLogo = AddRaw(Rect(box, "Logo", Vector2(-200, 60), Vector2(80, 80)));
    intro->playerCard = Card(box, "Card", Vector2(-200, -40), Vector2(96, 128), Unit::UnitCardUI::CardType::Small);
    intro->text_Info = Label(box, "GameInfo", Vector2(60, 80), Vector2(360, 30), 22);
    engine::Ref<engine::Object> records = Rect(box, "Record", Vector2(60, 10), Vector2(360, 80));
    intro->unitRecordUI = records->AddComponent<Unit::UnitRecordUI>();
    for (int slot = 0; slot < 4; ++slot) {
        // Gives -135, -45, 45 and 135: four columns centred on the record rect, 88 wide with a gap
        // of 2 between them.
        const float x = -135.0f + 90.0f * static_cast<float>(slot);
        engine::Ref<engine::Text> name = Label(records, "Name" + std::to_string(slot), Vector2(x, 18), Vector2(88, 26), 18);
        engine::Ref<engine::Text> value = Label(records, "Value" + std::to_string(slot), Vector2(x, -18), Vector2(88, 30), 22);
        // Add takes the value before the name, the reverse of their creation above. Both are Text
        // references, so swapping them would still compile. Each slot starts with the record kind
        // None.
        intro->unitRecordUI->Add(UnitEnum::PlayerRecord::None, value, name);
    }
    intro->text_Record_of_Today = Label(box, "Today", Vector2(60, -70), Vector2(360, 30), 22);
    // Added last, when the fields of PlayerIntroUI are already filled in.
    panel->AddComponent<Behaviour>();
}

// The backing image sits on the side object itself, so the logo, name and card are its children
// and draw over it. It lets touches through to the panel behind.
void ComparePlayer(PlayerCompareUI::Player& player, const engine::Ref<engine::Object>& side) {
    player.image_TeamBG = AddImage(side, kPanel, false);
    player.image_TeamLogo = AddImage(Rect(side, "Logo", Vector2(0, 230), Vector2(64, 64)), Color::white, false);
    player.text_UserName = Label(side, "Club", Vector2(0, 180), Vector2(360, 32), 24);
    player.playerCard = Card(side, "Card", Vector2(0, -40), Vector2(300, 400), Unit::UnitCardUI::CardType::Detail);
}

// The compare screen and its behaviour on one object; the whole screen is its touch.
template <class Behaviour>
void BuildPlayerCompare(const engine::Ref<engine::Object>& panel) {
    Screen(panel);
    // Nearly clear, but present on purpose: a button needs a graphic that takes raycasts, and this
    // one makes the whole screen its target.
    AddImage(panel, Color(0, 0, 0, 0.01f), true);
    panel->AddComponent<engine::Button>();
    engine::Ref<PlayerCompareUI> compare = panel->AddComponent<PlayerCompareUI>();
    ComparePlayer(compare->pitcher, Rect(panel, "Pitcher", Vector2(-300, 0), Vector2(400, 560)));
    ComparePlayer(compare->batter, Rect(panel, "Batter", Vector2(300, 0), Vector2(400, 560)));
    engine::Ref<Behaviour> behaviour = panel->AddComponent<Behaviour>();
    // Set after the component was added, so the behaviour cannot rely on text_Touch while it is
    // being added.
    behaviour->text_Touch = Label(panel, "Touch", Vector2(0, -320), Vector2(600, 40), 28);
}

} // namespace

// Used for both sides of the team intro. The banner has a canvas group of its own, so it can be
// faded apart from the screen around it. The caller owns the placement; the size is fixed at 380 x
// 90.
engine::Ref<TeamInfoUI> TeamBanner(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 position) {
    engine::Ref<engine::Object> object = Rect(parent, name, position, Vector2(380, 90));
    object->AddComponent<engine::CanvasGroup>();
    engine::Ref<TeamInfoUI> banner = object->AddComponent<TeamInfoUI>();
    banner->image_MainColor = AddImage(Rect(object, "MainColor", Vector2(0, 0), Vector2(380, 90)), Color::white, false);
    // At y -42 and 6 high, the line spans -45 to -39 and lies flush with the banner's bottom edge.
    // It is created after the main colour so that it draws over it.
    banner->image_LineColor = AddImage(Rect(object, "LineColor", Vector2(0, -42), Vector2(380, 6)), Color::white, false);
    banner->raw_TeamLogo = AddRaw(Rect(object, "Logo", Vector2(-150, 0), Vector2(72, 72)));
    // The three texts share a column from -100 to 180, clear of the logo, which ends at -114.
    banner->text_TeamBase = Label(object, "Hometown", Vector2(40, 24), Vector2(280, 28), 20);
    banner->text_TeamName = Label(object, "Club", Vector2(40, -4), Vector2(280, 32), 26);
    banner->text_UserName = Label(object, "Owner", Vector2(40, -30), Vector2(280, 24), 18);
    return banner;
}

void RegisterIntroTemplates() {
    UITemplate::Register(PanelPath("StadiumIntroUI"), BuildStadiumIntro);
    UITemplate::Register(PanelPath("TeamIntroUI"), BuildTeamIntro);
    // Each template argument yields a separate builder function, so the two panels get their own
    // behaviour from one layout.
    UITemplate::Register(PanelPath("PlayerIntro_Pitcher"), BuildPlayerIntro<Basic_Pitcher_PlayerIntroUI>);
    UITemplate::Register(PanelPath("PlayerIntro_Batter"), BuildPlayerIntro<Basic_Batter_PlayerIntroUI>);
    UITemplate::Register(PanelPath("PlayerCompareUI"), BuildPlayerCompare<Basic_PlayerCompareUI>);
    // Registered through the shared constant, so the container that embeds this screen uses the
    // same name.
    UITemplate::Register(PanelPath(kNetPlayerCompareName), BuildPlayerCompare<Event_Net_PlayerCompareUI>);
}

} // namespace gameplay_templates

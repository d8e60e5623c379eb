// The stadiums' scoreboard templates, "UI/Stadium/<display name>": a world-space board of
// 1,600 by 560 units at 2 cm a unit, the line-ups on the sides, the line score with its totals
// in the middle, the lamps below it and the batter's panel.
#include "engine/ui/Canvas.h"
#include "model/UnitEnum.h"
#include "presentation/StadiumDisplay.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitRecordUI.h"

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

namespace {

using Obj = engine::Ref<engine::Object>;

const Color kBoard(0.05f, 0.08f, 0.06f, 1);
// Shared by the line-up row markers, the two batting-side markers, the strike lamps and the hit,
// error and FC lamps, so a change here recolours all of them.
const Color kLamp(1, 0.85f, 0.2f, 1);

// Makes one 24 by 24 lamp centred at the given point of its parent and returns the image, which
// the caller must store in the display's own field so that the count code can reach it.
engine::Ref<engine::Image> Lamp(const Obj& parent, const std::string& name, Vector2 at, Color color) {
    Obj lamp = Rect(parent, name, at, Vector2(24, 24));
    return AddImage(lamp, color, false);
}

// Fills the line-up rows the roster already holds, without adding any, so the number of rows
// follows TeamRosterUI::kEntries. Every row gets all three of its widgets, because RosterPlayerUI
// has a reference for each and a written entry that misses one makes the roster's Apply return
// false.
void Roster(StadiumDisplay::TeamRosterUI& roster, const Obj& panel, const std::string& name, float x) {
    Obj root = Rect(panel, name, Vector2(x, 0), Vector2(300, 520));
    for (size_t i = 0; i < roster.players.size(); ++i) {
        StadiumDisplay::RosterPlayerUI& row = roster.players[i];
        const bool pitcher = i + 1 == roster.players.size();
        // Rows are 42 high and step down by 46, and the pitcher's row drops 12 more to stand apart
        // from the batters. With ten entries the first row is at 230, the ninth at 230 - 368 =
        // -138 and the pitcher's at 230 - 414 - 12 = -196, still inside the 520 high root.
        const float y = 230.0f - 46.0f * static_cast<float>(i) - (pitcher ? 12.0f : 0.0f);
        Obj line = Rect(root, (pitcher ? std::string("Pitcher") : "Player" + std::to_string(i + 1)), Vector2(0, y),
                        Vector2(300, 42));
        row.image_Select = AddImage(Rect(line, "image_Select", Vector2(-140, 0), Vector2(14, 36)), kLamp, false);
        row.text_Position = Label(line, "text_Position", Vector2(-100, 0), Vector2(60, 40), 26);
        row.text_PlayerName = Label(line, "text_PlayerName", Vector2(40, 0), Vector2(220, 40), 26);
    }
}

// Builds one column of the line score: heading at 50, top team at 0, bottom team at -50. The
// innings board puts its team names and markers at the same heights, so moving a row here means
// moving it there too.
void Score(StadiumDisplay::ScoreUI& score, const Obj& parent, const std::string& name, float x) {
    Obj column = Rect(parent, name, Vector2(x, 0), Vector2(44, 150));
    score.text_Contents = Label(column, "text_Contents", Vector2(0, 50), Vector2(44, 40), 24);
    score.text_Top = Label(column, "text_Top", Vector2(0, 0), Vector2(44, 40), 30);
    score.text_Bottom = Label(column, "text_Bottom", Vector2(0, -50), Vector2(44, 40), 30);
}

// Builds the whole board on the panel it is given and wires every widget into the StadiumDisplay
// component as it goes. It keeps no state between calls, so one builder can serve several
// templates. A new widget field in the display needs its line here, or its reference stays empty.
void BuildDisplay(const Obj& panel) {
    panel->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::World);
    // Layout numbers below are in board units, and this scale turns them into world size: a
    // line-up row of 300 units comes out 6 m wide.
    panel->transform()->SetLocalScale(engine::Vector3(0.02f, 0.02f, 0.02f));
    AddImage(panel, kBoard, false);
    auto display = panel->AddComponent<StadiumDisplay>();
    display->image_AwayLogo = AddImage(Rect(panel, "image_AwayLogo", Vector2(-560, 240), Vector2(64, 64)), Color::white, false);
    display->image_HomeLogo = AddImage(Rect(panel, "image_HomeLogo", Vector2(560, 240), Vector2(64, 64)), Color::white, false);
    display->text_AwayTeam = Label(panel, "text_AwayTeam", Vector2(-420, 240), Vector2(220, 48), 30);
    display->text_HomeTeam = Label(panel, "text_HomeTeam", Vector2(420, 240), Vector2(220, 48), 30);
    // Away goes on the left and home on the right, the same sides as the logos and team names
    // above.
    Roster(display->awayRosterUI, panel, "awayRosterUI", -640);
    Roster(display->homeRosterUI, panel, "homeRosterUI", 640);

    Obj board = Rect(panel, "inningScoreUI", Vector2(0, 110), Vector2(900, 160));
    StadiumDisplay::InningScoreBoardUI& innings = display->inningScoreUI;
    innings.text_Contents = Label(board, "text_Contents", Vector2(-390, 50), Vector2(100, 40), 24);
    innings.image_TopSelect = AddImage(Rect(board, "image_TopSelect", Vector2(-440, 0), Vector2(12, 36)), kLamp, false);
    innings.text_TopTeamName = Label(board, "text_TopTeamName", Vector2(-370, 0), Vector2(130, 40), 26);
    innings.image_BottomSelect = AddImage(Rect(board, "image_BottomSelect", Vector2(-440, -50), Vector2(12, 36)), kLamp, false);
    innings.text_BottomTeamName = Label(board, "text_BottomTeamName", Vector2(-370, -50), Vector2(130, 40), 26);
    // Twelve columns, 44 wide and 46 apart, run from x = -270 to -270 + 46 * 11 = 236. The last
    // one ends at 258, short of the totals, whose first column starts at 380 - 72 - 22 = 286. More
    // columns or a wider step would run into them.
    for (size_t k = 0; k < innings.scoreUI.size(); ++k)
        Score(innings.scoreUI[k], board, "Inning" + std::to_string(k + 1), -270.0f + 46.0f * static_cast<float>(k));

    // Same height and vertical centre as the innings board, so the totals line up with the top and
    // bottom teams' rows.
    Obj totals = Rect(panel, "rhebUI", Vector2(380, 110), Vector2(200, 160));
    StadiumDisplay::RHEBUI& rheb = display->rhebUI;
    // Points at the columns inside the display itself, so the loop fills the real fields and not
    // copies.
    const std::pair<StadiumDisplay::ScoreUI*, const char*> columns[] = {{&rheb.r, "R"}, {&rheb.h, "H"}, {&rheb.e, "E"}, {&rheb.b, "B"}};
    for (size_t i = 0; i < 4; ++i) {
        Score(*columns[i].first, totals, columns[i].second, -72.0f + 48.0f * static_cast<float>(i));
        // Score has to run first: it creates the heading label that belongs to the column being
        // initialised.
        columns[i].first->Init(columns[i].second);
    }

    Obj count = Rect(panel, "countUI", Vector2(-300, -80), Vector2(260, 140));
    StadiumDisplay::CountUI& lamps = display->countUI;
    // The number of lamps in a row comes from the size of these vectors: three balls, two strikes
    // and two outs, each one less than the count that ends the at-bat or the half inning.
    const std::pair<std::vector<engine::Ref<engine::Image>>*, const char*> rows[] = {
        {&lamps.image_Ball, "image_Ball"}, {&lamps.image_Strike, "image_Strike"}, {&lamps.image_Out, "image_Out"}};
    // Same order as the rows above: green balls, yellow strikes, red outs.
    const Color colors[] = {Color(0.2f, 0.9f, 0.3f, 1), kLamp, Color(0.95f, 0.15f, 0.1f, 1)};
    for (size_t r = 0; r < 3; ++r) {
        // Rows sit at 44, 0 and -44. The letter is picked from the literal by row number, so the
        // literal, the rows and the colours must keep one order.
        Label(count, std::string(rows[r].second) + "_Label", Vector2(-100, 44.0f - 44.0f * static_cast<float>(r)),
              Vector2(40, 36), 26, std::string(1, "BSO"[r]));
        // Lamps stand 34 apart from x = -50, so the three ball lamps are at -50, -16 and 18, clear
        // of the column at 80.
        for (size_t i = 0; i < rows[r].first->size(); ++i)
            (*rows[r].first)[i] = Lamp(count, std::string(rows[r].second) + std::to_string(i),
                                       Vector2(-50.0f + 34.0f * static_cast<float>(i), 44.0f - 44.0f * static_cast<float>(r)),
                                       colors[r]);
    }
    // These three single lamps share the heights of the ball, strike and out rows.
    lamps.image_Hit = Lamp(count, "image_Hit", Vector2(80, 44), kLamp);
    lamps.image_Error = Lamp(count, "image_Error", Vector2(80, 0), kLamp);
    lamps.image_FC = Lamp(count, "image_FC", Vector2(80, -44), kLamp);

    Obj batter = Rect(panel, "batterUI", Vector2(120, -120), Vector2(560, 220));
    StadiumDisplay::PlayerUI& player = display->batterUI;
    player.rawImage_PlayerPhoto = Rect(batter, "rawImage_PlayerPhoto", Vector2(-200, 0), Vector2(150, 200))->AddComponent<engine::RawImage>();
    player.text_number = Label(batter, "text_number", Vector2(-60, 60), Vector2(100, 60), 44);
    player.text_name = Label(batter, "text_name", Vector2(100, 60), Vector2(260, 60), 36);
    Obj record = Rect(batter, "unitSRecord", Vector2(60, -40), Vector2(360, 100));
    player.unitSRecord = record->AddComponent<Unit::UnitRecordUI>();
    // The order here is the order on the board, left to right: x = -120, 0 and 120.
    const UnitEnum::PlayerRecord kinds[] = {UnitEnum::PlayerRecord::B_AVG, UnitEnum::PlayerRecord::B_Homerun,
                                            UnitEnum::PlayerRecord::B_RBI};
    for (size_t i = 0; i < 3; ++i) {
        const float x = -120.0f + 120.0f * static_cast<float>(i);
        // Each record kind is tied to its own pair of labels, the value below and the name above
        // it. The value label is passed first, so swapping the two arguments would swap the texts.
        player.unitSRecord->Add(kinds[i], Label(record, "value" + std::to_string(i), Vector2(x, -20), Vector2(110, 44), 30),
                                Label(record, "name" + std::to_string(i), Vector2(x, 24), Vector2(110, 36), 22));
    }
}

} // namespace

// The display resources the stadium rows name.
void RegisterStadiumDisplayTemplates() {
    // All three names share one layout. A template is found by its full path, such as
    // "UI/Stadium/Display_CedarHill", so a stadium with a new display name needs an entry here.
    for (const char* name : {"Display_Harborview", "Display_CedarHill", "Display_Stonegate"})
        UITemplate::Register(std::string("UI/Stadium/") + name, BuildDisplay);
}

// The screens over the play (menu bar, pause, message, turn result, inning change, player change,
// information and score panels), the home-run, pitcher-change and auto-play screens of the local
// match, the top and bottom bars, the end-of-match line and the hit-result overlay, in the
// 1280x720 reference. Buttons are named as their screens bind them.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "gameplay/screens/AutoPlayUI.h"
#include "gameplay/screens/ChangePlayerUI.h"
#include "gameplay/screens/GameBarsUI.h"
#include "gameplay/screens/GameInformationUI.h"
#include "gameplay/screens/GameMenuUI.h"
#include "gameplay/screens/HomerunUI.h"
#include "gameplay/screens/InningChangeUI.h"
#include "gameplay/screens/MatchHitResultUI.h"
#include "gameplay/screens/MatchMessageUI.h"
#include "gameplay/screens/TurnResultUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "gameplay/templates/TeamInfoParts.h"
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitCardUI.h"
#include "ui/unit/UnitPitchUI.h"
#include "ui/unit/UnitRecordUI.h"
#include "ui/unit/UnitStatUI.h"

#include <string>

namespace gameplay_templates {

namespace {

using namespace Vark::Orv3::GamePlay;
using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;
using ui_templates::Stretch;
using ui_templates::StretchRect;

using Obj = engine::Ref<engine::Object>;

// Moves and sizes the panel itself, where Rect makes a new child. Anchors and pivot stay as they
// are, so the position is relative to whatever anchors the panel already has. The panel's
// transform must be a RectTransform, because the result of the cast is used straight away.
void Place(const Obj& panel, Vector2 position, Vector2 size) {
    auto rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

// A panel shown through a canvas group, with a backing image.
void Grouped(const Obj& panel, Color back) {
    // The group sits on the panel object itself, so a screen built this way needs no further group
    // of its own. Builders that want a group without a backing image add the component directly
    // instead.
    panel->AddComponent<engine::CanvasGroup>();
    AddImage(panel, back, false);
}

// Makes a child rectangle and puts an image on it, then returns the image so that the builder can
// store it in a field of its screen.
engine::Ref<engine::Image> Picture(const Obj& parent, const std::string& name, Vector2 at, Vector2 size, Color color) {
    return AddImage(Rect(parent, name, at, size), color, false);
}

// Drops the button that MakeButton returns, so use it where the object name is enough. To have the
// caption bound, pass the address of the screen's text field as label; the default null asks for
// no caption reference. Where the screen needs the button itself, call MakeButton directly, as
// BuildChangePlayer does for btn_Swap.
void Button(const Obj& parent, const std::string& name, Vector2 at, Vector2 size, engine::Ref<engine::Text>* label = nullptr) {
    ui_templates::MakeButton(parent, name, at, size, label);
}

engine::Ref<Unit::UnitCardUI> Card(const Obj& parent, const std::string& name, Vector2 at, Vector2 size,
                                   Unit::UnitCardUI::CardType type) {
    // The type is assigned after AddComponent returns, so whatever the card does while it is being
    // added happens before its type is set.
    engine::Ref<Unit::UnitCardUI> card = Rect(parent, name, at, size)->AddComponent<Unit::UnitCardUI>();
    card->cardType = type;
    return card;
}

// Shared by the bars and boxes over the play. The alpha of 0.85 lets a little of the scene show
// through, so changing it here changes all of those panels together.
const Color kPanel(0.05f, 0.07f, 0.12f, 0.85f);

void BuildGameTop(const Obj& panel) {
    // Counted from the centre of a 720-high screen, a 40-high bar at y 340 spans 320 to 360 and so
    // touches the top edge. A new height needs a new y: 60 high would need y 330.
    Place(panel, Vector2(0, 340), Vector2(1280, 40));
    AddImage(panel, kPanel, false);
    panel->AddComponent<GameTopUI>();
}

void BuildGameBottom(const Obj& panel) {
    Place(panel, Vector2(0, -340), Vector2(1280, 40));
    // Mirrors the top bar, spanning -360 to -320, but goes through Grouped and so also gets a
    // canvas group, which the top bar does not have.
    Grouped(panel, kPanel);
    auto ui = panel->AddComponent<GameBottomUI>();
    // Fields are bound after the component has been added, here and in the other builders. Code
    // that runs inside AddComponent therefore still finds them empty.
    ui->text_Commentary = Label(panel, "text_Commentary", Vector2(0, 0), Vector2(1200, 36), 22);
}

void BuildGameMenu(const Obj& panel) {
    // The panel covers just the small button block, with its right edge at 560 + 75 = 635, close
    // to the 640 half width. The message lines below are its children too, but lie well outside
    // this rectangle.
    Place(panel, Vector2(560, 300), Vector2(150, 110));
    panel->AddComponent<engine::CanvasGroup>();
    auto ui = panel->AddComponent<GameMenuUI>();
    Button(panel, "btn_Time", Vector2(-45, 25), Vector2(60, 50));
    Button(panel, "btn_PlayerChange", Vector2(25, 25), Vector2(60, 50));
    Button(panel, "btn_ViewChange", Vector2(25, -30), Vector2(60, 50));
    // Shares the centre of btn_ViewChange, so the camera number appears on that button. Both
    // positions have to change together.
    ui->text_CameraNo = Label(panel, "text_CameraNo", Vector2(25, -30), Vector2(60, 20), 14);
    ui->go_RemainCount = Rect(panel, "go_RemainCount", Vector2(-45, -30), Vector2(60, 30));
    ui->text_RemainCount = Label(ui->go_RemainCount, "text_RemainCount", Vector2(0, 0), Vector2(60, 30), 18);
    // Positions are relative to the menu panel. The x of -400 puts the line at 560 - 400 = 160 on
    // the screen, and moving the menu block moves the messages with it.
    ui->go_Message = Rect(panel, "go_Message", Vector2(-400, -80), Vector2(520, 48));
    AddImage(ui->go_Message, kPanel, false);
    ui->text_Message = Label(ui->go_Message, "text_Message", Vector2(0, 0), Vector2(500, 44), 20);
    // A second line of the same size, 60 lower. As each line is 48 high, 12 units stay free
    // between them. The box and its text are bound separately, as for the first line.
    ui->go_Message_Dummy = Rect(panel, "go_Message_Dummy", Vector2(-400, -140), Vector2(520, 48));
    AddImage(ui->go_Message_Dummy, kPanel, false);
    ui->text_Message_Dummy = Label(ui->go_Message_Dummy, "text_Message_Dummy", Vector2(0, 0), Vector2(500, 44), 20);
}

void BuildGamePause(const Obj& panel) {
    StretchRect(panel);
    Grouped(panel, Color(0, 0, 0, 0.6f));
    auto ui = panel->AddComponent<GamePauseUI>();
    // The popup frame is a second component on the same object as the pause screen, so both work
    // on one panel and go away together.
    ui->uiFrame = panel->AddComponent<PopupFrameUI>();
    // The three tables run in parallel: entry i of names, buttons and labels must describe the
    // same choice. A new choice needs an entry in each of them and a higher loop count, or
    // captions end up in the wrong fields.
    const char* names[] = {"Continue", "Exit", "EnvOption", "GameOption"};
    const char* buttons[] = {"btn_Continue", "btn_Exit", "btn_EnvOption", "btn_GameOption"};
    // Holds addresses of the screen's own fields, caption first and description second. The loop
    // writes the new labels through them, so ui has to exist before this table is made.
    engine::Ref<engine::Text>* labels[][2] = {{&ui->text_Continue, &ui->text_DescContinue},
                                               {&ui->text_Exit, &ui->text_DescExit},
                                               {&ui->text_EnvOption, &ui->text_DescEnvOption},
                                               {&ui->text_GameOption, &ui->text_DescGameOption}};
    for (int i = 0; i < 4; ++i) {
        // Rows go down by 100 from 150, giving 150, 50, -50 and -150. With buttons 84 high, 16
        // units stay free between rows.
        const float y = 150.0f - 100.0f * static_cast<float>(i);
        // The two labels of a row are children of the panel, not of the button, so they repeat its
        // y. Moving or hiding a button alone leaves its texts behind.
        Button(panel, buttons[i], Vector2(0, y), Vector2(520, 84));
        *labels[i][0] = Label(panel, std::string("text_") + names[i], Vector2(-120, y), Vector2(240, 40), 26);
        *labels[i][1] = Label(panel, std::string("text_Desc") + names[i], Vector2(120, y), Vector2(260, 40), 16);
    }
}

void BuildMatchMessage(const Obj& panel) {
    Place(panel, Vector2(0, 0), Vector2(640, 280));
    AddImage(panel, kPanel, false);
    auto ui = panel->AddComponent<MatchMessageUI>();
    ui->txt_Title = Label(panel, "txt_Title", Vector2(0, 100), Vector2(600, 40), 26);
    ui->txt_Message = Label(panel, "txt_Message", Vector2(0, 10), Vector2(600, 120), 20);
    ui->txt_Touch = Label(panel, "txt_Touch", Vector2(0, -110), Vector2(600, 30), 16);
    // Has the same size and centre as the panel, so the whole message box is the button's area. If
    // the panel is resized, this size must follow.
    Button(panel, "btn_Close", Vector2(0, 0), Vector2(640, 280));
}

void BuildTurnResult(const Obj& panel) {
    Place(panel, Vector2(0, 150), Vector2(420, 120));
    panel->AddComponent<engine::CanvasGroup>();
    auto ui = panel->AddComponent<TurnResultUI>();
    // The picture and the text below share one spot, so the result can appear as artwork or as
    // words.
    ui->image_JudgResult = Picture(panel, "image_JudgResult", Vector2(0, 20), Vector2(420, 80), Color(1, 1, 1, 1));
    ui->text_JudgResult = Label(panel, "text_JudgResult", Vector2(0, 20), Vector2(400, 70), 40);
    // Carries its own canvas group inside the panel's, so the situation line can be shown or faded
    // apart from the main result. It spans -58 to -22, just under the picture, which ends at -20.
    Obj situation = Rect(panel, "canvasGroup_Situation", Vector2(0, -40), Vector2(240, 36));
    ui->canvasGroup_Situation = situation->AddComponent<engine::CanvasGroup>();
    ui->image_Situation = AddImage(situation, Color(1, 1, 1, 1), false);
    ui->text_Situation = Label(situation, "text_Situation", Vector2(0, 0), Vector2(230, 34), 22);
}

// A club block of the inning change.
void InningTeam(InningChangeUI::Team& block, const Obj& parent, const std::string& name, Vector2 at) {
    // Fills a block that belongs to the calling screen, through the reference. Both inning-change
    // screens use it, so a change to the layout here affects all four club blocks.
    Obj root = Rect(parent, name, at, Vector2(380, 200));
    block.uiTeam = TeamBanner(root, "TeamInfoUI", Vector2(0, 40));
    block.text_Rank = Label(root, "text_Rank", Vector2(0, -80), Vector2(300, 30), 18);
}

void BuildInningChange(const Obj& panel) {
    StretchRect(panel);
    panel->AddComponent<engine::CanvasGroup>();
    auto ui = panel->AddComponent<InningChangeUI>();
    // First of two full-size screens that lie on top of each other, each with its own canvas group
    // so that it can be shown alone. This one has no backing image, while the second has one.
    Obj automatic = Stretch(panel, "InningChange_AI");
    automatic->AddComponent<engine::CanvasGroup>();
    auto change = automatic->AddComponent<InningChange_AI>();
    change->text_Inning = Label(automatic, "text_Inning", Vector2(0, 200), Vector2(300, 40), 28);
    change->text_ScoreAway = Label(automatic, "text_ScoreAway", Vector2(-120, 120), Vector2(100, 60), 40);
    change->text_ScoreHome = Label(automatic, "text_ScoreHome", Vector2(120, 120), Vector2(100, 60), 40);
    change->text_Notification = Label(automatic, "text_Notification", Vector2(0, -150), Vector2(700, 40), 22);
    Button(automatic, "btn_Confirm", Vector2(0, -230), Vector2(220, 64), &change->text_Confirm);
    InningTeam(change->away, automatic, "away", Vector2(-380, 60));
    InningTeam(change->home, automatic, "home", Vector2(380, 60));
    // This screen repeats child names of the first, such as text_Inning, away and home. A search
    // by name has to start from the right one of the two screens, not from the shared panel.
    Obj select = Stretch(panel, "SelectPlayUI_AI");
    Grouped(select, kPanel);
    auto choice = select->AddComponent<SelectPlayUI_AI>();
    choice->text_Inning = Label(select, "text_Inning", Vector2(0, 260), Vector2(300, 40), 28);
    choice->text_AttackUserName = Label(select, "text_AttackUserName", Vector2(0, 200), Vector2(600, 40), 26);
    choice->text_ScoreInfo = Label(select, "text_ScoreInfo", Vector2(0, -120), Vector2(700, 36), 22);
    choice->text_LeadsTeamInfo = Label(select, "text_LeadsTeamInfo", Vector2(0, -165), Vector2(700, 36), 22);
    Button(select, "btn_Manual", Vector2(-160, -250), Vector2(260, 70), &choice->text_Btn_Manual);
    Button(select, "btn_AutoPlay", Vector2(160, -250), Vector2(260, 70), &choice->text_Btn_AutoPlay);
    InningTeam(choice->away, select, "away", Vector2(-380, 40));
    InningTeam(choice->home, select, "home", Vector2(380, 40));
    // Done last, when both screens have their fields bound. The order is the automatic change
    // first and the choice of play second, which matters to code that picks a screen by index.
    ui->lstUIs = {change, choice};
}

// Five stat rows of a comparison side.
engine::Ref<Unit::UnitStatUI> StatRows(const Obj& parent, const std::string& name, Vector2 at) {
    Obj root = Rect(parent, name, at, Vector2(200, 200));
    auto widget = root->AddComponent<Unit::UnitStatUI>();
    for (int row = 0; row < 5; ++row) {
        // The rows are centred on the root: 80, 40, 0, -40 and -80. At 34 high they span 97 to -97
        // and just fit its 200 units, so a sixth row needs a taller root or a smaller step.
        const float y = 80.0f - 40.0f * static_cast<float>(row);
        const std::string index = std::to_string(row);
        // Row 0 takes enum value 1 and row 4 takes value 5, so value 0 is skipped. Reordering
        // PlayerStat changes which stats are compared. C++ does not fix which of the two labels is
        // created first, so tell them apart by name and not by child order.
        widget->Add(static_cast<UnitEnum::PlayerStat>(row + 1), Label(root, "txtStat_" + index, Vector2(60, y), Vector2(80, 34), 20),
                    Label(root, "txtName_" + index, Vector2(-50, y), Vector2(100, 34), 18));
    }
    return widget;
}

void PlayerPanel(ChangePlayerUI::PlayerUI& side, const Obj& parent, const std::string& name, Vector2 at) {
    // Used for both sides of the swap, so the outgoing and incoming panels keep the same layout.
    // The card spans 210 to -90 and the pitch list -130 to -210, which uses the full height of
    // 420.
    Obj root = Rect(parent, name, at, Vector2(260, 420));
    side.playerCard = Card(root, "playerCard", Vector2(0, 60), Vector2(240, 300), Unit::UnitCardUI::CardType::Detail);
    side.pitchUI = Rect(root, "pitchUI", Vector2(0, -170), Vector2(240, 80))->AddComponent<Unit::UnitPitchUI>();
}

void BuildChangePlayer(const Obj& panel) {
    StretchRect(panel);
    Grouped(panel, Color(0, 0, 0, 0.7f));
    auto ui = panel->AddComponent<ChangePlayerUI>();
    ui->frameUI = panel->AddComponent<PopupFrameUI>();
    Obj info = Rect(panel, "batterInfoUI", Vector2(-420, 250), Vector2(240, 40));
    ui->batterInfoUI.canvasGroup = info->AddComponent<engine::CanvasGroup>();
    ui->batterInfoUI.text_BattingOrder = Label(info, "text_BattingOrder", Vector2(-60, 0), Vector2(100, 36), 22);
    ui->batterInfoUI.text_Position = Label(info, "text_Position", Vector2(60, 0), Vector2(100, 36), 22);
    PlayerPanel(ui->OUT_PlayerUI, panel, "OUT_PlayerUI", Vector2(-420, 20));
    // Takes exactly the same place as IN_PlayerGroup below. Each has its own canvas group, so the
    // empty slot and the chosen player can take turns there.
    Obj empty = Rect(panel, "Empty_PlayerGroup", Vector2(420, 20), Vector2(260, 420));
    ui->Empty_PlayerGroup = empty->AddComponent<engine::CanvasGroup>();
    Obj incoming = Rect(panel, "IN_PlayerGroup", Vector2(420, 20), Vector2(260, 420));
    ui->IN_PlayerGroup = incoming->AddComponent<engine::CanvasGroup>();
    PlayerPanel(ui->IN_PlayerUI, incoming, "IN_PlayerUI", Vector2(0, 0));
    ui->statCompareUI.outPlayer = StatRows(panel, "statOut", Vector2(-130, 40));
    // A child of the incoming group, so it is hidden along with that player. The group's centre is
    // (420, 20), which puts the rows at 420 - 290 = 130 and 20 + 20 = 40, the mirror image of
    // statOut at (-130, 40).
    ui->statCompareUI.inPlayer = StatRows(incoming, "statIn", Vector2(-290, 20));
    ui->text_ChangablePlayers = Label(panel, "text_ChangablePlayers", Vector2(0, -200), Vector2(400, 30), 20);
    // The entry count comes from the screen class, while the spacing is fixed here. Entry 0 is at
    // x -450 and entry 6 at 450. An entry 7 would be at 600 and reach 665, past the 640 half
    // width, so a larger count needs a smaller step.
    for (int i = 0; i < ChangePlayerUI::kBenchEntries; ++i) {
        ChangePlayerUI::ChangablePlayer& entry = ui->changablePlayers[static_cast<size_t>(i)];
        Obj root = Rect(panel, "changablePlayer_" + std::to_string(i), Vector2(-450.0f + 150.0f * static_cast<float>(i), -280),
                        Vector2(130, 120));
        entry.goRoot = root;
        // Created before the card and 14 units larger both ways, so a rim 7 units wide is left
        // around the card to mark the selection.
        entry.image_Selected = Picture(root, "image_Selected", Vector2(0, 0), Vector2(134, 124), Color(1, 0.85f, 0.2f, 1));
        entry.playerCard = Card(root, "playerCard", Vector2(0, 0), Vector2(120, 110), Unit::UnitCardUI::CardType::Small);
    }
    // Calls MakeButton directly because the screen keeps the button itself as well as its caption,
    // and the Button helper would drop it.
    ui->btn_Swap = ui_templates::MakeButton(panel, "btn_Swap", Vector2(420, -200), Vector2(200, 56), &ui->text_BtnSwap);
    Button(panel, "btn_Cancel", Vector2(580, 320), Vector2(80, 56));
}

void BuildChangePitcher(const Obj& panel) {
    Place(panel, Vector2(0, 0), Vector2(720, 440));
    Grouped(panel, kPanel);
    auto ui = panel->AddComponent<ChangePitcherUI_AI>();
    ui->text_ChangePitcher = Label(panel, "text_ChangePitcher", Vector2(0, 190), Vector2(600, 40), 28);
    ui->text_DescReason = Label(panel, "text_DescReason", Vector2(120, 110), Vector2(440, 80), 20);
    ui->playerCard = Card(panel, "playerCard", Vector2(-220, 20), Vector2(220, 280), Unit::UnitCardUI::CardType::Detail);
    // The bar object is both the dark track, through its image, and the slider. The coloured fill
    // is a separate child stretched over it.
    Obj bar = Rect(panel, "slider_RemainStamina", Vector2(120, 30), Vector2(360, 24));
    AddImage(bar, Color(0.1f, 0.1f, 0.12f, 1), false);
    ui->slider_RemainStamina = bar->AddComponent<engine::Slider>();
    // The slider is a read-only gauge here, so the player cannot drag the stamina value.
    ui->slider_RemainStamina->interactable = false;
    Obj fill = Stretch(bar, "Fill");
    AddImage(fill, Color(0.3f, 0.9f, 0.4f, 1), false);
    // Tells the slider which rectangle stands for its value. Without this link the fill would stay
    // stretched over the whole bar, whatever the stamina is.
    ui->slider_RemainStamina->fillRect = engine::Ref<engine::RectTransform>::Cast(fill->transform());
    ui->text_RemainStamina = Label(panel, "text_RemainStamina", Vector2(120, 0), Vector2(200, 30), 20);
    Obj records = Rect(panel, "recordUIs", Vector2(120, -70), Vector2(360, 80));
    ui->recordUIs = records->AddComponent<Unit::UnitRecordUI>();
    // Each record is a column of its own, at x -90 and 90, with the name 30 units above the value.
    // The enum value passed with the two labels ties the column to its statistic.
    ui->recordUIs->Add(UnitEnum::PlayerRecord::P_Inning, Label(records, "txtValue_0", Vector2(-90, -15), Vector2(160, 30), 20),
                       Label(records, "txtName_0", Vector2(-90, 15), Vector2(160, 30), 16));
    ui->recordUIs->Add(UnitEnum::PlayerRecord::P_PRuns, Label(records, "txtValue_1", Vector2(90, -15), Vector2(160, 30), 20),
                       Label(records, "txtName_1", Vector2(90, 15), Vector2(160, 30), 16));
    Button(panel, "btn_NoThanks", Vector2(-150, -180), Vector2(240, 60), &ui->text_Btn_NoThanks);
    Button(panel, "btn_ChangePitcher", Vector2(150, -180), Vector2(240, 60), &ui->text_Btn_ChangePitcer);
}

void BuildAutoPlay(const Obj& panel) {
    Place(panel, Vector2(0, 280), Vector2(300, 50));
    Grouped(panel, kPanel);
    panel->AddComponent<AutoPlayUI>();
    // The caption is fixed text and the returned label is not stored, so this template gives
    // AutoPlayUI no text field to update.
    Label(panel, "text_AutoPlay", Vector2(0, 0), Vector2(280, 44), 24, "AUTO");
}

void BuildHomerun(const Obj& panel) {
    StretchRect(panel);
    panel->AddComponent<engine::CanvasGroup>();
    panel->AddComponent<HomerunUI>();
    // Two components share the panel: HomerunUI and the content that holds the list of steps. The
    // steps are children with canvas groups of their own, so each can be shown separately.
    auto content = panel->AddComponent<Basic_HomerunUI>();
    Obj second = Stretch(panel, "Basic_Homerun_Step2");
    Grouped(second, Color(0, 0, 0, 0.4f));
    auto step2 = second->AddComponent<Basic_Homerun_Step2>();
    step2->image_MainColor = Picture(second, "image_MainColor", Vector2(0, 0), Vector2(1280, 260), Color(1, 1, 1, 1));
    step2->rawImage_TeamLogo = Rect(second, "rawImage_TeamLogo", Vector2(-400, 0), Vector2(220, 220))->AddComponent<engine::RawImage>();
    step2->text_HomerunCount = Label(second, "text_HomerunCount", Vector2(100, 60), Vector2(500, 60), 36);
    step2->text_Homerun = Label(second, "text_Homerun", Vector2(100, -30), Vector2(600, 100), 72);
    // Spans -60 to 60 and so overlaps both the count line and text_Homerun. These are alternative
    // captions, and showing them all at once would print one over another.
    step2->text_Grandslam = Label(second, "text_Grandslam", Vector2(100, 0), Vector2(600, 120), 72);
    Obj third = Stretch(panel, "Basic_Homerun_Step3");
    Grouped(third, Color(0, 0, 0, 0.4f));
    auto step3 = third->AddComponent<Basic_Homerun_Step3>();
    step3->image_MainColor = Picture(third, "image_MainColor", Vector2(0, 0), Vector2(1280, 260), Color(1, 1, 1, 1));
    step3->batter = Card(third, "batter", Vector2(-400, 0), Vector2(180, 230), Unit::UnitCardUI::CardType::Small);
    step3->text_HR_Distance = Label(third, "text_HR_Distance", Vector2(100, 60), Vector2(400, 40), 28);
    step3->text_DistanceValue = Label(third, "text_DistanceValue", Vector2(60, -20), Vector2(300, 100), 72);
    // The value box ends at 60 + 150 = 210, exactly where the unit box begins (260 - 50). Widening
    // either one makes them overlap.
    step3->text_DistanceUnit = Label(third, "text_DistanceUnit", Vector2(260, -30), Vector2(100, 60), 36);
    // The list starts with Step2, so index 0 is Step2 and index 1 is Step3. Do not read the number
    // in the name as an index.
    content->lstHomrunSteps = {step2, step3};
}

void InfoSide(GameInformationUI::TeamUI& side, const Obj& parent, const std::string& name, float y) {
    Obj root = Rect(parent, name, Vector2(-110, y), Vector2(160, 34));
    // The colour image is on the row object itself, so recolouring it changes the background
    // behind the texts and leaves the texts alone.
    side.image_MainColor = AddImage(root, Color(1, 1, 1, 1), false);
    side.image_User = Picture(root, "image_User", Vector2(-90, 0), Vector2(12, 30), Color(1, 0.85f, 0.2f, 1));
    side.text_ShortTeamName = Label(root, "text_ShortTeamName", Vector2(-25, 0), Vector2(100, 30), 18);
    side.text_Score = Label(root, "text_Score", Vector2(55, 0), Vector2(50, 30), 22);
}

void BuildGameInformation(const Obj& panel) {
    Place(panel, Vector2(-480, 290), Vector2(320, 140));
    Grouped(panel, kPanel);
    auto ui = panel->AddComponent<GameInformationUI>();
    // Rows are 34 high and 36 apart, which leaves a gap of 2 between the away row above and the
    // home row below.
    InfoSide(ui->away, panel, "away", 50);
    InfoSide(ui->home, panel, "home", 14);
    Obj bases = Rect(panel, "runnerUI", Vector2(60, 30), Vector2(90, 60));
    // The three markers form the corners of a diamond: F on the right, S at the top and T on the
    // left. Swapping positions would show a runner on the wrong base.
    ui->runnerUI.image_Base_F = Picture(bases, "image_Base_F", Vector2(28, -8), Vector2(20, 20), Color(1, 1, 1, 1));
    ui->runnerUI.image_Base_S = Picture(bases, "image_Base_S", Vector2(0, 18), Vector2(20, 20), Color(1, 1, 1, 1));
    ui->runnerUI.image_Base_T = Picture(bases, "image_Base_T", Vector2(-28, -8), Vector2(20, 20), Color(1, 1, 1, 1));
    Obj inning = Rect(panel, "inningInfoUI", Vector2(130, 30), Vector2(60, 70));
    ui->inningInfoUI.image_InningType = Picture(inning, "image_InningType", Vector2(-15, 20), Vector2(14, 12), Color(1, 1, 1, 1));
    ui->inningInfoUI.text_Inning = Label(inning, "text_Inning", Vector2(10, 20), Vector2(40, 28), 20);
    ui->inningInfoUI.text_OutCount = Label(inning, "text_OutCount", Vector2(0, -5), Vector2(60, 24), 16);
    ui->inningInfoUI.text_BallCount = Label(inning, "text_BallCount", Vector2(0, -28), Vector2(60, 24), 16);
    // The bottom line is split in two: the pitcher block covers x -155 to -5, while batting order
    // and batter name run from 5 to 160.
    Obj pitcher = Rect(panel, "pitcherInfoUI", Vector2(-80, -30), Vector2(150, 30));
    ui->pitcherInfoUI.text_Position = Label(pitcher, "text_Position", Vector2(-55, 0), Vector2(40, 28), 14);
    ui->pitcherInfoUI.text_PlayerName = Label(pitcher, "text_PlayerName", Vector2(10, 0), Vector2(90, 28), 14);
    ui->pitcherInfoUI.text_ThrCount = Label(pitcher, "text_ThrCount", Vector2(65, 0), Vector2(40, 28), 14);
    ui->text_BattingOrder = Label(panel, "text_BattingOrder", Vector2(20, -30), Vector2(30, 28), 14);
    ui->text_BatterName = Label(panel, "text_BatterName", Vector2(100, -30), Vector2(120, 28), 14);
}

void ScoreSide(GameScoreUI::Team& side, const Obj& parent, const std::string& name, float x) {
    // Both clubs use the same inner layout, not a mirrored one, so the logo is on the left in
    // each. At x -220 and 220 the 400-wide blocks leave 40 units between them.
    Obj root = Rect(parent, name, Vector2(x, -20), Vector2(400, 160));
    side.image_MainColor = AddImage(root, Color(1, 1, 1, 1), false);
    // A strip along the bottom edge of the block, from -80 to -60. The score box ends at -60, so
    // it sits right on top of the strip.
    side.image_SubColor = Picture(root, "image_SubColor", Vector2(0, -70), Vector2(400, 20), Color(1, 1, 1, 1));
    side.rawImage_Logo = Rect(root, "rawImage_Logo", Vector2(-130, 10), Vector2(120, 120))->AddComponent<engine::RawImage>();
    side.text_TeamName = Label(root, "text_TeamName", Vector2(40, 40), Vector2(260, 40), 24);
    side.text_Score = Label(root, "text_Score", Vector2(60, -20), Vector2(160, 80), 60);
}

void BuildGameScore(const Obj& panel) {
    Place(panel, Vector2(0, 0), Vector2(900, 240));
    Grouped(panel, kPanel);
    auto ui = panel->AddComponent<GameScoreUI>();
    ui->text_inning = Label(panel, "text_inning", Vector2(0, 90), Vector2(300, 40), 26);
    ScoreSide(ui->away, panel, "away", -220);
    ScoreSide(ui->home, panel, "home", 220);
}

void ResultSide(MatchResultUI::TeamRecord& side, const Obj& parent, const std::string& name, float y) {
    Obj root = Rect(parent, name, Vector2(0, y), Vector2(600, 50));
    side.image_TeamBG = AddImage(root, Color(1, 1, 1, 1), false);
    side.image_IsUser = Picture(root, "image_IsUser", Vector2(-280, 0), Vector2(16, 44), Color(1, 0.85f, 0.2f, 1));
    side.text_TeamShortName = Label(root, "text_TeamShortName", Vector2(-170, 0), Vector2(180, 44), 24);
    // Runs, hits and errors are columns 90 apart and 80 wide. Since both clubs are built here, the
    // figures line up from row to row.
    side.text_Run = Label(root, "text_Run", Vector2(60, 0), Vector2(80, 44), 26);
    side.text_Hit = Label(root, "text_Hit", Vector2(150, 0), Vector2(80, 44), 26);
    side.text_Error = Label(root, "text_Error", Vector2(240, 0), Vector2(80, 44), 26);
}

void BuildMatchResult(const Obj& panel) {
    Place(panel, Vector2(0, -120), Vector2(640, 140));
    Grouped(panel, kPanel);
    auto ui = panel->AddComponent<MatchResultUI>();
    ResultSide(ui->record_Away, panel, "record_Away", 30);
    ResultSide(ui->record_Home, panel, "record_Home", -30);
}

void BuildHitResult(const Obj& panel) {
    StretchRect(panel);
    auto ui = panel->AddComponent<MatchHitResultUI>();
    // Just these results get an overlay item. To give another result one, add it here; the loop
    // then builds, names and lists it.
    const Match::TurnResult kinds[] = {Match::TurnResult::StrikeOut, Match::TurnResult::SoloHomerun,
                                       Match::TurnResult::TwoRunHomerun, Match::TurnResult::ThreeRunHomerun,
                                       Match::TurnResult::Grandslam, Match::TurnResult::NicePlay};
    for (Match::TurnResult kind : kinds) {
        // All items lie on the same spot, so they are meant to be shown one at a time. The name is
        // built from the enum value, so renaming that value can also rename the object.
        Obj root = Rect(panel, "item_" + std::string(engine::EnumName(kind)), Vector2(0, -40), Vector2(600, 200));
        AddImage(root, kPanel, false);
        auto item = root->AddComponent<MatchHitResultItem>();
        // Ties the item to its result. Since the items are otherwise built alike, this value and
        // the object name are what tell them apart.
        item->enum_Result = kind;
        // Left empty here: the template only reserves the place for a card, at the left of the
        // item.
        item->go_CardRoot = Rect(root, "go_CardRoot", Vector2(-220, 0), Vector2(140, 180));
        item->go_Record = Rect(root, "go_Record", Vector2(80, 20), Vector2(400, 40));
        item->text_Record = Label(item->go_Record, "text_Record", Vector2(0, 0), Vector2(400, 40), 24);
        item->text_StreakRec = Label(root, "text_StreakRec", Vector2(80, -40), Vector2(400, 40), 20);
        ui->item_Results.push_back(item);
    }
}

} // namespace

// Hands over the builder functions without calling any of them, so it has to run before a panel is
// requested by its path. The names must match those the scene containers embed, such as GameTopUI,
// GameBottomUI and MatchResultUI in BuildGamePlay; rename both sides together.
void RegisterScreensTemplates() {
    UITemplate::Register(PanelPath("GameTopUI"), BuildGameTop);
    UITemplate::Register(PanelPath("GameBottomUI"), BuildGameBottom);
    UITemplate::Register(PanelPath("MatchResultUI"), BuildMatchResult);
    UITemplate::Register(PanelPath("GameMenuUI"), BuildGameMenu);
    UITemplate::Register(PanelPath("GameInformationUI"), BuildGameInformation);
    UITemplate::Register(PanelPath("GameScoreUI"), BuildGameScore);
    UITemplate::Register(PanelPath("InningChangeUI"), BuildInningChange);
    UITemplate::Register(PanelPath("TurnResultUI"), BuildTurnResult);
    UITemplate::Register(PanelPath("MatchMessageUI"), BuildMatchMessage);
    UITemplate::Register(PanelPath("GamePauseUI"), BuildGamePause);
    UITemplate::Register(PanelPath("ChangePlayerUI"), BuildChangePlayer);
    UITemplate::Register(PanelPath("HomerunUI"), BuildHomerun);
    UITemplate::Register(PanelPath("ChangePitcherUI_AI"), BuildChangePitcher);
    UITemplate::Register(PanelPath("AutoPlayUI"), BuildAutoPlay);
    UITemplate::Register(PanelPath("MatchHitResultUI"), BuildHitResult);
}

} // namespace gameplay_templates

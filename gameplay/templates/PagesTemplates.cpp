// The pages before and after a match (loading, ready, result, record, full result), shown by the
// mode scenes. The lists are recycling lists whose rows are copies of a hidden "RowTemplate".
// Sized in the 1280x720 reference.
#include "app/Config.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pages/GameResultUI.h"
#include "gameplay/pages/MatchInfoUI.h"
#include "gameplay/pages/MatchReadyUI.h"
#include "gameplay/pages/MatchResultUI.h"
#include "gameplay/pages/PageList.h"
#include "gameplay/templates/GamePlayTemplates.h"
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

// Backs the line score strip of the game result page.
const Color kPanel(0, 0, 0, 0.6f);

// List and BuildMatchResult need the rectangle type for their content fields, while transform()
// has to be cast to it. Both pass objects just made by Rect.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// Common start of the full pages: stretch the panel, then lay an opaque backdrop that also catches
// touches. It has to run before the page's other pieces are made, since they are drawn over it.
engine::Ref<engine::Object> Page(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    AddImage(panel, Color(0.05f, 0.07f, 0.12f, 1), true);
    return panel;
}

// Builds a row or column of captions and the component that lists them. Caption i stands at first
// + step * i: with count 3, first (-300, 320) and step (300, 0) the captions land at x -300, 0 and
// 300.
engine::Ref<Unit::UnitStringUI> Strings(const engine::Ref<engine::Object>& parent, int count, Vector2 first, Vector2 step) {
    // The holder has no size and only carries the component. The captions are children of the
    // parent, so their positions are read in the parent's space.
    engine::Ref<engine::Object> holder = Rect(parent, "Strings", Vector2(0, 0), Vector2(0, 0));
    engine::Ref<Unit::UnitStringUI> strings = holder->AddComponent<Unit::UnitStringUI>();
    for (int i = 0; i < count; ++i) {
        const Vector2 at(first.x + step.x * static_cast<float>(i), first.y + step.y * static_cast<float>(i));
        // The index in mStrings equals the number in the caption's name, so adding or reordering
        // captions shifts what each index refers to.
        strings->mStrings.push_back({Label(parent, "Caption" + std::to_string(i), at, Vector2(240, 30), 22), 0});
    }
    return strings;
}

// A vertical (or horizontal) recycling list; `row` builds the hidden row template.
template <class Row>
engine::Ref<engine::RecyclingListView> List(const engine::Ref<engine::Object>& parent, const std::string& name,
                                            Vector2 position, Vector2 size, float rowSize, bool horizontal,
                                            void (*row)(const engine::Ref<engine::Object>&, Row&)) {
    engine::Ref<engine::Object> view = Rect(parent, name, position, size);
    // The faint backing catches touches, so a drag that starts between the rows still lands on the
    // list.
    AddImage(view, Color(1, 1, 1, 0.05f), true);
    engine::Ref<engine::Object> content = Rect(view, "Content", Vector2(0, 0), size);
    engine::Ref<engine::RecyclingListView> list = view->AddComponent<engine::RecyclingListView>();
    list->content = RectOf(content);
    // Exactly one axis is switched on, and rowSize is measured along it.
    list->horizontal = horizontal;
    list->vertical = !horizontal;
    list->rowSize = rowSize;
    // The template is a child of the view, not of the content, and is given to the list through no
    // field, so the name kRowTemplateName is what identifies it. Its size follows the axis: the
    // innings list with rowSize 58 and height 130 gets a 58 by 130 template, a vertical list 540
    // wide with rowSize 40 gets 540 by 40.
    engine::Ref<engine::Object> rowTemplate =
        Rect(view, kRowTemplateName, Vector2(0, 0), horizontal ? Vector2(rowSize, size.y) : Vector2(size.x, rowSize));
    // The row component is added first and passed by reference, so the row function can store the
    // labels it makes in the component's fields. The template is hidden only after it is complete.
    row(rowTemplate, *rowTemplate->AddComponent<Row>());
    rowTemplate->SetActive(false);
    return list;
}

// One column of the line score. Its heights 40, 0 and -40 repeat those of the totals and the team
// names in BuildGameResult, so that caption, away and home read as straight lines across the
// board. Change them in both places.
void ScoreRow(const engine::Ref<engine::Object>& row, ScoreListItem& item) {
    item.txt_Inning = Label(row, "Inning", Vector2(0, 40), Vector2(48, 30), 20);
    item.txt_ScoreAway = Label(row, "Away", Vector2(0, 0), Vector2(48, 30), 22);
    item.txt_ScoreHome = Label(row, "Home", Vector2(0, -40), Vector2(48, 30), 22);
}

// Fixes the card size at 120 by 160 for the result page and for the starting pitchers of the match
// info page. Only the component is added here.
engine::Ref<Unit::UnitCardUI> SmallCard(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at) {
    return Rect(parent, name, at, Vector2(120, 160))->AddComponent<Unit::UnitCardUI>();
}

// Fills a GameResultUI from top to bottom: the result, both teams, the line score, the four
// pitcher and player cards, and the two labels at the foot.
void BuildGameResult(const engine::Ref<engine::Object>& panel) {
    Page(panel);
    engine::Ref<GameResultUI> page = panel->AddComponent<GameResultUI>();
    page->txt_GameResult = Label(panel, "Result", Vector2(0, 300), Vector2(400, 50), 40);
    // Builds one team block and writes through references into the page, so both sides share one
    // layout. The lambda captures the panel by reference and is used only inside this function.
    auto side = [&](GameResultUI::TeamInfo& team, engine::Ref<engine::Object>& mark, engine::Ref<engine::Text>& caption,
                    const std::string& name, float x) {
        engine::Ref<engine::Object> block = Rect(panel, name, Vector2(x, 200), Vector2(300, 140));
        team.img_TeamLogo = AddImage(Rect(block, "Logo", Vector2(-80, 0), Vector2(64, 64)), Color::white, false);
        team.txt_Score = Label(block, "Score", Vector2(60, 0), Vector2(120, 80), 60);
        // The caption is a child of the mark, so hiding the mark object hides its text as well.
        mark = Rect(block, "MyTeam", Vector2(0, 60), Vector2(120, 28));
        caption = Label(mark, "Text", Vector2(0, 0), Vector2(120, 28), 18);
    };
    side(page->teamAway, page->myTeamAway, page->txt_myTeamAway, "Away", -300);
    side(page->teamHome, page->myTeamHome, page->txt_myTeamHome, "Home", 300);
    engine::Ref<engine::Object> board = Rect(panel, "ScoreBoard", Vector2(0, 40), Vector2(1100, 140));
    AddImage(board, kPanel, false);
    page->scoreBoard.txt_Away = Label(board, "AwayName", Vector2(-500, 0), Vector2(90, 30), 20);
    page->scoreBoard.txt_Home = Label(board, "HomeName", Vector2(-500, -40), Vector2(90, 30), 20);
    // The list spans x -410 to 290, between the team names ending at -455 and the totals starting
    // at 315. At 58 units a column, about twelve innings fit into its 700 units and further ones
    // have to be scrolled to.
    page->scoreListView = List<ScoreListItem>(board, "Innings", Vector2(-60, 0), Vector2(700, 130), 58, true, ScoreRow);
    // These strings serve both as the visible headings and as part of the object names, in the
    // order of recordUIs. The loop runs to recordUIs.size(), so that array must not grow beyond
    // the four strings here.
    const char* totals[] = {"R", "H", "E", "B"};
    for (size_t i = 0; i < page->scoreBoard.recordUIs.size(); ++i) {
        // The columns stand at x 340, 396, 452 and 508. The last ends at 533, within the board's
        // right edge at 550.
        const float x = 340.0f + 56.0f * static_cast<float>(i);
        Unit::UnitScoreBoardUI& line = page->scoreBoard.recordUIs[i];
        line.text_Label = Label(board, std::string(totals[i]) + "Label", Vector2(x, 40), Vector2(50, 30), 20, totals[i]);
        line.text_Away = Label(board, std::string(totals[i]) + "Away", Vector2(x, 0), Vector2(50, 30), 22);
        line.text_Home = Label(board, std::string(totals[i]) + "Home", Vector2(x, -40), Vector2(50, 30), 22);
    }
    // Ties a card field and its caption field to one name, so a single loop can fill all four
    // pairs. The pointers lead into the page component, which the page reference keeps alive for
    // the whole function.
    struct CardSlot {
        engine::Ref<Unit::UnitCardUI>* card;
        engine::Ref<engine::Text>* caption;
        const char* name;
    };
    const CardSlot cards[] = {{&page->mvpPlayer, &page->txt_mvpPlayer, "MVP"},
                              {&page->winPitcher, &page->txt_WinPitcher, "Win"},
                              {&page->savePitcher, &page->txt_SavePitcher, "Save"},
                              {&page->losePitcher, &page->txt_LosePitcher, "Lose"}};
    // The cards stand at x -360, -120, 120 and 360, in the order of the table above. The bound 4
    // has to follow the table's length.
    for (int i = 0; i < 4; ++i) {
        const float x = -360.0f + 240.0f * static_cast<float>(i);
        *cards[i].card = SmallCard(panel, cards[i].name, Vector2(x, -160));
        *cards[i].caption = Label(panel, std::string(cards[i].name) + "Caption", Vector2(x, -260), Vector2(200, 30), 22);
    }
    page->txt_History = Label(panel, "History", Vector2(-160, -320), Vector2(200, 40), 24);
    page->txt_Next = Label(panel, "Next", Vector2(160, -320), Vector2(200, 40), 24);
}

// The check image is made before the label, so the inning text is drawn over the highlight.
// Assigning the image as the toggle's graphic ties its visibility to the toggle's state.
void InningRow(const engine::Ref<engine::Object>& row, InningListItem& item) {
    item.toggle = row->AddComponent<engine::Toggle>();
    item.toggle->graphic = AddImage(Rect(row, "Check", Vector2(0, 0), Vector2(80, 40)), Color(1, 0.8f, 0.2f, 0.6f), false);
    item.txt_Inning = Label(row, "Inning", Vector2(0, 0), Vector2(80, 40), 20);
}

// The three columns span x -230 to -170, -160 to 40 and 40 to 240, which fits the 540-unit lists
// of BuildSituationPanel with 30 units to spare on the right.
void SituationRow(const engine::Ref<engine::Object>& row, SituationListItem& item) {
    item.txt_order = Label(row, "Order", Vector2(-200, 0), Vector2(60, 36), 20);
    item.txt_name = Label(row, "Name", Vector2(-60, 0), Vector2(200, 36), 20);
    item.txt_situation = Label(row, "Situation", Vector2(140, 0), Vector2(200, 36), 20);
}

// One player's line in the record table. From the left come the order (-620 to -580), the player
// (-580 to -380) and then the value columns from -338 on, within a list 1260 wide.
void RecordRow(const engine::Ref<engine::Object>& row, RecordListItem& item) {
    item.unitPlayerUI = Rect(row, "Player", Vector2(-480, 0), Vector2(200, 44))->AddComponent<Unit::UnitPlayerUI>();
    // The object has no size because it only carries the component. The value labels hang on the
    // row itself.
    item.unitRecordUI = Rect(row, "Record", Vector2(0, 0), Vector2(0, 0))->AddComponent<Unit::UnitRecordUI>();
    item.text_Order = Label(row, "Order", Vector2(-600, 0), Vector2(40, 44), 20);
    // Value i stands at -300 + 80 * i, the same formula as the headers in BuildPlayerRecords, so
    // both must change together. Twelve columns fit: index 11 ends at 618, inside the list's edge
    // at 630, while index 12 would pass it.
    for (size_t i = 0; i < item.records.size(); ++i)
        item.records[i] = Label(row, "Value" + std::to_string(i), Vector2(-300.0f + 80.0f * static_cast<float>(i), 0),
                                Vector2(76, 44), 20);
}

// Shared by two panel types: GameHistoryUI inside the record page and GameSituationUI as a panel
// of its own. A type used here must have the inning list, the two captions and the two situation
// lists under the names assigned below, or the template does not compile.
template <class Panel>
void BuildSituationPanel(const engine::Ref<engine::Object>& object) {
    ui_templates::StretchRect(object);
    engine::Ref<Panel> panel = object->AddComponent<Panel>();
    // Each inning cell is 80 wide in steps of 84, so about thirteen fit into the 1100 units before
    // scrolling is needed.
    engine::Ref<engine::RecyclingListView> innings =
        List<InningListItem>(object, "Innings", Vector2(0, 240), Vector2(1100, 44), 84, true, InningRow);
    // The group goes on the content object, which is reached through the list because List returns
    // only the list component. InningRow itself does not assign a group to its toggle.
    innings->content->gameObject()->AddComponent<engine::ToggleGroup>();
    panel->inningListView = innings;
    panel->txt_Away = Label(object, "AwayCaption", Vector2(-280, 190), Vector2(500, 32), 22);
    panel->txt_Home = Label(object, "HomeCaption", Vector2(280, 190), Vector2(500, 32), 22);
    // The away list spans x -550 to -10 and the home list 10 to 550, leaving a gap of 20 in the
    // middle. Both use SituationRow, so a column change there affects both teams.
    panel->awaySituationListView =
        List<SituationListItem>(object, "AwayList", Vector2(-280, -60), Vector2(540, 460), 40, false, SituationRow);
    panel->homeSituationListView =
        List<SituationListItem>(object, "HomeList", Vector2(280, -60), Vector2(540, 460), 40, false, SituationRow);
}

// Lays out the captions, the column headers and the list below them. The page that holds it
// supplies the backdrop, so none is made here.
void BuildPlayerRecords(const engine::Ref<engine::Object>& object) {
    ui_templates::StretchRect(object);
    engine::Ref<PlayerRecordUI> panel = object->AddComponent<PlayerRecordUI>();
    panel->unitStringUI = Strings(object, 3, Vector2(-520, 240), Vector2(200, 0));
    // The number of headers comes from the panel's records and the number of values from the row
    // item's records. The two sizes need to agree for every column to have a heading.
    for (size_t i = 0; i < panel->records.size(); ++i)
        panel->records[i] = Label(object, "Header" + std::to_string(i), Vector2(-300.0f + 80.0f * static_cast<float>(i), 200),
                                  Vector2(76, 30), 18);
    // The list is centred at x 0, so a row's x positions equal those of the headers in the parent.
    // Moving the list sideways would shift the values away from their headings. Its height of 480
    // shows ten rows of 48.
    panel->listView = List<RecordListItem>(object, "Records", Vector2(0, -60), Vector2(1260, 480), 48, false, RecordRow);
}

void BuildGameRecord(const engine::Ref<engine::Object>& panel) {
    Page(panel);
    engine::Ref<GameRecordUI> page = panel->AddComponent<GameRecordUI>();
    page->unitStrings = Strings(panel, 3, Vector2(-300, 320), Vector2(300, 0));
    // Both sub-panels are stretched over the same area and left active, and neither is assigned to
    // a page field here. Their object names and component types are what they can be found by.
    BuildSituationPanel<GameHistoryUI>(ui_templates::Stretch(panel, "GameHistoryUI"));
    BuildPlayerRecords(ui_templates::Stretch(panel, "PlayerRecordUI"));
}

// The slider and the graph component share one object. The value label starts at x 120, exactly
// where the 240-unit bar ends, so the number stands to the right of the bar.
engine::Ref<BarGraph> Graph(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at) {
    engine::Ref<engine::Object> object = Rect(parent, name, at, Vector2(240, 24));
    engine::Ref<BarGraph> graph = object->AddComponent<BarGraph>();
    graph->slider = object->AddComponent<engine::Slider>();
    // The bar only displays a value, so it must not react to a drag.
    graph->slider->interactable = false;
    graph->text_Value = Label(object, "Value", Vector2(140, 0), Vector2(40, 24), 18);
    return graph;
}

// Several fields are lists that this builder appends to, so it is meant to run once for a page.
// The line score, the graphs and the team blocks each follow one pattern repeated for away and
// home.
void BuildMatchResult(const engine::Ref<engine::Object>& panel) {
    Page(panel);
    engine::Ref<MatchResultUI> page = panel->AddComponent<MatchResultUI>();
    // The six captions run down from y -20 in steps of 40 to -220, the same heights as the graph
    // rows below. Their order therefore has to follow the bars array.
    page->stringUIs = Strings(panel, 6, Vector2(0, -20), Vector2(0, -40));
    engine::Ref<engine::Object> strip = Rect(panel, "LineScore", Vector2(0, 120), Vector2(760, 90));
    engine::Ref<engine::Object> cells = Rect(strip, "Content", Vector2(0, 0), Vector2(760, 90));
    // Adds one away and one home cell for each inning, so index n in the lists is inning n + 1, as
    // the object names show. Index 0 stands at x -330. Index 11 ends at 358 inside the strip's
    // edge at 380, and a thirteenth cell would pass it.
    for (int n = 0; n < Config::gameMaxInning; ++n) {
        const float x = -330.0f + 60.0f * static_cast<float>(n);
        page->text_AwayScore.push_back(Label(cells, "Away" + std::to_string(n + 1), Vector2(x, 20), Vector2(56, 36), 22));
        page->text_HomeScore.push_back(Label(cells, "Home" + std::to_string(n + 1), Vector2(x, -20), Vector2(56, 36), 22));
    }
    // The scroll rectangle is made before the snap component because the snap gets a reference to
    // it. Vertical movement is switched off, since the strip runs only sideways.
    engine::Ref<engine::ScrollRect> scroll = strip->AddComponent<engine::ScrollRect>();
    scroll->content = RectOf(cells);
    scroll->vertical = false;
    page->scrollSnap = strip->AddComponent<engine::HorizontalScrollSnap>();
    page->scrollSnap->scrollRect = scroll;
    page->text_AwayRuns = Label(panel, "AwayRuns", Vector2(420, 140), Vector2(60, 36), 26);
    page->text_HomeRuns = Label(panel, "HomeRuns", Vector2(420, 100), Vector2(60, 36), 26);
    const char* bars[] = {"Hits", "Homeruns", "Steals", "StrikeOut", "DoublePlay", "Errors"};
    // The name array and these two pointer tables are read with the same index. A new statistic
    // needs an entry at the same place in all three, a seventh caption and a higher loop bound.
    engine::Ref<BarGraph>* away[] = {&page->graph_Hits_A, &page->graph_Homeruns_A, &page->graph_Steals_A,
                                     &page->graph_StrikeOut_A, &page->graph_DoublePlay_A, &page->graph_Errors_A};
    engine::Ref<BarGraph>* home[] = {&page->graph_Hits_H, &page->graph_Homeruns_H, &page->graph_Steals_H,
                                     &page->graph_StrikeOut_H, &page->graph_DoublePlay_H, &page->graph_Errors_H};
    for (int i = 0; i < 6; ++i) {
        const float y = -20.0f - 40.0f * static_cast<float>(i);
        *away[i] = Graph(panel, std::string("graph_") + bars[i] + "_A", Vector2(-200, y));
        *home[i] = Graph(panel, std::string("graph_") + bars[i] + "_H", Vector2(200, y));
    }
    // Builds one team's block, choosing the target fields with conditional expressions that yield
    // references into the page. The team component and the "My" mark are appended to lists, so
    // each side must be built exactly once or those lists get a second entry.
    auto side = [&](bool isAway) {
        const float x = isAway ? -400.0f : 400.0f;
        engine::Ref<engine::Object> block = Rect(panel, isAway ? "Away" : "Home", Vector2(x, 280), Vector2(360, 120));
        (isAway ? page->unit_TeamA : page->unit_TeamH).push_back(block->AddComponent<Unit::UnitTeamUI>());
        (isAway ? page->text_UserName_A : page->text_UserName_H) = Label(block, "Owner", Vector2(0, -40), Vector2(300, 30), 22);
        (isAway ? page->go_MY_A : page->go_MY_H).push_back(Rect(block, "My", Vector2(-150, 40), Vector2(40, 24)));
        (isAway ? page->image_AwayMyTeam : page->image_HomeMyTeam) =
            AddImage(Rect(block, "Tag", Vector2(150, 40), Vector2(60, 24)), Color::white, false);
        (isAway ? page->image_AwayEmblem : page->image_HomeEmblem) =
            AddImage(Rect(block, "Emblem", Vector2(-120, 0), Vector2(64, 64)), Color::white, false);
    };
    side(true);
    side(false);
    // The three outcome images have the same place and size and are all left active. They cover
    // one another, so the one that applies shows properly only when the others are hidden.
    page->image_Win = AddImage(Rect(panel, "Win", Vector2(0, 280), Vector2(120, 60)), Color::white, false);
    page->image_Lose = AddImage(Rect(panel, "Lose", Vector2(0, 280), Vector2(120, 60)), Color::white, false);
    page->image_Draw = AddImage(Rect(panel, "Draw", Vector2(0, 280), Vector2(120, 60)), Color::white, false);
    // The winner's texts stand at x -300 and the loser's at 300, whichever team won. They do not
    // follow the away and home columns above.
    page->text_PitcherW = Label(panel, "PitcherW", Vector2(-300, -280), Vector2(300, 30), 22);
    page->text_PitcherL = Label(panel, "PitcherL", Vector2(300, -280), Vector2(300, 30), 22);
    page->text_HoldSave_Win = Label(panel, "HoldSaveW", Vector2(-300, -320), Vector2(400, 30), 18);
    page->text_HoldSave_Lose = Label(panel, "HoldSaveL", Vector2(300, -320), Vector2(400, 30), 18);
}

// Fills one team's block through the reference. Both calls pass a side object of the same size, so
// the two teams mirror each other around the middle of the page.
void InfoSide(MatchInfoUI::MatchTeamInfoUI& block, const engine::Ref<engine::Object>& side) {
    block.go_MyTeam = Rect(side, "MyTeam", Vector2(0, 200), Vector2(100, 28));
    block.tex_TeamEmblem = Rect(side, "Emblem", Vector2(0, 100), Vector2(160, 160))->AddComponent<engine::RawImage>();
    block.unit_UserInfoUI = Rect(side, "Owner", Vector2(0, -20), Vector2(300, 40))->AddComponent<Unit::UnitUserInfoUI>();
    block.unit_TeamUI = Rect(side, "Club", Vector2(0, -70), Vector2(300, 40))->AddComponent<Unit::UnitTeamUI>();
    block.uiPlayerCard = SmallCard(side, "StartPitcher", Vector2(0, -190));
}

// The four captions stand at x -300, -100, 100 and 300 above the two team blocks. The loading
// group and the tip take the foot of the page.
void BuildMatchInfo(const engine::Ref<engine::Object>& panel) {
    Page(panel);
    engine::Ref<MatchInfoUI> page = panel->AddComponent<MatchInfoUI>();
    page->unitStrings = Strings(panel, 4, Vector2(-300, 300), Vector2(200, 0));
    InfoSide(page->uiAwayTeamInfo, Rect(panel, "Away", Vector2(-320, 0), Vector2(400, 520)));
    InfoSide(page->uiHomeTeamInfo, Rect(panel, "Home", Vector2(320, 0), Vector2(400, 520)));
    // The percentage and the bar are children of this object, so hiding it removes both at once.
    // The tip hangs on the page itself and stays visible.
    page->go_Loading = Rect(panel, "Loading", Vector2(0, -300), Vector2(600, 40));
    page->txt_LoadingPercent = Label(page->go_Loading, "Percent", Vector2(0, 0), Vector2(200, 36), 24);
    page->sldLoadingBar = Rect(page->go_Loading, "Bar", Vector2(0, -24), Vector2(600, 8))->AddComponent<engine::Slider>();
    page->txt_GameTip = Label(panel, "Tip", Vector2(0, -340), Vector2(1000, 30), 20);
}

// MatchTeamInfoUI here is the type nested in MatchReadyUI, not the one of the same name in
// MatchInfoUI. The fields differ, so the two pages cannot share one helper.
void ReadySide(MatchReadyUI::MatchTeamInfoUI& block, const engine::Ref<engine::Object>& side) {
    block.go_MyTeam = Rect(side, "MyTeam", Vector2(0, 120), Vector2(100, 28));
    block.tex_TeamEmblem = Rect(side, "Emblem", Vector2(0, 40), Vector2(120, 120))->AddComponent<engine::RawImage>();
    block.txt_TeamName = Label(side, "Club", Vector2(0, -50), Vector2(300, 32), 24);
    block.img_NationIcon = AddImage(Rect(side, "Nation", Vector2(-130, -50), Vector2(32, 22)), Color::white, false);
}

// The money, power and buff groups are each collected in a local value and assigned to the page
// when complete. The team blocks are filled directly in the page instead.
void BuildMatchReady(const engine::Ref<engine::Object>& panel) {
    Page(panel);
    engine::Ref<MatchReadyUI> page = panel->AddComponent<MatchReadyUI>();
    // Nine captions from x -560 in steps of 140 end at 560, so the row is centred on the page.
    page->unitStrings = Strings(panel, 9, Vector2(-560, 330), Vector2(140, 0));
    ReadySide(page->uiAwayTeamInfo, Rect(panel, "Away", Vector2(-380, 160), Vector2(360, 280)));
    ReadySide(page->uiHomeTeamInfo, Rect(panel, "Home", Vector2(380, 160), Vector2(360, 280)));
    MatchReadyUI::MoneyInfoUI money;
    engine::Ref<engine::Object> wallet = Rect(panel, "Money", Vector2(440, 320), Vector2(360, 36));
    money.img_GoldIcon = AddImage(Rect(wallet, "GoldIcon", Vector2(-160, 0), Vector2(28, 28)), Color::white, false);
    money.text_Gold = Label(wallet, "Gold", Vector2(-90, 0), Vector2(120, 32), 20);
    money.img_CashIcon = AddImage(Rect(wallet, "CashIcon", Vector2(20, 0), Vector2(28, 28)), Color::white, false);
    money.text_Cash = Label(wallet, "Cash", Vector2(90, 0), Vector2(120, 32), 20);
    // Assigned only after the last field is set, because a later write to the local value would
    // not reach the page.
    page->uiMoneyInfo = money;
    MatchReadyUI::MatchTeamPowerUI power;
    // The loop number is cast straight to TeamPowerType, so the enum's values 0 to 2 must be the
    // three powers to show. The rows follow that order downward, at y 200, 150 and 100.
    for (int type = 0; type < 3; ++type) {
        engine::Ref<engine::Object> row = Rect(panel, "Power" + std::to_string(type),
                                               Vector2(0, 200.0f - 50.0f * static_cast<float>(type)), Vector2(360, 44));
        engine::Ref<Unit::UnitTeamPowerCompareUI> compare = row->AddComponent<Unit::UnitTeamPowerCompareUI>();
        compare->unitTeamPower.type = static_cast<UnitEnum::TeamPowerType>(type);
        compare->unitTeamPower.txt_title = Label(row, "Title", Vector2(0, 12), Vector2(200, 22), 18);
        compare->unitTeamPower.slider = Rect(row, "Bar", Vector2(0, -12), Vector2(300, 10))->AddComponent<engine::Slider>();
        // The index in the list equals the type's number, as the rows are added in counting order.
        power.uiTeamPower.push_back(compare);
    }
    page->uiTeamPowerInfo = power;
    MatchReadyUI::MatchTeamBuffUI buffs;
    engine::Ref<engine::Object> list = Rect(panel, "Buffs", Vector2(0, -160), Vector2(1000, 240));
    buffs.img_TotalCostIcon = AddImage(Rect(list, "TotalIcon", Vector2(380, -100), Vector2(28, 28)), Color::white, false);
    buffs.txt_TotalCostValue = Label(list, "Total", Vector2(450, -100), Vector2(100, 30), 22);
    // The entries stand at x -375, -125, 125 and 375. At 230 wide they leave gaps of 20, and the
    // last ends at 490, just inside the 1000-unit group.
    for (int i = 0; i < 4; ++i) {
        engine::Ref<engine::Object> entry =
            Rect(list, "Buff" + std::to_string(i), Vector2(-375.0f + 250.0f * static_cast<float>(i), 20), Vector2(230, 160));
        UnitS::MatchBuff buff;
        buff.tog_Buff = entry->AddComponent<engine::Toggle>();
        // The highlight covers the entire entry, so it is made before the icon and the texts and
        // lies under them.
        buff.tog_Buff->graphic = AddImage(Rect(entry, "Check", Vector2(0, 0), Vector2(230, 160)), Color(1, 0.8f, 0.2f, 0.4f), false);
        buff.img_BuffIcon = AddImage(Rect(entry, "Icon", Vector2(0, 30), Vector2(64, 64)), Color::white, false);
        buff.txt_BuffName = Label(entry, "Name", Vector2(0, -20), Vector2(220, 28), 20);
        buff.img_BuffCostIcon = AddImage(Rect(entry, "CostIcon", Vector2(-50, -55), Vector2(24, 24)), Color::white, false);
        buff.txt_BuffCostValue = Label(entry, "Cost", Vector2(20, -55), Vector2(120, 28), 20);
        // The entry is a local value and is added once all its fields are set. Changes made to it
        // afterwards would not appear in the list.
        buffs.tog_Buffs.push_back(buff);
    }
    page->uiBuffInfo = buffs;
}

} // namespace

// The name and the page type differ in one case: "FinalResultUI" is built by BuildMatchResult,
// which adds a MatchResultUI. GameHistoryUI and PlayerRecordUI have no entry of their own because
// BuildGameRecord builds them in place.
void RegisterPagesTemplates() {
    UITemplate::Register(PanelPath("MatchInfoUI"), BuildMatchInfo);
    UITemplate::Register(PanelPath("MatchReadyUI"), BuildMatchReady);
    UITemplate::Register(PanelPath("GameResultUI"), BuildGameResult);
    UITemplate::Register(PanelPath("GameRecordUI"), BuildGameRecord);
    UITemplate::Register(PanelPath("GameSituationUI"), BuildSituationPanel<GameSituationUI>);
    UITemplate::Register(PanelPath("FinalResultUI"), BuildMatchResult);
}

} // namespace gameplay_templates

// The network match's container (the displays, the action-play container with the network
// compare screen and the inning board, the waiting screen) and its own screens: the pitch
// countdown, the waiting screen and the inning board. Sized in the 1280x720 reference.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "gameplay/netplay/GameWaitUI.h"
#include "gameplay/netplay/InningChange_Net.h"
#include "gameplay/netplay/NetMatchTimerUI.h"
#include "gameplay/netplay/NetPlayUI.h"
#include "gameplay/screens/InningChangeUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/templates/TemplateParts.h"

#include <string>

namespace gameplay_templates {

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;
using Vark::Orv3::GamePlay::GameWaitUI;
using Vark::Orv3::GamePlay::InningChange_Net;
using Vark::Orv3::GamePlay::InningChangeUI;
using Vark::Orv3::GamePlay::NetPlayUI;

// Black at 70 percent opacity, shared by the waiting frame and the inning board so that both
// backings look alike.
const Color kPanel(0, 0, 0, 0.7f);

// The builder makes one digit image and hands the component the image and the atlas. It picks no
// sprite itself, so the image stays plain white until one is set.
void BuildTimer(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    engine::Ref<NetMatchTimerUI> timer = panel->AddComponent<NetMatchTimerUI>();
    timer->img_count = AddImage(Rect(panel, "Number", Vector2(0, 240), Vector2(72, 96)), Color::white, false);
    timer->atlas = UIUtil::GetAtlas(NetMatchTimerUI::kAtlasName);
}

void BuildWait(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    panel->AddComponent<engine::CanvasGroup>();
    // The last argument makes the dimming layer catch touches, so while the waiting screen is up
    // they do not reach what lies beneath it.
    AddImage(panel, Color(0, 0, 0, 0.5f), true);
    engine::Ref<GameWaitUI> wait = panel->AddComponent<GameWaitUI>();
    engine::Ref<engine::Object> box = Rect(panel, "Frame", Vector2(0, 0), Vector2(560, 240));
    AddImage(box, kPanel, false);
    wait->text_WaitDesc = Label(box, "Desc", Vector2(0, 30), Vector2(520, 80), 26);
    // The timer is a child of the frame like the text. The text spans y -10 to 70 and the timer
    // -80 to -40, which leaves 30 units between them.
    wait->uiTimer = Rect(box, "Timer", Vector2(0, -60), Vector2(200, 40))->AddComponent<UITimer>();
}

// Fills one team's record through the reference. BuildBoard calls it for the away and the home
// row, both 500 by 44, so the columns of the two lines stay aligned. Change a column here, not in
// one row.
void BoardSide(InningChange_Net::TeamRecord& record, const engine::Ref<engine::Object>& row) {
    // The background goes on the row object itself, so it covers the full row and the children
    // made after it are drawn on top.
    record.image_TeamBG = AddImage(row, Color::white, false);
    record.image_IsUser = AddImage(Rect(row, "User", Vector2(-230, 0), Vector2(20, 20)), Color::white, false);
    record.text_TeamShortName = Label(row, "Club", Vector2(-140, 0), Vector2(140, 36), 24);
    record.text_Run = Label(row, "R", Vector2(40, 0), Vector2(60, 36), 24);
    record.text_Hit = Label(row, "H", Vector2(110, 0), Vector2(60, 36), 24);
    record.text_Error = Label(row, "E", Vector2(180, 0), Vector2(60, 36), 24);
}

// The board component is added first and its fields are then filled piece by piece. A label that
// is made but not assigned to a field cannot be updated by the component through that field.
void BuildBoard(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    panel->AddComponent<engine::CanvasGroup>();
    engine::Ref<InningChange_Net> board = panel->AddComponent<InningChange_Net>();
    engine::Ref<engine::Object> box = Rect(panel, "Board", Vector2(0, 0), Vector2(900, 560));
    AddImage(box, kPanel, false);
    board->text_Inning = Label(box, "Inning", Vector2(0, 240), Vector2(400, 40), 30);
    board->text_Notification = Label(box, "Notification", Vector2(0, 200), Vector2(600, 30), 22);
    BoardSide(board->record_Away, Rect(box, "Away", Vector2(0, 140), Vector2(500, 44)));
    BoardSide(board->record_Home, Rect(box, "Home", Vector2(0, 90), Vector2(500, 44)));
    // The main colour sits on the square itself, with the strip, the logo backing and the logo
    // added in that order so each lies over the one before. The strip spans y -90 to -82, flush
    // with the lower edge of the 180-unit square.
    engine::Ref<engine::Object> next = Rect(box, "NextAttack", Vector2(-330, -100), Vector2(180, 180));
    board->attackTeam.image_MainColor = AddImage(next, Color::white, false);
    board->attackTeam.image_SubColor = AddImage(Rect(next, "Sub", Vector2(0, -86), Vector2(180, 8)), Color::white, false);
    board->attackTeam.image_BG_Logo = AddImage(Rect(next, "LogoBG", Vector2(0, 0), Vector2(120, 120)), Color::white, false);
    board->attackTeam.rawImage_Logo = Rect(next, "Logo", Vector2(0, 0), Vector2(110, 110))->AddComponent<engine::RawImage>();
    board->text_DueUp = Label(box, "DueUp", Vector2(80, 20), Vector2(300, 30), 22);
    // Rows are 64 high and 70 apart: row 0 is centred at y -30, row 1 at -100, row 2 at -170. A
    // row 3 would span -272 to -208 and run into the Tap label, so raising kNextBatters also needs
    // a new layout.
    for (int i = 0; i < InningChange_Net::kNextBatters; ++i) {
        engine::Ref<engine::Object> row = Rect(box, "NextBatter" + std::to_string(i),
                                               Vector2(80, -30.0f - 70.0f * static_cast<float>(i)), Vector2(520, 64));
        InningChange_Net::NextBatter& batter = board->nextBatters[static_cast<size_t>(i)];
        batter.txt_Order = Label(row, "Order", Vector2(-230, 0), Vector2(40, 40), 24);
        batter.playerCard = Rect(row, "Card", Vector2(-160, 0), Vector2(48, 64))->AddComponent<Unit::UnitCardUI>();
        engine::Ref<engine::Object> records = Rect(row, "Record", Vector2(80, 0), Vector2(360, 40));
        batter.recordUI = records->AddComponent<Unit::UnitRecordUI>();
        // The order of this array is the order of the columns: slot 0 at x -120, slot 1 at 0, slot
        // 2 at 120. The loop below has a fixed bound of 3, so the array and the bound must change
        // together.
        const UnitEnum::PlayerRecord shown[] = {UnitEnum::PlayerRecord::B_AB, UnitEnum::PlayerRecord::B_HIT,
                                                UnitEnum::PlayerRecord::B_RBI};
        for (int slot = 0; slot < 3; ++slot)
            batter.recordUI->Add(shown[slot],
                                 Label(records, "Value" + std::to_string(slot),
                                       Vector2(-120.0f + 120.0f * static_cast<float>(slot), 0), Vector2(110, 36), 22),
                                 {});
    }
    board->text_TAP = Label(box, "Tap", Vector2(0, -250), Vector2(400, 30), 22);
}

// The inning-change screen of a network match holds the board in place of the local match's
// prompts: the server, not the user's choice, decides who plays the next half.
void HoldTheBoard(const engine::Ref<engine::Object>& actionPlay) {
    engine::Ref<engine::Object> screen = actionPlay->FindChild("InningChangeUI");
    engine::Ref<InningChangeUI> change = screen ? screen->GetComponent<InningChangeUI>() : nullptr;
    // Without the screen or its component nothing is touched, so the local prompts stay as they
    // were.
    if (!change) return;
    // The objects are destroyed while the list still refers to them, and the list is cleared only
    // after the loop. Clearing it inside the loop would break the iteration.
    for (const engine::Ref<InningChangeUI::CInningChangeUI>& local : change->lstUIs)
        if (local) engine::Object::DestroyImmediate(local->gameObject());
    change->lstUIs.clear();
    engine::Ref<engine::Object> made = EmbedPanel(screen, "InningChange_Net");
    // If the board cannot be embedded the list stays empty, because the local prompts are already
    // gone by now.
    if (engine::Ref<InningChange_Net> board = made ? made->GetComponent<InningChange_Net>() : nullptr)
        change->lstUIs.push_back(board);
}

void BuildNetPlay(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    panel->AddComponent<engine::CanvasGroup>();
    panel->AddComponent<NetPlayUI>();
    // Makes one child for each value from 0 up to Max, so the enum has to stay without gaps and
    // each enumerator must be spelled exactly like the panel it stands for.
    for (int slot = 0; slot < static_cast<int>(NetPlayUI::UI::Max); ++slot) {
        const std::string name = engine::EnumName(static_cast<NetPlayUI::UI>(slot));
        engine::Ref<engine::Object> child = EmbedPanel(panel, name);
        if (name != "ActionPlayUI" || !child) continue;
        // The network compare screen in place of the local one.
        if (engine::Ref<engine::Object> local = child->FindChild("PlayerCompareUI")) engine::Object::DestroyImmediate(local);
        // The new screen takes over the old name, so a lookup by "PlayerCompareUI" finds the
        // network one. The local screen is destroyed just before, which keeps two children from
        // sharing that name.
        if (engine::Ref<engine::Object> net = EmbedPanel(child, kNetPlayerCompareName)) net->SetName("PlayerCompareUI");
        HoldTheBoard(child);
    }
}

} // namespace

// Hands over the builder functions without running them. HoldTheBoard embeds the board by the name
// "InningChange_Net" used here, so the two strings must stay equal. The container is registered
// under NetPlayUI's own path constant instead of a PanelPath.
void RegisterNetPlayTemplates() {
    UITemplate::Register(PanelPath("NetMatchTimerUI"), BuildTimer);
    UITemplate::Register(PanelPath("GameWaitUI"), BuildWait);
    UITemplate::Register(PanelPath("InningChange_Net"), BuildBoard);
    UITemplate::Register(NetPlayUI::kTemplatePath, BuildNetPlay);
}

} // namespace gameplay_templates

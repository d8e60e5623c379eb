/*
 * Builds the message panel and its row template in code, then fills the list from the message map
 * of GameNotiManager. Open fills the rows before it shows the panel, and showing starts the
 * frame's slide. A tapped row removes its kind, calls back into the panel, which hides, and then
 * moves to its screen. Closing goes through the frame, whose completion event does the hiding.
 */
#include "scenes/GameNotiMessageUI.h"

#include "app/AppMove.h"
#include "app/AppSound.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "model/Utility.h"
#include "scenes/GameNotiManager.h"
#include "scenes/GameNotiMessageItemUI.h"
#include "scenes/MainTopUI.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/templates/TemplateParts.h"

namespace {

using engine::Vector2;

constexpr float kRowHeight = 130;

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// Makes one object both the tap area and the row component, and hands the component its parts; the
// texts stay unset until Apply has an entry.
void BuildRow(const engine::Ref<engine::Object>& row) {
    ui_templates::AddImage(row, engine::Color(1, 1, 1, 0.08f));
    engine::Ref<GameNotiMessageItemUI> item = row->AddComponent<GameNotiMessageItemUI>();
    item->button_Item = row->AddComponent<engine::Button>();
    item->Image_Icon = ui_templates::AddImage(ui_templates::Rect(row, "Image_Icon", Vector2(-300, 0), Vector2(90, 90)),
                                              engine::Color::white, false);
    item->text_Title = ui_templates::Label(row, "text_Title", Vector2(60, 30), Vector2(560, 44), 30);
    item->text_Desc = ui_templates::Label(row, "text_Desc", Vector2(60, -28), Vector2(560, 44), 24);
}

void BuildPanel(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    engine::Ref<GameNotiMessageUI> ui = panel->AddComponent<GameNotiMessageUI>();
    engine::Ref<engine::Object> main = ui_templates::Rect(panel, "go_MainObject", Vector2(420, 0), Vector2(760, 1000));
    ui_templates::AddImage(main, engine::Color(0.06f, 0.08f, 0.12f, 0.95f));
    engine::Ref<RightSlideFrameUI> frame = panel->AddComponent<RightSlideFrameUI>();
    frame->go_MainObject = main;
    ui->frameUI = frame;

    engine::Ref<engine::Object> labels = ui_templates::Rect(main, "unit_String", Vector2(0, 440), Vector2(700, 60));
    ui->unit_String = labels->AddComponent<Unit::UnitStringUI>();
    // The title goes in first and the remove-all label second, matching the order of kLabelIDs,
    // which Init passes to SetAll.
    ui->unit_String->mStrings.push_back({ui_templates::Label(labels, "txtTitle", Vector2(-120, 0), Vector2(460, 60), 36), 0});
    engine::Ref<engine::Text> removeLabel;
    ui->button_RemoveAll = ui_templates::MakeButton(main, "button_RemoveAll", Vector2(200, -440), Vector2(300, 80), &removeLabel);
    ui->unit_String->mStrings.push_back({removeLabel, 0});
    ui->text_Desc = ui_templates::Label(main, "text_Desc", Vector2(0, 370), Vector2(700, 50), 28);
    ui->button_Close = ui_templates::MakeButton(main, "button_Close", Vector2(320, 440), Vector2(80, 80), nullptr);

    engine::Ref<engine::Object> viewObject = ui_templates::Rect(main, "unit_Scroll", Vector2(0, -20), Vector2(720, 720));
    ui_templates::AddImage(viewObject, engine::Color(1, 1, 1, 0.02f));
    viewObject->AddComponent<engine::RectMask>();
    engine::Ref<engine::ScrollRect> view = viewObject->AddComponent<engine::ScrollRect>();
    view->horizontal = false;
    engine::Ref<engine::Object> column = ui_templates::Rect(viewObject, "Content", Vector2(0, 0), Vector2(0, 0));
    engine::Ref<engine::RectTransform> content = RectOf(column);
    // Anchored along the top edge with the pivot at the top, the content takes the view's width
    // and grows downwards as rows are added.
    content->SetAnchorMin(Vector2(0, 1));
    content->SetAnchorMax(Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    engine::Ref<engine::VerticalLayoutGroup> group = column->AddComponent<engine::VerticalLayoutGroup>();
    // Rows keep their own height and the fitter below sizes the column to their sum. Without
    // spacing, five rows of 130 take 650 and fit the 720 view, while a sixth makes 780 and needs
    // scrolling.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    column->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    view->content = content;
    engine::Ref<Unit::UnitScrollRectUI> list = viewObject->AddComponent<Unit::UnitScrollRectUI>();
    list->ScrollRectObject(view);
    // The template hangs under the panel and not under Content, so the layout group does not count
    // it as a row.
    engine::Ref<engine::Object> rowTemplate = ui_templates::Rect(panel, "GameNotiMessageItemUI", Vector2(0, 0), Vector2(700, kRowHeight));
    BuildRow(rowTemplate);
    rowTemplate->SetActive(false);
    list->itemTemplate = rowTemplate;
    ui->unit_Scroll = list;
}

} // namespace

// ---- panel

engine::Ref<GameNotiMessageUI> GameNotiMessageUI::Open() {
    engine::Ref<GameNotiMessageUI> panel = MainUI::ActiveUI<GameNotiMessageUI>(
        UI::GameNotiMessageUI, UIResc("Common", "GameNotiMessage", "GameNotiMessageUI"), kDepth, false);
    if (!panel) return {};
    // Filled before it is shown, so the panel slides in with its current rows.
    panel->Apply();
    panel->SetActive(true);
    return panel;
}

void GameNotiMessageUI::Close() {
    engine::Ref<GameNotiMessageUI> panel = MainUI::GetUI<GameNotiMessageUI>(UI::GameNotiMessageUI);
    // Goes through the close button's handler, so closing from code also plays the cancel sound
    // and slides out.
    if (panel && panel->isActive()) panel->OnClickClose();
}

void GameNotiMessageUI::Init() {
    UIBase::Init();
    if (frameUI) frameUI->Init();
    Unit::UnitStringUI::SetAll(unit_String, kLabelIDs);
}

bool GameNotiMessageUI::Shuts() {
    // Starts the close and reports true at once, without waiting for the frame's completion event.
    OnClickClose();
    return true;
}

// Only showing involves the frame. Hiding through here is immediate; the slide out belongs to
// CloseUI.
void GameNotiMessageUI::SetActive(bool value) {
    UIBase::SetActive(value);
    if (value && frameUI) frameUI->Open();
}

// Rebuilds the whole list from the model, so it can be called again after any change.
void GameNotiMessageUI::Apply() {
    GameNotiManager& model = GameNotiManager::Inst();
    // Counts kinds, not waiting things, by the same isShow() test as the rows below. Two kinds
    // showing with counts of 3 and 1, plus one whose delay still runs, give 2.
    const int shown = model.GetMessageCount();
    UIUtil::SetText(text_Desc, Manage::Utility::GetStringFormat(kCountTextID, shown));
    if (button_RemoveAll) button_RemoveAll->interactable = shown > 0;
    if (!unit_Scroll) return;
    unit_Scroll->RemoveAll();
    const engine::Ref<GameNotiMessageUI> self(this);
    for (const auto& [type, entry] : model.dicMessages) {
        // Kinds still waiting for their delay get no row; they can appear at a later Apply.
        if (!entry || entry->notiCount <= 0 || !entry->isShow()) continue;
        engine::Ref<GameNotiMessageItemUI> row = unit_Scroll->AddItem<GameNotiMessageItemUI>();
        if (!row) continue;
        row->Init();
        row->onAction = [self] {
            if (self) self->OnItemAction();
        };
        row->Apply(entry);
    }
}

// Hides the panel at once instead of sliding it out, because the row moves to another screen right
// after this returns. The remaining rows are left as they are, since the next Open rebuilds them.
void GameNotiMessageUI::OnItemAction() {
    MainTopUI::RefreshNoti();
    UIBase::SetActive(false);
}

void GameNotiMessageUI::OnClickRemoveAll() {
    AppSound::PlayUISound(UIEffectSound::Ok);
    const engine::Ref<GameNotiMessageUI> self(this);
    // Nothing is removed here; the list is cleared only when the box answers Ok.
    MessageBoxUI::Open(
        MsgType::OkCancel,
        dgMsgInvoke([self](MsgID answer) {
            if (self) self->OnRemoveAllAnswer(answer == MsgID::Ok);
        }),
        Manage::Utility::GetString(kRemoveAllQuestionID));
}

void GameNotiMessageUI::OnRemoveAllAnswer(bool ok) {
    if (!ok) return;
    // Empties the whole map, including kinds whose delay still runs. It comes before Apply, which
    // then finds a count of 0, makes no rows and disables the button.
    GameNotiManager::Inst().ClearNotiMessage();
    MainTopUI::RefreshNoti();
    Apply();
}

void GameNotiMessageUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel);
    CloseUI();
}

void GameNotiMessageUI::CloseUI() {
    // With a working frame the panel stays active during the slide and onCloseComplete hides it.
    // Without one no such event would come, so it is hidden directly.
    if (frameUI && frameUI->frameRC) frameUI->Close();
    else OnCloseComplete();
}

void GameNotiMessageUI::Awake() {
    const engine::Ref<GameNotiMessageUI> self(this);
    if (button_RemoveAll)
        button_RemoveAll->onClick.AddListener([self] {
            if (self) self->OnClickRemoveAll();
        });
    if (button_Close)
        button_Close->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
    // Both buttons are already wired at this point, so a panel without a frame can still be
    // closed.
    if (!frameUI) return;
    frameUI->onCloseComplete.AddListener([self] {
        if (self) self->OnCloseComplete();
    });
    frameUI->onClose.AddListener([self] {
        if (self) self->OnClickClose();
    });
}

void GameNotiMessageUI::RegisterTemplate() {
    // The path joins the same three names that Open gives its UIResc; a change to one needs the
    // other.
    UITemplate::Register("UI/Common/GameNotiMessage/GameNotiMessageUI", BuildPanel);
}

// ---- row

void GameNotiMessageItemUI::Apply(GameNotiManager::Entry entry) {
    // The entry is shared with the manager's map, so later updates show in gameNotiData, but the
    // texts change only at the next Apply.
    gameNotiData = std::move(entry);
    if (!gameNotiData) return;
    const CommonMessageData* row = CommonMessageTBL::GetData(static_cast<int>(gameNotiData->notiType));
    // Drops the former kind's table row first, so a kind without one cannot move to the old kind's
    // screen when tapped.
    tblData.reset();
    if (!row) return;
    tblData = *row;
    UIUtil::SetText(text_Title, Manage::Utility::GetString(row->titleStringTID));
    UIUtil::SetText(text_Desc, Manage::Utility::GetStringFormat(row->descStringTID, gameNotiData->notiCount));
}

void GameNotiMessageItemUI::OnClickItem() {
    // Removed before the action runs, so the refresh that OnItemAction triggers already sees the
    // list without this kind.
    if (gameNotiData) GameNotiManager::Inst().DelNotiMessage(gameNotiData->notiType);
    // The copy keeps the callable alive even if onAction is replaced while it runs.
    const std::function<void()> action = onAction;
    if (action) action();
    if (tblData) AppMove::Action(tblData->moveSceneTID);
}

void GameNotiMessageItemUI::Awake() {
    const engine::Ref<GameNotiMessageItemUI> self(this);
    if (button_Item)
        button_Item->onClick.AddListener([self] {
            if (self) self->OnClickItem();
        });
}

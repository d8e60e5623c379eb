// The change popups: a dimmed panel with a frame, the contents and a free and a paid button; the
// name field (12 UTF-16 units), the nation list, the picture grid and the club picker.
#include "scenes/UserInfo/UserInfoChangePopupTemplates.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/TeamCreateTeamSelectUI.h"
#include "scenes/TeamCreateTemplates.h"
#include "scenes/UserInfo/UserInfoNameChangePopupUI.h"
#include "scenes/UserInfo/UserInfoNationChangePopupUI.h"
#include "scenes/UserInfo/UserInfoProfileChangePopupUI.h"
#include "scenes/UserInfo/UserInfoTeamChangePopupUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

// The dim behind the popup takes every touch outside it; the frame and a contents object.
template <class Popup>
engine::Ref<Popup> Panel(const engine::Ref<engine::Object>& panel, PopupFrameUI::Type type, int title,
                         engine::Ref<engine::Object>& content) {
    // Fills in the parts the four popups have in common and gives back two results: the popup
    // component, and through the reference parameter the object under which each builder places
    // its widgets.
    ui_templates::StretchRect(panel);
    AddImage(panel, Color(0, 0, 0, 0.6f));
    engine::Ref<Popup> popup = panel->AddComponent<Popup>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = type;
    frame->titleID = title;
    // The popup reaches its frame through this field alone: the name and nation popups test it for
    // null in Init and Apply, and hook the close event on it in Awake.
    popup->uiFrame = frame;
    content = ui_templates::Stretch(panel, "Content");
    return popup;
}

// The free button with its caption and the paid button with the price and the currency icon.
struct PriceButtons {
    // The two buttons stand at one and the same place, so only one of them may be active at a
    // time. UserInfoChangeCost::ApplyButtons makes that choice once the popup is opened; here both
    // are just built.
    engine::Ref<engine::Button> free;
    engine::Ref<engine::Text> freeText;
    engine::Ref<engine::Button> paid;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Image> icon;
};
// Builds the pair at one position and returns plain references. The caller must copy them into its
// popup's fields, since nothing here knows the popup.
PriceButtons Buttons(const engine::Ref<engine::Object>& content, Vector2 at) {
    PriceButtons b;
    b.free = ui_templates::MakeButton(content, "button_OK", at, Vector2(240, 64), &b.freeText);
    b.paid = ui_templates::MakeButton(content, "button_Diamond", at, Vector2(240, 64), &b.price);
    // Moves the price 20 units to the right to make room for the icon. The icon is 40 wide and
    // centred at -80, so it covers -100 to -60 of a button that reaches from -120 to 120.
    b.price->gameObject()->transform()->SetLocalPosition(engine::Vector3(20, 0, 0));
    b.icon = AddImage(Rect(b.paid->gameObject(), "img_Diamond", Vector2(-80, 0), Vector2(40, 40)), Color::white, false);
    return b;
}

// A vertical scroll list or grid under the content; its content object.
engine::Ref<engine::Object> ScrollList(const engine::Ref<engine::Object>& content, Vector2 at, Vector2 size,
                                       engine::Ref<engine::ScrollRect>* scrollOut) {
    // The view is the fixed window: its mask cuts off rows that lie outside it, and the holder
    // below is the part that moves when the user scrolls.
    engine::Ref<engine::Object> view = Rect(content, "Scroll View", at, size);
    AddImage(view, Color(0, 0, 0, 0.3f));
    view->AddComponent<engine::RectMask>();
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::Ref<engine::Object> holder = engine::Object::CreateUI("goParent");
    holder->SetParent(view, false);
    auto rect = engine::Ref<engine::RectTransform>::Cast(holder->transform());
    // Both anchors lie on the view's top edge and the pivot is the holder's own top, so a change
    // of height extends the list downwards and the first row keeps its place.
    rect->SetAnchorMin(Vector2(0, 1));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    // The anchors span the full width, so an x of 0 means exactly as wide as the view. They
    // coincide vertically, so y is the real height, at first that of the view, such as 340 for the
    // nation list.
    rect->SetSizeDelta(Vector2(0, size.y));
    scroll->content = rect;
    scroll->viewport = engine::Ref<engine::RectTransform>::Cast(view->transform());
    // A caller that has no use for the scroll component passes null, as BuildNation does;
    // BuildPicture stores it in its popup.
    if (scrollOut) *scrollOut = scroll;
    return holder;
}

// Every widget the popup works with is handed over through its fields, so a new widget needs a
// field in the popup class and an assignment here.
void BuildName(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::Object> content;
    auto popup = Panel<UserInfoNameChangePopupUI>(panel, PopupFrameUI::Type::Small, UserInfoNameChangePopupUI::kTitleID,
                                                  content);
    popup->text_Desc = Label(content, "text_Desc", Vector2(0, 90), Vector2(560, 60), 22);
    engine::Ref<engine::Object> field = Rect(content, "InputField", Vector2(0, 10), Vector2(480, 64));
    AddImage(field, Color(1, 1, 1, 0.15f));
    engine::Ref<engine::InputField> input = field->AddComponent<engine::InputField>();
    input->textComponent = Label(field, "text_Input", Vector2(0, 0), Vector2(460, 56), 28);
    // The popup's CheckName doesn't test the length, so this is the limit on the client side. It
    // counts UTF-16 units, so a character outside the basic plane takes two and six of those
    // already fill the field.
    input->SetCharacterLimit(UserInfoNameChangePopupUI::kNameLimit);
    popup->text_Input = input;
    // Lies in the same rectangle as the typed text, so the two would overlap if both were shown.
    // The listener at the end of this function keeps them apart.
    popup->text_PlaceHolder = Label(field, "text_PlaceHolder", Vector2(0, 0), Vector2(460, 56), 28);
    const PriceButtons b = Buttons(content, Vector2(0, -100));
    popup->button_OK = b.free;
    popup->text_ButtonOK = b.freeText;
    popup->button_Diamond = b.paid;
    popup->text_ButtonDiamond = b.price;
    popup->img_ButtonDiamond = b.icon;
    // The hint shows only while the field is empty.
    const engine::Ref<engine::Text> hint = popup->text_PlaceHolder;
    // The lambda holds its own reference to the hint and not to the popup. It runs on changes
    // only, so the hint has to start out active to match a field that starts empty.
    input->onValueChanged.AddListener([hint](const std::string& text) {
        if (hint) hint->gameObject()->SetActive(text.empty());
    });
}

void BuildNationRow(const engine::Ref<engine::Object>& row) {
    // The row carries its own size because the list's layout group has control of its children's
    // width and height switched off.
    engine::Ref<engine::RectTransform>::Cast(row->transform())->SetSizeDelta(Vector2(520, 64));
    engine::Ref<UserInfoNationChangeItemUI> item = row->AddComponent<UserInfoNationChangeItemUI>();
    item->button_Item = row->AddComponent<engine::Button>();
    // The background serves as the button's graphic, so the row as a whole reacts to a press and
    // not just the flag or the name.
    item->button_Item->targetGraphic = AddImage(row, Color(1, 1, 1, 0.08f));
    // In a row that reaches from -260 to 260 the flag covers -243 to -177, and the name after it
    // starts at -160.
    item->img_Nation = AddImage(Rect(row, "img_Nation", Vector2(-210, 0), Vector2(66, 44)), Color::white, false);
    item->text_NationName = Label(row, "text_NationName", Vector2(30, 0), Vector2(380, 50), 26);
    item->img_Select = AddImage(Rect(row, "img_Select", Vector2(230, 0), Vector2(40, 40)), Color(1, 0.8f, 0.2f, 1), false);
    // Hidden until SetSelect finds that the row's nation is the selected one.
    item->img_Select->gameObject()->SetActive(false);
}

void BuildNation(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::Object> content;
    auto popup = Panel<UserInfoNationChangePopupUI>(panel, PopupFrameUI::Type::Middle,
                                                    UserInfoNationChangePopupUI::kTitleID, content);
    popup->text_Title = Label(content, "text_Title", Vector2(0, 220), Vector2(560, 44), 24);
    // The heights are fitted to each other: the list covers -150 to 190, the title above starts at
    // 198 and the buttons below end at -188. A change to one of them has to respect the other two.
    popup->goParent = ScrollList(content, Vector2(0, 20), Vector2(560, 340), nullptr);
    auto list = popup->goParent->AddComponent<engine::VerticalLayoutGroup>();
    // With rows of 64 the step from row to row is 70. Five rows need 5 * 64 + 4 * 6 = 344, so the
    // 340 high view shows almost exactly five.
    list->spacing = 6;
    list->childControlWidth = false;
    list->childControlHeight = false;
    list->childForceExpandWidth = false;
    list->childForceExpandHeight = false;
    // The row the pool copies, kept inactive beside the list.
    engine::Ref<engine::Object> row = Rect(content, "goItem", Vector2(0, 0), Vector2(520, 64));
    BuildNationRow(row);
    row->SetActive(false);
    // The popup's Init makes its row pool from this object. Without it there is no pool and the
    // list stays empty.
    popup->goItem = row;
    const PriceButtons b = Buttons(content, Vector2(0, -220));
    popup->button_OK = b.free;
    popup->text_ButtonOK = b.freeText;
    popup->button_Diamond = b.paid;
    popup->text_ButtonDiamond = b.price;
    popup->img_ButtonDiamond = b.icon;
}

void BuildPictureCell(const engine::Ref<engine::Object>& cell) {
    // Must stay equal to the grid's cellSize in BuildPicture and to the size of the goDiable cover
    // below, which is meant to hide the complete cell.
    engine::Ref<engine::RectTransform>::Cast(cell->transform())->SetSizeDelta(Vector2(150, 180));
    engine::Ref<UserInfoProfileChangeItemUI> item = cell->AddComponent<UserInfoProfileChangeItemUI>();
    item->button_Item = cell->AddComponent<engine::Button>();
    item->button_Item->targetGraphic = AddImage(cell, Color(1, 1, 1, 0.08f));
    item->img_Profile = AddImage(Rect(cell, "img_Profile", Vector2(0, 20), Vector2(120, 120)), Color::white, false);
    item->text_Name = Label(cell, "text_Name", Vector2(0, -70), Vector2(146, 34), 20);
    // Added after the picture and the name so that it darkens both. The selection mark follows
    // later still and so isn't dimmed by it.
    item->goDiable = Rect(cell, "goDiable", Vector2(0, 0), Vector2(150, 180));
    AddImage(item->goDiable, Color(0, 0, 0, 0.55f), false);
    item->goDiable->SetActive(false);
    item->goSelect = Rect(cell, "goSelect", Vector2(55, 75), Vector2(36, 36));
    AddImage(item->goSelect, Color(1, 0.8f, 0.2f, 1), false);
    item->goSelect->SetActive(false);
}

// Unlike the other three this popup has no price pair, only a single button whose caption goes
// straight into text_Button.
void BuildPicture(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::Object> content;
    auto popup = Panel<UserInfoProfileChangePopupUI>(panel, PopupFrameUI::Type::Middle_Large,
                                                     UserInfoProfileChangePopupUI::kTitleID, content);
    popup->goParent = ScrollList(content, Vector2(0, 30), Vector2(820, 420), &popup->scrollRect);
    auto grid = popup->goParent->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = Vector2(150, 180);
    grid->spacing = Vector2(12, 12);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five columns take 5 * 150 + 4 * 12 = 798 of the 820 wide view; a sixth would need 960 and be
    // cut off by the mask. In height two rows take 372 of 420, so the top of a third shows that
    // the grid scrolls.
    grid->constraintCount = 5;
    engine::Ref<engine::Object> cell = Rect(content, "goItem", Vector2(0, 0), Vector2(150, 180));
    BuildPictureCell(cell);
    // Switched off only after it is built, so that the pattern cell itself is never seen in the
    // popup.
    cell->SetActive(false);
    popup->goItem = cell;
    popup->button_OK = ui_templates::MakeButton(content, "button_OK", Vector2(0, -250), Vector2(240, 64), &popup->text_Button);
}

void BuildClub(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::Object> content;
    auto popup = Panel<UserInfoTeamChangePopupUI>(panel, PopupFrameUI::Type::Full, UserInfoTeamChangePopupUI::kTitleID,
                                                  content);
    // The picker is the one from team creation, built under this popup's contents. Changes to that
    // template therefore show up here too.
    engine::Ref<TeamCreateTeamSelectUI> picker = TeamCreateTemplates::BuildTeamSelect(content);
    // The popup's own buttons take the place of the picker's next step.
    if (picker->btn_NextStep) picker->btn_NextStep->gameObject()->SetActive(false);
    popup->uiTeamSelect = picker;
    // Placed to the right and not in the centre as in the other popups.
    const PriceButtons b = Buttons(content, Vector2(520, -250));
    popup->button_OK = b.free;
    popup->text_Ok = b.freeText;
    popup->button_Diamond = b.paid;
    popup->text_Diamond = b.price;
    popup->img_Diamond = b.icon;
}

} // namespace

// Ties each template path to its builder. The last part of a path has to match the name with which
// the popup's Open asks for its resource, so the two must be renamed together.
void UserInfoChangePopupTemplates::RegisterTemplates() {
    UITemplate::Register("UI/UserInfo/UserInfoNameChangePopupUI", BuildName);
    UITemplate::Register("UI/UserInfo/UserInfoNationChangePopupUI", BuildNation);
    UITemplate::Register("UI/UserInfo/UserInfoProfileChangePopupUI", BuildPicture);
    UITemplate::Register("UI/UserInfo/UserInfoTeamChangePopupUI", BuildClub);
}

// The top bar's template with its quick menu page, and the templates of what the bar and its
// page open: the game option box, the notification panel and the badges' red dot. Sized in the
// 1280x720 reference.
#include "scenes/GameNotiMessageUI.h"
#include "scenes/GameOptionBoxUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/QuickMenuPageUI.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::MakeButton;
using ui_templates::Rect;

// The drop-down panel is 200 high and a slot takes a 46 step, so four slots end at y -88, inside
// the edge at -100. A fifth would be centred at -114 and stick out.
constexpr int kDropSlots = 4;

// Adds a child rect with a plain white image and no sprite; position and size are relative to the
// centre of the parent.
engine::Ref<engine::Image> Icon(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                Vector2 size) {
    return AddImage(Rect(parent, name, at, size), Color::white, false);
}

// One item counter of 150x40: the icon covers x -73 to -37 and the value label -35 to 75, so the
// two do not overlap. The main counter and the drop-down slots share this layout.
UnitS::ItemCost ItemSlot(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at) {
    UnitS::ItemCost slot;
    slot.go_Item = Rect(parent, name, at, Vector2(150, 40));
    slot.img_itemIcon = Icon(slot.go_Item, "img_itemIcon", Vector2(-55, 0), Vector2(36, 36));
    slot.txt_itemValue = Label(slot.go_Item, "txt_itemValue", Vector2(20, 0), Vector2(110, 36), 22);
    return slot;
}

// The caller passes the whole panel as `bar`, so the dark backdrop stretches over the panel and
// not just over the 80-high strip.
void BuildQuickMenu(const engine::Ref<engine::Object>& bar, MainTopUI& top) {
    top.go_QuickMenu = ui_templates::Stretch(bar, "go_QuickMenu");
    AddImage(top.go_QuickMenu, Color(0, 0, 0, 0.5f));
    // The backdrop object itself carries the closing button, which makes the whole dimmed area its
    // tap target.
    top.btn_CloseQuickMenu = top.go_QuickMenu->AddComponent<engine::Button>();
    engine::Ref<engine::Object> pageObject = Rect(top.go_QuickMenu, "QuickMenuPageUI", Vector2(380, 0), Vector2(500, 640));
    AddImage(pageObject, Color(0.08f, 0.1f, 0.16f, 0.97f));
    engine::Ref<QuickMenuPageUI> page = pageObject->AddComponent<QuickMenuPageUI>();
    page->unit_Strings = pageObject->AddComponent<Unit::UnitStringUI>();
    // Pointers to the page's fields, so that one loop can fill them. This array and `names` run in
    // parallel: entry i of both must mean the same button, and i is also the button's slot in
    // `mStrings`.
    engine::Ref<engine::Button>* entries[] = {&page->btn_EventMode, &page->btn_TeamManage, &page->btn_Shop,
                                              &page->btn_Option,    &page->btn_Community,  &page->btn_Friend,
                                              &page->btn_Season,    &page->btn_FreeAgent,  &page->btn_Achievement};
    const char* names[] = {"btn_EventMode", "btn_TeamManage", "btn_Shop",     "btn_Option",     "btn_Community",
                           "btn_Friend",    "btn_Season",     "btn_FreeAgent", "btn_Achievement"};
    for (int i = 0; i < 9; ++i) {
        // Rows step down by 58 with a height of 50, leaving gaps of 8: i = 0 sits at y 200 and i =
        // 8 at -264, whose lower edge of -289 still fits the page's -320.
        engine::Ref<engine::Text> label;
        *entries[i] = MakeButton(pageObject, names[i], Vector2(0, 200.0f - 58.0f * static_cast<float>(i)),
                                 Vector2(440, 50), &label);
        // Pushed in loop order, so caption slot i belongs to entry i. An entry added to the arrays
        // needs the loop bound of 9 raised as well.
        page->unit_Strings->mStrings.push_back({label, 0});
    }
    // The event strip covers y 240 to 310, above the first menu button, whose top edge is at 225.
    engine::Ref<engine::Object> event = Rect(pageObject, "EventInfo", Vector2(0, 275), Vector2(460, 70));
    page->img_EventState = Icon(event, "img_EventState", Vector2(-190, 0), Vector2(60, 60));
    page->txt_ExpireTime = Label(event, "txt_ExpireTime", Vector2(120, 0), Vector2(200, 40), 22);
    page->go_EventType = Rect(event, "go_EventType", Vector2(-40, 0), Vector2(200, 60));
    page->img_Icon = Icon(page->go_EventType, "img_Icon", Vector2(-70, 0), Vector2(48, 48));
    page->txt_EvnetType = Label(page->go_EventType, "txt_EvnetType", Vector2(30, 0), Vector2(140, 40), 22);
    top.quickmenuPageUI = page;
    // The menu starts hidden, and `SetActive` comes last, once the page and its references are
    // complete.
    top.go_QuickMenu->SetActive(false);
}

// Builds the panel from the outside in: the component goes on the panel first, then each created
// part is stored in its field.
void BuildTopBar(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    engine::Ref<MainTopUI> top = panel->AddComponent<MainTopUI>();
    // With the centre of the 1280x720 reference as origin, y 320 and height 80 cover 280 to 360,
    // which is flush with the top edge.
    engine::Ref<engine::Object> bar = Rect(panel, "Bar", Vector2(0, 320), Vector2(1280, 80));
    AddImage(bar, Color(0.05f, 0.06f, 0.1f, 0.9f));

    top->button_Back = MakeButton(bar, "button_Back", Vector2(-600, 0), Vector2(70, 70), nullptr);
    // The icon is a child of the button, so it moves and hides together with it.
    top->image_Back = Icon(top->button_Back->gameObject(), "image_Back", Vector2(0, 0), Vector2(48, 48));
    top->text_Title = Label(bar, "text_Title", Vector2(-450, 0), Vector2(220, 50), 30);

    engine::Ref<engine::Object> user = Rect(bar, "go_UserInfo", Vector2(-170, 0), Vector2(320, 76));
    top->go_UserInfo = user;
    // The whole user block is the button; picture, emblem, name and flag are children laid out
    // inside its 320x76 area.
    top->btn_UserInfo = user->AddComponent<engine::Button>();
    AddImage(user, Color(1, 1, 1, 0.05f));
    top->img_ProfileIcon = Icon(user, "img_ProfileIcon", Vector2(-130, 0), Vector2(64, 64));
    top->img_TeamLogo = Icon(user, "img_TeamLogo", Vector2(-70, 0), Vector2(64, 64));
    top->text_Name = Label(user, "text_Name", Vector2(50, 12), Vector2(180, 34), 24);
    top->img_Nation = Icon(user, "img_Nation", Vector2(-10, -20), Vector2(36, 24));

    top->go_Gold = Rect(bar, "go_Gold", Vector2(80, 0), Vector2(160, 50));
    top->img_GoldIcon = Icon(top->go_Gold, "img_GoldIcon", Vector2(-60, 0), Vector2(36, 36));
    top->text_Gold = Label(top->go_Gold, "text_Gold", Vector2(20, 0), Vector2(120, 40), 22);
    top->go_Cash = Rect(bar, "go_Cash", Vector2(250, 0), Vector2(160, 50));
    top->img_CashIcon = Icon(top->go_Cash, "img_CashIcon", Vector2(-60, 0), Vector2(36, 36));
    top->text_Cash = Label(top->go_Cash, "text_Cash", Vector2(20, 0), Vector2(120, 40), 22);

    top->go_EtcInfo = Rect(bar, "go_EtcInfo", Vector2(420, 0), Vector2(170, 50));
    top->units_MainItem = ItemSlot(top->go_EtcInfo, "units_MainItem", Vector2(-10, 0));
    top->btn_EtcMoney = MakeButton(top->go_EtcInfo, "btn_EtcMoney", Vector2(75, 0), Vector2(30, 40), nullptr);
    // Hangs under the counter: its top edge is at y -30, just below the counter's lower edge of
    // -25. As a child of `go_EtcInfo` it disappears when the counter is hidden.
    top->go_DropBoxInfo = Rect(top->go_EtcInfo, "go_DropBoxInfo", Vector2(0, -130), Vector2(170, 200));
    AddImage(top->go_DropBoxInfo, Color(0.05f, 0.06f, 0.1f, 0.95f));
    // The open drop-down is its own closing button, over its full 170x200 area.
    top->btn_CloseEtcMoney = top->go_DropBoxInfo->AddComponent<engine::Button>();
    // Slots are pushed from top to bottom at y 70, 24, -22 and -68, so an index in
    // `units_DropItems` is also the visual order.
    for (int i = 0; i < kDropSlots; ++i)
        top->units_DropItems.push_back(
            ItemSlot(top->go_DropBoxInfo, "units_DropItems" + std::to_string(i), Vector2(0, 70.0f - 46.0f * static_cast<float>(i))));
    top->go_DropBoxInfo->SetActive(false);

    top->button_home = MakeButton(bar, "button_home", Vector2(530, 0), Vector2(70, 70), nullptr);
    top->img_home = Icon(top->button_home->gameObject(), "img_home", Vector2(0, 0), Vector2(48, 48));
    top->btn_QuickMenu = MakeButton(bar, "btn_QuickMenu", Vector2(600, 0), Vector2(70, 70), nullptr);
    // An offset of -70 from the bar's centre puts this 60-high button at y -100 to -40, directly
    // under the bar's lower edge.
    top->btn_Option = MakeButton(bar, "btn_Option", Vector2(460, -70), Vector2(60, 60), nullptr);
    BuildQuickMenu(panel, *top.Get());
}

// The size is set only if the panel's transform is a RectTransform; the red image is added in
// either case.
void BuildRedDot(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::RectTransform> rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    if (rect) rect->SetSizeDelta(Vector2(24, 24));
    AddImage(panel, Color(0.9f, 0.1f, 0.1f, 1), false);
}

} // namespace

// Registers the two local builders by path and has the option box and the notification panel
// register their own, so one call covers the bar and what it opens.
void MainTopUI::RegisterTemplate() {
    UITemplate::Register("UI/In_Common/MainTopUI", BuildTopBar);
    UITemplate::Register("UI/In_Common/GameNotiIconRC", BuildRedDot);
    GameOptionBoxUI::RegisterTemplate();
    GameNotiMessageUI::RegisterTemplate();
}

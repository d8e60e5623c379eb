// The global popups built in code: ticker, alarm box, timer box, long-press ring and loading page. (The top
// bar's template comes with the menu scenes: MainTopUI::RegisterTemplate.)
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/FlowText.h"
#include "ui/anim/UnitTweener.h"
#include "ui/PopupFrameUI.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/boxes/AlarmBoxUI.h"
#include "ui/boxes/BroadcastUI.h"
#include "ui/boxes/GameLoadingPageUI.h"
#include "ui/boxes/LongTouchUI.h"
#include "ui/boxes/TimerBoxUI.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/UnitLoopScrollUI.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

namespace ui_templates {

namespace {

// A strip along the top edge, `from` below it.
void TopStrip(const engine::Ref<engine::Object>& panel, float from, float height) {
    auto rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    rect->SetAnchorMin(engine::Vector2(0, 1));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    // With the pivot on the top edge, the position gives the distance from the parent's top to the
    // strip's top, whatever its height. From 80 with height 40 covers 80 to 120 below the edge.
    // The zero width in the size means exactly as wide as the parent.
    rect->SetPivot(engine::Vector2(0.5f, 1));
    rect->SetSizeDelta(engine::Vector2(0, height));
    rect->SetAnchoredPosition(engine::Vector2(0, -from));
}

// The strip: a dim line group holding a mask, the line flowing left inside it from its left edge.
void BuildBroadcast(const engine::Ref<engine::Object>& panel) {
    TopStrip(panel, 80, 40);
    engine::Ref<BroadcastUI> ticker = panel->AddComponent<BroadcastUI>();
    engine::Ref<engine::Object> group = Stretch(panel, "go_uiGroup");
    AddImage(group, engine::Color(0, 0, 0, 0.6f), false);
    engine::Ref<engine::Object> mask = Stretch(group, "Mask");
    auto maskRect = engine::Ref<engine::RectTransform>::Cast(mask->transform());
    // Pulls the mask in by 20 on the left and right, so the text is cut off before it reaches the
    // ends of the dim strip.
    maskRect->SetOffsetMin(engine::Vector2(20, 0));
    maskRect->SetOffsetMax(engine::Vector2(-20, 0));
    mask->AddComponent<engine::RectMask>();
    engine::Ref<engine::Text> line = Label(mask, "text_Desc", engine::Vector2(0, 0), engine::Vector2(0, 36), 24);
    line->alignment = engine::TextAnchor::MiddleLeft;
    // The label is created with zero width, so wrapping would leave no room for a line. Overflow
    // lets a message of any length run on to the right as one line.
    line->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    auto lineRect = engine::Ref<engine::RectTransform>::Cast(line->transform());
    // Anchors and pivot all lie on the left, so position 0 is the text's own left end at the
    // mask's left edge. With a centred pivot the starting point would shift with the length of the
    // message.
    lineRect->SetAnchorMin(engine::Vector2(0, 0.5f));
    lineRect->SetAnchorMax(engine::Vector2(0, 0.5f));
    lineRect->SetPivot(engine::Vector2(0, 0.5f));
    lineRect->SetAnchoredPosition(engine::Vector2(0, 0));
    engine::Ref<Unit::FlowText> flow = panel->AddComponent<Unit::FlowText>();
    // The flow moves the label and measures against the mask, so both must be the rects set up
    // above. The component itself sits on the panel, outside the group.
    flow->mTarget = lineRect;
    flow->mMask = maskRect;
    flow->mDir = Unit::FlowDir::Left;
    flow->mType = Unit::FlowType::EndOfText;
    // The ticker gets the group, not the panel, so the visible strip can be hidden while the
    // components on the panel stay active.
    ticker->go_uiGroup = group;
    ticker->unit_FlowText = flow;
    ticker->text_Desc = line;
}

// A strip below the top bar that grows in from nothing; buttons on its right.
void BuildAlarmBox(const engine::Ref<engine::Object>& panel) {
    auto rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    rect->SetSizeDelta(engine::Vector2(900, 200));
    rect->SetAnchoredPosition(engine::Vector2(0, 220));
    AddImage(panel, engine::Color(0.15f, 0.15f, 0.2f, 0.95f));
    engine::Ref<AlarmBoxUI> box = panel->AddComponent<AlarmBoxUI>();
    engine::Ref<Unit::UnitTweener> tweener = panel->AddComponent<Unit::UnitTweener>();
    // The growth is started through unit_Tweener and not by the panel appearing.
    tweener->mPlayOnStart = false;
    Unit::UnitTweener::TweenData grow;
    grow.target = rect;
    grow.tweenType = Unit::UnitTweener::TweenType::Scale;
    // Only the vertical scale starts at 0; x and z stay at 1, so the box unfolds in height at its
    // full width.
    grow.vecFrom = engine::Vector3(1, 0, 1);
    grow.vecTo = engine::Vector3(1, 1, 1);
    grow.duration = 0.25f;
    tweener->mList.push_back(grow);
    box->unit_Tweener = tweener;

    // Two layouts of the same message: text_Descs[0] is the wide one without buttons,
    // text_Descs[1] the narrower one beside them. The order of the two push_back calls fixes these
    // indices.
    engine::Ref<engine::Object> onlyText = Rect(panel, "onlyTextGroup", engine::Vector2(0, 0), engine::Vector2(860, 160));
    box->text_Descs.push_back(Label(onlyText, "text_Desc", engine::Vector2(0, 0), engine::Vector2(860, 160), 32));
    // At -150 and 560 wide this group ends at 130, while the first button starts at 220 - 70 =
    // 150, so text and buttons stay 20 apart.
    engine::Ref<engine::Object> withButtons =
        Rect(panel, "buttonOnlytext", engine::Vector2(-150, 0), engine::Vector2(560, 160));
    box->text_Descs.push_back(Label(withButtons, "text_Desc", engine::Vector2(0, 0), engine::Vector2(560, 160), 30));
    box->onlyTextGroup = onlyText;
    box->buttonOnlytext = withButtons;

    const engine::Vector2 buttonSize(140, 70);
    // The buttons are children of the panel and not of buttonOnlytext, so hiding that group does
    // not hide them; they have to be switched on their own.
    box->button_Ok = MakeButton(panel, "button_Ok", engine::Vector2(220, 40), buttonSize, &box->text_OkButton);
    box->button_Cancel =
        MakeButton(panel, "button_Cancel", engine::Vector2(370, 40), buttonSize, &box->text_CancelButton);
    // Sits under the buttons: they end at 40 - 35 = 5 and the timer's top is at -50 + 30 = -20.
    engine::Ref<engine::Object> timer = Rect(panel, "group_Timer", engine::Vector2(300, -50), engine::Vector2(200, 60));
    box->text_RemainSec = Label(timer, "text_RemainSec", engine::Vector2(0, 0), engine::Vector2(200, 60), 30);
    box->group_Timer = timer;
    // The countdown is optional, so the box starts without it.
    timer->SetActive(false);
}

// Icon slots in the timer box. It is separate from the message box's constant, so changing one
// layout leaves the other as it is.
constexpr int kTimerBoxIconPlaces = 2;

// The message box's layout with a countdown line under the text.
void BuildTimerBox(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    AddImage(panel, engine::Color(0, 0, 0, 0.6f));
    engine::Ref<TimerBoxUI> box = panel->AddComponent<TimerBoxUI>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle;
    frame->titleID = 1100004;
    box->frameUI = frame;

    engine::Ref<engine::Object> content = Stretch(panel, "Content");
    box->txtMessage = Label(content, "txtMessage", engine::Vector2(0, 40), engine::Vector2(1100, 300), 36);
    box->txtImageMsg = Label(content, "txtImageMsg", engine::Vector2(0, -70), engine::Vector2(1100, 120), 32);
    // Lies over the same area as txtMessage, so the two texts are meant to be used one at a time.
    box->text_TimerMessage =
        Label(content, "text_TimerMessage", engine::Vector2(0, 60), engine::Vector2(1100, 200), 36);

    engine::Ref<engine::Object> icons = Rect(content, "Icons", engine::Vector2(0, 110), engine::Vector2(700, 180));
    for (int i = 0; i < kTimerBoxIconPlaces; ++i) {
        // Centres the row as a whole: two slots land at -150 and 150. The float divisor keeps the
        // half step that integer division would drop.
        const float x = (i - (kTimerBoxIconPlaces - 1) / 2.0f) * 300.0f;
        engine::Ref<engine::Object> icon =
            Rect(icons, "Icon" + std::to_string(i), engine::Vector2(x, 0), engine::Vector2(160, 160));
        AddImage(icon, engine::Color(1, 1, 1, 1), false);
        engine::Ref<Unit::UnitItemUI> item = icon->AddComponent<Unit::UnitItemUI>();
        engine::Ref<engine::Text> count = Label(icon, "txtCount", engine::Vector2(0, -100), engine::Vector2(260, 40), 28);
        // The label under the icon shows a count and is stored in the slot itself, unlike the
        // message box, where the label is handed to the item as its name.
        box->uiIcons.push_back({icon, item, count});
    }

    // Centred at -110 and 80 high, the countdown ends at -150, above the buttons, whose tops are
    // at -240 + 55 = -185.
    engine::Ref<engine::Object> timer = Rect(content, "group_Timer", engine::Vector2(0, -110), engine::Vector2(300, 80));
    box->text_RemainSec = Label(timer, "text_RemainSec", engine::Vector2(0, 0), engine::Vector2(300, 80), 44);
    box->group_Timer = timer;
    // Hides the whole group, the seconds label included, until a countdown is wanted.
    timer->SetActive(false);

    const engine::Vector2 buttonSize(380, 110);
    box->btnOK.button = MakeButton(content, "btnOK", engine::Vector2(-260, -240), buttonSize, &box->btnOK.text);
    box->btnCancel.button =
        MakeButton(content, "btnCancel", engine::Vector2(260, -240), buttonSize, &box->btnCancel.text);
    // Takes the same place as btnCancel, so just one of the two should be visible at a time.
    box->btnAction.button =
        MakeButton(content, "btnAction", engine::Vector2(260, -240), buttonSize, &box->btnAction.text);
}

// The panel follows the held item; the ring group sits beside it.
void BuildLongTouch(const engine::Ref<engine::Object>& panel) {
    auto rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    // The panel has no size and no image: it is a mere point to be moved to the item, and it
    // covers nothing there.
    rect->SetSizeDelta(engine::Vector2(0, 0));
    engine::Ref<LongTouchUI> touch = panel->AddComponent<LongTouchUI>();
    engine::Ref<engine::Object> ring = Rect(panel, "rt_Parent", engine::Vector2(0, 0), engine::Vector2(120, 120));
    engine::Ref<engine::Image> fill = AddImage(ring, engine::Color(1, 1, 1, 0.8f), false);
    // The fill amount has an effect on a Filled image alone, so the type is set along with it. At
    // 0 nothing of the ring is drawn yet.
    fill->type = engine::Image::Type::Filled;
    fill->SetFillAmount(0);
    touch->rt_Parent = engine::Ref<engine::RectTransform>::Cast(ring->transform());
    touch->image_Fill = fill;
    // Hides the ring but leaves the panel active, so LongTouchUI can still work while nothing is
    // held.
    ring->SetActive(false);
}

constexpr int kLoadingPictures = 12;  // LOADING_IMG_003 onwards
// Used both for the visible window and for the width of each picture, so one picture fills the
// window exactly and each page of the snap is one picture.
const engine::Vector2 kLoadingPictureSize(1000, 500);

// The whole screen: the picture carousel (a ring of pictures under a paging snap), a tip line and
// the loading bar along the bottom.
void BuildGameLoadingPage(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    AddImage(panel, engine::Color(0.05f, 0.06f, 0.1f, 1));
    engine::Ref<GameLoadingPageUI> page = panel->AddComponent<GameLoadingPageUI>();
    engine::Ref<engine::Object> pictures = Rect(panel, "unitLoopScroll", engine::Vector2(0, 60), kLoadingPictureSize);
    // A transparent image over the window, so that a drag has something to land on; the pictures
    // themselves are added with the flag off.
    AddImage(pictures, engine::Color(0, 0, 0, 0));
    pictures->AddComponent<engine::RectMask>();
    engine::Ref<LoopScrollRect> ring = pictures->AddComponent<LoopScrollRect>();
    ring->horizontal = true;
    ring->vertical = false;
    // The pictures form a ring, so scrolling may not stop or spring back at the ends of the
    // content as the other movement types would make it.
    ring->movementType = engine::ScrollRect::MovementType::Unrestricted;
    engine::Ref<engine::Object> holder = engine::Object::CreateUI("Content");
    holder->SetParent(pictures, false);
    auto content = engine::Ref<engine::RectTransform>::Cast(holder->transform());
    // The content is pinned to the window's left edge at full height and extends to the right from
    // there.
    content->SetAnchorMin(engine::Vector2(0, 0));
    content->SetAnchorMax(engine::Vector2(0, 1));
    content->SetPivot(engine::Vector2(0, 0.5f));
    // The width follows from the constants: 1000 * 12 = 12000, one window width per picture.
    // Adding spacing to the row would break this match.
    content->SetSizeDelta(engine::Vector2(kLoadingPictureSize.x * kLoadingPictures, 0));
    engine::Ref<engine::HorizontalLayoutGroup> row = holder->AddComponent<engine::HorizontalLayoutGroup>();
    // The layout group places the pictures but must leave their widths alone; stretching or
    // shrinking them would put the pages out of step with the window.
    row->childControlWidth = false;
    row->childForceExpandWidth = false;
    ring->content = content;
    for (int i = 0; i < kLoadingPictures; ++i) {
        engine::Ref<engine::Object> picture = engine::Object::CreateUI("GameLoadingPageItem");
        picture->SetParent(holder, false);
        engine::Ref<engine::RectTransform>::Cast(picture->transform())
            ->SetSizeDelta(engine::Vector2(kLoadingPictureSize.x, 0));
        engine::Ref<GameLoadingPageItem> item = picture->AddComponent<GameLoadingPageItem>();
        // The picture starts as a plain white image; the item holds the reference through which
        // its sprite can be set.
        item->imgTutorial = AddImage(picture, engine::Color::white, false);
    }
    // Added after the ring and its pictures are in place. Scroll rect, snap and carousel share one
    // object, and the page reaches them through the carousel.
    engine::Ref<Unit::UnitLoopScrollUI> carousel = pictures->AddComponent<Unit::UnitLoopScrollUI>();
    carousel->uiLoopScroll = ring;
    carousel->uiSnap = pictures->AddComponent<engine::HorizontalScrollSnap>();
    page->unitLoopScroll = carousel;
    page->txtTip = Label(panel, "txtTip", engine::Vector2(0, -250), engine::Vector2(1100, 60), 28);

    engine::Ref<engine::Object> bar = Rect(panel, "sldLoadingBar", engine::Vector2(0, -310), engine::Vector2(1100, 24));
    AddImage(bar, engine::Color(0.2f, 0.2f, 0.25f, 1), false);
    engine::Ref<engine::Object> fillArea = Stretch(bar, "Fill Area");
    engine::Ref<engine::Object> fill = Stretch(fillArea, "Fill");
    AddImage(fill, engine::Color(0.3f, 0.7f, 1, 1), false);
    engine::Ref<engine::Slider> slider = bar->AddComponent<engine::Slider>();
    // The slider shows its value by resizing this rect inside Fill Area, so the coloured part
    // grows across the bar.
    slider->fillRect = engine::Ref<engine::RectTransform>::Cast(fill->transform());
    // The bar just displays progress; the player can't drag it.
    slider->interactable = false;
    // The range is set before the value, so the value is checked against 0 to 1. Setting it
    // without notifying keeps change listeners quiet while the page is being built.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValueWithoutNotify(0);
    page->sldLoadingBar = slider;
}

} // namespace

// Hands each builder over under its path and builds nothing itself. A popup is looked up by this
// exact text, so a path changed here must change wherever it is requested.
void RegisterGlobalPopupTemplates() {
    UITemplate::Register("UI/In_Common/BroadcastUI", BuildBroadcast);
    UITemplate::Register("UI/In_Common/AlarmBoxUI", BuildAlarmBox);
    UITemplate::Register("UI/In_Common/BoxUI/TimerBoxUI", BuildTimerBox);
    UITemplate::Register("UI/In_Common/LongTouchUI", BuildLongTouch);
    UITemplate::Register("UI/In_Common/GameLoadingPageUI", BuildGameLoadingPage);
}

} // namespace ui_templates

/*
 * Funnels the opening forms into Apply, which works on the one shared box in main: it settles the
 * old question, then sets icons, message, buttons, title and timer in that order. CountStep
 * reschedules itself once a second until the time is up or StopTimer cancels it. Buttons, breaks
 * and the countdown's end meet in OnMessage, which hides the box and stops the timer before the
 * callback runs, as that callback may open the same box again.
 */
#include "ui/boxes/TimerBoxUI.h"

#include "engine/core/Routine.h"
#include "model/ItemsUtility.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kOkLabelID = 900501;
constexpr int kCancelLabelID = 900502;
constexpr int kActionLabelID = 900503;
constexpr int kTitleID = 1100004;
constexpr const char* kCountStep = "CountStep";

// Used for the title; empty button labels get their default inside ShowButtons.
std::string OrText(const std::string& text, int id) { return text.empty() ? Manage::Utility::GetString(id) : text; }

} // namespace

// ---- opening forms ------------------------------------------------------------------------

engine::Ref<TimerBoxUI> TimerBoxUI::Open(MsgType type, int stringId) {
    // Without a main box nothing is shown and the callback of the other forms is dropped uncalled.
    // The -1 amounts mean no cash or gold icon, and 0 seconds means no countdown.
    if (main) main->Apply(type, nullptr, {}, Manage::Utility::GetString(stringId), {}, {}, {}, nullptr, -1, -1, 0, 0);
    return main;
}

engine::Ref<TimerBoxUI> TimerBoxUI::Open(MsgType type, const std::string& text) {
    if (main) main->Apply(type, nullptr, {}, text, {}, {}, {}, nullptr, -1, -1, 0, 0);
    return main;
}

engine::Ref<TimerBoxUI> TimerBoxUI::Open(MsgType type, dgMsgInvoke callback, const std::string& text,
                                         const std::string& title, const std::string& ok, const std::string& cancel,
                                         const std::string& action) {
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, nullptr, -1, -1, 0, 0);
    return main;
}

engine::Ref<TimerBoxUI> TimerBoxUI::Open(MsgType type, dgMsgInvoke callback, std::shared_ptr<ItemUnitEx> unit,
                                         const std::string& text, const std::string& title, const std::string& ok,
                                         const std::string& cancel, const std::string& action) {
    // The list lives until this function returns, which is enough because Apply reads the items
    // during the call and does not keep the pointer.
    ItemUnits units;
    units.Add(std::move(unit));
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, &units, -1, -1, 0, 0);
    return main;
}

engine::Ref<TimerBoxUI> TimerBoxUI::Open(MsgType type, dgMsgInvoke callback, const ItemUnits& units,
                                         const std::string& text, const std::string& title, const std::string& ok,
                                         const std::string& cancel, const std::string& action) {
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, &units, -1, -1, 0, 0);
    return main;
}

engine::Ref<TimerBoxUI> TimerBoxUI::Open(MsgType type, dgMsgInvoke callback, const std::string& text, int64_t gold,
                                         int64_t cash, const std::string& title, const std::string& ok,
                                         const std::string& cancel, const std::string& action) {
    // Apply takes cash before gold, the reverse of this form's parameters; both are int64_t, so
    // the compiler would not notice a swap.
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, nullptr, cash, gold, 0, 0);
    return main;
}

engine::Ref<TimerBoxUI> TimerBoxUI::Open(MsgType type, dgMsgInvoke callback, const ItemUnits& units,
                                         const std::string& text, int64_t gold, int64_t cash,
                                         const std::string& title, const std::string& ok, const std::string& cancel,
                                         const std::string& action) {
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, &units, cash, gold, 0, 0);
    return main;
}

engine::Ref<TimerBoxUI> TimerBoxUI::Open(MsgType type, dgMsgInvoke callback, const std::string& title,
                                         const std::string& text, const std::string& cancel, int seconds,
                                         int cancelSeconds) {
    if (main)
        main->Apply(type, std::move(callback), title, text, {}, cancel, {}, nullptr, -1, -1, seconds, cancelSeconds);
    return main;
}

void TimerBoxUI::Close(bool isForce) {
    if (!main) return;
    // The callback is dropped uncalled here, so whoever waits for an answer gets none. The normal
    // path below answers through OnBreak.
    if (isForce) {
        main->StopTimer();
        main->UIBase::SetActive(false);
        main->onMessage = nullptr;
        return;
    }
    main->OnBreak();
}

// ---- the box ------------------------------------------------------------------------------

void TimerBoxUI::Apply(MsgType type, dgMsgInvoke callback, const std::string& title, const std::string& text,
                       const std::string& ok, const std::string& cancel, const std::string& action,
                       const ItemUnits* items, int64_t cash, int64_t gold, int seconds, int cancelSeconds) {
    // Runs before currType changes, because OnBreak picks the answer by the old type: a waiting Ok
    // box gets Ok even if the new one is of type Cancel. It also hides the box, so the activation
    // has to follow it.
    BreakAll();
    UIBase::SetActive(true);
    currType = type;
    onMessage = std::move(callback);
    // Icons come first since the message field depends on whether at least one was shown.
    const bool withIcons = ShowIcons(items, cash, gold);
    ApplyMessage(text, withIcons, seconds > 0);
    ApplyButton(type, ok, cancel, action);
    ApplyFrame(title);
    // Must follow ApplyButton, which enables Cancel and the frame's close button; in the other
    // order the countdown's locks would be undone.
    ApplyTimer(seconds, cancelSeconds);
}

void TimerBoxUI::ApplyMessage(const std::string& text, bool withIcons, bool withTimer) {
    // One of three text fields is visible, chosen by layout. The opening forms do not combine
    // icons with a countdown; a direct Apply with both would show two fields.
    UIUtil::SetActive(txtMessage, !withIcons && !withTimer);
    UIUtil::SetActive(txtImageMsg, withIcons);
    UIUtil::SetActive(text_TimerMessage, withTimer);
    UIUtil::SetText(txtMessage, text);
    UIUtil::SetText(txtImageMsg, text);
    UIUtil::SetText(text_TimerMessage, text);
}

void TimerBoxUI::ApplyButton(MsgType type, const std::string& ok, const std::string& cancel,
                             const std::string& action) {
    MsgBoxParts::ShowButtons(type, btnOK, btnCancel, btnAction, ok, cancel, action,
                             {kOkLabelID, kCancelLabelID, kActionLabelID});
    if (frameUI) frameUI->SetCloseButton(true);
}

void TimerBoxUI::ApplyFrame(const std::string& title) {
    if (frameUI) frameUI->SetTitle(OrText(title, kTitleID));
}

void TimerBoxUI::ApplyTimer(int seconds, int cancelSeconds) {
    // A step left over from an earlier countdown would run beside the new one, and both would
    // lower the same counter.
    StopTimer();
    if (seconds < 1) {
        UIUtil::SetActive(group_Timer, false);
        return;
    }
    if (frameUI) frameUI->SetCloseButton(false);
    UIUtil::SetButtonEnabled(btnCancel.button, false);
    UIUtil::SetActive(group_Timer, true);
    remainSec_ = seconds;
    // The remaining time at which Cancel unlocks. For 5 seconds with 3 locked it is 2: Cancel
    // stays locked while 5, 4 and 3 are shown and opens at 2. With cancelSeconds 0 it opens at
    // once; with cancelSeconds equal to or above seconds it stays locked to the end.
    unlockSec_ = seconds - cancelSeconds;
    // Called directly so that the first number appears without a second's wait.
    CountStep();
}

void TimerBoxUI::CountStep() {
    // Reached one second after 1 was shown, so a count of 5 ends after about 5 seconds. The answer
    // is Cancel for every type, unlike OnBreak, which gives Ok for type Ok.
    if (remainSec_ < 1) {
        OnMessage(MsgID::Cancel);
        return;
    }
    if (unlockSec_ >= remainSec_) UIUtil::SetButtonEnabled(btnCancel.button, true);
    UIUtil::SetText(text_RemainSec, std::to_string(remainSec_));
    // Lowered after display, so between steps remainSec_ is one less than the number on screen.
    --remainSec_;
    engine::Ref<TimerBoxUI> self(this);
    engine::Invoke(self, kCountStep, 1, [self] {
        if (self) self->CountStep();
    });
}

void TimerBoxUI::StopTimer() { engine::CancelInvoke(engine::Ref<TimerBoxUI>(this), kCountStep); }

// True while a next step is scheduled. The last step schedules none, so a callback answered by the
// countdown's end sees false unless it starts a new one.
bool TimerBoxUI::isCounting() const {
    return engine::IsInvoking(engine::Ref<TimerBoxUI>(const_cast<TimerBoxUI*>(this)), kCountStep);
}

void TimerBoxUI::BreakAll() { MsgBoxParts::BreakAll(onMessage, [this] { OnBreak(); }, kMaxBreakRounds, "TimerBox"); }

bool TimerBoxUI::ShowIcons(const ItemUnits* items, int64_t cash, int64_t gold) {
    // Clears the previous opening's icons and also resets the places for FreeIcon, which takes an
    // inactive icon as free.
    for (IconItem& place : uiIcons) UIUtil::SetActive(place.icon, false);
    bool shown = false;
    if (items) {
        // Units keep their own index, and those beyond the last place are not shown. A null unit
        // leaves its place inactive for the amounts below: with three places and the units A and
        // null, A takes the first, cash the second and gold the third.
        for (size_t i = 0; i < uiIcons.size() && static_cast<int>(i) < items->count(); ++i) {
            std::shared_ptr<ItemUnitEx> unit = items->Item(static_cast<int>(i));
            if (!unit) continue;
            UIUtil::SetActive(uiIcons[i].icon, true);
            if (uiIcons[i].item) uiIcons[i].item->Apply(unit->itemTID);
            UIUtil::SetText(uiIcons[i].txtCount, Items::Utility::GetItemCountByEffectType(unit->itemTID, unit->itemCount));
            shown = true;
        }
    }
    const std::pair<int, int64_t> amounts[] = {{ItemTBL::cashTID(), cash}, {ItemTBL::goldTID(), gold}};
    for (const auto& [itemTID, amount] : amounts) {
        // Zero still gets an icon with its number; just negative amounts are left out.
        if (amount < 0) continue;
        IconItem* place = FreeIcon();
        // With every place taken by items the amount is silently not shown.
        if (!place) continue;
        UIUtil::SetActive(place->icon, true);
        if (place->item) place->item->Apply(itemTID);
        UIUtil::SetText(place->txtCount, Manage::Utility::GetNumberString(amount));
        shown = true;
    }
    return shown;
}

TimerBoxUI::IconItem* TimerBoxUI::FreeIcon() {
    // The caller must activate the returned place before asking again, or the next call returns
    // the same one.
    for (IconItem& place : uiIcons)
        if (place.icon && !place.icon->ActiveSelf()) return &place;
    return nullptr;
}

// A box of type Ok has no Cancel button, so closing it counts as agreement.
void TimerBoxUI::OnBreak() { OnMessage(currType == MsgType::Ok ? MsgID::Ok : MsgID::Cancel); }

void TimerBoxUI::OnMessage(MsgID id) {
    // Hiding and stopping come before the answer: a callback that opens this box again would
    // otherwise see its new box hidden and its countdown cancelled on return.
    UIBase::SetActive(false);
    StopTimer();
    MsgBoxParts::Answer(onMessage, id);
}

void TimerBoxUI::OnOk() {
    OnMessage(MsgID::Ok);
    MsgBoxParts::PlayAnswerSound(MsgID::Ok);
}

void TimerBoxUI::OnCancel() {
    OnMessage(MsgID::Cancel);
    MsgBoxParts::PlayAnswerSound(MsgID::Cancel);
}

void TimerBoxUI::OnAction() {
    OnMessage(MsgID::Action);
    MsgBoxParts::PlayAnswerSound(MsgID::Action);
}

void TimerBoxUI::Init() {
    UIBase::Init();
    // Discards a waiting callback without an answer, so this is no way to close an open box.
    onMessage = nullptr;
    if (frameUI) frameUI->Init();
}

void TimerBoxUI::Awake() { MsgBoxParts::BindAnswers(*this); }

// Keeps a clone from answering a question that was put to its source.
void TimerBoxUI::OnCloned(engine::CloneContext&) { onMessage = nullptr; }

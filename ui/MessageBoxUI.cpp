/*
 * Funnels the opening forms into Apply on the shared box `main`, which answers whatever box is
 * still pending, stores the new type and callback, then fills icons, text, buttons and title.
 * Button presses, the back key and Close(false) all end in OnMessage, which hides the box and then
 * passes the answer to the stored callback. The frame takes a title or a close button only once it
 * is loaded, which Init sees to.
 */
#include "ui/MessageBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Routine.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kOkLabelID = 1001001;
constexpr int kCancelLabelID = 1001002;
constexpr int kActionLabelID = 1001003;
constexpr int kTitleID = 1100004;
// Both Invoke in Apply and CancelInvoke in Hide go by this name; if they differed, a box already
// answered could still pop up after its delay.
constexpr const char* kDelayShow = "DelayShow";

std::string OrText(const std::string& text, int id) { return text.empty() ? Manage::Utility::GetString(id) : text; }

} // namespace

// ---- opening forms ------------------------------------------------------------------------

engine::Ref<MessageBoxUI> MessageBoxUI::Open(MsgType type, int stringId, float delay) {
    // The two -1 amounts are below 0, so ShowIcons skips cash and gold; a 0 would already take up
    // an icon place.
    if (main) main->Apply(type, nullptr, {}, Manage::Utility::GetString(stringId), {}, {}, {}, nullptr, -1, -1, delay);
    return main;
}

engine::Ref<MessageBoxUI> MessageBoxUI::Open(MsgType type, const std::string& text, float delay) {
    if (main) main->Apply(type, nullptr, {}, text, {}, {}, {}, nullptr, -1, -1, delay);
    return main;
}

engine::Ref<MessageBoxUI> MessageBoxUI::Open(MsgType type, dgMsgInvoke callback, const std::string& text,
                                             const std::string& title, const std::string& ok, const std::string& cancel,
                                             const std::string& action, float delay) {
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, nullptr, -1, -1, delay);
    return main;
}

engine::Ref<MessageBoxUI> MessageBoxUI::Open(MsgType type, dgMsgInvoke callback, std::shared_ptr<ItemUnitEx> unit,
                                             const std::string& text, const std::string& title, const std::string& ok,
                                             const std::string& cancel, const std::string& action, float delay) {
    // The list is local to this call: Apply reads it while it runs, and the delayed show does not
    // capture it.
    ItemUnits units;
    units.Add(std::move(unit));
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, &units, -1, -1, delay);
    return main;
}

engine::Ref<MessageBoxUI> MessageBoxUI::Open(MsgType type, dgMsgInvoke callback, const ItemUnits& units,
                                             const std::string& text, const std::string& title, const std::string& ok,
                                             const std::string& cancel, const std::string& action, float delay) {
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, &units, -1, -1, delay);
    return main;
}

engine::Ref<MessageBoxUI> MessageBoxUI::Open(MsgType type, dgMsgInvoke callback, const std::string& text, int64_t gold,
                                             int64_t cash, const std::string& title, const std::string& ok,
                                             const std::string& cancel, const std::string& action, float delay) {
    // The callers' order is gold, then cash, but Apply takes cash first; both are int64_t, so
    // swapping them would still compile.
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, nullptr, cash, gold, delay);
    return main;
}

engine::Ref<MessageBoxUI> MessageBoxUI::Open(MsgType type, dgMsgInvoke callback, const ItemUnits& units,
                                             const std::string& text, int64_t gold, int64_t cash,
                                             const std::string& title, const std::string& ok, const std::string& cancel,
                                             const std::string& action, float delay) {
    if (main) main->Apply(type, std::move(callback), title, text, ok, cancel, action, &units, cash, gold, delay);
    return main;
}

engine::Ref<MessageBoxUI> MessageBoxUI::OpenWithCloseButton(MsgType type, dgMsgInvoke callback, const std::string& text,
                                                            bool showCloseButton, const std::string& title,
                                                            const std::string& ok, const std::string& cancel,
                                                            const std::string& action, float delay) {
    if (!main) return main;
    main->Apply(type, std::move(callback), title, text, ok, cancel, action, nullptr, -1, -1, delay);
    // Has to follow Apply, whose ShowButtons turns the close button on for every box. For the same
    // reason a button hidden here is back for the next box.
    main->SetActiveCloseButton(showCloseButton);
    return main;
}

void MessageBoxUI::Close(bool isForce) {
    if (!main) return;
    if (isForce) {
        main->Hide();
        // Otherwise the next Apply could still answer the callback of a box that was closed
        // without an answer.
        main->onMessage = nullptr;
        return;
    }
    // The answer consumes the callback; a box its callback opens keeps its own.
    main->OnBreak();
}

// ---- the box ------------------------------------------------------------------------------

void MessageBoxUI::Apply(MsgType type, dgMsgInvoke callback, const std::string& title, const std::string& text,
                         const std::string& ok, const std::string& cancel, const std::string& action,
                         const ItemUnits* items, int64_t cash, int64_t gold, float delay) {
    // Runs while currType and onMessage still describe the old box: a pending OkCancel box is
    // answered Cancel even when the new one is of type Ok.
    BreakAll();
    if (delay <= 0) {
        UIBase::SetActive(true);
    } else {
        engine::Ref<MessageBoxUI> self(this);
        // The content is filled in below at once and only the showing waits. The Ref is tested
        // when the delay ends, as the box may be gone by then.
        engine::Invoke(self, kDelayShow, delay, [self] {
            if (self) self->DelayShow();
        });
    }
    currType = type;
    onMessage = std::move(callback);

    // True once at least one icon place is taken. Both texts get the message, but only the one
    // that fits the layout is active.
    const bool withIcons = ShowIcons(items, cash, gold);
    UIUtil::SetActive(txtMessage, !withIcons);
    UIUtil::SetActive(txtImageMsg, withIcons);
    UIUtil::SetText(txtMessage, text);
    UIUtil::SetText(txtImageMsg, text);

    ShowButtons(type, ok, cancel, action);
    if (frameUI) frameUI->SetTitle(OrText(title, kTitleID));
}

void MessageBoxUI::BreakAll() { MsgBoxParts::BreakAll(onMessage, [this] { OnBreak(); }, kMaxBreakRounds, "MessageBox"); }

bool MessageBoxUI::ShowIcons(const ItemUnits* items, int64_t cash, int64_t gold) {
    // All places start hidden because FreeIcon knows a free place by its inactive icon, so one
    // left on from the previous box would count as taken. With three places, one item, cash 50 and
    // gold -1, the item takes the first, cash the second, and the third stays hidden.
    for (IconItem& place : uiIcons) UIUtil::SetActive(place.icon, false);
    bool shown = false;
    if (items) {
        for (size_t i = 0; i < uiIcons.size() && static_cast<int>(i) < items->count(); ++i) {
            UIUtil::SetActive(uiIcons[i].icon, true);
            if (uiIcons[i].item)
                uiIcons[i].item->Apply(items->Item(static_cast<int>(i)).get(), Unit::UnitItemUI::NameType::xCOUNT);
            shown = true;
        }
    }
    const std::pair<MoneyType, int64_t> amounts[] = {{MoneyType::Cash, cash}, {MoneyType::Gold, gold}};
    for (const auto& [money, amount] : amounts) {
        if (amount < 0) continue;
        IconItem* place = FreeIcon();
        // Items were placed first, so when they fill every place the amount gets no icon.
        if (!place) continue;
        UIUtil::SetActive(place->icon, true);
        if (amount > 0 && place->item) place->item->Apply(money, amount, Unit::UnitItemUI::NameType::COUNT);
        shown = true;
    }
    return shown;
}

MessageBoxUI::IconItem* MessageBoxUI::FreeIcon() {
    for (IconItem& place : uiIcons)
        if (place.icon && !place.icon->ActiveSelf()) return &place;
    return nullptr;
}

void MessageBoxUI::ShowButtons(MsgType type, const std::string& ok, const std::string& cancel,
                               const std::string& action) {
    MsgBoxParts::ShowButtons(type, btnOK, btnCancel, btnAction, ok, cancel, action,
                             {kOkLabelID, kCancelLabelID, kActionLabelID});
    SetActiveCloseButton(true);
}

void MessageBoxUI::OnBreak() { OnMessage(currType == MsgType::Ok ? MsgID::Ok : MsgID::Cancel); }

void MessageBoxUI::OnMessage(MsgID id) {
    // Hiding comes first because the callback may open the next box on this same object; hiding
    // afterwards would take that one off the screen and cancel its delayed show.
    Hide();
    MsgBoxParts::Answer(onMessage, id);
}

void MessageBoxUI::Hide() {
    engine::CancelInvoke(engine::Ref<MessageBoxUI>(this), kDelayShow);
    UIBase::SetActive(false);
}

void MessageBoxUI::OnOk() {
    // The answer goes out first, so the callback has returned before the sound is requested.
    OnMessage(MsgID::Ok);
    MsgBoxParts::PlayAnswerSound(MsgID::Ok);
}

void MessageBoxUI::OnCancel() {
    OnMessage(MsgID::Cancel);
    MsgBoxParts::PlayAnswerSound(MsgID::Cancel);
}

void MessageBoxUI::OnAction() {
    OnMessage(MsgID::Action);
    MsgBoxParts::PlayAnswerSound(MsgID::Action);
}

void MessageBoxUI::SetActiveCloseButton(bool active) {
    if (frameUI) frameUI->SetCloseButton(active);
}

bool MessageBoxUI::Shuts() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    OnBreak();
    return true;
}

void MessageBoxUI::Init() {
    UIBase::Init();
    onMessage = nullptr;
    if (frameUI) frameUI->Init();
}

void MessageBoxUI::Awake() { MsgBoxParts::BindAnswers(*this); }

void MessageBoxUI::OnCloned(engine::CloneContext&) {
    // With the callback copied along, the original and the copy could each answer it.
    onMessage = nullptr;
}

#pragma once
// The parts the message box and the timer box share: three labelled buttons shown by the box's
// type, their taps and the frame's close bound to the box, and the answer that consumes the
// pending callback (so that the callback may open the next box).
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/MsgType.h"

#include <functional>
#include <string>

namespace MsgBoxParts {

struct ButtonItem {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
};

// The default texts of the three buttons.
struct LabelIDs {
    int ok = 0;
    int cancel = 0;
    int action = 0;
};

// Ok shown unless the type is Cancel, Cancel for Cancel and OkCancel, Action for OkAction; an
// empty label takes the text of its id; Cancel usable.
void ShowButtons(MsgType type, const ButtonItem& ok, const ButtonItem& cancel, const ButtonItem& action,
                 const std::string& okText, const std::string& cancelText, const std::string& actionText,
                 const LabelIDs& ids);

// The pending callback cleared, then called with the answer; nothing when none is pending.
void Answer(dgMsgInvoke& pending, MsgID id);

// The UI sound of a pressed button: Cancel for Cancel, else Ok.
void PlayAnswerSound(MsgID id);

// Breaks the open box until no callback is pending, at most `rounds` times; past that one warning
// naming the box, and the box opened last keeps its callback.
void BreakAll(const dgMsgInvoke& pending, const std::function<void()>& breakOnce, int rounds, const char* boxName);

template <class Box>
void BindButton(Box& box, const ButtonItem& item, void (Box::*handler)()) {
    if (!item.button) return;
    engine::Ref<Box> self(&box);
    item.button->onClick.AddListener([self, handler] {
        if (Box* target = self.Get()) (target->*handler)();
    });
}

// The box's Ok, Cancel and Action buttons to OnOk, OnCancel and OnAction, its frame's close to
// Break.
template <class Box>
void BindAnswers(Box& box) {
    BindButton(box, box.btnOK, &Box::OnOk);
    BindButton(box, box.btnCancel, &Box::OnCancel);
    BindButton(box, box.btnAction, &Box::OnAction);
    if (!box.frameUI) return;
    engine::Ref<Box> self(&box);
    box.frameUI->onClickClose->AddListener([self] {
        if (Box* target = self.Get()) target->Break();
    });
}

} // namespace MsgBoxParts

/*
 * Holds the button layout, answer and clearing logic that works on a box's own fields passed by
 * reference. BreakAll drives the box's break function, which is expected to reach Answer, and
 * rereads the pending callback after each round to see whether an answer opened another box.
 */
#include "ui/boxes/MsgBoxParts.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace MsgBoxParts {

namespace {

std::string OrText(const std::string& text, int id) { return text.empty() ? Manage::Utility::GetString(id) : text; }

} // namespace

void ShowButtons(MsgType type, const ButtonItem& ok, const ButtonItem& cancel, const ButtonItem& action,
                 const std::string& okText, const std::string& cancelText, const std::string& actionText,
                 const LabelIDs& ids) {
    // OkCancel gives Ok and Cancel, OkAction gives Ok and Action, and Cancel leaves just its own
    // button.
    UIUtil::SetActive(ok.button, type != MsgType::Cancel);
    UIUtil::SetActive(cancel.button, type == MsgType::Cancel || type == MsgType::OkCancel);
    UIUtil::SetActive(action.button, type == MsgType::OkAction);
    UIUtil::SetText(ok.text, OrText(okText, ids.ok));
    UIUtil::SetText(cancel.text, OrText(cancelText, ids.cancel));
    UIUtil::SetText(action.text, OrText(actionText, ids.action));
    // A countdown may have left the button locked, so a caller that wants it locked must do so
    // after this call.
    UIUtil::SetButtonEnabled(cancel.button, true);
}

void Answer(dgMsgInvoke& pending, MsgID id) {
    if (!pending) return;
    // Moving alone need not leave pending empty, hence the explicit clear. It comes before the
    // call so that a callback stored during the call survives.
    dgMsgInvoke callback = std::move(pending);
    pending = nullptr;
    callback(id);
}

void PlayAnswerSound(MsgID id) {
    AppSound::PlayUISound(id == MsgID::Cancel ? UIEffectSound::Cancel : UIEffectSound::Ok, true, 0, 0);
}

// pending refers to the box's live field; a copy would not show callbacks added by breakOnce. At
// least one break runs when rounds is positive, even with nothing pending, which also hides an
// open box.
void BreakAll(const dgMsgInvoke& pending, const std::function<void()>& breakOnce, int rounds, const char* boxName) {
    for (int round = 0; round < rounds; ++round) {
        breakOnce();
        if (!pending) return;
    }
    engine::Log::Warning(std::string("[UI] ") + boxName +
                         " callbacks kept opening boxes; the last one is replaced unanswered");
}

} // namespace MsgBoxParts

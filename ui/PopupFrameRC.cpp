/*
 * Passes the title and the close button's visibility on to the loaded frame's widgets, and turns a
 * click on that button into the close event.
 */
#include "ui/PopupFrameRC.h"

#include "app/AppSound.h"
#include "engine/ui/Button.h"
#include "ui/UIUtil.h"

// onClickClose is left out of the list on purpose of its default initializer, which makes a new
// event; sharing the pointer would let a copy's close button call the original's listeners.
PopupFrameRC::PopupFrameRC(const PopupFrameRC& other)
    : engine::Cloneable<PopupFrameRC, UIBase>(other), text_Title(other.text_Title),
      go_CloseButton(other.go_CloseButton), go_Dummy(other.go_Dummy) {}

void PopupFrameRC::SetTitle(const std::string& text) { UIUtil::SetText(text_Title, text); }

void PopupFrameRC::SetCloseButton(bool active) { UIUtil::SetActive(go_CloseButton, active); }

void PopupFrameRC::OnClickClose() {
    if (!onClickClose) return;
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    onClickClose->Invoke();
}

void PopupFrameRC::Awake() {
    if (!go_CloseButton) return;
    if (engine::Ref<engine::Button> button = go_CloseButton->GetComponent<engine::Button>()) {
        engine::Ref<PopupFrameRC> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
    }
}

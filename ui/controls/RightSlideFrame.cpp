/*
 * Drives a sliding frame from a tweener and reports the end of each slide. Open and Close only
 * start the tween; OnTweenComplete then raises the matching event, which the outer UI relays under
 * the same name. A touch on the background moves nothing by itself: it raises onClose, and the
 * frame slides back when Close is called.
 */
#include "ui/controls/RightSlideFrame.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/ControlUtil.h"

void RightSlideFrameRC::Init() {
    UIBase::Init();
    // Listeners added before Init are lost, so Load subscribes only after LoadLook has returned
    // the initialised look.
    onOpenComplete.RemoveAllListeners();
    onCloseComplete.RemoveAllListeners();
    onClose.RemoveAllListeners();
    if (!unit_Tweener) return;
    unit_Tweener->onTweenComplete().Clear();
    engine::Ref<RightSlideFrameRC> self(this);
    unit_Tweener->onTweenComplete() += [self](bool forward) {
        if (self) self->OnTweenComplete(forward);
    };
    unit_Tweener->SetBeginState();
}

void RightSlideFrameRC::Awake() {
    engine::Ref<engine::Button> back = go_BackBG ? go_BackBG->GetComponent<engine::Button>() : engine::Ref<engine::Button>();
    if (!back) return;
    engine::Ref<RightSlideFrameRC> self(this);
    back->onClick.AddListener([self] {
        if (self) self->OnClickBackBG();
    });
}

void RightSlideFrameRC::Open() {
    if (!unit_Tweener) return;
    // Each opening starts from the begin state, even when a closing slide is still under way.
    unit_Tweener->SetBeginState();
    unit_Tweener->PlayForward();
    if (go_BackBG) go_BackBG->SetActive(true);
}

void RightSlideFrameRC::Close() {
    if (unit_Tweener) unit_Tweener->PlayReverse();
}

void RightSlideFrameRC::OnTweenComplete(bool forward) {
    if (forward) {
        onOpenComplete.Invoke();
        return;
    }
    // Hidden only once the reverse slide has ended, so the background stays up while the frame
    // moves out.
    if (go_BackBG) go_BackBG->SetActive(false);
    onCloseComplete.Invoke();
}

void RightSlideFrameUI::Init() {
    UIBase::Init();
    Load();
}

void RightSlideFrameUI::Load() {
    // One look per object: a second pass would add another frame and move the content again.
    if (frameRC) return;
    frameRC = controls::LoadLook<RightSlideFrameRC>(gameObject(), UIResc("Common", "", "RightSlideFrameRC"));
    if (!frameRC) return;
    frameRC->gameObject()->SetAsFirstSibling();
    if (go_MainObject && frameRC->go_ItemRoot) {
        go_MainObject->SetParent(frameRC->go_ItemRoot, false);
        controls::Fill(go_MainObject);
    }
    // LoadLook reset scale and position without stretching; this call spreads the frame over its
    // whole parent.
    controls::Fill(frameRC->gameObject());
    engine::Ref<RightSlideFrameUI> self(this);
    frameRC->onOpenComplete.AddListener([self] {
        if (self) self->onOpenComplete.Invoke();
    });
    frameRC->onCloseComplete.AddListener([self] {
        if (self) self->onCloseComplete.Invoke();
    });
    frameRC->onClose.AddListener([self] {
        if (self) self->onClose.Invoke();
    });
}

void RightSlideFrameUI::Open() {
    if (frameRC) frameRC->Open();
}

void RightSlideFrameUI::Close() {
    if (frameRC) frameRC->Close();
}

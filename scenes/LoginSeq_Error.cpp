/*
 * Opens a two-button box and turns its answer into a state change or the end of the application.
 */
#include "scenes/LoginSeq_Error.h"

#include "app/AppMaster.h"
#include "model/Utility.h"
#include "scenes/LoginScene.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"

void LoginSeq_Error::Enter() {
    MainUI::SettingUI();
    // The answer can come after Enter has returned, so the callback holds its own scene reference.
    engine::Ref<LoginScene> scene = this->scene();
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [scene](MsgID selMsgID) {
            // Any answer other than Ok quits, not only Cancel.
            if (selMsgID == MsgID::Ok)
                Change(scene, LoginSequence::SEQ_ANALISYS_PATCH);
            else
                AppMaster::ForceQuit();
        },
        Manage::Utility::GetString(kFailureText), Manage::Utility::GetString(kTitleText),
        Manage::Utility::GetString(kOkText), Manage::Utility::GetString(kCancelText));
}

/*
 * Wires the SDK listener's static slots to handlers that show each answer in an SDK dialog or
 * toast, or write it to a log. Start initialises the SDK and then fills the slots; from there on
 * the handlers run when VPListener invokes them.
 */
#include "net/SampleScene.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "net/VPListener.h"
#include "net/VPSDK.h"

using Vark::Platform::VPListener;
using Vark::Platform::VPSDK;

void SampleScene::Start() {
    // Must come before the slots are filled: InitSDK empties them, so handlers set earlier would
    // be lost.
    VPSDK::InitSDK();
    VPListener::onFinishedLogin = [] {
        const std::optional<VPUser> user = VPSDK::getUser();
        const VPUser none;
        // Without a user the dialog still appears, with a default user's fields.
        const VPUser& shown = user ? *user : none;
        VPSDK::ShowAlertDialog("로그인 성공 - type : " + shown.provider + " IDP ID : " + shown.uid +
                               " UserKey : " + shown.platformUID);
    };
    VPListener::onFailedLogin = [](const std::string& code) { VPSDK::ShowAlertDialog("로그인 실패 - code : " + code); };
    VPListener::onFinishedLogout = [] { VPSDK::ShowAlertDialog("로그아웃 성공"); };
    VPListener::onFailedLogout = [] { VPSDK::ShowAlertDialog("로그아웃 실패"); };
    VPListener::onReceivePushUrl = [](const std::string& url) {
        int32_t number = 0;
        engine::TryParseInt32(url, number);
        engine::Log::Info("receivePushUrl : " + std::to_string(number));
        VPSDK::ShowToastMessage("didReceivePushUrl : " + url);
    };
    VPListener::onFinishedLoginForLink = [] { VPSDK::ShowAlertLinkConfirm(); };
    // The returned user is dropped; the call serves for the lines getUser pushes to the SDK log.
    VPListener::onFinishedGetAccountLinkStatus = [] { VPSDK::getUser(); };
    VPListener::onReceivedBannerLink = [](const std::string& url) {
        VPSDK::ShowAlertDialog("receivedBannerLink - linkURL : " + url);
    };
    // This adds to the slot where the others replace it. A second Start does not double the
    // handler, since InitSDK has cleared the slot by then.
    VPListener::onAgreedTerms += [] { engine::Log::Info("agreedTerms"); };
    engine::Log::Info("SampleScene [Start]");
}

void SampleScene::OnStoragePermission(bool permitted, bool neverAskAgain) {
    if (permitted)
        VPSDK::PushLog("WRITE_EXTERNAL_STORAGE is permitted NOW!!");
    else if (neverAskAgain)
        VPSDK::PushLog("WRITE_EXTERNAL_STORAGE is NOT permitted and checked never ask again option");
    else
        VPSDK::PushLog("WRITE_EXTERNAL_STORAGE is NOT permitted...");
}

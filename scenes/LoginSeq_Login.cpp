/*
 * Shows the login text, logs the attempt and sends the account login through the scene's protocol.
 * No next state is chosen here.
 */
#include "scenes/LoginSeq_Login.h"

#include "app/GameGlobal.h"
#include "engine/core/Log.h"
#include "model/UserInfo.h"
#include "net/GProtocolCodec.h"
#include "net/VPSDK.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "scenes/protocol/LoginSceneProtocol.h"

void LoginSeq_Login::Enter() {
    engine::Ref<LoginScene> login = scene();
    if (engine::Ref<LoginSceneUI> ui = sceneUI()) ui->SetResultText("로그인 중 입니다.");
    // The device id is the account's credential: the lines show it masked.
    const std::string deviceID = GameGlobal::GetDeviceID();
    const std::string masked = Net::Codec::MaskDeviceID(deviceID);
    Vark::Platform::VPSDK::PushLog("[OnConnectResult] 로그인 중 입니다. - platormUID : " + masked);
    engine::Log::Info(" Try to login !! DeviceID = " + masked);
    // The text and log lines come first, so an attempt without a scene or protocol is still
    // logged, though nothing is sent.
    if (!login || !login->sceneProtocol) return;
    const UserInfo& user = UserInfo::Inst();
    // The request carries the full device id, not the masked one.
    login->sceneProtocol->OnSend_R_ACCOUNT_LOGIN(user.accountID(), user.isAccountCreate ? 1 : 0,
                                                 user.isWhiteListAccount ? 1 : 0, deviceID);
}

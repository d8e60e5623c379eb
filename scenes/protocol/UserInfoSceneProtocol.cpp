/*
 * Routes the server's answers for the profile scene to its popups and main view, and passes the
 * scene's requests on to Net::GProtocol. Initialize must find the scene before it takes over the
 * receive callback, and Destroy hands that callback on. In the update handlers GProtocol parses
 * the answer, a client-side failure ends the handling, code 0 closes the popup and refreshes the
 * matching part of the view, and other codes become a toast or an error box. A name change can
 * take two answers, since a passed name check sends the update request itself.
 */
#include "scenes/protocol/UserInfoSceneProtocol.h"

#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/ReturnCode.h"
#include "scenes/UserInfo/UserInfoNameChangePopupUI.h"
#include "scenes/UserInfo/UserInfoNationChangePopupUI.h"
#include "scenes/UserInfo/UserInfoProfileChangePopupUI.h"
#include "scenes/UserInfo/UserInfoSceneUI.h"
#include "scenes/UserInfo/UserInfoTeamChangePopupUI.h"
#include "ui/ProtocolUI.h"

#include <utility>

namespace {

using Net::PROTOCOL_TYPE;

// The toast of a listed code, else false.
bool ToastOf(int code, std::initializer_list<std::pair<int, int>> toasts) {
    // The first match wins. With the name check's list, code 2 shows 2200106 and returns true;
    // code 9 shows nothing and returns false, which lets the caller fall back to an error box.
    for (const auto& [listed, stringId] : toasts)
        if (listed == code) {
            ProtocolUI::Toast(stringId);
            return true;
        }
    return false;
}

} // namespace

bool UserInfoSceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<UserInfoScene>(owner, "[PROTOCOL] UserInfoScene scene object failed!");
    if (!scene) return false;
    // Reached with a valid scene, so a failed Initialize leaves the receive callback as it was.
    NetworkManager::Inst().RegistRecvCallback(Bind(&UserInfoSceneProtocol::OnRecvMessage, "UserInfoSceneProtocol"));
    return true;
}

void UserInfoSceneProtocol::Destroy() {
    scene = {};
    // The new callback is not bound to this object, so later messages no longer depend on its
    // lifetime.
    NetworkManager::Inst().RegistRecvCallback(&GlobalProtocol::OnRecvMessage);
}

void UserInfoSceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    LogRecv("UserInfo", id);
    switch (static_cast<PROTOCOL_TYPE>(id)) {
    case PROTOCOL_TYPE::A_TEAM_NAME_CHECK: OnRecv_A_TEAM_NAME_CHECK(reader); break;
    case PROTOCOL_TYPE::A_TEAM_NAME_UPDATE: OnRecv_A_TEAM_NAME_UPDATE(reader); break;
    case PROTOCOL_TYPE::A_TEAM_NATION_UPDATE: OnRecv_A_TEAM_NATION_UPDATE(reader); break;
    case PROTOCOL_TYPE::A_USER_PROFILE_UPDATE: OnRecv_A_USER_PROFILE_UPDATE(reader); break;
    case PROTOCOL_TYPE::A_USER_INFO: OnRecv_A_USER_INFO(reader); break;
    case PROTOCOL_TYPE::A_TEAMGROUP_UPDATE: OnRecv_A_TEAMGROUP_UPDATE(reader); break;
    // Nothing has been read from the reader at this point, so the global handler gets the message
    // from the same position.
    default: GlobalProtocol::OnRecvMessage(id, reader); break;
    }
}

void UserInfoSceneProtocol::OnRecv_A_TEAM_NAME_CHECK(Net::PacketRead& reader) {
    std::string name;
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAM_NAME_CHECK(reader, name);
    // The server code is looked at after the client-side check passes; otherwise the handler ends
    // without a message of its own.
    if (!result.isClientOK()) return;
    const int code = result.server();
    if (code == 0) {
        // Sends the name that came out of parsing this answer, not the text now in the popup.
        Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE(name);
        return;
    }
    if (ToastOf(code, {{1, 2200105}, {2, 2200106}, {3, 2200107}})) return;
    // An unlisted code such as 4 gives "OnRecv_A_TEAM_NAME_CHECK is Error(4)".
    const std::string text = engine::Format("OnRecv_A_TEAM_NAME_CHECK is Error({0})", code);
    ProtocolUI::BoxText(text, text);
}

void UserInfoSceneProtocol::OnRecv_A_TEAM_NAME_UPDATE(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAM_NAME_UPDATE(reader);
    if (!result.isClientOK()) return;
    const int code = result.server();
    if (code == 0) {
        UserInfoNameChangePopupUI::Close();
        UserInfoSceneUI::RefreshTeamName();
    } else if (!ToastOf(code, {{1, 2200109}})) {
        // Codes other than 0 leave the popup open, so the player can try another name.
        ProtocolUI::Box(2200114, code);
        engine::Log::Error("=== OnRecv_A_TEAM_NAME_UPDATE is Error...!!!");
    }
}

void UserInfoSceneProtocol::OnRecv_A_TEAM_NATION_UPDATE(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAM_NATION_UPDATE(reader);
    if (!result.isClientOK()) return;
    const int code = result.server();
    if (code == 0) {
        UserInfoNationChangePopupUI::Close();
        UserInfoSceneUI::RefreshNation();
    } else if (!ToastOf(code, {{1, 2200035}, {2, 2200110}})) {
        ProtocolUI::Box(2200115, code);
        engine::Log::Error("=== OnRecv_A_TEAM_NATION_UPDATE is Error...!!!");
    }
}

void UserInfoSceneProtocol::OnRecv_A_USER_PROFILE_UPDATE(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_USER_PROFILE_UPDATE(reader);
    if (!result.isClientOK()) return;
    const int code = result.server();
    if (code == 0) {
        UserInfoProfileChangePopupUI::Close();
        UserInfoSceneUI::RefreshProfile();
    } else if (!ToastOf(code, {{1, 2200046}})) {
        ProtocolUI::Box(2200116, code);
    }
}

void UserInfoSceneProtocol::OnRecv_A_USER_INFO(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_USER_INFO(reader);
    // Unlike the update handlers, this one makes a single overall test; a failure is logged and
    // the view is not refreshed.
    if (result.isOK()) UserInfoSceneUI::Apply();
    else engine::Log::Error(engine::Format("OnRecv_A_USER_INFO {0}!", Net::ReturnCode::Name(result.server())));
}

void UserInfoSceneProtocol::OnRecv_A_TEAMGROUP_UPDATE(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMGROUP_UPDATE(reader);
    if (!result.isClientOK()) return;
    const int code = result.server();
    if (code == 0) {
        UserInfoTeamChangePopupUI::Close();
        UserInfoSceneUI::RefreshTeamGroup();
    } else if (!ToastOf(code, {{1, 2200049}, {2, 2200050}, {3, 2200120}, {4, 2200108}})) {
        ProtocolUI::Box(2200117, code);
    }
}

void UserInfoSceneProtocol::OnSend_R_USER_INFO() { Net::GProtocol::OnSend_R_USER_INFO(); }
void UserInfoSceneProtocol::OnSend_R_TEAM_NAME_UPDATE(const std::string& teamName) {
    Net::GProtocol::OnSend_R_TEAM_NAME_UPDATE(teamName);
}
void UserInfoSceneProtocol::OnSend_R_TEAM_NATION_UPDATE(int32_t nationID) {
    Net::GProtocol::OnSend_R_TEAM_NATION_UPDATE(nationID);
}
void UserInfoSceneProtocol::OnSend_R_USER_PROFILE_UPDATE(int32_t profileID) {
    Net::GProtocol::OnSend_R_USER_PROFILE_UPDATE(profileID);
}
void UserInfoSceneProtocol::OnSend_R_TEAMGROUP_UPDATE(int32_t teamGroupID) {
    Net::GProtocol::OnSend_R_TEAMGROUP_UPDATE(teamGroupID);
}

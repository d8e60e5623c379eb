// The sign-in road: the login-server join, the account login and creation, the logout and
// server-state events and the device id.
#include "net/GProtocol.h"
#include "net/GProtocolCodec.h"
#include "net/Packet.h"

#include "app/GameGlobal.h"
#include "app/GameSetting.h"
#include "app/Log.h"
#include "model/UserInfo.h"

namespace Net {

using Codec::Body;

// The calls in the writer set the wire layout, so their order and widths are the message format.
// AES is chosen here, while the other writers below go out with pET_NONE. No overlay is raised,
// though the id's lock is still taken. Capturing the parameters by reference holds because Request
// runs the writer before it returns.
Result GProtocol::OnSend_R_LOGIN_USER_JOIN(const std::string& accountID, const std::string& userID,
                                           const std::string& clientVersion, uint8_t marketType,
                                           const std::string& DID, const std::string& deviceName,
                                           const std::string& connectIP, uint8_t language, uint8_t pushOption,
                                           uint8_t nightPush, double deviceTime, int32_t version) {
    return Codec::Request(static_cast<uint16_t>(PROTOCOL_TYPE_LX::R_LOGIN_USER_JOIN), SERVER_TYPE::LSERVER, false,
                          PACKET_ENCRYPT_TYPE::pET_AES, [&](PacketWriter& w) {
                              w.SerializeA(accountID);
                              w.SerializeA(userID);
                              w.SerializeA(clientVersion);
                              w.Serialize(marketType);
                              w.SerializeA(DID);
                              w.SerializeA(deviceName);
                              w.SerializeA(connectIP);
                              w.Serialize(language);
                              w.Serialize(pushOption);
                              w.Serialize(nightPush);
                              w.Serialize(deviceTime);
                              w.Serialize(version);
                              return true;
                          });
}

Result GProtocol::OnRecv_A_LOGIN_USER_JOIN(PacketRead& reader, std::string& address, uint16_t& port) {
    // Both outputs are reset first, so a non-zero result or a refused body leaves an empty address
    // and port 0 instead of values from an earlier attempt.
    address.clear();
    port = 0;
    return Codec::Answer(
        reader, static_cast<uint16_t>(PROTOCOL_TYPE_LX::R_LOGIN_USER_JOIN), SERVER_TYPE::LSERVER, "A_LOGIN_USER_JOIN",
        Codec::ResultForm::Byte, [&](Body& b) -> Codec::Apply {
            const int32_t accountID = b.Int32();
            const uint8_t accountCreate = b.Byte();
            const uint8_t whiteList = b.Byte();
            std::string host = b.Ascii();
            // The port arrives as a signed 16-bit field. The cast brings back ports above 32767: a
            // raw -25536 becomes 40000.
            const uint16_t hostPort = static_cast<uint16_t>(b.Int16());
            // This value is read and dropped, yet it still counts as part of the layout: a body
            // without these four bytes is refused before anything is applied.
            b.Int32();
            // Decoded values are captured by copy because the locals above are gone when this
            // runs. The outputs go by reference, which holds since Answer calls it before
            // returning.
            return [&, accountID, accountCreate, whiteList, host = std::move(host), hostPort] {
                UserInfo& user = UserInfo::Inst();
                user.SetAccountInfo(accountID, "", 0, 0, 0);
                user.isAccountCreate = accountCreate == 1;
                user.isWhiteListAccount = whiteList == 1;
                address = host;
                port = hostPort;
            };
        });
}

// Unlike the join, this raises the waiting overlay, and it goes out on the game server's queue.
// The answer reader below must name the same id, or the lock taken here stays held.
Result GProtocol::OnSend_R_ACCOUNT_LOGIN(int32_t gameIndex, uint8_t isNewAccount, uint8_t isWhiteListAccount,
                                         const std::string& deviceID) {
    return Codec::Request(static_cast<uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_LOGIN), SERVER_TYPE::GSERVER, true,
                          PACKET_ENCRYPT_TYPE::pET_NONE, [&](PacketWriter& w) {
                              w.Serialize(gameIndex);
                              w.Serialize(isNewAccount);
                              w.Serialize(isWhiteListAccount);
                              w.SerializeA(deviceID);
                              return true;
                          });
}

Result GProtocol::OnRecv_A_ACCOUNT_LOGIN(PacketRead& reader) {
    // With an empty decoder, Answer stops after the result byte, so whatever follows it is left
    // unread.
    return Codec::Answer(reader, PROTOCOL_TYPE::R_ACCOUNT_LOGIN, "A_ACCOUNT_LOGIN", {});
}

Result GProtocol::OnSend_R_ACCOUNT_CREATE() {
    // The empty function makes Write skip the body step, so the packet is queued with no fields.
    return Codec::Request(static_cast<uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_CREATE), SERVER_TYPE::GSERVER, true,
                          PACKET_ENCRYPT_TYPE::pET_NONE, {});
}

Result GProtocol::OnRecv_A_ACCOUNT_CREATE(PacketRead& reader) {
    // The release is done by hand, which is why Answer gets nullopt below and does not release the
    // id a second time.
    Packet::Release(static_cast<uint16_t>(PROTOCOL_TYPE::R_ACCOUNT_CREATE), SERVER_TYPE::GSERVER);
    GameSetting::UpdateSetting(SettingType::UserInfoBoxNoti, true);
    return Codec::Answer(reader, std::nullopt, SERVER_TYPE::GSERVER, "A_ACCOUNT_CREATE", Codec::ResultForm::Byte, {});
}

// An event carries no result field, so decoding starts at the first byte. If that byte is missing,
// the event is refused and logoutType keeps the caller's value.
Result GProtocol::OnRecv_E_ACCOUNT_LOGOUT(PacketRead& reader, uint8_t& logoutType) {
    return Codec::Event(reader, "E_ACCOUNT_LOGOUT", [&](Body& b) -> Codec::Apply {
        const uint8_t type = b.Byte();
        return [&logoutType, type] { logoutType = type; };
    });
}

// Same pattern as the logout event: serverState is written only after its byte was read.
Result GProtocol::OnRecv_E_SERVER_STATUS(PacketRead& reader, uint8_t& serverState) {
    return Codec::Event(reader, "E_SERVER_STATUS", [&](Body& b) -> Codec::Apply {
        const uint8_t state = b.Byte();
        return [&serverState, state] { serverState = state; };
    });
}

std::string GProtocol::GetDeviceID(SERVER_TYPE server) {
    std::string id = GameGlobal::GetDeviceID();
    // Only the masked form reaches the log, while the caller gets the full id. An id of
    // "abcdef1234" is logged as "******1234".
    Vark::Log::Error("", " [{1}] Try to login !! DeviceID = {0}", Codec::MaskDeviceID(id), engine::EnumName(server));
    return id;
}

// Nothing is queued and the text is ignored; callers get OK.
Result GProtocol::OnSend_N_COMMAND_CHEAT(const std::string&) { return Result::OK(); }

} // namespace Net

/*
 * Turns a server code, a client code and a message name into texts for the player and lines for
 * the log. GetMessage lets the server code win, looks at the client code only when the server
 * reports 0, and falls back to the generic text when both are 0. Log uses the same text but
 * filters out ordinary outcomes, while DefaultMessage writes its line unconditionally.
 */
#include "net/Result.h"

#include "model/Utility.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/ReturnCode.h"
#include "tables/ServerAlertStringTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Net {

// The field is read as signed and cast back, so codes above 32767 survive: a read of -1 becomes
// 65535. For server kinds other than the two below the name stays empty.
Result::Result(PacketRead& reader) : mServerCode(static_cast<uint16_t>(reader.ReadInt16())) {
    const auto kind = static_cast<SERVER_TYPE>(reader.GetServerType());
    if (kind == SERVER_TYPE::GSERVER)
        mPacketName = "PROTOCOL_TYPE." + ProtocolName(kind, reader.GetPacketType());
    else if (kind == SERVER_TYPE::ASERVER)
        mPacketName = "PROTOCOL_TYPE_AX." + ProtocolName(kind, reader.GetPacketType());
}

std::string Result::ToString() const { return engine::Format("{0}/{1}", mServerCode, mClientCode); }

std::string Result::GetMessage() const {
    if (mServerCode != 0) return GetServerMessage();
    if (mClientCode != 0) return GetClientMessgae();
    return engine::Format("{0} ( {1} )", Manage::Utility::GetString(kErrorTextID), mPacketName);
}

std::string Result::GetServerMessage() const {
    const std::string alert = ServerAlertStringTBL::GetString(mServerCode);
    if (!alert.empty()) return alert;
    // The placeholders are numbered, not sequential: the message name {2} is printed before the
    // code name {1}.
    return engine::Format("{0} ( {2} :: S{1} )", Manage::Utility::GetString(kErrorTextID), ReturnCode::Name(mServerCode),
                          mPacketName);
}

std::string Result::GetClientMessgae() const {
    if (mClientCode == kLocked) return engine::Format("{0} ( C{1} )", Manage::Utility::GetString(kLockedTextID), mClientCode);
    return engine::Format("{0} ( {2} :: C{1} )", Manage::Utility::GetString(kErrorTextID), mClientCode, mPacketName);
}

void Result::Log() const {
    // Server 9999 with client 0xFFFF stays silent; server 10000, or client 0xFFFE even with server
    // 0, is logged.
    if (mServerCode < 10000 && (mClientCode == kOK || mClientCode == kFailed)) return;
    engine::Log::Error(
        engine::Format("[NETWORK] {0} >> {1} :: ( S{2}, C{3} )", GetMessage(), mPacketName, mServerCode, mClientCode));
}

void Result::DefaultMessage() const {
    engine::Log::Error(engine::Format("[NET] ({2}) Result code is [ {0} ( {1} ) ] ", ReturnCode::Name(mServerCode),
                                      mServerCode, mPacketName));
}

} // namespace Net

#pragma once
// The steps every request writer and answer reader of Net::GProtocol shares, and the strict field
// readers its readers decode with. A reader decodes the whole body first and changes the model
// only after it decoded; a body that breaks its layout (short, a count running past its end, a
// bad text, an enum value outside its members) is refused whole with one error line naming
// the message.
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Result.h"
#include "net/SERVER_TYPE.h"

#include "engine/core/Enum.h"
#include "engine/core/Exception.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Net::Codec {

// Lock the id on the server's list (Locked when already locked), raise the waiting overlay when
// `overlay`, write the body into the shared send buffer and queue it on the server's normal
// queue. Failed when nothing was queued; the lock and the overlay it took are then released.
Result Request(uint16_t id, SERVER_TYPE server, bool overlay, const std::function<void(PacketWriter&)>& body);
// A notice: no lock, no overlay.
Result Notice(uint16_t id, SERVER_TYPE server, const std::function<void(PacketWriter&)>& body);
// The answer's first steps: its request's lock released and, when the request raised it, the
// overlay lowered.
void Answered(uint16_t id, SERVER_TYPE server, bool overlay);

// Runs `decode`; a body that breaks its layout is logged as "[GProtocol] <message> refused: ..."
// and gives false.
bool Decode(std::string_view message, const std::function<void()>& decode);

// uint16 byte count, then UTF-16LE; an odd count or an unpaired half is refused.
std::string ReadText(PacketRead& pr);
// uint16 count, then 7-bit ASCII; a byte above 127 is refused.
std::string ReadTextA(PacketRead& pr);

[[noreturn]] void Refuse(const std::string& why);

// A value of a named enum; one outside its members is refused.
template <engine::NamedEnum E>
E AsEnum(int64_t value, const char* field) {
    if (!engine::EnumTableOf<E>().NameOf(value)) Refuse(std::string(field) + " " + std::to_string(value));
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(value));
}
template <engine::NamedEnum E>
E ReadEnum8(PacketRead& pr, const char* field) {
    return AsEnum<E>(pr.ReadByte(), field);
}
template <engine::NamedEnum E>
E ReadEnum32(PacketRead& pr, const char* field) {
    return AsEnum<E>(pr.ReadInt32(), field);
}

// A byte-result answer's result.
inline Result ByteResult(PacketRead& pr, std::string name = {}) {
    Result result(std::move(name), Result::kOK);
    result.SetServerResult(pr.ReadByte());
    return result;
}

} // namespace Net::Codec

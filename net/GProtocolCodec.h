#pragma once
// The steps every request writer and answer reader of Net::GProtocol shares, and the strict field
// readers its readers decode with. A request takes its id's lock (Locked when held), raises the
// waiting overlay when it shows one, writes its body and queues it; when it fails after the lock,
// lock and overlay are released again. A reader decodes the whole body first and changes the
// model only after it decoded; a body that breaks its layout (short, a count or text running
// past its end, a bad text, an enum value outside its members) is refused whole with one error
// line naming the message.
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketEncryptType.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Result.h"
#include "net/SERVER_TYPE.h"

#include "engine/core/Enum.h"
#include "engine/core/Exception.h"
#include "tables/MoneyType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Net::Codec {


// Lock the id on the server's list (Locked when already locked), raise the waiting overlay when
// `overlay`, write the body into the shared send buffer and queue it on the server's normal
// queue. Failed when nothing was queued; the lock and the overlay it took are then released.
Result Request(uint16_t id, SERVER_TYPE server, bool overlay, const std::function<void(PacketWriter&)>& body);
// The same with the cipher kind; `body` returns false (after logging why) when it cannot write
// the message.
Result Request(uint16_t id, SERVER_TYPE server, bool overlay, PACKET_ENCRYPT_TYPE enc,
               const std::function<bool(PacketWriter&)>& body);
// A notice: no lock, no overlay.
Result Notice(uint16_t id, SERVER_TYPE server, const std::function<void(PacketWriter&)>& body);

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

// Reads fields in order and refuses (Refuse) anything the layout cannot hold.
class Body {
public:
    explicit Body(PacketRead& reader) : r(reader) {}

    uint8_t Byte() { return Need(1), r.ReadByte(); }
    int16_t Int16() { return Need(2), r.ReadInt16(); }
    uint16_t UInt16() { return Need(2), r.ReadUInt16(); }
    int32_t Int32() { return Need(4), r.ReadInt32(); }
    int64_t Int64() { return Need(8), r.ReadInt64(); }
    double Double() { return Need(8), r.ReadDouble(); }
    void Skip(size_t bytes) { Need(bytes), r.ReadBytes(bytes); }
    // ReadText and ReadTextA, within the body.
    std::string Text();
    std::string Ascii();
    // A count (byte or int16; below 0 is none) whose entries of at least `entryBytes` each fit
    // in what is left of the body.
    int Count8(size_t entryBytes) { return Fit(Byte(), entryBytes); }
    int Count16(size_t entryBytes) { return Fit(Int16(), entryBytes); }
    // A byte or int32 that must be a member of E.
    template <class E>
    E EnumByte() {
        return Member<E>(Byte());
    }
    template <class E>
    E EnumInt32() {
        return Member<E>(Int32());
    }
    template <class E>
    static E Member(int64_t raw) {
        return AsEnum<E>(raw, "enum value");
    }
    size_t Remaining() const { return r.Remaining(); }
    // For a sub-reader of the raw reader; it must refuse what it cannot decode.
    PacketRead& reader() { return r; }

private:
    void Need(size_t bytes) const;
    int Fit(int count, size_t entryBytes) const;
    PacketRead& r;
};

// Applies a decoded answer; none when the answer has nothing to apply.
using Apply = std::function<void()>;
// Decodes what follows the result; runs only when the result is 0.
using Decoder = std::function<Apply(Body&)>;

enum class ResultForm { Byte, NamedByte, Bits16, None };

// The answer steps: release `requestID` (none for events), read the result in its form, then,
// on 0, decode the rest and apply it. A refused body gives Failed named after the message.
Result Answer(PacketRead& reader, std::optional<uint16_t> requestID, SERVER_TYPE server, const std::string& name,
              ResultForm form, const Decoder& decode);
inline Result Answer(PacketRead& reader, PROTOCOL_TYPE request, const std::string& name, const Decoder& decode) {
    return Answer(reader, static_cast<uint16_t>(request), SERVER_TYPE::GSERVER, name, ResultForm::Byte, decode);
}
// A server event: no lock, no result field.
inline Result Event(PacketRead& reader, const std::string& name, const Decoder& decode) {
    return Answer(reader, std::nullopt, SERVER_TYPE::GSERVER, name, ResultForm::None, decode);
}

// The one line of a refused body.
void LogRefused(const std::string& name, const std::string& why);

// The device id as logs show it: its last four characters, the rest masked.
std::string MaskDeviceID(const std::string& deviceID);

} // namespace Net::Codec

class PlayerBase;
class Roster;
namespace Net {
class RewardPackageList;
}

namespace Net::Codec {

// The reward lists several answers share (money, cards, items), decoded.
class RewardLists {
public:
    struct Money {
        MoneyType type;
        int64_t amount;
    };
    struct Card {
        int32_t uid, tid;
        uint8_t rank, level, lock;
    };
    struct Item {
        int32_t uid, tid, count, effect;
    };
    void DecodeMoney(Body& b);
    void DecodeCards(Body& b);
    void DecodeItems(Body& b);
    // Wallet, roster and items, and what each brought into the package.
    void Apply(RewardPackageList& package) const;

    std::vector<Money> money;
    std::vector<Card> cards;
    std::vector<Item> items;
};

// The user's roster, made when there is none.
Roster& UserRoster();

} // namespace Net::Codec

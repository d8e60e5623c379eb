#pragma once
// Net::Codec: the request and answer steps every game-server message shares, and a strict body
// decoder. A request takes its id's lock (Locked when held), raises the waiting overlay when it
// shows one, writes its body and queues it; when it fails after the lock, lock and overlay are
// released again. An answer frees its request's lock (lowering the overlay only when that lock
// raised it), reads its result, and decodes the whole rest before anything is applied: a body
// that is short, whose counts or texts run past its end, whose texts are not well formed or whose
// enum values have no member is refused whole with one logged line and changes nothing.
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketEncryptType.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/Result.h"
#include "net/SERVER_TYPE.h"

#include "engine/core/Enum.h"
#include "tables/MoneyType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Net::Codec {

// Why a body was refused.
class BadBody : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads fields in order and refuses, by throwing BadBody, anything the layout cannot hold.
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
    // UTF-16LE of an even byte count with every surrogate paired.
    std::string Text();
    // 7-bit ASCII only.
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
        if (!engine::EnumTableOf<E>().NameOf(raw))
            throw BadBody("enum value " + std::to_string(raw) + " has no member");
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(raw));
    }
    size_t Remaining() const { return r.Remaining(); }

private:
    void Need(size_t bytes) const;
    int Fit(int count, size_t entryBytes) const;
    PacketRead& r;
};

// Applies a decoded answer; none when the answer has nothing to apply.
using Apply = std::function<void()>;
// Decodes what follows the result; runs only when the result is 0.
using Decode = std::function<Apply(Body&)>;

enum class ResultForm { Byte, NamedByte, Bits16, None };

// The request steps for a message of `server`: lock, overlay, body, queue. `body` returns false
// (after logging why) when it cannot write the message.
Result Request(uint16_t id, SERVER_TYPE server, bool overlay, PACKET_ENCRYPT_TYPE enc,
               const std::function<bool(PacketWriter&)>& body);
// A notice: no lock, no overlay.
Result Notice(uint16_t id, SERVER_TYPE server, PACKET_ENCRYPT_TYPE enc, const std::function<bool(PacketWriter&)>& body);

// Frees the request's lock on the server's list; lowers the overlay when that lock raised it.
void Release(uint16_t requestID, SERVER_TYPE server);

// The answer steps: release `requestID` (none for events), read the result in its form, then,
// on 0, decode the rest and apply it. A refused body gives Failed named after the message.
Result Answer(PacketRead& reader, std::optional<uint16_t> requestID, SERVER_TYPE server, const std::string& name,
              ResultForm form, const Decode& decode);
inline Result Answer(PacketRead& reader, PROTOCOL_TYPE request, const std::string& name, const Decode& decode) {
    return Answer(reader, static_cast<uint16_t>(request), SERVER_TYPE::GSERVER, name, ResultForm::Byte, decode);
}
// A server event: no lock, no result field.
inline Result Event(PacketRead& reader, const std::string& name, const Decode& decode) {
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

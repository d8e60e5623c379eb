// The body codec's field encodings, byte for byte, and the reader's end-of-data failure.
#include "net/NetworkAction.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Runs the callback on a fresh writer, so the result holds just the fields it wrote, with no frame
// header.
Bytes Compose(const std::function<void(Net::PacketWriter&)>& fields) {
    Net::PacketWriter w;
    fields(w);
    return w.TakeBody();
}

TEST(PacketCodec, EachFieldWritesItsWireBytes) {
    struct Case {
        const char* what;
        std::function<void(Net::PacketWriter&)> write;
        Bytes bytes;
    };
    // The digit pairs all differ, so a swapped byte shows. The first three groups are written low
    // byte first (00112233 becomes 33 22 11 00), the last eight bytes in reading order.
    const engine::Guid guid = engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    // Numbers go low byte first. A text starts with a two-byte count of bytes, not characters:
    // "AB" counts 4 as UTF-16 and 2 as ASCII. The Hangul letter is three bytes in UTF-8 but one
    // UTF-16 unit, 0xAC00, so it counts 2; the ASCII form puts a single '?' for the whole letter,
    // not one per UTF-8 byte.
    const Case cases[] = {
        {"text AB", [](auto& w) { w.Serialize("AB"); }, {0x04, 0x00, 0x41, 0x00, 0x42, 0x00}},
        {"ASCII AB", [](auto& w) { w.SerializeA("AB"); }, {0x02, 0x00, 0x41, 0x42}},
        {"empty text", [](auto& w) { w.Serialize(std::string()); }, {0x00, 0x00}},
        {"empty ASCII", [](auto& w) { w.SerializeA(""); }, {0x00, 0x00}},
        {"Hangul text", [](auto& w) { w.Serialize("\xea\xb0\x80"); }, {0x02, 0x00, 0x00, 0xAC}},
        {"ASCII of a non-ASCII letter", [](auto& w) { w.SerializeA("\xea\xb0\x80" "A"); }, {0x02, 0x00, '?', 'A'}},
        {"float 1", [](auto& w) { w.Serialize(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"short -2", [](auto& w) { w.Serialize(static_cast<int16_t>(-2)); }, {0xFE, 0xFF}},
        {"bool true", [](auto& w) { w.Serialize(true); }, {0x01}},
        {"bool false", [](auto& w) { w.Serialize(false); }, {0x00}},
        {"ushort", [](auto& w) { w.Serialize(static_cast<uint16_t>(0xBEEF)); }, {0xEF, 0xBE}},
        {"int -1", [](auto& w) { w.Serialize(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"uint", [](auto& w) { w.Serialize(0x01020304u); }, {0x04, 0x03, 0x02, 0x01}},
        {"long", [](auto& w) { w.Serialize(static_cast<int64_t>(0x0102030405060708)); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"long -2", [](auto& w) { w.Serialize(static_cast<int64_t>(-2)); },
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"double 1", [](auto& w) { w.Serialize(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"OLE date of 2000-01-01", [](auto& w) { w.Serialize(engine::DateTime(2000, 1, 1).ToOADate()); },
         {0x00, 0x00, 0x00, 0x00, 0xC0, 0xD5, 0xE1, 0x40}},
        {"GUID", [&](auto& w) { w.Serialize(guid); },
         {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}},
        {"fields back to back", [](auto& w) { w.Serialize(static_cast<uint8_t>(7)); w.Serialize(static_cast<int16_t>(1)); w.SerializeA("A"); },
         {0x07, 0x01, 0x00, 0x01, 0x00, 'A'}},
    };
    for (const Case& c : cases) EXPECT_EQ(Compose(c.write), c.bytes) << c.what;
    // OLE dates count days from 1899-12-30, and this is the number whose eight bytes the date case
    // above expects.
    EXPECT_EQ(engine::DateTime(2000, 1, 1).ToOADate(), 36526.0);
}

TEST(PacketCodec, WhatIsWrittenReadsBack) {
    const engine::Guid guid = engine::Guid::Parse("6f1c2b7e-3d4a-4e8b-9c21-5a7d0e3f8b14");
    // The values sit at the edges of their types: the signed minimums, the largest ushort, and a
    // uint above the signed range, which a signed read would turn negative.
    Net::PacketRead r(Compose([&](Net::PacketWriter& w) {
        w.Serialize(true);
        w.Serialize(static_cast<uint8_t>(200));
        w.Serialize(std::numeric_limits<int16_t>::min());
        w.Serialize(static_cast<uint16_t>(65535));
        w.Serialize(std::numeric_limits<int32_t>::min());
        w.Serialize(4000000000u);
        w.Serialize(std::numeric_limits<int64_t>::min());
        w.Serialize(-0.456f);
        w.Serialize(36526.25);
        w.Serialize(guid);
        w.Serialize("h\xc3\xa9llo \xea\xb0\x80");
        w.SerializeA("ascii");
    }));
    // The body carries no type marks, so the reads have to repeat the writes in the same order and
    // with the same types.
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadByte(), 200);
    EXPECT_EQ(r.ReadInt16(), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(r.ReadUInt16(), 65535);
    EXPECT_EQ(r.ReadInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(r.ReadUInt32(), 4000000000u);
    EXPECT_EQ(r.ReadInt64(), std::numeric_limits<int64_t>::min());
    // Exact comparison works because the float travels as its own four bytes and is not rounded on
    // the way.
    EXPECT_EQ(r.ReadFloat(), -0.456f);
    EXPECT_EQ(r.ReadDouble(), 36526.25);
    EXPECT_EQ(r.ReadGuid(), guid);
    EXPECT_EQ(r.ReadString(), "h\xc3\xa9llo \xea\xb0\x80");
    EXPECT_EQ(r.ReadStringA(), "ascii");
    // Nothing left over means that the reads together took as many bytes as the writes produced.
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_FALSE(r.Failed());
}

TEST(PacketCodec, ReaderEdgeCases) {
    // A fixed string has a given byte length and no count in front. The text ends at the first
    // zero unit, so the 'C' behind it is dropped.
    EXPECT_EQ(Net::PacketRead(Bytes{0x41, 0x00, 0x42, 0x00, 0x00, 0x00, 0x43, 0x00}).ReadFixedString(8), "AB");
    // Spaces on both sides of the text are trimmed as well.
    EXPECT_EQ(Net::PacketRead(Bytes{0x20, 0x00, 0x41, 0x00, 0x20, 0x00, 0x00, 0x00}).ReadFixedString(8), "A");
    EXPECT_TRUE(Net::PacketRead(Bytes{0x02}).ReadBoolean());
    // The byte 0xC8 lies outside ASCII and reads as '?'.
    EXPECT_EQ(Net::PacketRead(Bytes{0x02, 0x00, 0x41, 0xC8}).ReadStringA(), "A?");
    // The length is given because the text has zeros inside; 8 covers the seven written characters
    // and the literal's own terminator. The cut at the first zero drops the 'y', then the spaces
    // go.
    EXPECT_EQ(Net::ExtendedTrim(std::string("  x\0y\0\0", 8)), "x");

    // A reader made from plain bytes knows no link or message: it reports -1 and 0, where one made
    // from an event takes both from the event.
    Net::PacketRead fromBytes(Bytes{1, 2});
    EXPECT_EQ(fromBytes.GetServerType(), -1);
    EXPECT_EQ(fromBytes.GetPacketType(), 0);
    NetworkAction event;
    event.eAction = NETWORK_ACTION::eNET_RECV_TCP;
    event.packetType = 10032;
    event.ServerType = SERVER_TYPE::ASERVER;
    event._buff = {9};
    Net::PacketRead fromEvent(&event);
    EXPECT_EQ(fromEvent.GetPacketType(), 10032);
    EXPECT_EQ(fromEvent.GetServerType(), 2);
    EXPECT_EQ(fromEvent.ReadByte(), 9);
    // A null event acts as an empty body: its size is 0 and the first read throws like any read
    // past the end.
    Net::PacketRead none(static_cast<const NetworkAction*>(nullptr));
    EXPECT_EQ(none.Size(), 0u);
    EXPECT_THROW(none.ReadByte(), engine::IndexOutOfRangeException);
}

TEST(PacketCodec, ReadingPastTheEndThrowsAndMarksTheReaderFailed) {
    struct Case {
        const char* what;
        Bytes body;
        std::function<void(Net::PacketRead&)> read;
    };
    // The int, double and GUID bodies are one byte short. The texts announce more bytes than
    // follow, 4 against 2 and 3 against 1, and {0x02} ends inside the two-byte count itself.
    const Case cases[] = {
        {"int of 3 bytes", {1, 2, 3}, [](auto& r) { r.ReadInt32(); }},
        {"double of 7 bytes", Bytes(7, 0), [](auto& r) { r.ReadDouble(); }},
        {"GUID of 15 bytes", Bytes(15, 0), [](auto& r) { r.ReadGuid(); }},
        {"text longer than the body", {0x04, 0x00, 0x41, 0x00}, [](auto& r) { r.ReadString(); }},
        {"ASCII longer than the body", {0x03, 0x00, 0x41}, [](auto& r) { r.ReadStringA(); }},
        {"count without its text", {0x02}, [](auto& r) { r.ReadStringA(); }},
        {"raw bytes", {1}, [](auto& r) { r.ReadBytes(2); }},
        {"empty body", {}, [](auto& r) { r.ReadBoolean(); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own reader, so a failure mark cannot come from the case before.
        Net::PacketRead r(c.body);
        EXPECT_THROW(c.read(r), engine::IndexOutOfRangeException) << c.what;
        EXPECT_TRUE(r.Failed()) << c.what;
    }
}

TEST(PacketCodec, TextsBeyondTheirCountFieldAreRefused) {
    Net::PacketWriter w;
    // The count field holds at most 65535 bytes. UTF-16 takes two bytes for each 'a', so 32768
    // letters need 65536, one too many, while ASCII reaches that only at 65536 letters.
    EXPECT_THROW(w.Serialize(std::string(32768, 'a')), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(w.SerializeA(std::string(65536, 'a')), engine::ArgumentOutOfRangeException);
    // A refused text leaves nothing behind, not even its count, so the same writer can still be
    // used below.
    EXPECT_EQ(w.Size(), 0u);
    w.Serialize(std::string(32767, 'a'));
    // The longest text of such letters that fits: 32767 * 2 = 65534 bytes after the two of the
    // count.
    EXPECT_EQ(w.Size(), 2u + 65534u);
}

TEST(PacketCodec, AWriterWithoutANetworkObjectCannotQueue) {
    Net::PacketWriter w;
    w.Serialize(1);
    // With no network object started here, sending reports false on both paths and does not throw.
    EXPECT_FALSE(w.SendPacketEx());
    EXPECT_FALSE(w.SendPacketAx(true));
}

} // namespace

/*
 * Checks the exact bytes that BinaryOut puts into a MemoryStream and that BinaryIn gets the same
 * values back. Writer and reader share the stream's one position, so the tests rewind it between
 * writing and reading. Further tests cover reads that run past the end, which must leave the
 * position alone, and writes that overlap or lie beyond the current end of the stream.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"
#include "engine/core/Guid.h"
#include "engine/core/Text.h"
#include "engine/net/BinaryIn.h"
#include "engine/net/BinaryOut.h"
#include "engine/net/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine::net {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(BinaryStreamTest, EachKindWritesLittleEndianAndReadsBack) {
    struct Case {
        const char* name;
        std::function<void(BinaryOut&)> write;
        Bytes bytes;
        std::function<bool(BinaryIn&)> readsBack;
    };
    // The expected bytes are written out by hand, lowest byte first. As an int16, -2 is 0xFFFE and
    // gives FE FF; 1.5f is 0x3FC00000 and gives 00 00 C0 3F. The int64 is one above the minimum,
    // 0x8000000000000001, so both its first and its last byte are non-zero and a reversed order
    // would show.
    const std::vector<Case> cases = {
        {"byte", [](BinaryOut& o) { o.WriteByte(0xAB); }, {0xAB}, [](BinaryIn& i) { return i.ReadByte() == 0xAB; }},
        {"true", [](BinaryOut& o) { o.WriteBool(true); }, {0x01}, [](BinaryIn& i) { return i.ReadBool(); }},
        {"false", [](BinaryOut& o) { o.WriteBool(false); }, {0x00}, [](BinaryIn& i) { return !i.ReadBool(); }},
        {"int16", [](BinaryOut& o) { o.WriteInt16(-2); }, {0xFE, 0xFF}, [](BinaryIn& i) { return i.ReadInt16() == -2; }},
        {"uint16", [](BinaryOut& o) { o.WriteUInt16(0x1234); }, {0x34, 0x12},
         [](BinaryIn& i) { return i.ReadUInt16() == 0x1234; }},
        {"int32", [](BinaryOut& o) { o.WriteInt32(-123456789); }, {0xEB, 0x32, 0xA4, 0xF8},
         [](BinaryIn& i) { return i.ReadInt32() == -123456789; }},
        {"uint32", [](BinaryOut& o) { o.WriteUInt32(0xDEADBEEF); }, {0xEF, 0xBE, 0xAD, 0xDE},
         [](BinaryIn& i) { return i.ReadUInt32() == 0xDEADBEEF; }},
        {"int64", [](BinaryOut& o) { o.WriteInt64(std::numeric_limits<int64_t>::min() + 1); },
         {0x01, 0, 0, 0, 0, 0, 0, 0x80},
         [](BinaryIn& i) { return i.ReadInt64() == std::numeric_limits<int64_t>::min() + 1; }},
        {"float", [](BinaryOut& o) { o.WriteFloat(1.5f); }, {0x00, 0x00, 0xC0, 0x3F},
         [](BinaryIn& i) { return i.ReadFloat() == 1.5f; }},
        {"double", [](BinaryOut& o) { o.WriteDouble(-0.1); }, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0xBF},
         [](BinaryIn& i) { return i.ReadDouble() == -0.1; }},
        {"raw", [](BinaryOut& o) { o.WriteBytes(Bytes{1, 2, 3}); }, {1, 2, 3},
         [](BinaryIn& i) { return i.ReadBytes(3) == Bytes{1, 2, 3}; }},
    };
    for (const Case& c : cases) {
        MemoryStream stream;
        BinaryOut out(stream);
        c.write(out);
        EXPECT_EQ(stream.ToArray(), c.bytes) << c.name;
        EXPECT_EQ(stream.Length(), c.bytes.size()) << c.name;
        // Writing left the position at the end; without the rewind the reader would find nothing.
        stream.SetPosition(0);
        BinaryIn in(stream);
        EXPECT_TRUE(c.readsBack(in)) << c.name;
        // The read must consume exactly what the write produced, or the next field of a message
        // would be read from the wrong place.
        EXPECT_EQ(stream.Position(), stream.Length()) << c.name;
    }
}

// The pieces a message body is made of: a GUID in its byte order, a UTF-16LE and an ASCII text,
// an OLE Automation date.
TEST(BinaryStreamTest, BodyOfGuidTextsAndDateHasKnownBytes) {
    MemoryStream stream;
    BinaryOut out(stream);
    const auto guid = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff").ToByteArray();
    out.WriteBytes(guid);
    out.WriteBytes(ToUtf16LE("A\xEA\xB0\x80"));  // "A" and U+AC00
    // The letter takes two bytes in UTF-8 but becomes a single '?', so this text adds two bytes,
    // not three.
    const std::string ascii = ToAscii("h\xC3\xA9");  // "h" and a non-ASCII letter
    out.WriteBytes(Bytes(ascii.begin(), ascii.end()));
    out.WriteDouble(DateTime(2000, 1, 1).ToOADate());
    // 30 bytes: 16 of GUID, 4 of UTF-16, 2 of ASCII and 8 of double. The GUID's first three groups
    // are stored lowest byte first (00112233 becomes 33 22 11 00), while its last eight bytes keep
    // the order of the text. U+AC00 becomes 00 AC.
    const Bytes expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD,
                            0xEE, 0xFF, 0x41, 0x00, 0x00, 0xAC, 'h',  '?',  0x00, 0x00, 0x00, 0x00, 0xC0, 0xD5,
                            0xE1, 0x40};
    EXPECT_EQ(stream.ToArray(), expected);

    stream.SetPosition(0);
    BinaryIn in(stream);
    const Bytes guidBytes = in.ReadBytes(16);
    std::array<uint8_t, 16> g{};
    std::copy(guidBytes.begin(), guidBytes.end(), g.begin());
    EXPECT_EQ(Guid(g).ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(FromUtf16LE(in.ReadBytes(4)), "A\xEA\xB0\x80");
    EXPECT_EQ(in.ReadBytes(2), (Bytes{'h', '?'}));
    // OLE Automation dates count days from 30 December 1899, which puts 1 January 2000 at 36526.
    EXPECT_EQ(in.ReadDouble(), 36526.0);
    EXPECT_EQ(DateTime::FromOADate(36526.0), DateTime(2000, 1, 1));
}

TEST(BinaryStreamTest, ReadingPastTheEndThrowsAndKeepsThePosition) {
    struct Case {
        const char* name;
        size_t length;
        std::function<void(BinaryIn&)> read;
    };
    // Each stream is shorter than the value asked for, by one byte in several cases, so a bounds
    // check that is off by one would be caught.
    const std::vector<Case> cases = {
        {"byte of none", 0, [](BinaryIn& i) { i.ReadByte(); }},
        {"int16 of 1", 1, [](BinaryIn& i) { i.ReadInt16(); }},
        {"int32 of 3", 3, [](BinaryIn& i) { i.ReadInt32(); }},
        {"uint32 of 2", 2, [](BinaryIn& i) { i.ReadUInt32(); }},
        {"int64 of 7", 7, [](BinaryIn& i) { i.ReadInt64(); }},
        {"double of 4", 4, [](BinaryIn& i) { i.ReadDouble(); }},
        {"bytes 5 of 4", 4, [](BinaryIn& i) { i.ReadBytes(5); }},
    };
    for (const Case& c : cases) {
        MemoryStream stream{Bytes(c.length, 0x7F)};
        BinaryIn in(stream);
        EXPECT_THROW(c.read(in), IndexOutOfRangeException) << c.name;
        // A failed read takes nothing, not even the bytes that were there.
        EXPECT_EQ(stream.Position(), 0u) << c.name;
    }
    // After a good read, the short one still fails.
    MemoryStream stream{Bytes{1, 2, 3}};
    BinaryIn in(stream);
    // Bytes 1 and 2 make 0x0201 and leave one byte. The next two-byte read fails without taking
    // it, so ReadByte still returns 3.
    EXPECT_EQ(in.ReadUInt16(), 0x0201);
    EXPECT_THROW(in.ReadUInt16(), IndexOutOfRangeException);
    EXPECT_EQ(in.ReadByte(), 3);
}

// Three bytes written at position 2 of a four-byte stream replace the last two and add one, for a
// length of 5. Moving to position 7 is allowed, and the write there fills the gap at 5 and 6 with
// zeros.
TEST(MemoryStreamTest, WritesOverwriteAndGrowFromThePosition) {
    MemoryStream stream;
    stream.Write(Bytes{1, 2, 3, 4});
    stream.SetPosition(2);
    stream.Write(Bytes{9, 9, 9});
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 2, 9, 9, 9}));
    stream.SetPosition(7);
    stream.Write(Bytes{5});
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 2, 9, 9, 9, 0, 0, 5}));
    stream.SetPosition(6);
    uint8_t out[4] = {};
    // From position 6 of 8 only two bytes are left, so a four-byte request is cut short; at the
    // end a read returns 0 and does not throw.
    EXPECT_EQ(stream.Read(out), 2u);
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(stream.Read(out), 0u);
}

} // namespace
} // namespace engine::net

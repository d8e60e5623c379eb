/*
 * Checks that Guid reads several text forms, writes one, converts to and from bytes, and creates
 * new values from a replaceable byte source. That source is shared by the whole program, so the
 * test that replaces it also has to put the default back.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Guid.h"

namespace {

using engine::Guid;

TEST(GuidTest, ParsesEveryTextFormInEitherCase) {
    const std::string expected = "00112233-4455-6677-8899-aabbccddeeff";
    for (const char* text : {"00112233-4455-6677-8899-aabbccddeeff", "00112233-4455-6677-8899-AABBCCDDEEFF",
                             "00112233445566778899aabbccddeeff", "{00112233-4455-6677-8899-aabbccddeeff}",
                             "(00112233-4455-6677-8899-aabbccddeeff)", " 00112233-4455-6677-8899-aabbccddeeff\n"})
        EXPECT_EQ(Guid::Parse(text).ToString(), expected) << text;
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, MalformedTextThrows) {
    // Covers wrong lengths, a non-hex digit, a misplaced hyphen, an underscore as separator and
    // brackets that do not match.
    for (const char* text : {"", "0011223344556677", "00112233-4455-6677-8899-aabbccddeefg",
                             "001122334-455-6677-8899-aabbccddeeff", "{00112233-4455-6677-8899-aabbccddeeff)",
                             "00112233-4455-6677-8899_aabbccddeeff", "00112233445566778899aabbccddeeff00"})
        EXPECT_THROW(Guid::Parse(text), engine::FormatException) << text;
}

TEST(GuidTest, ByteArrayIsMixedEndian) {
    const Guid guid = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups are stored with their lowest byte first, so 00112233 becomes 33 22 11
    // 00; the last eight bytes keep the order of the text.
    const std::array<uint8_t, 16> bytes = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                           0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(guid.ToByteArray(), bytes);
    EXPECT_EQ(Guid(bytes), guid);
    EXPECT_NE(Guid(), guid);
}

TEST(GuidTest, NewDrawsFromThePluggedByteSource) {
    Guid::SetByteSource([](uint8_t* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(0xF0 + i);
    });
    const Guid first = Guid::New();
    EXPECT_EQ(first, Guid::New());
    // Version 4 and the RFC 4122 variant are stamped over the drawn bytes.
    EXPECT_EQ(first.ToString(), "f0f1f2f3-f4f5-46f7-b8f9-fafbfcfdfeff");
    // An empty function restores the default source. Without this step the next two values would
    // be equal, and later tests would keep drawing the fixed bytes.
    Guid::SetByteSource({});
    const Guid a = Guid::New(), b = Guid::New();
    EXPECT_NE(a, b);
    // Index 14 is the first digit of the third group, after 8 digits, a hyphen, 4 digits and a
    // hyphen.
    EXPECT_EQ(a.ToString()[14], '4');
}

} // namespace

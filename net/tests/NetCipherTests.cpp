// The session cipher: known AES vectors, padding lengths, a wrong key, XOR and the text forms.
#include "net/AESCipher.h"

#include "engine/core/Exception.h"
#include "engine/core/Text.h"
#include "engine/net/Crypto.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Checks AESCipher through its public calls alone, with no link or peer behind it. The byte tests
// encrypt and decrypt with one object and compare sizes and contents, first against published AES
// blocks and then against bodies around the 16-byte block edge. Input that cannot be deciphered
// must end in engine::ArgumentException, whose message the link tests look for in the log. The XOR
// and text tests cover the static helpers and the string forms built on the same cipher.
class AESCipherTest : public testing_support::EngineFixture {};

TEST_F(AESCipherTest, KnownVectorsOfTheFirstBlock) {
    struct Case {
        const char* what;
        // Key and plain text go through hex2Byte, which takes either case; the cipher text is
        // upper case because byte2Hex writes it so.
        std::string key, plain, cipher;
    };
    const Case cases[] = {
        {"FIPS-197 C.1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69C4E0D86A7B0430D8CDB78070B4C55A"},
        {"SP 800-38A ECB-AES128 block 1", "2b7e151628aed2a6abf7158809cf4f3c", "6bc1bee22e409f96e93d7e117393172a",
         "3AD77BB40D7A3660A89ECAF32466EF97"},
    };
    for (const Case& c : cases) {
        const AESCipher cipher(AESCipher::hex2Byte(c.key));
        const Bytes out = cipher.Encrypt(AESCipher::hex2Byte(c.plain));
        ASSERT_EQ(out.size(), 32u) << c.what;  // a whole block gets a full padding block
        // The vectors are bare one-block AES, so this holds only while nothing but the key alters
        // the first block.
        EXPECT_EQ(AESCipher::byte2Hex(Bytes(out.begin(), out.begin() + 16)), c.cipher) << c.what;
        EXPECT_EQ(cipher.Decrypt(out), AESCipher::hex2Byte(c.plain)) << c.what;
    }
}

TEST_F(AESCipherTest, PaddingLengthsAndTheWrongKey) {
    const AESCipher a;
    const AESCipher b;
    ASSERT_EQ(a.GetKey().size(), 16u);
    EXPECT_EQ(a.GetIV(), a.GetKey());
    EXPECT_NE(a.GetKey(), b.GetKey());
    // Padding is always added, so the size is (n / 16 + 1) * 16: 15 bytes give 16, but 16 bytes
    // give 32.
    for (const auto& [n, sent] : std::vector<std::pair<size_t, size_t>>{{0, 16}, {5, 16}, {15, 16}, {16, 32}, {17, 32}}) {
        const Bytes body(n, 0x5A);
        const Bytes out = a.Encrypt(body);
        EXPECT_EQ(out.size(), sent) << n;
        EXPECT_EQ(a.Decrypt(out), body) << n;
    }
    // Another link's key, a cut cipher text, an empty one: the Decrypt failure.
    const Bytes secret = a.Encrypt(Bytes{1, 2, 3, 4, 5});
    for (const Bytes& bad : {Bytes(secret.begin(), secret.begin() + 15), Bytes{}}) {
        try {
            a.Decrypt(bad);
            ADD_FAILURE() << bad.size();
        } catch (const engine::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "text is not a valid string!(Decrypt)");
        }
    }
    try {
        // A wrong key is noticed only through the padding, which can look valid by chance. Both
        // outcomes are therefore accepted: an exception, or bytes that differ from the secret.
        const Bytes other = b.Decrypt(secret);
        EXPECT_NE(other, (Bytes{1, 2, 3, 4, 5}));
    } catch (const engine::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "text is not a valid string!(Decrypt)");
    }
}

TEST_F(AESCipherTest, XorUsesTheGivenByteAndUndoesItself) {
    const Bytes body = {0x00, 0x0F, 0xFF, 0xC8};
    // 200 is 0xC8, so 0x0F becomes 0xC7 and 0xC8 becomes 0. XOR adds no padding and keeps the
    // length.
    EXPECT_EQ(AESCipher::EncryptXOR(body, 200), (Bytes{0xC8, 0xC7, 0x37, 0x00}));
    EXPECT_EQ(AESCipher::EncryptXOR(body, 1), (Bytes{0x01, 0x0E, 0xFE, 0xC9}));
    EXPECT_EQ(AESCipher::DecryptXOR(AESCipher::EncryptXOR(body, 200), 200), body);
    EXPECT_TRUE(AESCipher::EncryptXOR(Bytes{}, 7).empty());
}

TEST_F(AESCipherTest, TextForms) {
    EXPECT_EQ(AESCipher::byte2Hex(Bytes{0x00, 0xAB, 0x7F}), "00AB7F");
    EXPECT_EQ(AESCipher::byte2Hex(Bytes{}), "");
    EXPECT_EQ(AESCipher::hex2Byte("00ab7F"), (Bytes{0x00, 0xAB, 0x7F}));
    EXPECT_THROW(AESCipher::hex2Byte("0g"), engine::ArgumentException);
    EXPECT_THROW(AESCipher("", "iv"), engine::ArgumentException);
    const std::string key = "0123456789abcdef";
    // The string constructor takes the characters themselves as the 16 key bytes, not as hex
    // digits.
    const AESCipher text(key, key);
    EXPECT_EQ(text.GetKey(), Bytes(key.begin(), key.end()));
    const std::string hex = text.EncryptText("hello");
    EXPECT_EQ(hex.size(), 32u);
    // Hex out, Base64 in: the text decipher takes the Base64 of the same bytes.
    EXPECT_EQ(text.DecryptText(engine::Base64Encode(AESCipher::hex2Byte(hex))), "hello");
    EXPECT_THROW(text.DecryptText(""), engine::ArgumentException);
}

} // namespace

/*
 * Tests AES-128 in ECB mode and the source of random bytes. The cipher is checked by round trips
 * at lengths around the block size, against known cipher texts, and with inputs that must be
 * refused. The random test switches Crypto between its seeded and its system source, a setting
 * that outlives the test and is therefore put back.
 */
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/net/Aes128Ecb.h"
#include "engine/net/Crypto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::net {
namespace {

using Bytes = std::vector<uint8_t>;

// Takes two digits at a time; an odd last digit is dropped, so "abc" gives the single byte 0xAB.
Bytes Hex(const std::string& text) {
    Bytes out;
    for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

const Bytes kKey = Hex("000102030405060708090a0b0c0d0e0f");

TEST(Aes128EcbTest, BodiesArePaddedToTheNextWholeBlock) {
    // Padding adds at least one byte, so a body that already fills its blocks grows by a whole
    // one: 15 becomes 16, but 16 becomes 32.
    const std::vector<std::pair<size_t, size_t>> lengths = {{0, 16}, {5, 16}, {15, 16}, {16, 32}, {17, 32}, {32, 48}};
    for (const auto& [plain, cipher] : lengths) {
        Bytes body(plain);
        for (size_t i = 0; i < plain; ++i) body[i] = static_cast<uint8_t>(i * 7 + 1);
        const Bytes sealed = Aes128Ecb::Encrypt(kKey, body);
        EXPECT_EQ(sealed.size(), cipher) << plain;
        EXPECT_EQ(Aes128Ecb::Decrypt(kKey, sealed), body) << plain;
    }
}

// The first block of each cipher text is the published single-block result; the second is
// the whole padding block.
TEST(Aes128EcbTest, MatchesThePublishedVectors) {
    struct Case {
        const char* name;
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"FIPS-197 C.1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"SP 800-38A F.1.1 block 1", "2b7e151628aed2a6abf7158809cf4f3c", "6bc1bee22e409f96e93d7e117393172a",
         "3ad77bb40d7a3660a89ecaf32466ef97"},
    };
    for (const Case& c : cases) {
        const Bytes sealed = Aes128Ecb::Encrypt(Hex(c.key), Hex(c.plain));
        ASSERT_EQ(sealed.size(), 32u) << c.name;
        // ECB encrypts each block on its own, so the padding block that follows cannot change the
        // first 16 bytes.
        EXPECT_EQ(HexUpper(std::span(sealed).first(16)), HexUpper(Hex(c.cipher))) << c.name;
        EXPECT_EQ(Aes128Ecb::Decrypt(Hex(c.key), sealed), Hex(c.plain)) << c.name;
    }
}

TEST(Aes128EcbTest, FailedDecryptionsThrow) {
    const Bytes sealed = Aes128Ecb::Encrypt(kKey, Hex("00112233445566778899"));
    Bytes damaged = sealed;
    // One flipped bit garbles the whole last block when decrypted, and the padding found there no
    // longer fits.
    damaged.back() ^= 0x01;
    struct Case {
        const char* name;
        Bytes key;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"another key", Hex("0f0e0d0c0b0a09080706050403020100"), sealed},
        {"damaged last block", kKey, damaged},
        {"not whole blocks", kKey, Bytes(sealed.begin(), sealed.end() - 1)},
        {"empty", kKey, {}},
        {"a plain text", kKey, Hex("00112233445566778899")},
    };
    for (const Case& c : cases) EXPECT_THROW(Aes128Ecb::Decrypt(c.key, c.bytes), CryptoException) << c.name;
    EXPECT_THROW(Aes128Ecb::Encrypt(Bytes(15), sealed), ArgumentException);
    // 24 bytes would be an AES-192 key; only 16 are accepted here.
    EXPECT_THROW(Aes128Ecb::Decrypt(Bytes(24), sealed), ArgumentException);
}

TEST(CryptoTest, RandomBytesRepeatFromTheSeedWhileDeterministic) {
    ASSERT_TRUE(Crypto::Deterministic());
    Random::InitState(42);
    const Bytes first = Crypto::RandomBytes(16);
    Random::InitState(42);
    EXPECT_EQ(Crypto::RandomBytes(16), first);
    // Without a new seed the sequence moves on, so the next draw differs.
    EXPECT_NE(Crypto::RandomBytes(16), first);

    Crypto::SetDeterministic(false);
    Random::InitState(42);
    const Bytes system = Crypto::RandomBytes(16);
    // Seeding again must have no effect on the system source.
    Random::InitState(42);
    const Bytes again = Crypto::RandomBytes(16);
    Crypto::SetDeterministic(true);
    EXPECT_NE(system, first);
    EXPECT_NE(again, system);
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());
}

} // namespace
} // namespace engine::net

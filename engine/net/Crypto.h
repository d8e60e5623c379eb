#pragma once
// AES-128 in ECB mode with PKCS7 padding (OpenSSL EVP), and the random bytes cipher keys come from.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::net {

class Aes128Ecb {
public:
    // The key is 16 bytes (ArgumentException otherwise). The output is the input padded to the
    // next whole block: 0..15 bytes give 16, 16 give 32.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> bytes);
    // A length that is not a positive multiple of 16, or padding that does not check (a wrong
    // key, damaged bytes), throws CryptoException.
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> bytes);
};

class Crypto {
public:
    // From the system's generator (RAND_bytes), or from the engine's seeded source while
    // deterministic, so keys repeat from a seed. Deterministic is the default.
    static std::vector<uint8_t> RandomBytes(size_t count);
    static void SetDeterministic(bool deterministic);
    static bool Deterministic();
};

} // namespace engine::net

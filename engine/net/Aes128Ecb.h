#pragma once
// AES-128 in ECB mode with PKCS7 padding, on OpenSSL EVP.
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

} // namespace engine::net

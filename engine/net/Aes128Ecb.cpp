/*
 * Encrypts and decrypts byte buffers with AES-128, each block independently of the others. Both
 * public methods go through one routine that drives an OpenSSL cipher context in a fixed order:
 * set-up, update, final. Decryption first checks that the length is whole blocks. Nothing is kept
 * between calls, and a failed set-up, update or final step throws.
 */
#include "engine/net/Aes128Ecb.h"

#include "engine/core/Exception.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace engine::net {
namespace {

constexpr size_t kBlock = 16;

// Reports the oldest queued OpenSSL error and empties the queue, so a later failure does not pick
// up a stale one.
std::string OpenSslError(const char* what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return what;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

std::vector<uint8_t> Run(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> bytes) {
    if (key.size() != kBlock) throw ArgumentException("AES-128 key of " + std::to_string(key.size()) + " bytes");
    // EVP lengths are int; the two blocks of slack keep the padded total within it.
    if (bytes.size() > static_cast<size_t>(INT_MAX - 2 * kBlock)) throw CryptoException("input too long");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptoException(OpenSslError("cipher context"));
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        throw CryptoException(OpenSslError("cipher set-up"));
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes in, 32 out.
    std::vector<uint8_t> out(bytes.size() + kBlock);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw CryptoException(OpenSslError(encrypt ? "encryption" : "decryption"));
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        throw CryptoException(OpenSslError(encrypt ? "encryption" : "decryption"));
    out.resize(static_cast<size_t>(written + last));
    return out;
}

} // namespace

std::vector<uint8_t> Aes128Ecb::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> bytes) {
    return Run(true, key, bytes);
}

std::vector<uint8_t> Aes128Ecb::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() % kBlock != 0)
        throw CryptoException("cipher text of " + std::to_string(bytes.size()) + " bytes is not whole blocks");
    return Run(false, key, bytes);
}

} // namespace engine::net

/*
 * Encrypts and decrypts bytes with AES-128 through OpenSSL, and converts between bytes, ASCII text
 * and hex. The constructors fill the key and call SetUp, which prepares one context per direction;
 * Encrypt and Decrypt both go through Run, which reuses them. A constructor does not report an
 * unusable key: the contexts stay unset and Run throws. Run is const yet changes the kept context,
 * so two calls in the same direction on one cipher must not overlap.
 */
#include "net/AESCipher.h"

#include "engine/core/Exception.h"
#include "engine/core/Text.h"
#include "engine/net/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>

namespace {

constexpr size_t kKeySize = 16;

std::vector<uint8_t> AsciiBytes(std::string_view text) {
    const std::string ascii = engine::ToAscii(text);
    return std::vector<uint8_t>(ascii.begin(), ascii.end());
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

struct AESCipher::Contexts {
    EVP_CIPHER_CTX* encrypt = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* decrypt = EVP_CIPHER_CTX_new();
    ~Contexts() {
        EVP_CIPHER_CTX_free(encrypt);
        EVP_CIPHER_CTX_free(decrypt);
    }
};

AESCipher::AESCipher() : key_(engine::net::Crypto::RandomBytes(kKeySize)), iv_(key_) { SetUp(); }

// Members are initialised in declaration order, so iv_ copies the already filled key_, not the
// moved-from parameter.
AESCipher::AESCipher(std::vector<uint8_t> key) : key_(std::move(key)), iv_(key_) { SetUp(); }

AESCipher::AESCipher(std::string_view keyText, std::string_view ivText) {
    if (keyText.empty() || ivText.empty()) throw engine::ArgumentException("text is not null.");
    key_ = AsciiBytes(keyText);
    iv_ = key_;
    SetUp();
}

// Defined here because the unique_ptr needs the complete Contexts type to delete it, and the
// header only declares it.
AESCipher::~AESCipher() = default;

void AESCipher::SetUp() {
    // OpenSSL gets a bare pointer and reads 16 bytes from it, so a shorter key must stop here.
    if (key_.size() != kKeySize) return;
    auto contexts = std::make_unique<Contexts>();
    if (!contexts->encrypt || !contexts->decrypt) return;
    if (EVP_EncryptInit_ex(contexts->encrypt, EVP_aes_128_ecb(), nullptr, key_.data(), nullptr) != 1) return;
    if (EVP_DecryptInit_ex(contexts->decrypt, EVP_aes_128_ecb(), nullptr, key_.data(), nullptr) != 1) return;
    // Stored only after both directions are ready, so a non-null contexts_ means Run can use
    // either one.
    contexts_ = std::move(contexts);
}

// ECB with PKCS7 padding through the kept context; a failure throws the Encrypt or Decrypt text.
std::vector<uint8_t> AESCipher::Run(bool encrypt, std::span<const uint8_t> bytes) const {
    const char* failure = encrypt ? kEncryptFailure : kDecryptFailure;
    // OpenSSL takes and returns lengths as int; the margin of two blocks keeps written + last in
    // range too.
    if (!contexts_ || bytes.size() > static_cast<size_t>(INT_MAX - 2 * kKeySize)) throw engine::ArgumentException(failure);
    if (!encrypt && (bytes.empty() || bytes.size() % kKeySize != 0)) throw engine::ArgumentException(failure);
    EVP_CIPHER_CTX* ctx = encrypt ? contexts_->encrypt : contexts_->decrypt;
    // Restart with the key already set.
    if (EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, nullptr, encrypt ? 1 : 0) != 1)
        throw engine::ArgumentException(failure);
    // Padding adds 1 to 16 bytes: 20 bytes of input get room for 36, the update writes 16, the
    // final call 16, and the resize leaves 32.
    std::vector<uint8_t> out(bytes.size() + kKeySize);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx, out.data(), &written, bytes.data(), static_cast<int>(bytes.size())) != 1 ||
        EVP_CipherFinal_ex(ctx, out.data() + written, &last) != 1) {
        // Empties the thread's OpenSSL error queue, so that a later OpenSSL call is not blamed for
        // this failure.
        ERR_clear_error();
        throw engine::ArgumentException(failure);
    }
    out.resize(static_cast<size_t>(written + last));
    return out;
}

std::vector<uint8_t> AESCipher::Encrypt(std::span<const uint8_t> bytes) const { return Run(true, bytes); }

std::vector<uint8_t> AESCipher::Decrypt(std::span<const uint8_t> bytes) const { return Run(false, bytes); }

std::vector<uint8_t> AESCipher::EncryptXOR(std::span<const uint8_t> bytes, uint8_t key) {
    std::vector<uint8_t> out(bytes.begin(), bytes.end());
    for (uint8_t& b : out) b ^= key;
    return out;
}

std::string AESCipher::EncryptText(std::string_view text) const { return byte2Hex(Encrypt(AsciiBytes(text))); }

std::string AESCipher::DecryptText(std::string_view base64) const {
    if (base64.empty()) throw engine::ArgumentException("text is not null.");
    const std::vector<uint8_t> plain = Decrypt(engine::Base64Decode(base64));
    return engine::ToAscii(std::string(plain.begin(), plain.end()));
}

std::string AESCipher::byte2Hex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0F]);
    }
    return hex;
}

std::vector<uint8_t> AESCipher::hex2Byte(std::string_view hex) {
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    // A last digit without a partner is not read: "7F3" gives the single byte 7 * 16 + 15 = 127.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) throw engine::ArgumentException("hex is not a valid hex number!");
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

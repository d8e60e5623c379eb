#pragma once
// AESCipher: the session cipher of one link. AES-128, ECB, PKCS7, a fresh random key per cipher
// (the IV is set equal to it; ECB does not use it), and the one-byte XOR of the XOR kind. Each
// cipher keeps its own two OpenSSL contexts, set up with the key once.
#include <array>
#include <memory>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AESCipher {
public:
    // A random 16-byte key from the engine's key source.
    AESCipher();
    // The ASCII bytes of the key text as key and IV; both texts must be non-empty
    // (ArgumentException "text is not null.").
    AESCipher(std::string_view keyText, std::string_view ivText);
    // A cipher over a known 16-byte key (the peer's side of a link).
    explicit AESCipher(std::vector<uint8_t> key);
    ~AESCipher();
    AESCipher(const AESCipher&) = delete;
    AESCipher& operator=(const AESCipher&) = delete;

    const std::vector<uint8_t>& GetKey() const { return key_; }
    const std::vector<uint8_t>& GetIV() const { return iv_; }

    // 16 * (n / 16 + 1) bytes for n; a failure of the engine throws engine::ArgumentException
    // "text is not a valid string!(Encrypt)".
    std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes) const;
    // A cipher text that is empty, not whole blocks or badly padded throws
    // engine::ArgumentException "text is not a valid string!(Decrypt)".
    std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes) const;
    // Every byte XOR the key byte, into a new array; the two are the same operation.
    static std::vector<uint8_t> EncryptXOR(std::span<const uint8_t> bytes, uint8_t key);
    static std::vector<uint8_t> DecryptXOR(std::span<const uint8_t> bytes, uint8_t key) { return EncryptXOR(bytes, key); }

    // Text forms the links do not use: the ASCII bytes enciphered, as upper-case hex; Base64 in,
    // the deciphered ASCII text out (an empty text throws "text is not null."). Not inverses.
    std::string EncryptText(std::string_view text) const;
    std::string DecryptText(std::string_view base64) const;
    static std::string byte2Hex(std::span<const uint8_t> bytes);
    // Two digits per byte; a pair that is not hex throws engine::ArgumentException
    // "hex is not a valid hex number!".
    static std::vector<uint8_t> hex2Byte(std::string_view hex);

    static constexpr const char* kEncryptFailure = "text is not a valid string!(Encrypt)";
    static constexpr const char* kDecryptFailure = "text is not a valid string!(Decrypt)";

private:
    struct Contexts;
    std::vector<uint8_t> key_;
    std::vector<uint8_t> iv_;
    std::unique_ptr<Contexts> contexts_;  // none for a key that is not 16 bytes

    void SetUp();
    std::vector<uint8_t> Run(bool encrypt, std::span<const uint8_t> bytes) const;
};

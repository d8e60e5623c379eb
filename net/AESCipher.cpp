#include "net/AESCipher.h"

#include "engine/core/Exception.h"
#include "engine/core/Text.h"
#include "engine/net/Aes128Ecb.h"
#include "engine/net/Crypto.h"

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

AESCipher::AESCipher() : key_(engine::net::Crypto::RandomBytes(kKeySize)), iv_(key_) {}

AESCipher::AESCipher(std::string_view keyText, std::string_view ivText) {
    if (keyText.empty() || ivText.empty()) throw engine::ArgumentException("text is not null.");
    key_ = AsciiBytes(keyText);
    iv_ = key_;
}

std::vector<uint8_t> AESCipher::Encrypt(std::span<const uint8_t> bytes) const {
    try {
        return engine::net::Aes128Ecb::Encrypt(key_, bytes);
    } catch (const engine::Exception&) {
        throw engine::ArgumentException(kEncryptFailure);
    }
}

std::vector<uint8_t> AESCipher::Decrypt(std::span<const uint8_t> bytes) const {
    try {
        return engine::net::Aes128Ecb::Decrypt(key_, bytes);
    } catch (const engine::Exception&) {
        throw engine::ArgumentException(kDecryptFailure);
    }
}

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
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) throw engine::ArgumentException("hex is not a valid hex number!");
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

/*
 * Checks the PNG that a texture's JSON file names before the texture is used. Check reads the
 * JSON, loads the image bytes and passes them with the declared size to Fault, which walks the PNG
 * chunk by chunk without decoding pixels. A non-empty fault text becomes the logged reason and a
 * false result.
 */
#include "presentation/TextureImage.h"

#include "app/Log.h"
#include "engine/core/Asset.h"
#include "engine/core/Crc32.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <array>
#include <span>

namespace Vark::TextureImage {

namespace {

constexpr const char* kTag = "[M.RESC][CACHE]";
constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The caller must make sure four bytes exist at the position. Each byte is widened before the
// shift, since shifting a promoted int by 24 could overflow.
uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | static_cast<uint32_t>(bytes[at + 3]);
}

} // namespace

std::string Fault(const std::vector<uint8_t>& bytes, int width, int height) {
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return "not a PNG";
    size_t at = kSignature.size();
    bool header = false;
    while (true) {
        // A chunk takes 12 bytes besides its data: length, type and checksum, four each. An image
        // header of 13 bytes at 8 puts the next chunk at 33. Every pass moves on by at least 12,
        // so the loop ends.
        if (at + 12 > bytes.size()) return "truncated";
        const uint32_t length = BigEndian(bytes, at);
        // Subtracting from the size cannot wrap after the check above, and it bounds every read
        // below.
        if (length > bytes.size() - at - 12) return "truncated";
        const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
        // The checksum covers the type and the data but not the length field.
        const std::span<const uint8_t> typed(bytes.data() + at + 4, length + 4);
        if (engine::Crc32(typed) != BigEndian(bytes, at + 8 + length)) return "damaged chunk " + type;
        if (!header) {
            if (type != "IHDR" || length != 13) return "no image header";
            // Held in 64 bits so that a huge unsigned size does not turn negative in the
            // comparison.
            const auto w = static_cast<int64_t>(BigEndian(bytes, at + 8));
            const auto h = static_cast<int64_t>(BigEndian(bytes, at + 12));
            if (w != width || h != height) return engine::Format("{0}x{1}, not {2}x{3}", w, h, width, height);
            header = true;
        }
        at += 12 + length;
        // Anything after the end chunk is ignored.
        if (type == "IEND") return "";
    }
}

bool Check(const std::string& texturePath) {
    engine::Ref<engine::TextAsset> file = engine::Resources::Load<engine::TextAsset>(texturePath);
    if (!file) return true;
    // Exceptions are off: unreadable text gives a discarded value, which is no object and so
    // passes as naming no image.
    const nlohmann::json json = nlohmann::json::parse(file->Text(), nullptr, false);
    if (!json.is_object()) return true;
    const auto image = json.find("image");
    if (image == json.end()) return true;
    const std::string path = image->is_string() ? image->get<std::string>() : "";
    const auto size = [&](const char* key) {
        const auto found = json.find(key);
        // A missing or non-integer size counts as 0, which no image with a real size matches.
        return found != json.end() && found->is_number_integer() ? found->get<int>() : 0;
    };
    engine::Ref<engine::TextAsset> bytes = path.empty() ? engine::Ref<engine::TextAsset>()
                                                        : engine::Resources::Load<engine::TextAsset>(path);
    if (!bytes) {
        Vark::Log::Error(kTag, "texture image missing: {0} (of {1})", path.empty() ? "(no path)" : path, texturePath);
        return false;
    }
    const std::string fault = Fault(bytes->Bytes(), size("width"), size("height"));
    if (fault.empty()) return true;
    Vark::Log::Error(kTag, "texture image unusable: {0} (of {1}): {2}", path, texturePath, fault);
    return false;
}

} // namespace Vark::TextureImage

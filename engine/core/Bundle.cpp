/*
 * Reads and writes a little-endian container of named assets: magic, version, bundle name, entry
 * count, entries, then a CRC-32 of everything before it. Parse checks the frame first, then builds
 * text, texture and clip assets at once, while data and reference entries keep only strings until
 * Materialize needs them. BundleWriter appends each entry to a byte buffer as it is added, and
 * ToBytes wraps that buffer in the header and checksum. Field order and widths in the Add methods
 * must match the cases in Parse, so a format change touches both.
 */
#include "engine/core/Bundle.h"

#include "engine/core/Crc32.h"
#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr char kMagic[4] = {'O', 'R', 'V', 'B'};
constexpr uint16_t kVersion = 1;

// Shared by all bundles and built on first use, so a reader can be registered during another
// file's static initialisation.
std::map<std::string, AssetBundle::DataReader>& DataReaders() {
    static std::map<std::string, AssetBundle::DataReader> readers;
    return readers;
}

// Bounds-checked little-endian reads; after the first short read everything fails.
class Cursor {
public:
    // Borrows the bytes, which must outlive the cursor.
    Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Ok() const { return ok_; }
    size_t Remaining() const { return size_ - pos_; }

    uint64_t Unsigned(int bytes) {
        if (!Take(static_cast<size_t>(bytes))) return 0;
        uint64_t value = 0;
        // Take has already moved pos_ past the field, so it starts at pos_ - bytes. The lowest
        // byte comes first: 01 02 read as two bytes gives 0x0201, or 513.
        for (int i = 0; i < bytes; ++i) value |= uint64_t(data_[pos_ - bytes + i]) << (8 * i);
        return value;
    }
    uint8_t U8() { return static_cast<uint8_t>(Unsigned(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() {
        uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string Bytes(size_t n) {
        // The length is checked before the string is built, so an oversized length field fails the
        // cursor instead of causing a huge allocation.
        if (!Take(n)) return {};
        return std::string(reinterpret_cast<const char*>(data_ + pos_ - n), n);
    }
    std::string Text16() { return Bytes(U16()); }
    std::string Text32() { return Bytes(U32()); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
    bool Take(size_t n) {
        // Compares with what is left, because pos_ + n could wrap; pos_ never passes size_, so the
        // subtraction cannot. With size 10 and position 8, a request for 3 fails, and so does a
        // later one for 1, since ok_ stays false.
        if (!ok_ || n > size_ - pos_) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }
};

void PutUnsigned(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutFloat(std::vector<uint8_t>& out, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutUnsigned(out, bits, 4);
}

// The length prefix counts bytes, not characters, up to 65535. The check comes before the first
// write, so a refused text adds nothing to the buffer.
void PutText16(std::vector<uint8_t>& out, const std::string& text, const char* what) {
    if (text.size() > std::numeric_limits<uint16_t>::max())
        throw ArgumentException(std::string("bundle ") + what + " too long");
    PutUnsigned(out, text.size(), 2);
    out.insert(out.end(), text.begin(), text.end());
}

void PutBytes32(std::vector<uint8_t>& out, const uint8_t* data, size_t size) {
    if (size > std::numeric_limits<uint32_t>::max()) throw ArgumentException("bundle entry too large");
    PutUnsigned(out, size, 4);
    out.insert(out.end(), data, data + size);
}

// Used by both Parse and the writer, so they agree on which lengths are valid. NaN and infinity
// fail the first test.
bool ValidLength(float length) { return std::isfinite(length) && length >= 0; }

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::Parse(const std::vector<uint8_t>& bytes, std::string& error) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "not an asset bundle";
        return nullptr;
    }
    // The smallest bundle is 16 bytes: magic 4, version 2, name length 2, count 4 and checksum 4.
    if (bytes.size() < sizeof kMagic + 2 + 2 + 4 + 4) {
        error = "truncated";
        return nullptr;
    }
    const size_t body = bytes.size() - 4;
    // The checksum is compared before any field is read, so a damaged version or length is
    // reported as a mismatch rather than misread.
    Cursor trailer(bytes.data() + body, 4);
    if (trailer.U32() != Crc32(std::span<const uint8_t>(bytes.data(), body))) {
        error = "checksum mismatch (truncated or corrupt)";
        return nullptr;
    }

    // Spans only what lies between the magic and the checksum, so nothing should remain after the
    // last entry.
    Cursor in(bytes.data() + sizeof kMagic, body - sizeof kMagic);
    if (uint16_t version = in.U16(); version != kVersion) {
        error = "unsupported version " + std::to_string(version);
        return nullptr;
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name_ = in.Text16();
    const uint32_t count = in.U32();
    // A count larger than the data can hold stops at the first short read.
    for (uint32_t i = 0; i < count && in.Ok(); ++i) {
        const auto kind = static_cast<BundleEntryKind>(in.U8());
        const std::string name = in.Text16();
        Entry entry{kind, {}, {}, nullptr};
        // Sets the error and yields null, so a case can refuse the file in one return; the partly
        // filled bundle is freed with its pointer.
        auto bad = [&](const std::string& why) {
            error = "entry '" + name + "': " + why;
            return nullptr;
        };
        switch (kind) {
        case BundleEntryKind::Text: {
            std::string text = in.Text32();
            entry.asset = std::make_unique<TextAsset>(name, std::vector<uint8_t>(text.begin(), text.end()));
            break;
        }
        case BundleEntryKind::Texture: {
            int32_t width = in.I32(), height = in.I32();
            // The Ok test lets truncation win: a width of FF FF FF FF reads as -1, but if the
            // height is cut off the error is "truncated".
            if (in.Ok() && (width < 0 || height < 0)) return bad("negative texture size");
            entry.asset = std::make_unique<Texture2D>(name, width, height);
            break;
        }
        case BundleEntryKind::AudioClip:
        case BundleEntryKind::VideoClip: {
            float length = in.F32();
            if (in.Ok() && !ValidLength(length)) return bad("bad clip length");
            if (kind == BundleEntryKind::AudioClip)
                entry.asset = std::make_unique<AudioClip>(name, length);
            else
                entry.asset = std::make_unique<VideoClip>(name, length);
            break;
        }
        // The tag is not looked up here, so a bundle loads even when no reader is registered for
        // it yet.
        case BundleEntryKind::Data:
            entry.tag = in.Text16();
            entry.payload = in.Text32();
            break;
        case BundleEntryKind::Reference:
            entry.payload = in.Text16();
            if (in.Ok() && entry.payload.empty()) return bad("empty reference");
            break;
        default:
            // A short read gives kind 0, so leave the switch and let truncation be reported
            // instead of an unknown kind.
            if (!in.Ok()) break;
            return bad("unknown kind " + std::to_string(static_cast<int>(kind)));
        }
        // Must come before the name check, since a cut-off name also reads as empty, and before
        // emplace, so no half-read entry is stored.
        if (!in.Ok()) break;
        if (name.empty()) return bad("empty name");
        if (!bundle->entries_.emplace(name, std::move(entry)).second) return bad("repeated name");
    }
    if (!in.Ok()) {
        error = "truncated";
        return nullptr;
    }
    // The checksum cannot catch this case: it also matches when the count is lower than the number
    // of entries written.
    if (in.Remaining() != 0) {
        error = "bytes after the last entry";
        return nullptr;
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<uint8_t>& bytes, std::string* error) {
    std::string reason;
    auto bundle = Parse(bytes, reason);
    if (!bundle) {
        Log::Error("AssetBundle: refused (" + reason + ")");
        if (error) *error = reason;
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
    std::vector<uint8_t> bytes;
    try {
        bytes = Fs::ReadAllBytes(path);
    } catch (const IoException& e) {
        Log::Error("AssetBundle: " + e.Message());
        if (error) *error = e.Message();
        return nullptr;
    }
    std::string reason;
    auto bundle = Parse(bytes, reason);
    if (!bundle) {
        Log::Error("AssetBundle: refused '" + path + "' (" + reason + ")");
        if (error) *error = reason;
    }
    return bundle;
}

AssetBundle::~AssetBundle() = default;

// Built assets are returned from the entry, which owns them. A reference is resolved anew on each
// call and never stored, so the bundle does not own its target. Data is read on first request and
// then kept; after a failure the asset stays null, so the next call tries again.
Asset* AssetBundle::Materialize(const std::string& name, Entry& entry) {
    if (entry.asset) return entry.asset.get();
    if (entry.kind == BundleEntryKind::Reference) return Resources::ResolveReference(entry.payload).Get();
    if (entry.kind != BundleEntryKind::Data) return nullptr;
    auto reader = DataReaders().find(entry.tag);
    if (reader == DataReaders().end()) {
        Log::Error("AssetBundle '" + name_ + "': no data reader for type '" + entry.tag + "' of '" + name + "'");
        return nullptr;
    }
    try {
        entry.asset = reader->second(name, entry.payload);
    } catch (const std::exception& e) {
        Log::Error("AssetBundle '" + name_ + "': data '" + name + "' not read: " + e.what());
    }
    return entry.asset.get();
}

void AssetBundle::Unload(bool unloadAllAssets) {
    // Assets must be moved out before the entries are cleared, or they would be destroyed with
    // them. References and unread data pass a null pointer here.
    if (!unloadAllAssets)
        for (auto& [name, entry] : entries_) Resources::KeepAlive(std::move(entry.asset));
    entries_.clear();
}

// A second reader for the same tag replaces the first; data already read keeps its asset.
void AssetBundle::RegisterDataReader(const std::string& tag, DataReader reader) {
    DataReaders()[tag] = std::move(reader);
}

BundleWriter::BundleWriter(std::string bundleName) : name_(std::move(bundleName)) {}

// Writes the kind and name that start every entry, so each Add method calls it before its own
// fields. Refusing empty and repeated names here mirrors the checks in Parse.
void BundleWriter::BeginEntry(const std::string& name, BundleEntryKind kind) {
    if (name.empty()) throw ArgumentException("bundle entry without a name");
    for (const std::string& held : names_)
        if (held == name) throw ArgumentException("bundle entry '" + name + "' added twice");
    entries_.push_back(static_cast<uint8_t>(kind));
    PutText16(entries_, name, "entry name");
    names_.push_back(name);
    ++count_;
}

BundleWriter& BundleWriter::AddText(const std::string& name, const std::string& text) {
    BeginEntry(name, BundleEntryKind::Text);
    PutBytes32(entries_, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return *this;
}

// Shares the text kind, so the bytes come back unchanged as a TextAsset.
BundleWriter& BundleWriter::AddBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    BeginEntry(name, BundleEntryKind::Text);
    PutBytes32(entries_, bytes.data(), bytes.size());
    return *this;
}

BundleWriter& BundleWriter::AddTexture(const std::string& name, int width, int height) {
    // Arguments are checked before BeginEntry, so a refused call leaves the buffer and count as
    // they were.
    if (width < 0 || height < 0) throw ArgumentException("texture '" + name + "' with a negative size");
    BeginEntry(name, BundleEntryKind::Texture);
    PutUnsigned(entries_, static_cast<uint32_t>(width), 4);
    PutUnsigned(entries_, static_cast<uint32_t>(height), 4);
    return *this;
}

BundleWriter& BundleWriter::AddAudioClip(const std::string& name, float length) {
    if (!ValidLength(length)) throw ArgumentException("audio clip '" + name + "' with a bad length");
    BeginEntry(name, BundleEntryKind::AudioClip);
    PutFloat(entries_, length);
    return *this;
}

BundleWriter& BundleWriter::AddVideoClip(const std::string& name, float length) {
    if (!ValidLength(length)) throw ArgumentException("video clip '" + name + "' with a bad length");
    BeginEntry(name, BundleEntryKind::VideoClip);
    PutFloat(entries_, length);
    return *this;
}

BundleWriter& BundleWriter::AddDataJson(const std::string& name, const std::string& tag, const std::string& json) {
    BeginEntry(name, BundleEntryKind::Data);
    PutText16(entries_, tag, "data type tag");
    PutBytes32(entries_, reinterpret_cast<const uint8_t*>(json.data()), json.size());
    return *this;
}

BundleWriter& BundleWriter::AddReference(const std::string& name, const std::string& builderName) {
    if (builderName.empty()) throw ArgumentException("reference '" + name + "' without a builder name");
    BeginEntry(name, BundleEntryKind::Reference);
    PutText16(entries_, builderName, "reference");
    return *this;
}

// Leaves the writer unchanged, so more entries can be added and the bytes built again.
std::vector<uint8_t> BundleWriter::ToBytes() const {
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    PutUnsigned(out, kVersion, 2);
    PutText16(out, name_, "name");
    PutUnsigned(out, count_, 4);
    out.insert(out.end(), entries_.begin(), entries_.end());
    // The checksum is computed before its four bytes are appended, so it covers the same range
    // that Parse checks.
    PutUnsigned(out, Crc32(out), 4);
    return out;
}

void BundleWriter::WriteToFile(const std::string& path) const { Fs::WriteAllBytes(path, ToBytes()); }

} // namespace engine

// Asset bundle files (engine/core/Bundle) against a reference reading of the layout in
// Bundle.h. A leading byte picks the form: odd, the rest is the whole file; even, the rest is
// the file without its checksum, which the check appends, so the entries themselves are read.
// The reader must take exactly the files the reference takes, refuse the others with an error
// line, hold every entry with the reference's kind, name and payload, and a file it takes must
// be what BundleWriter writes for those entries, byte for byte.
#include "engine/core/Asset.h"
#include "engine/core/Bundle.h"
#include "engine/core/Crc32.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The kind decides which fields are filled: payload for 1 and 6, width and height for 2, length
// for 3 and 4, tag and payload for 5. The others keep their defaults.
struct RefEntry {
    uint8_t kind = 0;
    std::string name;
    std::string payload;  // text bytes, data JSON or reference name
    std::string tag;      // data type tag
    int32_t width = 0, height = 0;
    float length = 0;
};

struct RefBundle {
    std::string name;
    std::vector<RefEntry> entries;  // in file order
};

// Little-endian reads that refuse to run past the end.
struct Reader {
    const uint8_t* p;
    size_t n;
    size_t at = 0;
    bool Get(size_t count, uint64_t& v) {
        // at never passes n, so n - at cannot wrap, while at + count could for a huge count. A
        // failed read moves nothing and leaves v as it was.
        if (count > n - at) return false;
        v = 0;
        // The lowest byte comes first: 02 01 read with a count of 2 gives 0x0102, or 258. A count
        // above 8 would shift past the 64 bits of v.
        for (size_t i = 0; i < count; ++i) v |= uint64_t{p[at + i]} << (8 * i);
        at += count;
        return true;
    }
    bool Bytes(size_t count, std::string& out) {
        if (count > n - at) return false;
        out.assign(reinterpret_cast<const char*>(p + at), count);
        at += count;
        return true;
    }
    bool Text(size_t lengthBytes, std::string& out) {
        uint64_t length = 0;
        return Get(lengthBytes, length) && Bytes(static_cast<size_t>(length), out);
    }
};

std::optional<RefBundle> Reference(const std::vector<uint8_t>& file) {
    // 16 bytes is the smallest whole file: 4 of magic, 2 of version, 2 of name length, 4 of entry
    // count and 4 of checksum, with an empty name and no entries. It also keeps the subtraction
    // below from wrapping.
    if (file.size() < 16 || std::memcmp(file.data(), "ORVB", 4) != 0) return std::nullopt;
    const size_t body = file.size() - 4;
    uint32_t crc = 0;
    for (int i = 0; i < 4; ++i) crc |= uint32_t{file[body + static_cast<size_t>(i)]} << (8 * i);
    if (crc != engine::Crc32(std::span<const uint8_t>(file.data(), body))) return std::nullopt;
    // Starts after the magic and ends at body, so no entry can take the checksum for its own
    // bytes.
    Reader in{file.data(), body, 4};
    uint64_t version = 0, count = 0;
    RefBundle bundle;
    if (!in.Get(2, version) || version != 1 || !in.Text(2, bundle.name) || !in.Get(4, count)) return std::nullopt;
    std::set<std::string> names;
    // The count comes from the file and may be up to 4,294,967,295, so nothing is reserved from
    // it; a count too large ends at the first entry whose bytes are not there.
    for (uint64_t i = 0; i < count; ++i) {
        RefEntry e;
        uint64_t kind = 0, a = 0, b = 0;
        if (!in.Get(1, kind) || !in.Text(2, e.name)) return std::nullopt;
        e.kind = static_cast<uint8_t>(kind);
        switch (e.kind) {
        case 1:
            if (!in.Text(4, e.payload)) return std::nullopt;
            break;
        case 2:
            if (!in.Get(4, a) || !in.Get(4, b)) return std::nullopt;
            // Read unsigned, then taken as signed: FF FF FF FF becomes -1 and is refused, while 0
            // is a valid size.
            e.width = static_cast<int32_t>(a), e.height = static_cast<int32_t>(b);
            if (e.width < 0 || e.height < 0) return std::nullopt;
            break;
        case 3:
        case 4: {
            if (!in.Get(4, a)) return std::nullopt;
            const auto bits = static_cast<uint32_t>(a);
            // The four bytes are the float's bit pattern, copied rather than converted. NaN,
            // infinities and negative lengths are refused next; -0.0 is not below 0 and passes.
            std::memcpy(&e.length, &bits, sizeof bits);
            if (!std::isfinite(e.length) || e.length < 0) return std::nullopt;
            break;
        }
        case 5:
            if (!in.Text(2, e.tag) || !in.Text(4, e.payload)) return std::nullopt;
            break;
        case 6:
            if (!in.Text(2, e.payload) || e.payload.empty()) return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
        // Names are unique across all kinds, so a texture and a text of the same name refuse the
        // file. Lookups in CheckEntry go by name and rely on this.
        if (e.name.empty() || !names.insert(e.name).second) return std::nullopt;
        bundle.entries.push_back(std::move(e));
    }
    // Bytes left over after the last entry refuse the file; Rewrite could not reproduce them from
    // the entries.
    if (in.at != body) return std::nullopt;
    return bundle;
}

// Adds the entries in file order, as the result is compared with the whole file. The default case
// stands for kind 6 alone, since Reference lets no kind outside 1 to 6 through.
std::vector<uint8_t> Rewrite(const RefBundle& bundle) {
    engine::BundleWriter writer(bundle.name);
    for (const RefEntry& e : bundle.entries) {
        switch (e.kind) {
        case 1: writer.AddText(e.name, e.payload); break;
        case 2: writer.AddTexture(e.name, e.width, e.height); break;
        case 3: writer.AddAudioClip(e.name, e.length); break;
        case 4: writer.AddVideoClip(e.name, e.length); break;
        case 5: writer.AddDataJson(e.name, e.tag, e.payload); break;
        default: writer.AddReference(e.name, e.payload); break;
        }
    }
    return writer.ToBytes();
}

void CheckEntry(engine::AssetBundle& bundle, const RefEntry& e) {
    ORV3_FUZZ_CHECK(bundle.Contains(e.name), "an entry is missing");
    switch (e.kind) {
    case 1: {
        auto text = bundle.LoadAsset<engine::TextAsset>(e.name);
        ORV3_FUZZ_CHECK(text && std::string(text->Bytes().begin(), text->Bytes().end()) == e.payload, "a text entry differs");
        break;
    }
    case 2: {
        auto texture = bundle.LoadAsset<engine::Texture2D>(e.name);
        ORV3_FUZZ_CHECK(texture && texture->Width() == e.width && texture->Height() == e.height, "a texture differs");
        break;
    }
    case 3: {
        auto clip = bundle.LoadAsset<engine::AudioClip>(e.name);
        // Exact equality is meant: the length is stored as a float's bits, with no rounding to
        // allow for, and Reference has already refused NaN, which would equal nothing.
        ORV3_FUZZ_CHECK(clip && clip->Length() == e.length, "an audio clip differs");
        break;
    }
    case 4: {
        auto clip = bundle.LoadAsset<engine::VideoClip>(e.name);
        ORV3_FUZZ_CHECK(clip && clip->Length() == e.length, "a video clip differs");
        break;
    }
    default:
        // Data with no reader registered and references to no builder load none, logged.
        ORV3_FUZZ_CHECK(!bundle.LoadAsset<engine::Asset>(e.name), "an unresolved entry loaded something");
        break;
    }
}

} // namespace

ORV3_FUZZ_TARGET(AssetBundleFile) {
    // An empty input has no leading byte to pick the form with.
    if (size == 0 || size > orv3fuzz::kMaxInput) return 0;
    orv3fuzz::EnsureEngine();
    orv3fuzz::ClearLog();
    std::vector<uint8_t> file(data + 1, data + size);
    if (data[0] % 2 == 0) {
        const uint32_t crc = engine::Crc32(file);
        // Appended lowest byte first, as Reference reads it: a checksum of 0x11223344 is added as
        // 44 33 22 11.
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    }
    const std::optional<RefBundle> expected = Reference(file);
    std::string error;
    std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(file, &error);
    if (!expected) {
        ORV3_FUZZ_CHECK(!bundle, "a file the reference refuses was taken");
        ORV3_FUZZ_CHECK(!error.empty() && orv3fuzz::LoggedError(), "a refusal gave no reason");
        return 0;
    }
    ORV3_FUZZ_CHECK(bundle != nullptr, "a file the reference takes was refused");
    ORV3_FUZZ_CHECK(bundle->Name() == expected->name, "the bundle name differs");
    for (const RefEntry& e : expected->entries) CheckEntry(*bundle, e);
    // At most, not exactly: entries that resolve to nothing, such as those in CheckEntry's default
    // case, add no asset.
    ORV3_FUZZ_CHECK(bundle->LoadAllAssets<engine::Asset>().size() <=
                        expected->entries.size(), "more assets than entries");
    ORV3_FUZZ_CHECK(Rewrite(*expected) == file, "the writer writes these entries otherwise");
    bundle->Unload(true);
    return 0;
}

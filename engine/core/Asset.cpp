/*
 * Reads textures, sprites and sprite atlases from JSON text and holds an atlas's sprites by name.
 * The converters registered in InstallAssetReaders pass a text asset's text to the matching
 * FromJson; these share the field readers at the top, and the first bad field logs its reason with
 * the path and gives null. A sprite file names a texture that is loaded through Resources, while
 * an atlas makes its own texture and gives it to the sprites it reads. Sprites are checked against
 * the size of their texture, so the texture has to exist first.
 */
#include "engine/core/Asset.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <optional>

namespace engine {
namespace {

using Json = nlohmann::json;

std::optional<Json> ParseObject(const std::string& text) {
    // The third argument turns exceptions off: malformed text comes back as a discarded value. A
    // valid array or number is refused as well, since the callers look fields up by name.
    Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return std::nullopt;
    return file;
}

// Width and height of a texture block; false with the reason.
bool ReadTextureSize(const Json& file, int& width, int& height, std::string& why) {
    for (auto [key, out] : {std::pair{"width", &width}, std::pair{"height", &height}}) {
        auto field = file.find(key);
        // A missing field and one of the wrong kind or range both end as no value, and so share
        // one message.
        auto value = field == file.end() ? std::nullopt : JsonInteger(*field, 1, Texture2D::kMaxSize);
        if (!value) {
            why = Format("\"{0}\" is not a whole number from 1 to {1}", key, Texture2D::kMaxSize);
            return false;
        }
        *out = static_cast<int>(*value);
    }
    return true;
}

// The fields of a sprite other than its name and texture; `rect` comes in as the default.
struct SpriteFields {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Vector4 border;
};

// A sprite file may leave "rect" out and keep the one passed in; an atlas entry must give it.
// Fields are stored as they are read, so `out` is of use only when the result is true.
bool ReadSpriteFields(const Json& file, const Texture2D& texture, bool rectRequired, SpriteFields& out,
                      std::string& why) {
    // A missing but required rect enters the block too, finds no numbers and fails with the same
    // message as a malformed one.
    if (auto rect = file.find("rect"); rect != file.end() || rectRequired) {
        auto n = rect == file.end() ? std::nullopt : JsonFloats(*rect, 4, 4);
        if (!n) {
            why = "\"rect\" is not 4 numbers";
            return false;
        }
        out.rect = Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
    }
    const Rect& r = out.rect;
    // Written as the negation of what must hold, so a value that is not a number fails as well,
    // since comparisons with it are false. A rect may touch the texture's edges, which lets the
    // whole texture pass.
    if (!(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.XMax() <= static_cast<float>(texture.Width()) &&
          r.YMax() <= static_cast<float>(texture.Height()))) {
        why = Format("rect [{0}, {1}, {2}, {3}] is empty or outside the {4}x{5} texture", r.x, r.y, r.width, r.height,
                     texture.Width(), texture.Height());
        return false;
    }
    if (auto pivot = file.find("pivot"); pivot != file.end()) {
        auto n = JsonFloats(*pivot, 2, 2);
        if (!n) {
            why = "\"pivot\" is not 2 numbers";
            return false;
        }
        // The range is not checked, so a pivot may lie outside the rect.
        out.pivot = Vector2((*n)[0], (*n)[1]);
    }
    if (auto border = file.find("border"); border != file.end()) {
        auto n = JsonFloats(*border, 4, 4);
        // Empty when the numbers could not be read; the test of `n` comes first below, so its
        // elements are not touched then.
        const auto& b = n ? *n : std::vector<float>();
        // Entries 0 and 2 share the rect's width, 1 and 3 its height. On a rect 10 wide, 6 and 4
        // pass, while 6 and 5 make 11 and are refused.
        if (!n || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > r.width || b[1] + b[3] > r.height) {
            why = "\"border\" is not 4 numbers of at least 0 that fit the rect";
            return false;
        }
        out.border = Vector4(b[0], b[1], b[2], b[3]);
    }
    if (auto ppu = file.find("pixelsPerUnit"); ppu != file.end()) {
        auto value = JsonFloat(*ppu);
        // The negated form also refuses a value that is not a number.
        if (!value || !(*value > 0)) {
            why = "\"pixelsPerUnit\" is not a number above 0";
            return false;
        }
        out.pixelsPerUnit = *value;
    }
    return true;
}

} // namespace

std::unique_ptr<Texture2D> Texture2D::FromJson(const std::string& text, const std::string& name,
                                               const std::string& path) {
    // Logs and returns null in one go, so that each check can simply return it.
    auto fail = [&](const std::string& what) {
        Log::Error(Format("texture '{0}': {1}", path, what));
        return std::unique_ptr<Texture2D>();
    };
    auto file = ParseObject(text);
    if (!file) return fail("not a JSON object");
    int width = 0, height = 0;
    std::string why;
    if (!ReadTextureSize(*file, width, height, why)) return fail(why);
    auto texture = std::make_unique<Texture2D>(name, width, height);
    const auto image = file->find("image");
    if (image != file->end()) {
        if (!image->is_string()) return fail("\"image\" is not a resource path");
        // Stored as a path only; the image is not loaded or looked for here.
        texture->SetImagePath(image->get<std::string>());
    }
    return texture;
}

std::unique_ptr<Sprite> Sprite::FromJson(const std::string& text, const std::string& name, const std::string& path) {
    auto fail = [&](const std::string& what) {
        Log::Error(Format("sprite '{0}': {1}", path, what));
        return std::unique_ptr<Sprite>();
    };
    auto file = ParseObject(text);
    if (!file) return fail("not a JSON object");
    auto texturePath = file->find("texture");
    if (texturePath == file->end() || !texturePath->is_string()) return fail("\"texture\" is not a resource path");
    // Loaded before the other fields are read, because its size gives the default rect and the
    // limits for a given one.
    Ref<Texture2D> texture = Resources::Load<Texture2D>(texturePath->get<std::string>());
    if (!texture) return fail(Format("no texture '{0}'", texturePath->get<std::string>()));
    SpriteFields fields;
    // Set before the fields are read: this is what stays when the file has no "rect".
    fields.rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    std::string why;
    if (!ReadSpriteFields(*file, *texture, false, fields, why)) return fail(why);
    return std::make_unique<Sprite>(name, texture, fields.rect, fields.pivot, fields.pixelsPerUnit, fields.border);
}

std::string TextAsset::Text() const {
    // Skips the UTF-8 byte order mark: EF BB BF 7B 7D gives "{}". The size is tested first so that
    // shorter content is not read past its end.
    size_t start = bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF ? 3 : 0;
    return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(start), bytes_.end());
}

SpriteAtlas::SpriteAtlas(std::string name, std::string tag) : Asset(std::move(name)), tag_(std::move(tag)) {
    // Reads Name() because the `name` parameter has already been moved into the base.
    if (tag_.empty()) tag_ = Name();
}

Ref<Sprite> SpriteAtlas::AddSprite(std::unique_ptr<Sprite> sprite) {
    if (!sprite) return {};
    // Taken before the moves below, after which `sprite` is null.
    Ref<Sprite> added(sprite.get());
    for (auto& held : sprites_)
        if (held->Name() == sprite->Name()) {
            // A sprite of the same name is replaced where it stands, so names stay unique and the
            // order of the list does not change.
            held = std::move(sprite);
            return added;
        }
    sprites_.push_back(std::move(sprite));
    return added;
}

// Searches in list order; an unknown name gives an empty reference and no log line.
Ref<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    for (const auto& sprite : sprites_)
        if (sprite->Name() == name) return Ref<Sprite>(sprite.get());
    return {};
}

Ref<Texture2D> SpriteAtlas::SetTexture(std::unique_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    return Texture();
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(const std::string& text, const std::string& name,
                                                   const std::string& path) {
    auto fail = [&](const std::string& what) {
        Log::Error(Format("sprite atlas '{0}': {1}", path, what));
        return std::unique_ptr<SpriteAtlas>();
    };
    auto file = ParseObject(text);
    if (!file) return fail("not a JSON object");
    // Left empty when the file gives no tag, and the constructor then uses the atlas's name.
    std::string tag;
    if (auto field = file->find("tag"); field != file->end()) {
        if (!field->is_string()) return fail("\"tag\" is not a text");
        tag = field->get<std::string>();
    }
    auto textureBlock = file->find("texture");
    if (textureBlock == file->end() || !textureBlock->is_object()) return fail("\"texture\" is not an object");
    int width = 0, height = 0;
    std::string why;
    // The prefix tells a bad size of the texture block from a fault in a sprite.
    if (!ReadTextureSize(*textureBlock, width, height, why)) return fail("texture " + why);
    auto sprites = file->find("sprites");
    if (sprites == file->end() || !sprites->is_array()) return fail("\"sprites\" is not a list");

    auto atlas = std::make_unique<SpriteAtlas>(name, tag);
    // Set before the sprites are read, since they are made with this reference and their rects are
    // checked against its size. The texture takes the atlas's name.
    Ref<Texture2D> texture = atlas->SetTexture(std::make_unique<Texture2D>(name, width, height));
    for (size_t i = 0; i < sprites->size(); ++i) {
        const Json& entry = (*sprites)[i];
        // Names the entry by its index until its own name is known to be good; later messages use
        // the name.
        const std::string where = Format("sprite {0}: ", i);
        if (!entry.is_object()) return fail(where + "not an object");
        auto spriteName = entry.find("name");
        if (spriteName == entry.end() || !spriteName->is_string() || spriteName->get<std::string>().empty())
            return fail(where + "\"name\" is not a text");
        const std::string& named = spriteName->get_ref<const std::string&>();
        // Has to be caught here, because AddSprite would quietly replace the first sprite.
        if (atlas->GetSprite(named)) return fail(Format("sprite '{0}' given twice", named));
        SpriteFields fields;
        // `true` because `fields` starts without a default rect here. Returning on failure also
        // drops the half-filled atlas.
        if (!ReadSpriteFields(entry, *texture, true, fields, why)) return fail(Format("sprite '{0}': {1}", named, why));
        atlas->AddSprite(
            std::make_unique<Sprite>(named, texture, fields.rect, fields.pivot, fields.pixelsPerUnit, fields.border));
    }
    return atlas;
}

void InstallAssetReaders() {
    // Text() and not the raw bytes, so a byte order mark is gone before parsing.
    Resources::RegisterConverter<Texture2D>([](const TextAsset& text, const std::string& path) {
        return Texture2D::FromJson(text.Text(), text.Name(), path);
    });
    Resources::RegisterConverter<Sprite>([](const TextAsset& text, const std::string& path) {
        return Sprite::FromJson(text.Text(), text.Name(), path);
    });
    Resources::RegisterConverter<SpriteAtlas>([](const TextAsset& text, const std::string& path) {
        return SpriteAtlas::FromJson(text.Text(), text.Name(), path);
    });
}

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<Ref<Sprite>> sprites;
    sprites.reserve(sprites_.size());
    for (const auto& sprite : sprites_) sprites.emplace_back(sprite.get());
    return sprites;
}

} // namespace engine

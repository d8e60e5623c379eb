/*
 * Stores a material's values by property id in one small list per kind, and builds materials from
 * JSON text. Names turn into ids through a table shared by all materials, so an id obtained once
 * works on each of them. Writing by name registers the name, while reading by name only looks it
 * up and falls back to a default. Writing by id needs an id that PropertyToID has already given
 * out, otherwise the write is logged and dropped. FromJson goes through the same setters, so
 * loaded values follow the same rules.
 */
#include "engine/render/Material.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Cubemap.h"
#include "engine/render/RenderTexture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// The property names met so far, each under its id (its index).
struct PropertyNames {
    // With is_transparent here and equal_to<> below, find takes a string_view directly, so a
    // lookup builds no temporary string.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // The two members mirror each other: ids maps names[i] to i. Entries are only ever added, so
    // an id stays valid once given.
    std::unordered_map<std::string, int, Hash, std::equal_to<>> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

// The name's id, or -1 when no property was ever given that name.
int FindID(std::string_view name) {
    const PropertyNames& table = Names();
    auto it = table.ids.find(name);
    return it == table.ids.end() ? -1 : it->second;
}

// With three names registered, ids 0 to 2 are known; 3 and the -1 of FindID are not.
bool KnownID(int id) { return id >= 0 && static_cast<size_t>(id) < Names().names.size(); }

// A linear scan, as the entries lie in the order they were first set, not by id. Taking Map& lets
// it return a const or a mutable iterator to suit the caller.
template <class Map>
auto Find(Map& map, int id) {
    return std::find_if(map.begin(), map.end(), [id](const auto& entry) { return entry.first == id; });
}

template <class Map, class T>
T Lookup(const Map& map, int id, T fallback) {
    auto it = Find(map, id);
    return it == map.end() ? fallback : it->second;
}

template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    // A name without an id can't be stored in any material, so the scan is skipped.
    const int id = FindID(name);
    return id < 0 ? fallback : Lookup(map, id, fallback);
}

template <class Map, class T>
void Store(Map& map, int id, T value) {
    // Overwriting in place keeps one entry per id and leaves the other entries' indices alone,
    // which the places used by StoreAt count on.
    auto it = Find(map, id);
    if (it == map.end())
        map.emplace_back(id, value);
    else
        it->second = value;
}

template <class Map, class T>
void Store(Map& map, std::string_view name, T value) {
    Store(map, Material::PropertyToID(name), value);
}

// A write by an id no name was ever given is refused with a line.
template <class Map, class T>
void StoreKnown(Map& map, int id, T value, std::string_view material) {
    if (!KnownID(id)) {
        Log::Error(Format("material '{0}': no property of id {1}", material, id));
        return;
    }
    Store(map, id, value);
}

// Through the place when it still holds the id; otherwise as above, remembering where it went.
template <class Map, class T>
void StoreAt(Map& map, int id, T value, Material::PropertyPlace& place, std::string_view material) {
    // The place is only a hint: it may come from another material or from before the entry
    // existed. The bounds test must come first, and the id test then proves the entry is the right
    // one, so a wrong hint costs a scan but never writes to another property.
    if (place.index < map.size() && map[place.index].first == id) {
        map[place.index].second = value;
        return;
    }
    StoreKnown(map, id, value, material);
    // After a refused write nothing is found and the index becomes the largest size_t. That fails
    // the bounds test next time, so the id is checked again.
    auto it = Find(map, id);
    place.index = it == map.end() ? ~size_t{0} : static_cast<size_t>(it - map.begin());
}

template <class Map>
bool Holds(const Map& map, int id) {
    return Find(map, id) != map.end();
}

// Scale sits in x and y, offset in z and w: by default a texture is neither scaled nor shifted.
const Vector4 kIdentityTransform(1, 1, 0, 0);

std::optional<Color> ReadColor(const Json& value) {
    auto n = JsonFloats(value, 3, 4);
    if (!n) return std::nullopt;
    // Three numbers give an opaque colour: [1, 0, 0] reads as (1, 0, 0, 1).
    return Color((*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.0f);
}

// The first kind that loads wins, so a path valid for several kinds gives the Texture2D. The
// result is none when all three fail.
Ref<Asset> LoadTexture(const std::string& path) {
    if (Ref<Texture2D> texture = Resources::Load<Texture2D>(path)) return texture;
    if (Ref<Cubemap> cube = Resources::Load<Cubemap>(path)) return cube;
    return Resources::Load<RenderTexture>(path);
}

// Reads one "kind": {name: value} block; false when it is not an object of valid values.
template <class Read>
bool ReadBlock(const Json& file, const char* key, Read read) {
    auto block = file.find(key);
    // A missing block is valid, as each is optional. A bad entry stops the loop with the earlier
    // ones already applied, so the caller has to discard the material on false.
    if (block == file.end()) return true;
    if (!block->is_object()) return false;
    for (const auto& [name, value] : block->items())
        if (!read(name, value)) return false;
    return true;
}

} // namespace

Material::Material(const Ref<Shader>& shader) : Asset(""), shader_(shader) {}

int Material::PropertyToID(std::string_view name) {
    PropertyNames& table = Names();
    auto it = table.ids.find(name);
    if (it != table.ids.end()) return it->second;
    // The id is the table's size before the name is added, so the first name gets 0 and the next
    // 1.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

void Material::SetFloat(int id, float value) { StoreKnown(floats_, id, value, Name()); }

// An unknown id reads as 0 without a log line, unlike a write.
float Material::GetFloat(int id) const { return Lookup(floats_, id, 0.0f); }

void Material::SetColor(int id, Color value) { StoreKnown(colors_, id, value, Name()); }

void Material::SetFloat(int id, float value, PropertyPlace& place) { StoreAt(floats_, id, value, place, Name()); }

void Material::SetColor(int id, Color value, PropertyPlace& place) { StoreAt(colors_, id, value, place, Name()); }

Color Material::GetColor(int id) const { return Lookup(colors_, id, Color::clear); }

void Material::SetFloat(std::string_view name, float value) { Store(floats_, name, value); }
float Material::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.0f); }
void Material::SetColor(std::string_view name, Color value) { Store(colors_, name, value); }
Color Material::GetColor(std::string_view name) const { return Lookup(colors_, name, Color::clear); }
void Material::SetVector(std::string_view name, Vector4 value) { Store(vectors_, name, value); }
Vector4 Material::GetVector(std::string_view name) const { return Lookup(vectors_, name, Vector4()); }

void Material::SetTexture(std::string_view name, const Ref<Asset>& texture) {
    // A none handle passes this test and is stored as an entry, so HasProperty then reports true
    // for the name.
    if (texture && !IsTexture(texture.Get())) {
        Log::Error(Format("material '{0}': {1} '{2}' is not a texture for {3}", Name(), texture->TypeName(),
                          texture->Name(), name));
        return;
    }
    Store(textures_, name, texture);
}

Ref<Asset> Material::GetTexture(std::string_view name) const { return Lookup(textures_, name, Ref<Asset>()); }

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    // Scale and offset share one vector, so each setter reads it first and carries the other half
    // over. An offset of (0.5, 0.25) on an untouched texture stores (1, 1, 0.5, 0.25).
    Vector4 t = Lookup(textureTransforms_, name, kIdentityTransform);
    Store(textureTransforms_, name, Vector4(t.x, t.y, offset.x, offset.y));
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    Vector4 t = Lookup(textureTransforms_, name, kIdentityTransform);
    return Vector2(t.z, t.w);
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Vector4 t = Lookup(textureTransforms_, name, kIdentityTransform);
    Store(textureTransforms_, name, Vector4(scale.x, scale.y, t.z, t.w));
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    Vector4 t = Lookup(textureTransforms_, name, kIdentityTransform);
    return Vector2(t.x, t.y);
}

// Tells whether this material holds a value under the name, in any kind; the shader isn't asked.
// Setting just a texture's offset or scale is enough.
bool Material::HasProperty(std::string_view name) const {
    const int id = FindID(name);
    return id >= 0 && (Holds(floats_, id) || Holds(colors_, id) || Holds(vectors_, id) || Holds(textures_, id) ||
                       Holds(textureTransforms_, id));
}

// A null asset gives false, since dynamic_cast of null is null.
bool Material::IsTexture(const Asset* asset) {
    return dynamic_cast<const Texture2D*>(asset) || dynamic_cast<const RenderTexture*>(asset) ||
           dynamic_cast<const Cubemap*>(asset);
}

// Returns null after logging the path and the reason if the text is malformed; the half-filled
// material is freed on that return.
std::unique_ptr<Material> Material::FromJson(const std::string& text, const std::string& name, const std::string& path) {
    auto fail = [&](const std::string& what) {
        Log::Error(Format("material '{0}': {1}", path, what));
        return std::unique_ptr<Material>();
    };
    // With exceptions turned off, a syntax error yields a discarded value, tested on the next
    // line.
    Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return fail("not a JSON object");
    auto shaderName = file.find("shader");
    // The order matters: get<std::string> throws on a value of another type, so is_string has to
    // be tested before it.
    if (shaderName == file.end() || !shaderName->is_string() || shaderName->get<std::string>().empty())
        return fail("\"shader\" is not a shader name");

    auto material = std::make_unique<Material>(Ref<Shader>());
    material->SetName(name);
    if (auto color = file.find("color"); color != file.end()) {
        auto value = ReadColor(*color);
        if (!value) return fail("\"color\" is not 3 or 4 numbers");
        material->SetColor(*value);
    }
    if (!ReadBlock(file, "floats", [&](const std::string& key, const Json& value) {
            auto number = JsonFloat(value);
            if (!number) return false;
            material->SetFloat(key, *number);
            return true;
        }))
        return fail("\"floats\" is not an object of numbers");
    if (!ReadBlock(file, "colors", [&](const std::string& key, const Json& value) {
            auto color = ReadColor(value);
            if (color) material->SetColor(key, *color);
            return color.has_value();
        }))
        return fail("\"colors\" is not an object of colours (3 or 4 numbers)");
    if (!ReadBlock(file, "vectors", [&](const std::string& key, const Json& value) {
            auto n = JsonFloats(value, 4, 4);
            if (n) material->SetVector(key, Vector4((*n)[0], (*n)[1], (*n)[2], (*n)[3]));
            return n.has_value();
        }))
        return fail("\"vectors\" is not an object of 4 numbers each");
    // Paths are gathered first and loaded after the whole block has passed, so a malformed entry
    // fails before any texture is loaded.
    std::vector<std::pair<std::string, std::string>> textures;
    if (!ReadBlock(file, "textures", [&](const std::string& key, const Json& value) {
            if (!value.is_string()) return false;
            textures.emplace_back(key, value.get<std::string>());
            return true;
        }))
        return fail("\"textures\" is not an object of resource paths");
    for (const auto& [key, texturePath] : textures) {
        Ref<Asset> texture = LoadTexture(texturePath);
        // A texture that can't be loaded is logged and its property left unset, but the material
        // is still returned.
        if (!texture)
            Log::Error(Format("material '{0}': no texture '{1}' for {2}", path, texturePath, key));
        else
            material->SetTexture(key, texture);
    }
    // The shader is loaded last, so a file rejected above never loads one.
    material->SetShader(Shader::Load(shaderName->get<std::string>()));
    return material;
}

} // namespace engine

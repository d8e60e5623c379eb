#include "engine/render/Material.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Cubemap.h"
#include "engine/render/RenderTexture.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
namespace {

using Json = nlohmann::json;

template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

template <class Map, class T>
void Store(Map& map, std::string_view name, T value) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), value);
    else
        it->second = value;
}

const Vector4 kIdentityTransform(1, 1, 0, 0);

std::optional<Color> ReadColor(const Json& value) {
    auto n = JsonFloats(value, 3, 4);
    if (!n) return std::nullopt;
    return Color((*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.0f);
}

Ref<Asset> LoadTexture(const std::string& path) {
    if (Ref<Texture2D> texture = Resources::Load<Texture2D>(path)) return texture;
    if (Ref<Cubemap> cube = Resources::Load<Cubemap>(path)) return cube;
    return Resources::Load<RenderTexture>(path);
}

// Reads one "kind": {name: value} block; false when it is not an object of valid values.
template <class Read>
bool ReadBlock(const Json& file, const char* key, Read read) {
    auto block = file.find(key);
    if (block == file.end()) return true;
    if (!block->is_object()) return false;
    for (const auto& [name, value] : block->items())
        if (!read(name, value)) return false;
    return true;
}

} // namespace

Material::Material(const Ref<Shader>& shader) : Asset(""), shader_(shader) {}

void Material::SetFloat(std::string_view name, float value) { Store(floats_, name, value); }
float Material::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.0f); }
void Material::SetColor(std::string_view name, Color value) { Store(colors_, name, value); }
Color Material::GetColor(std::string_view name) const { return Lookup(colors_, name, Color::clear); }
void Material::SetVector(std::string_view name, Vector4 value) { Store(vectors_, name, value); }
Vector4 Material::GetVector(std::string_view name) const { return Lookup(vectors_, name, Vector4()); }

void Material::SetTexture(std::string_view name, const Ref<Asset>& texture) {
    if (texture && !IsTexture(texture.Get())) {
        Log::Error(Format("material '{0}': {1} '{2}' is not a texture for {3}", Name(), texture->TypeName(),
                          texture->Name(), name));
        return;
    }
    Store(textures_, name, texture);
}

Ref<Asset> Material::GetTexture(std::string_view name) const { return Lookup(textures_, name, Ref<Asset>()); }

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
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

bool Material::HasProperty(std::string_view name) const {
    return floats_.count(name) || colors_.count(name) || vectors_.count(name) || textures_.count(name) ||
           textureTransforms_.count(name);
}

bool Material::IsTexture(const Asset* asset) {
    return dynamic_cast<const Texture2D*>(asset) || dynamic_cast<const RenderTexture*>(asset) ||
           dynamic_cast<const Cubemap*>(asset);
}

std::unique_ptr<Material> Material::FromJson(const std::string& text, const std::string& name, const std::string& path) {
    auto fail = [&](const std::string& what) {
        Log::Error(Format("material '{0}': {1}", path, what));
        return std::unique_ptr<Material>();
    };
    Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return fail("not a JSON object");
    auto shaderName = file.find("shader");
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
    std::vector<std::pair<std::string, std::string>> textures;
    if (!ReadBlock(file, "textures", [&](const std::string& key, const Json& value) {
            if (!value.is_string()) return false;
            textures.emplace_back(key, value.get<std::string>());
            return true;
        }))
        return fail("\"textures\" is not an object of resource paths");
    for (const auto& [key, texturePath] : textures) {
        Ref<Asset> texture = LoadTexture(texturePath);
        if (!texture)
            Log::Error(Format("material '{0}': no texture '{1}' for {2}", path, texturePath, key));
        else
            material->SetTexture(key, texture);
    }
    material->SetShader(Shader::Load(shaderName->get<std::string>()));
    return material;
}

} // namespace engine

#pragma once
// A material: a shader and named properties ("_MainTex", "_Tint", "_Blend", ...) of four kinds:
// floats, colours, vectors and textures (with a scale and offset per texture). Headless it
// draws nothing; it holds what code and files set. A property never set reads as 0, a clear
// colour, a zero vector, no texture, scale (1, 1) and offset (0, 0); reading never adds it.
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Shader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material : public Asset {
public:
    explicit Material(const Ref<Shader>& shader);
    // The same shader, name and properties; a new identity.
    Material(const Material& other) = default;
    std::string TypeName() const override { return "Material"; }

    Ref<Shader> shader() const { return shader_; }
    void SetShader(const Ref<Shader>& shader) { shader_ = shader; }

    // A property name's id, the same for every material for the whole run: a caller that writes
    // one property often looks its name up once. Properties by id and by name are the same ones.
    static int PropertyToID(std::string_view name);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    // A texture is a Texture2D, a RenderTexture or a Cubemap (or none); another asset is
    // refused with an error line.
    void SetTexture(std::string_view name, const Ref<Asset>& texture);
    Ref<Asset> GetTexture(std::string_view name) const;
    // None also when the texture is of another type.
    template <class T>
    Ref<T> GetTexture(std::string_view name) const {
        return Ref<T>::Cast(GetTexture(name));
    }
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    // Whether a value of that name was set, of any kind.
    bool HasProperty(std::string_view name) const;

    // By id; an id PropertyToID never gave is refused with an error line (a write) or reads as
    // a property never set.
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetColor(int id, Color value);
    Color GetColor(int id) const;
    // Where a property sat when written last, for writes repeated on one material: a write
    // through it checks that place and looks the property up again when it holds another.
    struct PropertyPlace {
        size_t index = ~size_t{0};
    };
    void SetFloat(int id, float value, PropertyPlace& place);
    void SetColor(int id, Color value, PropertyPlace& place);

    // "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    // "_MainTex", its offset and scale.
    Ref<Asset> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(const Ref<Asset>& texture) { SetTexture("_MainTex", texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

    static bool IsTexture(const Asset* asset);

    // A material file (JSON):
    //   {"shader": "Standard", "color": [r, g, b, a], "floats": {"_Blend": 0},
    //    "colors": {"_Tint": [r, g, b, a]}, "textures": {"_MainTex": "resource path"},
    //    "vectors": {"_Tiling": [x, y, z, w]}}
    // "shader" is required and loads that shader; colours take 3 or 4 numbers (alpha 1). A
    // malformed file gives an error line naming the path and no material; a texture path that
    // holds no texture gives an error line and leaves that texture unset.
    static std::unique_ptr<Material> FromJson(const std::string& text, const std::string& name, const std::string& path);

private:
    // Few per material: by id, in the order first set.
    template <class T>
    using Properties = std::vector<std::pair<int, T>>;

    Ref<Shader> shader_;
    Properties<float> floats_;
    Properties<Color> colors_;
    Properties<Vector4> vectors_;
    Properties<Ref<Asset>> textures_;
    // Scale in x, y; offset in z, w.
    Properties<Vector4> textureTransforms_;
};

} // namespace engine

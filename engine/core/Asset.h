#pragma once
// Assets: named engine objects loaded from the built-in resources or from bundles. The owner
// (the resources registry, a bundle, an atlas) keeps them alive; everyone else holds Ref<T>.
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset : public EngineObject {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    virtual std::string TypeName() const = 0;

private:
    std::string name_;
};

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
    TextAsset(std::string name, const std::string& text) : Asset(std::move(name)), bytes_(text.begin(), text.end()) {}
    std::string TypeName() const override { return "TextAsset"; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // UTF-8, a byte-order mark skipped.
    std::string Text() const;

private:
    std::vector<uint8_t> bytes_;
};

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// Headless clips carry no samples: a name, a length and whether their data is loaded.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, float length, bool loaded = true)
        : Asset(std::move(name)), length_(length),
          loadState_(loaded ? AudioDataLoadState::Loaded : AudioDataLoadState::Unloaded) {}
    std::string TypeName() const override { return "AudioClip"; }
    // Seconds.
    float Length() const { return length_; }
    AudioDataLoadState LoadState() const { return loadState_; }
    // Headless loading finishes at once. True when the data is loaded.
    bool LoadAudioData() {
        loadState_ = AudioDataLoadState::Loaded;
        return true;
    }
    bool UnloadAudioData() {
        loadState_ = AudioDataLoadState::Unloaded;
        return true;
    }
    // The resource path of the WAVE file it was read from (empty: none).
    const std::string& SoundPath() const { return soundPath_; }
    void SetSoundPath(std::string path) { soundPath_ = std::move(path); }

private:
    float length_;
    AudioDataLoadState loadState_;
    std::string soundPath_;
};

class VideoClip : public Asset {
public:
    VideoClip(std::string name, float length) : Asset(std::move(name)), length_(length) {}
    std::string TypeName() const override { return "VideoClip"; }
    // Seconds.
    float Length() const { return length_; }

private:
    float length_;
};

class Texture2D : public Asset {
public:
    Texture2D(std::string name, int width, int height) : Asset(std::move(name)), width_(width), height_(height) {}
    std::string TypeName() const override { return "Texture2D"; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The largest width or height a texture file may give.
    static constexpr int kMaxSize = 16384;
    // The resource path of the PNG that shows it (empty: none; drawn in its material's colour).
    const std::string& ImagePath() const { return imagePath_; }
    void SetImagePath(std::string path) { imagePath_ = std::move(path); }

    // A texture file (JSON): {"width": 512, "height": 256, "image": "Image/..."}, whole numbers 1
    // to kMaxSize, the image optional. A malformed file gives an error line naming the path and
    // no texture.
    static std::unique_ptr<Texture2D> FromJson(const std::string& text, const std::string& name, const std::string& path);

private:
    int width_;
    int height_;
    std::string imagePath_;
};

// A region of a texture. Rect in texture pixels; pivot normalised to the rect (0.5, 0.5 is
// the centre); border in pixels as (left, bottom, right, top).
class Sprite : public Asset {
public:
    Sprite(std::string name, Ref<Texture2D> texture, Rect rect, Vector2 pivot = Vector2(0.5f, 0.5f),
           float pixelsPerUnit = 100.0f, Vector4 border = Vector4())
        : Asset(std::move(name)), texture_(texture), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit),
          border_(border) {}
    std::string TypeName() const override { return "Sprite"; }
    Ref<Texture2D> Texture() const { return texture_; }
    const Rect& TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 Border() const { return border_; }
    // A sprite file (JSON):
    //   {"texture": "resource path", "rect": [x, y, width, height], "pivot": [x, y],
    //    "border": [left, bottom, right, top], "pixelsPerUnit": 100}
    // Only "texture" (a path that loads a Texture2D) is required; the rect defaults to the whole
    // texture. The rect lies within the texture with a size above 0; the borders are at least 0
    // and fit the rect; pixels per unit are above 0. A malformed file gives an error line naming
    // the path and no sprite.
    static std::unique_ptr<Sprite> FromJson(const std::string& text, const std::string& name, const std::string& path);

    // Takes another sprite's texture region: a late-bound stand-in given its atlas sprite.
    void BindTo(const Sprite& source) {
        texture_ = source.texture_;
        rect_ = source.rect_;
        pivot_ = source.pivot_;
        pixelsPerUnit_ = source.pixelsPerUnit_;
        border_ = source.border_;
    }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

// Owns its sprites. The tag names the atlas in sprite references; it defaults to the name.
class SpriteAtlas : public Asset {
public:
    explicit SpriteAtlas(std::string name, std::string tag = "");
    std::string TypeName() const override { return "SpriteAtlas"; }
    const std::string& Tag() const { return tag_; }
    // A sprite of a name already held replaces it.
    Ref<Sprite> AddSprite(std::unique_ptr<Sprite> sprite);
    // None when the atlas has no sprite of that name.
    Ref<Sprite> GetSprite(const std::string& name) const;
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    // In the order added.
    std::vector<Ref<Sprite>> GetSprites() const;
    // The packed texture, owned by the atlas; none unless set.
    Ref<Texture2D> Texture() const { return Ref<Texture2D>(texture_.get()); }
    Ref<Texture2D> SetTexture(std::unique_ptr<Texture2D> texture);

    // An atlas file (JSON):
    //   {"tag": "Common", "texture": {"width": 1024, "height": 1024},
    //    "sprites": [{"name": "btn_ok", "rect": [x, y, width, height], "pivot": [x, y],
    //                 "border": [left, bottom, right, top], "pixelsPerUnit": 100}, ...]}
    // The tag defaults to the name; the texture (named as the atlas) and its size are required,
    // as are each sprite's distinct name and rect, with the rules of a sprite file. A malformed
    // file gives an error line naming the path and no atlas.
    static std::unique_ptr<SpriteAtlas> FromJson(const std::string& text, const std::string& name, const std::string& path);

private:
    std::string tag_;
    std::unique_ptr<Texture2D> texture_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

// Lets Resources::Load give textures, sprites and atlases from JSON text resources.
void InstallAssetReaders();

// Typed data (settings and the like) held as an asset.
template <class T>
class DataAsset : public Asset {
public:
    explicit DataAsset(std::string name, T data = T()) : Asset(std::move(name)), data_(std::move(data)) {}
    std::string TypeName() const override { return "DataAsset"; }
    T& Data() { return data_; }
    const T& Data() const { return data_; }

private:
    T data_;
};

} // namespace engine

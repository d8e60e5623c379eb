#pragma once
// GL textures for the engine's texture assets, made once and dropped when the asset goes: a
// Texture2D shows its PNG; a RenderTexture is an off-screen target cameras draw into and
// materials and raw images then show. A texture that cannot be shown (no image, a missing,
// damaged or oversized PNG) is one logged line naming it and the replacement: white for no
// image (the material colour alone), a grey-magenta checker for a broken one.
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/window/Framebuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::window {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture showing a Texture2D (its PNG, uploaded on first use).
    unsigned Get(const Texture2D* texture);
    // The colour texture of a render texture's target (white when it cannot be made).
    unsigned Get(const RenderTexture* texture);
    // The target a camera draws into, at the render texture's size; null (logged once) when GL
    // refuses that size.
    Framebuffer* TargetFor(const RenderTexture* texture);
    unsigned White() const { return white_; }
    unsigned Broken() const { return broken_; }

    // GL objects of assets that are gone are deleted (the backend calls it once a frame).
    void Collect();

    struct Counts {
        int textures = 0;   // images uploaded and alive
        int targets = 0;    // render-texture targets alive
        uint64_t uploads = 0;  // image uploads since start
    };
    Counts counts() const;

    // PNG bytes to RGBA8 rows, top row first; false with the reason.
    static bool DecodePng(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                          std::string& why);

private:
    struct Image {
        Ref<Asset> asset;
        unsigned id = 0;
    };
    struct Target {
        Ref<Asset> asset;
        std::unique_ptr<Framebuffer> fbo;  // null: refused
    };
    unsigned Upload(const Texture2D& texture);

    std::unordered_map<int, Image> images_;
    std::unordered_map<int, Target> targets_;
    unsigned white_ = 0;
    unsigned broken_ = 0;
    uint64_t uploads_ = 0;
};

} // namespace engine::window

/*
 * Maps engine textures and render textures to GL objects, created on first request and kept by
 * instance id. Get sends a new image through Upload, which loads the file, decodes it, flips it
 * and makes the texture; TargetFor builds a framebuffer for a render texture. Failures are cached
 * like successes, so a bad asset is logged once and not retried at every draw. Two built-in
 * textures stand in: white for no image, a checker for an image that cannot be shown. Collect must
 * be called to free the objects of assets that are gone.
 */
#include "engine/window/TextureCache.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <epoxy/gl.h>
#include <png.h>

#include <algorithm>

namespace engine::window {
namespace {

// Leaves the new texture bound. Setting the minifying filter is required: GL's default expects
// mipmaps, and without them the texture would be incomplete.
unsigned MakeTexture(int width, int height, const uint8_t* rgba, bool smooth) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return id;
}

} // namespace

TextureCache::TextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white, false);
    uint8_t checker[4 * 4 * 4];
    for (int i = 0; i < 16; ++i) {
        // Column plus row decides the cell: i = 1 is odd and magenta, i = 5 (column 1, row 1) is
        // even and grey.
        const bool odd = ((i % 4) + (i / 4)) % 2 != 0;
        const uint8_t c[4] = {static_cast<uint8_t>(odd ? 255 : 128), static_cast<uint8_t>(odd ? 0 : 128),
                              static_cast<uint8_t>(odd ? 255 : 128), 255};
        std::copy(c, c + 4, checker + i * 4);
    }
    broken_ = MakeTexture(4, 4, checker, false);
}

TextureCache::~TextureCache() {
    // Failed images all share broken_, which is deleted once below; an id of 0 owns nothing.
    for (auto& [key, image] : images_)
        if (image.id != 0 && image.id != broken_) glDeleteTextures(1, &image.id);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &broken_);
}

// Needs a current GL context for the size limit. On failure `why` is set and width and height are
// left alone, but rgba may already have been resized.
bool TextureCache::DecodePng(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint8_t>& rgba,
                             std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = bytes.empty() ? "no bytes" : image.message;
        png_image_free(&image);
        return false;
    }
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (limit <= 0) limit = Texture2D::kMaxSize;
    // Checked from the header alone, before the pixel memory is allocated, so a huge declared size
    // costs nothing.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(limit) ||
        image.height > static_cast<png_uint_32>(limit)) {
        why = Format("{0}x{1} is past the texture size limit {2}", image.width, image.height, limit);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        why = image.message;
        png_image_free(&image);
        return false;
    }
    // No png_image_free on this path, as a successful finish has already released the decoder.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

unsigned TextureCache::Upload(const Texture2D& texture) {
    // 0 means the texture has no image, which is no error; Get turns it into white.
    if (texture.ImagePath().empty()) return 0;
    Ref<TextAsset> file = Resources::Load<TextAsset>(texture.ImagePath());
    // Stays as the reason when the file does not load, since DecodePng is then not called.
    std::string why = "missing";
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (file && DecodePng(file->Bytes(), width, height, rgba, why)) {
        // GL's first row is the bottom one; PNG's the top one: flip.
        std::vector<uint8_t> flipped(rgba.size());
        // Bytes in a row. With height 3, rows 0, 1 and 2 go to 2, 1 and 0.
        const size_t row = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y)
            std::copy_n(rgba.begin() + static_cast<long>(y * row), row,
                        flipped.begin() + static_cast<long>((height - 1 - y) * row));
        ++uploads_;
        return MakeTexture(width, height, flipped.data(), true);
    }
    Log::Error(Format("texture '{0}': image '{1}' cannot be shown: {2}", texture.Name(), texture.ImagePath(), why));
    return broken_;
}

unsigned TextureCache::Get(const Texture2D* texture) {
    if (!texture) return white_;
    auto found = images_.find(texture->InstanceId());
    if (found == images_.end()) {
        // The Ref is what Collect later tests to learn whether the asset is gone.
        Image image{Ref<Asset>(const_cast<Texture2D*>(texture)), Upload(*texture)};
        found = images_.emplace(texture->InstanceId(), image).first;
    }
    const unsigned id = found->second.id;
    return id == 0 ? white_ : id;
}

// Returns null both for no texture and for a target that could not be made. The cache keeps
// ownership, so the pointer is valid until Collect drops the entry.
Framebuffer* TextureCache::TargetFor(const RenderTexture* texture) {
    if (!texture) return nullptr;
    auto found = targets_.find(texture->InstanceId());
    if (found == targets_.end()) {
        Target target{Ref<Asset>(const_cast<RenderTexture*>(texture)), std::make_unique<Framebuffer>()};
        if (!target.fbo->Resize(texture->Width(), texture->Height())) {
            Log::Error(Format("render texture '{0}': {1}x{2} cannot be drawn into", texture->Name(), texture->Width(),
                              texture->Height()));
            // The entry is stored even with an empty pointer, so later calls return null without
            // another attempt or log line.
            target.fbo.reset();
        }
        found = targets_.emplace(texture->InstanceId(), std::move(target)).first;
    }
    return found->second.fbo.get();
}

unsigned TextureCache::Get(const RenderTexture* texture) {
    Framebuffer* target = TargetFor(texture);
    return target ? target->ColorTexture() : white_;
}

// Image ids are plain numbers and need an explicit delete, sparing the shared broken_; targets
// free themselves when their entry is erased.
void TextureCache::Collect() {
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.asset) {
            ++it;
            continue;
        }
        if (it->second.id != 0 && it->second.id != broken_) glDeleteTextures(1, &it->second.id);
        it = images_.erase(it);
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.asset)
            ++it;
        else
            it = targets_.erase(it);
    }
}

// Counts only what assets own, so the two built-in textures and failed entries are left out.
// uploads is a running total that Collect does not lower.
TextureCache::Counts TextureCache::counts() const {
    Counts c;
    for (const auto& [id, image] : images_)
        if (image.id != 0 && image.id != broken_) ++c.textures;
    for (const auto& [id, target] : targets_)
        if (target.fbo) ++c.targets;
    c.uploads = uploads_;
    return c;
}

} // namespace engine::window

/*
 * Holds a render texture's description and created flag, plus one active texture shared by the
 * whole process. Create and Release only flip the flag.
 */
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

Ref<RenderTexture>& ActiveTexture() {
    static Ref<RenderTexture> active;
    return active;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Asset("RenderTexture"), width_(width), height_(height), depth_(depth), format_(format) {}

// The created flag is not carried over: a copy of a created texture still needs its own Create.
std::unique_ptr<RenderTexture> RenderTexture::FromDescriptorOf(const RenderTexture& model) {
    return std::make_unique<RenderTexture>(model.width_, model.height_, model.depth_, model.format_);
}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

void RenderTexture::Release() { created_ = false; }

void RenderTexture::SetActive(const Ref<RenderTexture>& texture) { ActiveTexture() = texture; }
Ref<RenderTexture> RenderTexture::Active() { return ActiveTexture(); }
void RenderTexture::Reset() { ActiveTexture() = Ref<RenderTexture>(); }

} // namespace engine

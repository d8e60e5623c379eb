#include "presentation/RenderTextureBuilder.h"

#include "app/Log.h"

namespace Vark {

engine::Ref<engine::RenderTexture> RenderTextureBuilder::Build(const std::string& text, float scale,
                                                               const engine::Ref<engine::Font>& font) {
    if (!renderCamera || !renderTexture || !textObject) {
        Vark::Log::Warning("[RenderTexture]", "RenderTexture objects is null pointer.");
        return {};
    }
    lastText = text;
    lastScale = scale;
    lastFont = font ? font->Name() : "";
    built.push_back(std::shared_ptr<engine::RenderTexture>(engine::RenderTexture::FromDescriptorOf(*renderTexture)));
    built.back()->SetName(text);
    built.back()->Create();
    return engine::Ref<engine::RenderTexture>(built.back().get());
}

} // namespace Vark

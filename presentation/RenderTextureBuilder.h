#pragma once
// Vark::RenderTextureBuilder: renders a text with its camera into a new render texture (the
// jersey names and numbers).
#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace Vark {

class RenderTextureBuilder : public engine::Cloneable<RenderTextureBuilder> {
public:
    // A new texture named after the text; none (logged) without camera, texture or text object.
    engine::Ref<engine::RenderTexture> Build(const std::string& text, float scale, const engine::Ref<engine::Font>& font);

    engine::Ref<engine::Object> renderCamera;
    engine::Ref<engine::RenderTexture> renderTexture;
    engine::Ref<engine::Object> textObject;
    // The last text, scale and font rendered.
    std::string lastText;
    float lastScale = 1.0f;
    std::string lastFont;

private:
    std::vector<std::shared_ptr<engine::RenderTexture>> built;
};

} // namespace Vark

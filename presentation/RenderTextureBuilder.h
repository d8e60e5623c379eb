#pragma once
// Vark::RenderTextureBuilder: an off-screen set-up (a camera and a UI text on its canvas) that
// renders one text into a new copy of a template render texture: the jersey names and numbers.
// Vark::RenderTextureManager keeps the texture built for each text.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <map>
#include <memory>
#include <string>

namespace Vark {

// A club's font file (Font/ImageFont): {"dynamic": false}; an image font is drawn at its own size.
class ImageFont : public engine::Font {
public:
    ImageFont(std::string name, bool dynamic) : engine::Font(std::move(name)), dynamic(dynamic) {}
    bool dynamic;
};

class RenderTextureBuilder : public engine::Cloneable<RenderTextureBuilder> {
public:
    // The most characters a texture shows; a longer text is cut (logged).
    static constexpr int kMaxCharacters = 32;

    // Without a default font the text's own font is taken.
    void Awake() override;

    // A new copy of the template with the text rendered into it, named after the text; the caller
    // owns it. None (logged) without camera, template or text object, and for an empty text or
    // one that is not UTF-8. Without a font the default font is used.
    std::unique_ptr<engine::RenderTexture> Build(const std::string& text, const engine::Ref<engine::Font>& font);
    std::unique_ptr<engine::RenderTexture> Build(const std::string& text, engine::Vector3 scale,
                                                 const engine::Ref<engine::Font>& font);

    // Characters of a UTF-8 text; an invalid sequence counts as one.
    static int CharacterCount(const std::string& text);
    static bool IsUtf8(const std::string& text);
    // 0.8 for texts of 7 characters or more, else 1.0.
    static float ScaleOf(const std::string& text);
    // Fonts made by the engine (engine::Font::Dynamic) are dynamic; image fonts say so themselves.
    static bool IsDynamic(const engine::Font& font);

    // The templates "RenderTexture/Nam01RTTX256" and "RenderTexture/Num01RTTX256" and the
    // reader of club font files; once per engine start (a second call does nothing).
    static void RegisterTemplates();

    engine::Ref<engine::Camera> targetCamera;
    engine::Ref<engine::RenderTexture> nameTexture;
    engine::Ref<engine::Text> textObject;
    engine::Ref<engine::Font> defaultFont;
};

class RenderTextureManager : public engine::Cloneable<RenderTextureManager, RenderTextureBuilder> {
public:
    RenderTextureManager() = default;
    // Copies start with an empty table.
    RenderTextureManager(const RenderTextureManager& other) : Cloneable(other) {}

    // Builds a text once, at ScaleOf(text); a failed build is kept as none and not tried again.
    void AddRenderTexture(const std::string& text, const engine::Ref<engine::Font>& font);
    engine::Ref<engine::RenderTexture> GetTexture(const std::string& text);

private:
    std::map<std::string, std::unique_ptr<engine::RenderTexture>> table;
};

} // namespace Vark

/*
 * Renders short texts into textures with a small set-up of camera, canvas and label.
 * RegisterTemplates registers the set-ups by path, and BuildTemplate assembles one when its
 * template is instantiated. Build checks the text, puts it on the label, renders once into a new
 * texture and switches the set-up off again. RenderTextureManager keeps the results by text and
 * owns them, handing out references. Each build reuses the same label and camera, so the state
 * left by one build is the starting point of the next.
 */
#include "presentation/RenderTextureBuilder.h"

#include "app/Log.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace Vark {

namespace {

constexpr const char* kTag = "[RenderTexture]";

// The text with every byte outside printable ASCII as \xNN, for a log line.
std::string Escaped(const std::string& text) {
    std::string out;
    // Unsigned, so byte 0xE9 compares as 233 and prints as two hex digits; as a signed char it
    // would be negative.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            continue;
        }
        // Backslash, x, two digits and the terminator fill this exactly.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    }
    return out;
}

// The first count characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int count) {
    size_t pos = 0;
    // Advancing by whole code points keeps the cut from splitting a character: a three-byte
    // character and a one-byte one end at byte 4. A text with fewer characters is returned whole.
    for (int n = 0; n < count && pos < text.size(); ++n) engine::NextCodePoint(text, pos);
    return text.substr(0, pos);
}

struct TemplateArt {
    const char* path;
    const char* textureName;
    int width;
    int height;
    int fontSize;
};
// In both rows the font size is 0.625 of the texture height: 40 of 64 and 160 of 256.
constexpr TemplateArt kTemplates[] = {{"RenderTexture/Nam01RTTX256", "Nam01RTTX256", 256, 64, 40},
                                      {"RenderTexture/Num01RTTX256", "Num01RTTX256", 256, 256, 160}};

void BuildTemplate(const engine::Ref<engine::Object>& root, const TemplateArt& art, const engine::Ref<engine::RenderTexture>& texture) {
    engine::Ref<RenderTextureBuilder> builder = root->AddComponent<RenderTextureBuilder>();
    engine::Ref<engine::Object> camera = engine::Object::Create("RenderCamera");
    camera->SetParent(root, false);
    // The distance of 10 matches planeDistance below, which puts the canvas on the root's plane;
    // change the two together.
    camera->transform()->SetLocalPosition(engine::Vector3(0, 0, -10));
    builder->targetCamera = camera->AddComponent<engine::Camera>();
    builder->targetCamera->orthographic = true;
    builder->targetCamera->clearFlags = engine::CameraClearFlags::SolidColor;
    // The text alone: the set-up stands where the field is.
    builder->targetCamera->cullingMask = engine::LayerMask::Bit(engine::Layers::UI);
    // The canvas takes the texture's size (a copy's) from the camera's target.
    builder->targetCamera->targetTexture = texture;
    // The camera's own canvas, one unit a texture pixel, on the plane of the root.
    engine::Ref<engine::Object> canvasObject = engine::Object::CreateUI("Canvas");
    // Canvas and label both need the UI layer, the only one the camera's mask admits.
    canvasObject->layer = engine::Layers::UI;
    canvasObject->SetParent(root, false);
    engine::Ref<engine::Canvas> canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::Camera);
    canvas->worldCamera = builder->targetCamera;
    canvas->planeDistance = 10;
    engine::Ref<engine::Object> label = engine::Object::CreateUI("Text");
    label->layer = engine::Layers::UI;
    label->SetParent(canvasObject, false);
    engine::Ref<engine::RectTransform> area = label->GetComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the label over the whole canvas, so
    // centred text is centred in the texture.
    area->SetAnchorMin(engine::Vector2(0, 0));
    area->SetAnchorMax(engine::Vector2(1, 1));
    area->SetSizeDelta(engine::Vector2(0, 0));
    builder->textObject = label->AddComponent<engine::Text>();
    builder->textObject->fontSize = art.fontSize;
    // Best fit shrinks a long text from the template's size.
    builder->textObject->resizeTextMaxSize = art.fontSize;
    builder->textObject->alignment = engine::TextAnchor::MiddleCenter;
    builder->textObject->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    builder->nameTexture = texture;
    // Off except while Build renders, so the camera draws no frames of its own.
    camera->SetActive(false);
}

std::unique_ptr<engine::Font> ReadFont(const engine::TextAsset& file, const std::string& path) {
    try {
        const nlohmann::json json = nlohmann::json::parse(file.Text());
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        const auto dynamic = json.find("dynamic");
        // A missing "dynamic" means false, while one of another type rejects the font.
        if (dynamic != json.end() && !dynamic->is_boolean()) throw std::runtime_error("\"dynamic\" is not true or false");
        return std::make_unique<ImageFont>(file.Name(), dynamic != json.end() && dynamic->get<bool>());
    } catch (const std::exception& error) {
        // Parse errors and the throws above all end here, so a bad file gives a log line and null,
        // not an exception.
        Vark::Log::Error(kTag, "font '{0}': {1}", path, error.what());
        return nullptr;
    }
}

} // namespace

void RenderTextureBuilder::Awake() {
    // Remembers the label's own font, unless one was set, for builds that name none.
    if (!defaultFont && textObject) defaultFont = textObject->font;
}

int RenderTextureBuilder::CharacterCount(const std::string& text) {
    int count = 0;
    // Counts characters, not bytes; NextCodePoint moves pos on.
    for (size_t pos = 0; pos < text.size(); ++count) engine::NextCodePoint(text, pos);
    return count;
}

bool RenderTextureBuilder::IsUtf8(const std::string& text) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        // The decoder answers the replacement character for malformed bytes, but a text may also
        // contain that character properly encoded. Only a replacement that came from other bytes
        // than its own three means bad UTF-8.
        if (engine::NextCodePoint(text, pos) == engine::kReplacementCharacter &&
            std::string_view(text).substr(start, pos - start) != kReplacement)
            return false;
    }
    return true;
}

// Six characters keep full size and seven are drawn at 0.8.
float RenderTextureBuilder::ScaleOf(const std::string& text) { return CharacterCount(text) >= 7 ? 0.8f : 1.0f; }

bool RenderTextureBuilder::IsDynamic(const engine::Font& font) {
    const auto* image = dynamic_cast<const ImageFont*>(&font);
    // A font that is not an ImageFont counts as dynamic, which lets Build turn best fit on for it.
    return !image || image->dynamic;
}

std::unique_ptr<engine::RenderTexture> RenderTextureBuilder::Build(const std::string& text,
                                                                   const engine::Ref<engine::Font>& font) {
    return Build(text, engine::Vector3(1, 1, 1), font);
}

std::unique_ptr<engine::RenderTexture> RenderTextureBuilder::Build(const std::string& text, engine::Vector3 scale,
                                                                   const engine::Ref<engine::Font>& font) {
    // The checks come before any change, so a refused text leaves the set-up as it was.
    if (!targetCamera || !nameTexture || !textObject) {
        Vark::Log::Error("[ERROR]", "RenderTexture objects is null pointer.");
        return nullptr;
    }
    if (text.empty()) {
        Vark::Log::Error(kTag, "no text to render into {0}", nameTexture->Name());
        return nullptr;
    }
    if (!IsUtf8(text)) {
        // Escaped, because the raw bytes would put malformed text into the log.
        Vark::Log::Error(kTag, "text is not UTF-8, not rendered: {0}", Escaped(text));
        return nullptr;
    }
    std::string shown = text;
    if (const int count = CharacterCount(text); count > kMaxCharacters) {
        shown = FirstCharacters(text, kMaxCharacters);
        Vark::Log::Warning(kTag, "text of {0} characters cut to {1}: {2}", count, kMaxCharacters, shown);
    }
    // Switched on before rendering, since the previous build left the whole set-up inactive.
    gameObject()->SetActive(true);
    textObject->text = shown;
    textObject->transform()->SetLocalScale(scale);
    // An earlier build may have left another font on the label, so a call without one goes back to
    // the default.
    const engine::Ref<engine::Font> used = font ? font : defaultFont;
    if (used && used != textObject->font) {
        textObject->font = used;
        // Best fit depends on the font alone, so it is set only when the font changes.
        textObject->resizeTextForBestFit = IsDynamic(*used);
    }
    // A new texture with the template's format for each build, so earlier results are not drawn
    // over.
    std::unique_ptr<engine::RenderTexture> copy = engine::RenderTexture::FromDescriptorOf(*nameTexture);
    // Carries the full text even when the picture shows the cut one.
    copy->SetName(text);
    copy->Create();
    // This reference does not own the texture; the returned pointer does. The camera keeps it as
    // its target until the next build.
    const engine::Ref<engine::RenderTexture> target(copy.get());
    targetCamera->gameObject()->SetActive(true);
    targetCamera->targetTexture = target;
    targetCamera->Render();
    engine::RenderTexture::SetActive(target);
    targetCamera->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
    return copy;
}

void RenderTextureBuilder::RegisterTemplates() {
    engine::Resources::RegisterConverter<engine::Font>(ReadFont);
    for (const TemplateArt& art : kTemplates) {
        // A path that already has a resource keeps it, and no built-in set-up is registered for
        // it.
        if (engine::Resources::Exists(art.path)) continue;
        engine::Ref<engine::RenderTexture> texture = engine::Resources::Register(
            std::string(art.path) + "_Texture",
            std::make_unique<engine::RenderTexture>(art.width, art.height, 0, engine::RenderTextureFormat::ARGB32));
        texture->SetName(art.textureName);
        // The builder runs later, so it captures copies. Set-ups made from one template share this
        // texture, which Build uses only as a pattern.
        engine::Templates::Register(art.path, [art, texture](const engine::Ref<engine::Object>& root) {
            BuildTemplate(root, art, texture);
        });
    }
}

void RenderTextureManager::AddRenderTexture(const std::string& text, const engine::Ref<engine::Font>& font) {
    // The first build of a text wins: asking again with another font changes nothing.
    if (table.count(text) != 0) return;
    const float scale = ScaleOf(text);
    // A failed build is stored as null, so the same text is neither tried nor logged again.
    table[text] = Build(text, engine::Vector3(scale, scale, scale), font);
}

engine::Ref<engine::RenderTexture> RenderTextureManager::GetTexture(const std::string& text) {
    if (table.count(text) == 0) AddRenderTexture(text, {});
    // The entry exists by now but may be null, which is answered as an empty reference. The table
    // keeps ownership, so the texture lives no longer than its entry.
    const auto& entry = table[text];
    return entry ? engine::Ref<engine::RenderTexture>(entry.get()) : engine::Ref<engine::RenderTexture>();
}

} // namespace Vark

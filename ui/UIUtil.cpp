/*
 * Writes texts, pictures, colours and values to UI elements, and copies templates under a root.
 * The overloads narrow down: a string id is looked up, a child name is searched for in a subtree,
 * and both end in the setter that writes to the element. Label and input texts go through one text
 * rule on the way. Pictures come from a sprite, given or loaded, or through an AtlasImage on the
 * same object as the Image. The one state kept between calls is the buffer of SetTextFormatted.
 */
#include "ui/UIUtil.h"

#include "app/AssetManager.h"
#include "engine/core/Text.h"
#include "ui/ColorRegister.h"

#include <vector>

namespace {

// Two characters in memory, a backslash and an n, as they arrive from text data; a real line feed
// does not match.
constexpr std::string_view kEscapedLineBreak = "\\n";
constexpr std::string_view kColorIdClose = "</colorid>";
// Found inside the closing tag, so one search tells whether the colour register has to be walked.
// A text with an opening tag but no closing one does not match and keeps its tag as typed.
constexpr std::string_view kColorIdMark = "/colorid";

// The anchor point of each pivot, in enum order.
constexpr engine::Vector2 kPivotPoints[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                            {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};

// Line breaks are converted first, then colour tags on the result. A text with neither comes back
// unchanged.
std::string ApplyTextRule(const std::string& text) {
    if (text.empty()) return text;
    std::string shown =
        engine::Contains(text, kEscapedLineBreak) ? engine::Replace(text, kEscapedLineBreak, "\n") : text;
    if (engine::Contains(shown, kColorIdMark)) shown = UIUtil::ColorStringReplace(shown);
    return shown;
}

engine::Ref<engine::Text> FindText(const engine::Ref<engine::Transform>& root, const std::string& childName) {
    if (!root) return {};
    return SceneObjectUtil::FindChildComponentByName<engine::Text>(root, childName);
}

} // namespace

// ---- texts --------------------------------------------------------------------------------

engine::Ref<engine::Text> UIUtil::SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (!label) return label;
    // A text the rule leaves alone is copied into the label's own storage.
    if (engine::Contains(text, kEscapedLineBreak) || engine::Contains(text, kColorIdMark))
        label->text = ApplyTextRule(text);
    else
        label->text = text;
    return label;
}

engine::Ref<engine::Text> UIUtil::SetTextFormatted(const engine::Ref<engine::Text>& label, const std::string& format,
                                                   std::span<const engine::FormatArg> args) {
    if (!label) return label;
    // Formatted into storage kept for it, which keeps its room, then given to the label.
    static std::string text;
    // A false result puts the raw format in the buffer, so nothing from an earlier label can show.
    // The buffer is shared by the calls for all labels, which therefore must not run on two
    // threads at once.
    if (!engine::TryFormatArgsInto(text, format, args)) text = format;
    // Reading and assigning the same buffer works because ApplyTextRule returns its own string
    // before the assignment starts.
    if (engine::Contains(text, kEscapedLineBreak) || engine::Contains(text, kColorIdMark)) text = ApplyTextRule(text);
    label->text = text;
    return label;
}

engine::Ref<engine::Text> UIUtil::SetText(const engine::Ref<engine::Text>& label, int stringId) {
    // Tested before the lookup, so a missing label costs no string search. The string found passes
    // the text rule in the overload below, which lets stored strings carry line breaks and colour
    // tags.
    if (!label) return label;
    return SetText(label, Manage::Utility::GetString(stringId));
}

engine::Ref<engine::InputField> UIUtil::SetText(const engine::Ref<engine::InputField>& input,
                                                const std::string& text) {
    if (!input) return input;
    input->SetText(ApplyTextRule(text));
    return input;
}

engine::Ref<engine::InputField> UIUtil::SetText(const engine::Ref<engine::InputField>& input, int stringId) {
    if (!input) return input;
    return SetText(input, Manage::Utility::GetString(stringId));
}

engine::Ref<engine::Text> UIUtil::SetText(const engine::Ref<engine::Object>& root, const std::string& childName,
                                          const std::string& text) {
    if (!root) return {};
    return SetText(root->transform(), childName, text);
}

engine::Ref<engine::Text> UIUtil::SetText(const engine::Ref<engine::Object>& root, const std::string& childName,
                                          int stringId) {
    if (!root) return {};
    return SetText(root->transform(), childName, stringId);
}

engine::Ref<engine::Text> UIUtil::SetText(const engine::Ref<engine::Transform>& root, const std::string& childName,
                                          const std::string& text) {
    engine::Ref<engine::Text> label = FindText(root, childName);
    // No match in the subtree returns the empty reference, so the caller can tell that nothing was
    // written.
    return label ? SetText(label, text) : label;
}

engine::Ref<engine::Text> UIUtil::SetText(const engine::Ref<engine::Transform>& root, const std::string& childName,
                                          int stringId) {
    engine::Ref<engine::Text> label = FindText(root, childName);
    return label ? SetText(label, stringId) : label;
}

engine::Ref<engine::Button> UIUtil::SetButtonName(const engine::Ref<engine::Button>& button, const std::string& text) {
    // A button without a text in its subtree hands an empty label to SetText, which ignores it;
    // the button is returned all the same.
    if (button) SetText(SceneObjectUtil::FindChildInComponent<engine::Text>(button->transform()), text);
    return button;
}

engine::Ref<engine::Button> UIUtil::SetButtonName(const engine::Ref<engine::Button>& button, int stringId) {
    if (button) SetText(SceneObjectUtil::FindChildInComponent<engine::Text>(button->transform()), stringId);
    return button;
}

engine::Ref<engine::Toggle> UIUtil::SetToggleName(const engine::Ref<engine::Toggle>& toggle, const std::string& text) {
    if (toggle) SetText(SceneObjectUtil::FindChildInComponent<engine::Text>(toggle->transform()), text);
    return toggle;
}

engine::Ref<engine::Toggle> UIUtil::SetToggleName(const engine::Ref<engine::Toggle>& toggle, int stringId) {
    if (toggle) SetText(SceneObjectUtil::FindChildInComponent<engine::Text>(toggle->transform()), stringId);
    return toggle;
}

engine::Ref<engine::Text> UIUtil::SetTextFontStyle(const engine::Ref<engine::Text>& label, engine::FontStyle style) {
    if (label) label->fontStyle = style;
    return label;
}

engine::Ref<engine::Text> UIUtil::SetTextFontSize(const engine::Ref<engine::Text>& label, int size) {
    if (label) label->fontSize = size;
    return label;
}

// Closing tags are rewritten in one pass, then the register is walked and the opening tag of each
// ID present in the text is swapped for the hex form of its colour. With ID 3 holding the bytes
// 237, 40 and 40, colorid=#3 becomes color=#ED2828. An ID the register does not hold keeps its
// opening tag.
std::string UIUtil::ColorStringReplace(const std::string& text) {
    std::string result = engine::Replace(text, kColorIdClose, "</color>");
    const int count = ColorRegister::colorSize();
    for (int i = 0; i < count; ++i) {
        const ColorRegister::ColorData* data = ColorRegister::GetColorByIndex(i);
        if (!data) continue;
        // The tag is built with its closing bracket, so ID 3 cannot match the start of ID 31.
        const std::string tag = engine::Format("<colorid=#{0}>", data->ID);
        if (!engine::Contains(result, tag)) continue;
        const UIColor bytes = data->uiColor();
        // The casts hand the format whole numbers, and X2 pads each to two digits: a byte of 5 is
        // written 05, which keeps the colour at six digits.
        result = engine::Replace(result, tag,
                                 engine::Format("<color=#{0:X2}{1:X2}{2:X2}>", static_cast<int>(bytes.r),
                                                static_cast<int>(bytes.g), static_cast<int>(bytes.b)));
    }
    return result;
}

// ---- images and atlases -------------------------------------------------------------------

void UIUtil::SetImage(const engine::Ref<engine::Image>& image, const engine::Ref<engine::SpriteAtlas>& atlas,
                      const std::string& spriteName, bool isNativeSize) {
    if (!image) return;
    // Without an atlas the current sprite is cleared, unlike the sprite overload below, which
    // keeps the old picture when it gets none.
    image->sprite = atlas ? atlas->GetSprite(spriteName) : engine::Ref<engine::Sprite>();
    if (isNativeSize) image->SetNativeSize();
}

engine::Ref<engine::Image> UIUtil::SetImage(const engine::Ref<engine::Image>& image,
                                            const engine::Ref<engine::Sprite>& sprite, bool isNativeSize) {
    if (!image) return image;
    if (sprite) image->sprite = sprite;
    // Runs even when no sprite was given, and then sizes the image to the picture it already had.
    if (isNativeSize) image->SetNativeSize();
    return image;
}

engine::Ref<engine::Image> UIUtil::SetImage(const engine::Ref<engine::Image>& image, const std::string& contents,
                                            const std::string& path, const std::string& name, bool isNativeSize) {
    if (!image) return image;
    engine::Ref<engine::Sprite> sprite =
        AssetManager::Inst().LoadAssetRes<engine::Sprite>(RESOURCE_TYPE::Texture, contents, path, name);
    // A load that finds nothing arrives here as an empty sprite, so the image keeps its picture.
    return SetImage(image, sprite, isNativeSize);
}

bool UIUtil::SetImage(const engine::Ref<AtlasImage>& image, const engine::Ref<engine::SpriteAtlas>& atlas,
                      const std::string& spriteName, bool isNativeSize) {
    if (!image) return false;
    // The atlas goes in before the name, so the name is set with its own atlas in place. The
    // result true says only that the atlas image existed; neither the atlas nor the sprite name is
    // checked.
    image->SetSpriteAtlas(atlas);
    image->SetSprite(spriteName);
    if (isNativeSize)
        if (engine::Ref<engine::Image> target = image->image()) target->SetNativeSize();
    return true;
}

engine::Ref<engine::RawImage> UIUtil::SetRawImage(const engine::Ref<engine::RawImage>& image,
                                                  const engine::Ref<engine::Sprite>& sprite) {
    // A raw image shows a texture, so the one behind the sprite is assigned. Without a sprite the
    // current texture stays.
    if (image && sprite) image->texture = sprite->Texture();
    return image;
}

engine::Ref<engine::RawImage> UIUtil::SetRawImage(const engine::Ref<engine::RawImage>& image,
                                                  const engine::Ref<engine::Asset>& texture) {
    if (image && texture) image->texture = texture;
    return image;
}

engine::Ref<AtlasImage> UIUtil::GetAtlasComponent(const engine::Ref<engine::Image>& image) {
    return image ? image->GetComponent<AtlasImage>() : engine::Ref<AtlasImage>();
}

engine::Ref<engine::SpriteAtlas> UIUtil::GetAtlas(const engine::Ref<engine::Image>& image) {
    engine::Ref<AtlasImage> atlasImage = GetAtlasComponent(image);
    // None has two meanings here: the image has no AtlasImage, or its AtlasImage has no atlas set.
    return atlasImage ? atlasImage->spriteAtlas() : engine::Ref<engine::SpriteAtlas>();
}

engine::Ref<engine::SpriteAtlas> UIUtil::GetAtlas(const std::string& atlasName) {
    return AssetManager::Inst().LoadAssetRes<engine::SpriteAtlas>(RESOURCE_TYPE::UI, "UIAtlas", atlasName);
}

void UIUtil::SetImageWithAtlas(const engine::Ref<engine::Image>& image, const std::string& spriteName) {
    if (engine::Ref<AtlasImage> atlasImage = GetAtlasComponent(image)) atlasImage->SetSprite(spriteName);
}

void UIUtil::SetImageWithAtlas(const engine::Ref<engine::Image>& image, const engine::Ref<engine::SpriteAtlas>& atlas,
                               const std::string& spriteName) {
    if (!image) return;
    engine::Ref<AtlasImage> atlasImage = GetAtlasComponent(image);
    // Added to the image's own object, so later calls find it through GetAtlasComponent and do not
    // add a second one.
    if (!atlasImage) atlasImage = image->gameObject()->AddComponent<AtlasImage>();
    atlasImage->SetSpriteAtlas(atlas);
    atlasImage->SetSprite(spriteName);
}

void UIUtil::SetImageWithAtlas(const engine::Ref<engine::Image>& image, const std::string& path,
                               const std::string& file, const std::string& spriteName) {
    engine::Ref<engine::SpriteAtlas> atlas =
        AssetManager::Inst().LoadAssetRes<engine::SpriteAtlas>(RESOURCE_TYPE::UI, "UIAtlas", path, file);
    // Tested here because the overload above takes an empty atlas as it is: it would add the
    // component and replace an atlas already set.
    if (atlas) SetImageWithAtlas(image, atlas, spriteName);
}

// ---- colours and alpha --------------------------------------------------------------------

engine::Ref<engine::Graphic> UIUtil::SetColor(const engine::Ref<engine::Graphic>& graphic, int colorId) {
    if (graphic) graphic->color = ColorRegister::GetColor(colorId);
    return graphic;
}

engine::Ref<engine::Graphic> UIUtil::SetColor(const engine::Ref<engine::Graphic>& graphic, const engine::Color& color) {
    if (graphic) graphic->color = color;
    return graphic;
}

engine::Ref<engine::Graphic> UIUtil::SetColor(const engine::Ref<engine::Object>& root, const std::string& childName,
                                              int colorId) {
    if (!root) return {};
    // A name that is not found gives an empty graphic, which the setter passes back untouched, so
    // the caller gets none.
    return SetColor(SceneObjectUtil::FindChildComponentByName<engine::Graphic>(root->transform(), childName), colorId);
}

engine::Ref<engine::Graphic> UIUtil::SetColor(const engine::Ref<engine::Object>& root, const std::string& childName,
                                              const engine::Color& color) {
    if (!root) return {};
    return SetColor(SceneObjectUtil::FindChildComponentByName<engine::Graphic>(root->transform(), childName), color);
}

void UIUtil::SetColor(const engine::Ref<engine::Image>& image, float r, float g, float b, float a) {
    if (image) image->color = engine::Color(r, g, b, a);
}

void UIUtil::SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
    // Red, green and blue keep their values. The alpha is stored as given, with no clamping here.
    if (image) image->color.a = alpha;
}

void UIUtil::SetAlpha(const engine::Ref<Vark::UI::UITexture>& texture, float alpha) {
    if (texture) texture->color.a = alpha;
}

// ---- activation, enabling, values and listeners -------------------------------------------

void UIUtil::SetButtonEnabled(const engine::Ref<engine::Button>& button, bool enabled) {
    // Only the response to input changes; the object's active state is left to SetActive.
    if (button) button->interactable = enabled;
}

void UIUtil::SetButtonEnabled(const engine::Ref<engine::Object>& object, bool enabled) {
    // An object without a Button yields an empty reference, which the overload above ignores.
    if (object) SetButtonEnabled(object->GetComponent<engine::Button>(), enabled);
}

void UIUtil::SetToggleEnabled(const engine::Ref<engine::Toggle>& toggle, bool enabled) {
    if (toggle) toggle->interactable = enabled;
}

engine::Ref<engine::Slider> UIUtil::SetSlider(const engine::Ref<engine::Slider>& slider, float rate) {
    if (!slider) return {};
    slider->SetValue(rate);
    return slider;
}

engine::Ref<engine::Slider> UIUtil::SetSlider(const engine::Ref<engine::Slider>& slider, float value, float minimum,
                                              float maximum) {
    if (!slider) return {};
    slider->SetMaxValue(maximum);
    slider->SetMinValue(minimum);
    // The value comes last because it is clamped to the range in force. On a slider still at 0 to
    // 1, setting 50 before the new range of 0 to 100 would leave it at 1.
    slider->SetValue(value);
    return slider;
}

engine::Ref<engine::Button> UIUtil::SetButtonAction(const engine::Ref<engine::Button>& button,
                                                    std::function<void()> action) {
    if (!button) return {};
    // Clearing first lets a panel call this each time it is refreshed: one click still runs one
    // action, the latest.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
    return button;
}

engine::Ref<engine::EventTrigger> UIUtil::SetEventAction(const engine::Ref<engine::EventTrigger>& trigger,
                                                         engine::EventTriggerType type,
                                                         std::function<void(engine::BaseEventData&)> action) {
    if (!trigger) return {};
    // Nothing is removed here, so a second call with the same type adds a second action instead of
    // replacing the first.
    trigger->Add(type, std::move(action));
    return trigger;
}

void UIUtil::SetAnchor(const engine::Ref<engine::RectTransform>& rect, Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // The bounds match the nine entries of kPivotPoints; a number cast to Pivot from outside them
    // would read past the table.
    if (!rect || index < 0 || index > 8) return;
    // RightTop is 2 and gives the point (1, 1). With both anchors on that point they span no area
    // of the parent, and the pivot sits on the same corner of the rect.
    const engine::Vector2 point = kPivotPoints[index];
    rect->SetAnchorMax(point);
    rect->SetAnchorMin(point);
    rect->SetPivot(point);
}

void UIUtil::SetAnchor(const engine::Ref<engine::RectTransform>& rect, Pivot pivot, float x, float y) {
    const int index = static_cast<int>(pivot);
    // Repeated from the overload above, which returns without a result: without this test an
    // invalid pivot would leave the anchors alone but still move the rect.
    if (!rect || index < 0 || index > 8) return;
    SetAnchor(rect, pivot);
    rect->SetLocalPosition(engine::Vector3(x, y, 0));
}

// ---- templates and other ------------------------------------------------------------------

engine::Ref<engine::Object> UIUtil::CopyUnder(const engine::Ref<engine::Object>& root,
                                              const engine::Ref<engine::Object>& templateObject) {
    engine::Ref<engine::Object> copy = engine::Instantiate(templateObject);
    if (!copy || !root) return copy;
    copy->SetParent(root, false);
    engine::Ref<engine::Transform> t = copy->transform();
    // These three are relative to the parent, so they follow SetParent. They replace the offset,
    // scale and rotation the template was built with; its anchors and size are not touched here.
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    return copy;
}

void UIUtil::LogTemplateError(const std::string& result, const engine::Ref<engine::Object>& templateObject) {
    // The name part is empty when there was no template, which tells that case from a template
    // that gave no copy or no matching component.
    engine::Log::Error(engine::Format("GetCardItem Error : {0}, {1}", result,
                                      templateObject ? templateObject->Name() : std::string()));
}

engine::Ref<engine::Object> UIUtil::GetTemplate(const engine::Ref<engine::Object>& root,
                                                const engine::Ref<engine::Object>& templateObject, bool) {
    // A missing template is caught before CopyUnder, so Instantiate is not called without an
    // object. Both that case and a failed copy end in the error line below.
    engine::Ref<engine::Object> copy = templateObject ? CopyUnder(root, templateObject) : engine::Ref<engine::Object>();
    if (!copy) LogTemplateError("", templateObject);
    return copy;
}

// Splits the name into code points, so a character of several bytes counts as one and is not cut,
// then puts the same gap between neighbours. AB becomes A, five spaces, B; ABC gets three spaces
// at each of its two gaps, ABCD one at each of three.
std::string UIUtil::ConvertName(const std::string& name) {
    std::vector<std::string> characters;
    for (size_t pos = 0; pos < name.size();) {
        const size_t start = pos;
        // Moves pos past the character it reads; the loop ends only because pos grows each round,
        // and the bytes from start to pos are that character.
        engine::NextCodePoint(name, pos);
        characters.push_back(name.substr(start, pos - start));
    }
    std::string gap;
    switch (characters.size()) {
    case 2: gap = "     "; break;
    case 3: gap = "   "; break;
    case 4: gap = " "; break;
    // Names of one character, of five or more, and empty ones come back as given. It also means
    // that front() below has a character to return.
    default: return name;
    }
    std::string spread = characters.front();
    for (size_t i = 1; i < characters.size(); ++i) spread += gap + characters[i];
    return spread;
}

void UIUtil::DestroyChildren(const engine::Ref<engine::Transform>& transform) {
    if (!transform) return;
    engine::Ref<engine::Object> owner = transform->gameObject();
    while (owner->ChildCount() > 0) {
        engine::Ref<engine::Object> child = owner->Child(0);
        // Detaching lowers the child count at once, which is what ends the loop, whether or not
        // Destroy takes effect immediately. The local reference still names the child after it has
        // left its parent.
        child->SetParent(engine::Ref<engine::Object>(), false);
        engine::Object::Destroy(child);
    }
}

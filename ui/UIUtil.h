#pragma once
// UIUtil: how panels and widgets put texts, images, colours, values, listeners and activation on
// UI elements. Every operation tolerates a missing element (nothing happens) and returns what its
// comment says. The text rule: the two characters backslash and n become a line break, and the
// colour-id tags "<colorid=#ID>" ... "</colorid>" become rich-text colour tags from the colour
// register.
//
//   UIUtil::SetText(label, "Win<colorid=#3>!</colorid>\\nnext");   // "Win<color=#ED2828>!</color>" + LF + "next"
//   UIUtil::SetText(label, 1001001);                                 // the text of a string id
#include "app/SceneObjectUtil.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Utility.h"
#include "ui/images/AtlasImage.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"
#include "ui/images/UITexture.h"

#include <functional>
#include <string>
#include <type_traits>

class UIUtil {
public:
    ENGINE_ENUM_IN_CLASS(Pivot, int, (LeftTop, 0), (Top, 1), (RightTop, 2), (Left, 3), (Center, 4), (Right, 5),
                         (LeftBottom, 6), (Bottom, 7), (RightBottom, 8))

    UIUtil() = delete;

    // ---- texts

    static engine::Ref<engine::Text> SetText(const engine::Ref<engine::Text>& label, const std::string& text);
    static engine::Ref<engine::Text> SetText(const engine::Ref<engine::Text>& label, int stringId);
    // The numbered placeholders filled first, so arguments are converted too. A format that does
    // not parse (stray braces in outside text) is shown as it stands.
    template <class A, class... Args>
    static engine::Ref<engine::Text> SetText(const engine::Ref<engine::Text>& label, const std::string& format,
                                             const A& first, const Args&... rest) {
        const std::array<engine::FormatArg, 1 + sizeof...(Args)> list{engine::MakeFormatArg(first),
                                                                       engine::MakeFormatArg(rest)...};
        return SetTextFormatted(label, format, list);
    }
    template <class A, class... Args>
    static engine::Ref<engine::Text> SetText(const engine::Ref<engine::Text>& label, int stringId, const A& first,
                                             const Args&... rest) {
        const std::array<engine::FormatArg, 1 + sizeof...(Args)> list{engine::MakeFormatArg(first),
                                                                       engine::MakeFormatArg(rest)...};
        return SetTextFormatted(label, Manage::Utility::GetString(stringId), list);
    }
    // The text of the first object of that name in the subtree (the root first); none without a
    // root.
    static engine::Ref<engine::Text> SetText(const engine::Ref<engine::Object>& root, const std::string& childName,
                                             const std::string& text);
    static engine::Ref<engine::Text> SetText(const engine::Ref<engine::Object>& root, const std::string& childName,
                                             int stringId);
    static engine::Ref<engine::Text> SetText(const engine::Ref<engine::Transform>& root, const std::string& childName,
                                             const std::string& text);
    static engine::Ref<engine::Text> SetText(const engine::Ref<engine::Transform>& root, const std::string& childName,
                                             int stringId);
    // The text rule on an input field's text (which notifies its listeners when it changes).
    static engine::Ref<engine::InputField> SetText(const engine::Ref<engine::InputField>& input,
                                                   const std::string& text);
    static engine::Ref<engine::InputField> SetText(const engine::Ref<engine::InputField>& input, int stringId);
    // The first text in the button's (toggle's) subtree.
    static engine::Ref<engine::Button> SetButtonName(const engine::Ref<engine::Button>& button,
                                                     const std::string& text);
    static engine::Ref<engine::Button> SetButtonName(const engine::Ref<engine::Button>& button, int stringId);
    static engine::Ref<engine::Toggle> SetToggleName(const engine::Ref<engine::Toggle>& toggle,
                                                     const std::string& text);
    static engine::Ref<engine::Toggle> SetToggleName(const engine::Ref<engine::Toggle>& toggle, int stringId);
    static engine::Ref<engine::Text> SetTextFontStyle(const engine::Ref<engine::Text>& label, engine::FontStyle style);
    static engine::Ref<engine::Text> SetTextFontSize(const engine::Ref<engine::Text>& label, int size);
    // The colour-tag rewrite alone.
    static std::string ColorStringReplace(const std::string& text);

    // ---- images and atlases

    // The atlas's sprite of that name (no sprite without the atlas).
    static void SetImage(const engine::Ref<engine::Image>& image, const engine::Ref<engine::SpriteAtlas>& atlas,
                         const std::string& spriteName, bool isNativeSize);
    static engine::Ref<engine::Image> SetImage(const engine::Ref<engine::Image>& image,
                                               const engine::Ref<engine::Sprite>& sprite, bool isNativeSize);
    // The sprite of that name from the Texture resources under contents and path.
    static engine::Ref<engine::Image> SetImage(const engine::Ref<engine::Image>& image, const std::string& contents,
                                               const std::string& path, const std::string& name, bool isNativeSize);
    // False for a missing atlas image.
    static bool SetImage(const engine::Ref<AtlasImage>& image, const engine::Ref<engine::SpriteAtlas>& atlas,
                         const std::string& spriteName, bool isNativeSize);
    static engine::Ref<engine::RawImage> SetRawImage(const engine::Ref<engine::RawImage>& image,
                                                     const engine::Ref<engine::Sprite>& sprite);
    static engine::Ref<engine::RawImage> SetRawImage(const engine::Ref<engine::RawImage>& image,
                                                     const engine::Ref<engine::Asset>& texture);
    static engine::Ref<AtlasImage> GetAtlasComponent(const engine::Ref<engine::Image>& image);
    static engine::Ref<engine::SpriteAtlas> GetAtlas(const engine::Ref<engine::Image>& image);
    // From the UI resources under "UIAtlas".
    static engine::Ref<engine::SpriteAtlas> GetAtlas(const std::string& atlasName);
    // Through the image's existing atlas image; nothing without one.
    static void SetImageWithAtlas(const engine::Ref<engine::Image>& image, const std::string& spriteName);
    // Through the image's atlas image, added when missing.
    static void SetImageWithAtlas(const engine::Ref<engine::Image>& image,
                                  const engine::Ref<engine::SpriteAtlas>& atlas, const std::string& spriteName);
    // The atlas from the UI resources under "UIAtlas"/path/file; nothing when it is not found.
    static void SetImageWithAtlas(const engine::Ref<engine::Image>& image, const std::string& path,
                                  const std::string& file, const std::string& spriteName);

    // ---- colours and alpha

    // The register's colour of that id (white for an unknown id).
    static engine::Ref<engine::Graphic> SetColor(const engine::Ref<engine::Graphic>& graphic, int colorId);
    static engine::Ref<engine::Graphic> SetColor(const engine::Ref<engine::Graphic>& graphic,
                                                 const engine::Color& color);
    // The graphic of the first object of that name in the subtree.
    static engine::Ref<engine::Graphic> SetColor(const engine::Ref<engine::Object>& root, const std::string& childName,
                                                 int colorId);
    static engine::Ref<engine::Graphic> SetColor(const engine::Ref<engine::Object>& root, const std::string& childName,
                                                 const engine::Color& color);
    // Components 0 to 1. Whole numbers are refused: bytes go through a colour.
    static void SetColor(const engine::Ref<engine::Image>& image, float r, float g, float b, float a);
    static void SetColor(const engine::Ref<engine::Image>& image, int r, int g, int b, int a) = delete;
    static void SetAlpha(const engine::Ref<engine::Image>& image, float alpha);
    static void SetAlpha(const engine::Ref<Vark::UI::UITexture>& texture, float alpha);

    // ---- activation, enabling, values and listeners

    // An object changes only when its own state differs; a component's object likewise; a panel
    // through its virtual SetActive.
    template <class T>
    static void SetActive(const engine::Ref<T>& target, bool value) {
        T* raw = target.Get();
        if (!raw) return;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (raw->ActiveSelf() != value) raw->SetActive(value);
        } else if constexpr (std::is_base_of_v<UIBase, T>) {
            static_cast<UIBase*>(raw)->SetActive(value);
        } else {
            static_assert(std::is_base_of_v<engine::Component, T>, "UIUtil::SetActive takes objects and components");
            engine::Object* owner = raw->Owner();
            if (owner->ActiveSelf() != value) owner->SetActive(value);
        }
    }
    static void SetButtonEnabled(const engine::Ref<engine::Button>& button, bool enabled);
    static void SetButtonEnabled(const engine::Ref<engine::Object>& object, bool enabled);
    static void SetToggleEnabled(const engine::Ref<engine::Toggle>& toggle, bool enabled);
    static engine::Ref<engine::Slider> SetSlider(const engine::Ref<engine::Slider>& slider, float rate);
    // Maximum, then minimum, then the value (clamped to the new range).
    static engine::Ref<engine::Slider> SetSlider(const engine::Ref<engine::Slider>& slider, float value, float minimum,
                                                 float maximum);
    // The action becomes the button's only click listener.
    static engine::Ref<engine::Button> SetButtonAction(const engine::Ref<engine::Button>& button,
                                                       std::function<void()> action);
    // A new entry of that kind with the action as its one listener; earlier entries stay.
    static engine::Ref<engine::EventTrigger> SetEventAction(const engine::Ref<engine::EventTrigger>& trigger,
                                                            engine::EventTriggerType type,
                                                            std::function<void(engine::BaseEventData&)> action);
    // Maximum anchor, minimum anchor and pivot to the pivot's point; a value outside 0..8 does
    // nothing.
    static void SetAnchor(const engine::Ref<engine::RectTransform>& rect, Pivot pivot);
    static void SetAnchor(const engine::Ref<engine::RectTransform>& rect, Pivot pivot, float x, float y);

    // ---- templates and other

    // The first T under the root (unless forced), else a copy of the template under the root and
    // its first T; a panel found in a new copy gets Init. An error line when there is no T.
    template <class T>
    static engine::Ref<T> GetTemplate(const engine::Ref<engine::Object>& root,
                                      const engine::Ref<engine::Object>& templateObject, bool force);
    template <class T>
    static engine::Ref<T> GetTemplate(const engine::Ref<engine::Object>& root, const engine::Ref<UIBase>& templatePanel,
                                      bool force) {
        return GetTemplate<T>(root, templatePanel ? templatePanel->gameObject() : engine::Ref<engine::Object>(), force);
    }
    template <class T>
    static engine::Ref<T> GetTemplate(const engine::Ref<engine::Object>& root, UIResc resc, bool force) {
        return GetTemplate<T>(root, resc.GetObject(), force);
    }
    // Always a new copy of the template under the root (no Init); an error line without a copy.
    static engine::Ref<engine::Object> GetTemplate(const engine::Ref<engine::Object>& root,
                                                   const engine::Ref<engine::Object>& templateObject, bool force);
    // Spreads a name of two to four characters over a fixed width.
    static std::string ConvertName(const std::string& name);
    static void DestroyChildren(const engine::Ref<engine::Transform>& transform);
    static bool IsOverUI() { return false; }

private:
    // The format with its arguments (the format itself when they do not fit it), written through
    // one buffer that keeps its room.
    static engine::Ref<engine::Text> SetTextFormatted(const engine::Ref<engine::Text>& label, const std::string& format,
                                                      std::span<const engine::FormatArg> args);
    // A copy of the template under the root at the origin, scale 1, no rotation (left where it
    // was made without a root).
    static engine::Ref<engine::Object> CopyUnder(const engine::Ref<engine::Object>& root,
                                                 const engine::Ref<engine::Object>& templateObject);
    static void LogTemplateError(const std::string& result, const engine::Ref<engine::Object>& templateObject);
};

template <class T>
engine::Ref<T> UIUtil::GetTemplate(const engine::Ref<engine::Object>& root,
                                   const engine::Ref<engine::Object>& templateObject, bool force) {
    engine::Ref<T> found;
    if (!force && root) found = SceneObjectUtil::FindChildInComponent<T>(root->transform());
    bool fromCopy = false;
    if (!found && templateObject) {
        engine::Ref<engine::Object> copy = CopyUnder(root, templateObject);
        if (copy && root) {
            found = SceneObjectUtil::FindChildInComponent<T>(copy->transform());
            fromCopy = static_cast<bool>(found);
        }
    }
    if (!found) {
        LogTemplateError("", templateObject);
        return {};
    }
    if constexpr (std::is_base_of_v<UIBase, T>)
        if (fromCopy) found->Init();
    return found;
}

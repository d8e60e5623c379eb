/*
 * Writes scenes as indented text by walking the object tree depth first, parents before children.
 * The entry points differ in where they start and what they skip, and share DumpObject, which
 * joins the object's name, the text of its components and its screen rect. A component's text is
 * its type name plus the details chosen by its dynamic type. Numbers go through fixed two-decimal
 * formatting and colours through 8-bit hex, so tiny float differences seldom alter the output.
 */
#include "engine/ui/SceneDump.h"

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstdio>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

std::string Fixed(float v) { return Math::FormatFixed(v, 2); }

// The text is nine characters and a terminator, which fits the buffer. Opaque red reads #FF0000FF.
std::string Hex(Color c) {
    Color32 b(c);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return buffer;
}

// Escaping newlines keeps a multi-line text on its object's line. Backslashes are escaped as well,
// so a typed backslash followed by n can be told from a real line break.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string AssetName(const Asset* asset) { return asset ? Quoted(asset->Name()) : "none"; }

// Tint and material appear only when they differ from the default, so a plain white graphic is
// just #FFFFFFFF.
std::string GraphicColours(const Graphic& g) {
    std::string out = Hex(g.color);
    if (g.tint() != Color::white) out += " tint " + Hex(g.tint());
    if (g.HasOwnMaterial()) out += ", material " + AssetName(g.material().Get());
    return out;
}

// Details of the UI components; empty for the rest.
std::string Details(const Component& c) {
    // The first cast that matches decides the text, so a type deriving from another one tested
    // here has to come before it. Derived types without a branch of their own get the details of
    // their base.
    if (auto* canvas = dynamic_cast<const Canvas*>(&c))
        return EnumName(canvas->renderMode()) + ", order " + std::to_string(canvas->sortingOrder) +
               (canvas->overrideSorting ? ", override" : "");
    if (auto* group = dynamic_cast<const CanvasGroup*>(&c))
        return "alpha " + Fixed(group->alpha) + (group->interactable ? "" : ", not interactable") +
               (group->blocksRaycasts ? "" : ", no raycasts") + (group->ignoreParentGroups ? ", ignore parents" : "");
    if (auto* text = dynamic_cast<const Text*>(&c))
        return Quoted(text->text) + ", size " + std::to_string(text->fontSize) + ", " + GraphicColours(*text);
    if (auto* image = dynamic_cast<const Image*>(&c)) {
        std::string out = "sprite " + AssetName(image->sprite.Get()) + ", " + GraphicColours(*image);
        // The fill amount is printed for filled images alone, as the type itself is not part of
        // the text.
        if (image->type == Image::Type::Filled) out += ", fill " + Fixed(image->fillAmount());
        return out;
    }
    if (auto* raw = dynamic_cast<const RawImage*>(&c))
        return "texture " + AssetName(raw->texture.Get()) + ", " + GraphicColours(*raw);
    if (auto* mask = dynamic_cast<const Mask*>(&c)) return mask->showMaskGraphic ? "" : "graphic hidden";
    if (auto* toggle = dynamic_cast<const Toggle*>(&c)) return toggle->isOn() ? "on" : "off";
    if (auto* slider = dynamic_cast<const Slider*>(&c))
        return "value " + Fixed(slider->value()) + " in " + Fixed(slider->minValue()) + ".." +
               Fixed(slider->maxValue());
    if (auto* dropdown = dynamic_cast<const Dropdown*>(&c))
        return "value " + std::to_string(dropdown->value()) + " of " + std::to_string(dropdown->options.size());
    if (auto* shadow = dynamic_cast<const ShadowSettings*>(&c))
        return Hex(shadow->effectColor) + ", distance " + shadow->effectDistance.ToString() +
               (shadow->useGraphicAlpha ? ", graphic alpha" : "");
    if (auto* gradient = dynamic_cast<const GradientSettings*>(&c))
        return Hex(gradient->color1) + " to " + Hex(gradient->color2) + ", " + EnumName(gradient->direction) +
               (gradient->direction == GradientDirection::Angle ? " " + Fixed(gradient->angle) : "");
    return {};
}

std::string ComponentText(const Component& c) {
    std::string details = Details(c);
    // Handled apart from Details so that it covers any Selectable, including those with no
    // details. One that is disabled and not interactable then reads "(disabled, not interactable)"
    // after its type name.
    if (auto* s = dynamic_cast<const Selectable*>(&c); s && !s->interactable)
        details = details.empty() ? "not interactable" : details + ", not interactable";
    if (!c.Enabled()) details = details.empty() ? "disabled" : "disabled, " + details;
    std::string out = SceneDump::TypeName(c);
    return details.empty() ? out : out + "(" + details + ")";
}

void DumpObject(const Object& o, int depth, std::string& out, bool visibleUiOnly = false) {
    // Returning here drops the whole subtree: nothing below an inactive object is active in the
    // hierarchy, and the walk does not go past an object without a rect transform.
    if (visibleUiOnly && (!o.ActiveInHierarchy() || !dynamic_cast<const RectTransform*>(o.TransformRaw()))) return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += o.Name();
    if (!o.ActiveSelf()) out += " (inactive)";
    out += " [";
    for (int i = 0; i < o.ComponentCount(); ++i) {
        if (i > 0) out += ", ";
        out += ComponentText(*o.ComponentAt(i));
    }
    out += "]";
    Rect rect;
    // Ref takes a non-const pointer, hence the cast; ScreenRect only reads the object. Objects
    // without a rect transform get no rect text.
    if (RectUtil::ScreenRect(Ref<Object>(const_cast<Object*>(&o)), rect))
        out += " rect (" + Fixed(rect.x) + ", " + Fixed(rect.y) + ", " + Fixed(rect.width) + ", " + Fixed(rect.height) +
               ")";
    out += "\n";
    for (int i = 0; i < o.ChildCount(); ++i) DumpObject(*o.ChildRaw(i), depth + 1, out, visibleUiOnly);
}

} // namespace

// typeid on a polymorphic reference gives the dynamic type, so a Component reference yields the
// derived class's name.
std::string SceneDump::TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free and not
    // delete. When it fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Removes just the leading eight characters; an engine type inside template arguments keeps
    // its prefix.
    if (name.starts_with("engine::")) name.erase(0, 8);
    return name;
}

std::string SceneDump::Dump() {
    std::string out;
    for (SceneData* scene : World::Get().FindOrder()) {
        // The persistent scene is left out while it has no roots, but another loaded scene without
        // objects still gets its heading.
        if (!scene->loaded || (scene->persistent && scene->roots.empty())) continue;
        out += "scene " + scene->name + "\n";
        for (auto& root : scene->roots) DumpObject(*root, 1, out);
    }
    return out;
}

std::string SceneDump::DumpVisibleUi() {
    std::string out;
    // There are no scene headings here, so roots start at depth 0 without indentation.
    for (SceneData* scene : World::Get().FindOrder())
        for (auto& root : scene->roots) DumpObject(*root, 0, out, true);
    return out;
}

std::string SceneDump::Dump(const Ref<Object>& root) {
    std::string out;
    // A reference that resolves to nothing gives an empty string.
    if (const Object* o = root.Get()) DumpObject(*o, 0, out);
    return out;
}

} // namespace engine

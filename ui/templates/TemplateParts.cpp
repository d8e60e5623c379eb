#include "ui/templates/TemplateParts.h"

#include "engine/ui/RectTransform.h"

namespace ui_templates {

namespace {

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

} // namespace

engine::Ref<engine::Object> Rect(const engine::Ref<engine::Object>& parent, const std::string& name,
                                 engine::Vector2 position, engine::Vector2 size) {
    engine::Ref<engine::Object> object = engine::Object::CreateUI(name);
    object->SetParent(parent, false);
    engine::Ref<engine::RectTransform> rect = RectOf(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

void StretchRect(const engine::Ref<engine::Object>& object) {
    engine::Ref<engine::RectTransform> rect = RectOf(object);
    rect->SetAnchorMin(engine::Vector2(0, 0));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    rect->SetOffsetMin(engine::Vector2(0, 0));
    rect->SetOffsetMax(engine::Vector2(0, 0));
}

engine::Ref<engine::Object> Stretch(const engine::Ref<engine::Object>& parent, const std::string& name) {
    engine::Ref<engine::Object> object = engine::Object::CreateUI(name);
    object->SetParent(parent, false);
    StretchRect(object);
    return object;
}

engine::Ref<engine::Image> AddImage(const engine::Ref<engine::Object>& object, engine::Color color,
                                    bool raycastTarget) {
    engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Ref<engine::Text> Label(const engine::Ref<engine::Object>& parent, const std::string& name,
                                engine::Vector2 position, engine::Vector2 size, int fontSize, const std::string& text) {
    engine::Ref<engine::Text> label = Rect(parent, name, position, size)->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::white;
    label->raycastTarget = false;
    label->text = text;
    return label;
}

engine::Ref<engine::Button> MakeButton(const engine::Ref<engine::Object>& parent, const std::string& name,
                                       engine::Vector2 position, engine::Vector2 size,
                                       engine::Ref<engine::Text>* label) {
    engine::Ref<engine::Object> object = Rect(parent, name, position, size);
    AddImage(object, engine::Color(0.18f, 0.42f, 0.85f, 1));
    engine::Ref<engine::Button> button = object->AddComponent<engine::Button>();
    engine::Ref<engine::Text> text = Label(object, "Text", engine::Vector2(0, 0), size, 32);
    if (label) *label = text;
    return button;
}

} // namespace ui_templates

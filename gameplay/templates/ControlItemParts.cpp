/*
 * Builds a widget first and then hangs a CommonControlItemUI on the same object, filling its image
 * and text lists in a fixed order. Panel code reaches the parts by index, so that order is a
 * contract between these builders and their callers. A button item sets button_Object and a toggle
 * item sets toggle_Object; the other field is left untouched.
 */
#include "gameplay/templates/ControlItemParts.h"

#include "engine/ui/Toggle.h"
#include "ui/templates/TemplateParts.h"

namespace gameplay_templates {

engine::Ref<CommonControlItemUI> ControlButton(const engine::Ref<engine::Object>& parent, const std::string& name,
                                               engine::Vector2 position, engine::Vector2 size, int labels) {
    // Filled by MakeButton through the pointer, so it can be stored only after that call.
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button = ui_templates::MakeButton(parent, name, position, size, &label);
    engine::Ref<engine::Object> object = button->gameObject();
    engine::Ref<CommonControlItemUI> item = object->AddComponent<CommonControlItemUI>();
    item->button_Object = button;
    item->img_image.push_back(object->GetComponent<engine::Image>());
    item->txt_text.push_back(label);
    // Starts at 1 because label 0 came with the button. For a 150 x 70 button with two labels,
    // Text1 is 150 x 35 at y -17.5 and covers -35 to 0.
    for (int i = 1; i < labels; ++i) {
        const engine::Vector2 half(size.x, size.y / 2);
        item->txt_text.push_back(ui_templates::Label(object, "Text" + std::to_string(i),
                                                     engine::Vector2(0, -size.y / 4), half, 20));
    }
    return item;
}

engine::Ref<CommonControlItemUI> ControlToggle(const engine::Ref<engine::Object>& parent, const std::string& name,
                                               engine::Vector2 position, engine::Vector2 size) {
    engine::Ref<engine::Object> object = ui_templates::Rect(parent, name, position, size);
    engine::Ref<engine::Image> back = ui_templates::AddImage(object, engine::Color(0.2f, 0.2f, 0.25f, 1));
    engine::Ref<engine::Image> check =
        ui_templates::AddImage(ui_templates::Stretch(object, "Checkmark"), engine::Color(0.18f, 0.42f, 0.85f, 1), false);
    engine::Ref<engine::Toggle> toggle = object->AddComponent<engine::Toggle>();
    toggle->targetGraphic = back;
    toggle->graphic = check;
    engine::Ref<engine::Text> label = ui_templates::Label(object, "Text", engine::Vector2(0, 0), size, 28);
    engine::Ref<CommonControlItemUI> item = object->AddComponent<CommonControlItemUI>();
    item->toggle_Object = toggle;
    item->img_image = {back, check};
    item->txt_text.push_back(label);
    return item;
}

} // namespace gameplay_templates

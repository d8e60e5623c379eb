#pragma once
// Building blocks of the UI frame's templates: named UI children under a parent, centred or
// stretched, with images, texts and buttons. Positions are relative to the parent's centre.
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace ui_templates {

// A UI child of that size centred at the position.
engine::Ref<engine::Object> Rect(const engine::Ref<engine::Object>& parent, const std::string& name,
                                 engine::Vector2 position, engine::Vector2 size);
// Anchors 0 to 1 and no offsets: the parent's whole rect.
void StretchRect(const engine::Ref<engine::Object>& object);
engine::Ref<engine::Object> Stretch(const engine::Ref<engine::Object>& parent, const std::string& name);
engine::Ref<engine::Image> AddImage(const engine::Ref<engine::Object>& object, engine::Color color,
                                    bool raycastTarget = true);
// A text that lets touches through.
engine::Ref<engine::Text> Label(const engine::Ref<engine::Object>& parent, const std::string& name,
                                engine::Vector2 position, engine::Vector2 size, int fontSize,
                                const std::string& text = {});
// A button with an image and a centred label child "Text".
engine::Ref<engine::Button> MakeButton(const engine::Ref<engine::Object>& parent, const std::string& name,
                                       engine::Vector2 position, engine::Vector2 size,
                                       engine::Ref<engine::Text>* label);

// Per template file.
void RegisterRootTemplates();
void RegisterBoxTemplates();
void RegisterFrameTemplates();
void RegisterGlobalPopupTemplates();
void RegisterCostBoxTemplates();
void RegisterControlTemplates();

} // namespace ui_templates

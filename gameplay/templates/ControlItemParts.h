#pragma once
// Building blocks of the match control panels' templates: a control item (CommonControlItemUI)
// on a button or a toggle, centred at a position relative to its parent's centre.
//
//   auto swing = ControlButton(panel, "Swing", {520, -220}, {160, 160});   // text 0: its label
//   auto bunt = ControlToggle(panel, "BuntL", {360, -260}, {120, 70});     // image 1: the check mark
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "gameplay/hud/CommonControlItemUI.h"

#include <string>

namespace gameplay_templates {

// Image 0 the button's image, text 0 its label "Text"; labels beyond the first ("Text1", ...)
// sit in the lower half.
engine::Ref<CommonControlItemUI> ControlButton(const engine::Ref<engine::Object>& parent, const std::string& name,
                                               engine::Vector2 position, engine::Vector2 size, int labels = 1);
// Image 0 the background, image 1 the check mark (the toggle's graphic), text 0 its label "Text".
engine::Ref<CommonControlItemUI> ControlToggle(const engine::Ref<engine::Object>& parent, const std::string& name,
                                               engine::Vector2 position, engine::Vector2 size);

} // namespace gameplay_templates

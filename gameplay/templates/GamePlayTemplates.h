#pragma once
// The match scene's panel templates, built in code and sized in the 1280x720 reference.
//
// Each panel's template is registered at "UI/GamePlay/Panel/<object name>"; a container's
// template embeds its panels by object name, so the panels and their containers can be authored
// apart:
//
//   UITemplate::Register(PanelPath("StrikeZoneUI"), BuildStrikeZone);
//   EmbedPanel(batterUI, "StrikeZoneUI");   // a child "StrikeZoneUI" cloned from that template
#include "engine/core/Object.h"

#include <string>

namespace gameplay_templates {

// The resource path of the panel template under that object name.
std::string PanelPath(const std::string& objectName);

// A child of parent named objectName, cloned from the panel template registered under that name;
// a plain stretched UI child when none is registered.
engine::Ref<engine::Object> EmbedPanel(const engine::Ref<engine::Object>& parent, const std::string& objectName);

// The compare screen of a network match, which its container puts in the compare slot.
inline constexpr const char* kNetPlayerCompareName = "PlayerCompareUI_Net";

// Registers every template of the match scene (panels first, then their containers).
void RegisterGamePlayTemplates();

// Per template file, called from RegisterGamePlayTemplates.
void RegisterBattingTemplates();
void RegisterHudTemplates();
void RegisterPitchingTemplates();
void RegisterZoneTemplates();
void RegisterScreensTemplates();
void RegisterSceneTemplates();
void RegisterIntroTemplates();
void RegisterNetPlayTemplates();
void RegisterPagesTemplates();

} // namespace gameplay_templates

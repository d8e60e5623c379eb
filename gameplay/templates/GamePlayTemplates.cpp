/*
 * Turns an object name into a resource path and clones the template found there under a parent,
 * which lets containers refer to panels by name alone. RegisterGamePlayTemplates runs the
 * registration of every group, and must come before a container is built.
 */
#include "gameplay/templates/GamePlayTemplates.h"

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

namespace gameplay_templates {

std::string PanelPath(const std::string& objectName) { return "UI/GamePlay/Panel/" + objectName; }

engine::Ref<engine::Object> EmbedPanel(const engine::Ref<engine::Object>& parent, const std::string& objectName) {
    engine::Ref<engine::Object> source =
        UITemplate::ObjectOf(engine::Resources::Load<engine::Template>(PanelPath(objectName)));
    if (!source) return ui_templates::Stretch(parent, objectName);
    engine::Ref<engine::Object> panel = engine::Instantiate(source, parent);
    // A null clone is passed on to the caller as null.
    if (panel) panel->SetName(objectName);
    return panel;
}

void RegisterGamePlayTemplates() {
    RegisterBattingTemplates();
    RegisterHudTemplates();
    RegisterPitchingTemplates();
    RegisterZoneTemplates();
    RegisterIntroTemplates();
    RegisterPagesTemplates();
    RegisterScreensTemplates();
    RegisterSceneTemplates();
    RegisterNetPlayTemplates();
}

} // namespace gameplay_templates

#include "ui/UITemplates.h"

#include "ui/images/UnitTextureBlend.h"
#include "ui/templates/TemplateParts.h"

void RegisterUITemplates() {
    ui_templates::RegisterRootTemplates();
    ui_templates::RegisterFrameTemplates();
    ui_templates::RegisterBoxTemplates();
    ui_templates::RegisterGlobalPopupTemplates();
    ui_templates::RegisterCostBoxTemplates();
    ui_templates::RegisterControlTemplates();
    // The UI effect shaders the build holds: loaded here so Shader::Find sees them.
    Unit::UnitTextureBlend::RegisterShader();
}

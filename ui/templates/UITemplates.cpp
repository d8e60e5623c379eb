#include "ui/UITemplates.h"

#include "ui/templates/TemplateParts.h"

void RegisterUITemplates() {
    ui_templates::RegisterRootTemplates();
    ui_templates::RegisterFrameTemplates();
    ui_templates::RegisterBoxTemplates();
    ui_templates::RegisterGlobalPopupTemplates();
    ui_templates::RegisterCostBoxTemplates();
}

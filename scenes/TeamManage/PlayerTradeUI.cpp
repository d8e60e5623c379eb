#include "scenes/TeamManage/PlayerTradeUI.h"

#include "ui/templates/TemplateParts.h"

engine::Ref<PlayerTradeUI> PlayerTradeUI::BuildTemplate(const engine::Ref<engine::Object>& parent) {
    return ui_templates::Stretch(parent, "PlayerTradeUI")->AddComponent<PlayerTradeUI>();
}

void PlayerTradeUI::Init() {}

void PlayerTradeUI::Clear() {}

void PlayerTradeUI::Apply() {}

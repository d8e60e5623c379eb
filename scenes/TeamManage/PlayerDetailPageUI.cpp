#include "scenes/TeamManage/PlayerDetailPageUI.h"

#include "ui/templates/TemplateParts.h"

engine::Ref<PlayerDetailPageUI> PlayerDetailPageUI::BuildTemplate(const engine::Ref<engine::Object>& parent) {
    return ui_templates::Stretch(parent, "PlayerDetailPageUI")->AddComponent<PlayerDetailPageUI>();
}

void PlayerDetailPageUI::Init() {}

void PlayerDetailPageUI::Clear() {}

void PlayerDetailPageUI::ResetUI() {}

void PlayerDetailPageUI::Apply(const std::shared_ptr<PlayerBase>&, bool) {}

void PlayerDetailPageUI::Refresh() {}

void PlayerDetailPageUI::PlayLevelUpEffect(int32_t) {}

void PlayerDetailPageUI::PlayRankUpEffect(int32_t) {}

void PlayerDetailPageUI::Update() {}

#include "scenes/TeamManage/PlayerSelectListUI.h"

#include "ui/templates/TemplateParts.h"

engine::Ref<PlayerSelectListUI> PlayerSelectListUI::BuildTemplate(const engine::Ref<engine::Object>& parent) {
    return ui_templates::Stretch(parent, "PlayerSelectListUI")->AddComponent<PlayerSelectListUI>();
}

void PlayerSelectListUI::Init() {}

void PlayerSelectListUI::Clear() {}

void PlayerSelectListUI::Apply(LineupUI::MainTab tab) { curTab = tab; }

void PlayerSelectListUI::RefreshList(const std::shared_ptr<PlayerBase>&, const std::shared_ptr<PlayerBase>&,
                                     LineupUI::Select_State) {}

void PlayerSelectListUI::SwapPlayer(const std::shared_ptr<PlayerBase>&, const std::shared_ptr<PlayerBase>&) {}

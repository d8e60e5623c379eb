#include "scenes/TeamManage/PlayerDetailPageUI.h"

void PlayerDetailPageUI::Init() {}

void PlayerDetailPageUI::Clear() {}

void PlayerDetailPageUI::ResetUI() {}

void PlayerDetailPageUI::Apply(const std::shared_ptr<PlayerBase>&, bool) {}

void PlayerDetailPageUI::Refresh() {}

void PlayerDetailPageUI::PlayLevelUpEffect(int32_t) {}

void PlayerDetailPageUI::PlayRankUpEffect(int32_t) {}

void PlayerDetailPageUI::Update() {}

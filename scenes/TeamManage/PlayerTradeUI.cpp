#include "scenes/TeamManage/PlayerTradeUI.h"

void PlayerTradeUI::Init() {}

void PlayerTradeUI::Clear() {}

void PlayerTradeUI::Apply() {}

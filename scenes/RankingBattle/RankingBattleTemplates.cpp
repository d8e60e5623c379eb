#include "scenes/RankingBattle/RankingBattleTemplates.h"

void RankingBattleTemplates::RegisterTemplates() {}

#pragma once
// RankingBattleRewardPopupUI: the ranking battle's season reward popup (least form: the calls of
// the receive dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class RankingBattleRewardPopupUI {
public:
    RankingBattleRewardPopupUI() = delete;
    static void Open() { ScreenCalls::Record("RankingBattleRewardPopupUI.Open"); }
};

#pragma once
// CommonSceneType: the page kinds of the menu scenes' top bar, the keys of the top-menu and
// scene-type tables. None is the scene type of a reset bar.
#include "engine/core/Enum.h"

ENGINE_ENUM(CommonSceneType, (None, -1), (MainMenu, 0), (BasicMode, 1), (TeamManage, 10), (TeamManage_Roster, 100),
            (TeamManage_Roster_Batter, 1000), (TeamManage_Roster_Pitcher, 1001), (TeamManage_Roster_Trade, 1002),
            (UserInfo, 11), (Shop, 20), (RankingBattle, 21), (GameMode_Buy_Buff, 22), (GameMode_GameRecord, 23))

#pragma once
// The scenes of the game; the member name is also the engine scene's name, and its value the
// scene's position in the engine's build list.
#include "engine/core/Enum.h"

ENGINE_ENUM(SceneType, (None, -1), (LogoScene, 0), (LoginScene, 1), (TeamCreateScene, 2), (MainMenuScene, 3),
            (TeamManageScene, 4), (UserInfoScene, 5), (BasicModeScene, 6), (RankingBattleScene, 7),
            (GamePlayScene, 8), (ShopScene, 9), (LoadScene, 10))

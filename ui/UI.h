#pragma once
// UI: the 41 panel slots of the main UI root. Max is the slot count and stands for no slot.
#include "engine/core/Enum.h"

// clang-format off
ENGINE_ENUM(UI,
    (MainTopUI, 0), (BroadcastUI, 1), (LongTouch, 2), (AlarmBoxUI, 3), (Waiting, 4), (Message, 5),
    (ToastPopup, 6), (MessageBox, 7), (TimerBox, 8), (MessageCostBoxUI, 9), (ShopOpenEffectBoxUI, 10),
    (GoldenBallOpenEffectBoxUI, 11), (OptionBoxUI, 12), (GameOptionBoxUI, 13), (LoadingPage, 14),
    (GameLoadingPage, 15), (GameNotiMessageUI, 16), (RewardBoxUI, 17), (TeamBattingOrderResultBoxUI, 18),
    (TeamBattingOrderBoxUI, 19), (LineupPreviewBoxUI, 20), (AutoLineupBoxUI, 21),
    (UserInfoNationChangePopupUI, 22), (UserInfoRecordPopupUI, 23), (UserInfoNameChangePopupUI, 24),
    (UserInfoProfileChangePopupUI, 25), (UserInfoTierInfoPopupUI, 26), (UserInfoTeamChangePopupUI, 27),
    (UserInfoPopupUI, 28), (RankingBattleRewardPopupUI, 29), (RankingBattleRewardInfoPopupUI, 30),
    (ShopProbInfoBoxUI, 31), (ShopDetailInfoBoxUI, 32), (ShopPurchaseBoxUI, 33), (ShopBuyResultBoxUI, 34),
    (GamePlayScene, 35), (InGame_ActionPlay, 36), (InGame_BatterUI, 37), (InGame_RunnerUI, 38),
    (InGame_PitcherUI, 39), (InGame_DefenderUI, 40), (Max, 41))
// clang-format on

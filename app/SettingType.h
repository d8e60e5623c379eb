#pragma once
// The user settings, numbered; the member name is also the preferences key of a stored setting.
// SettingType_Max stands for no setting.
#include "engine/core/Enum.h"

// clang-format off
ENGINE_ENUM(SettingType,
    (PlayOptionAutoTracking, 0), (PlayOptionCatcherLead, 1), (PlayOptionAutoDefense, 2), (PlayOptionAutoRunning, 3),
    (PlayOptionAutoDefShift, 4), (PlayOptionAutoPredict, 5), (RealTimeShadowDrawing, 6), (PlaneShadowDrawing, 7),
    (NameCard, 8), (Vibrate, 9), (Volume_BGM, 10), (Volume_EFFECT, 11), (Volume_COMMENTARY, 12),
    (Volume_CHEERSONG, 13), (Volume_MASTER, 14), (Play_BGM, 15), (Play_EFFECT, 16), (Play_COMMENTARY, 17),
    (Play_CHEERSONG, 18), (Play_MASTER, 19), (GraphicQuality, 20), (TouchSens, 21), (FirstStart, 22),
    (EmoticonOnOff, 23), (Language, 24), (PushAll, 25), (PushGame, 26), (PushNotify, 27), (PushNight, 28),
    (FrameRate, 29), (NameLanguage, 30), (StadiumQuality, 31), (PartsQuality, 32), (StadiumDisplay, 33),
    (StadiumDayNight, 34), (StadiumClock, 35), (SkyBox, 36), (Lensflare, 37), (RunnerEffect, 38), (HitEffect, 39),
    (HomerunEffect, 40), (OriginalWidth, 41), (OriginalHeight, 42), (LeagueStart, 43), (ShadowType, 44),
    (MipMap, 45), (Camera_Bloom, 46), (Camera_ColorGrading, 47), (Camera_DOF, 48), (QualitySetting, 49),
    (GraphicSetting, 50), (GameResolution, 51), (DeviceResolution, 52), (UserInfoBoxNoti, 53), (FPS_DISPLAY, 54),
    (Ingame_Speed_3X, 55), (FixResolutionRatio, 56), (Unit_Distance, 57), (SettingType_Max, 58))
// clang-format on

#pragma once
// GameSetting: the user's settings, mirrored in static fields and kept in the preferences store
// under the SettingType member names (booleans as 1 and 0). HitEffect and HomerunEffect are
// never stored. Writing one setting stores its key and then reloads and re-applies every
// setting. A stored value of another type, not finite or outside its range (volumes 0..1,
// touch sensitivity 10..100, the quality, tier, shadow, mip-map, language and distance
// choices) is logged and replaced by the default.
//
//   GameSetting::Initialize();                                 // login start: defaults, load, resolution
//   GameSetting::UpdateSetting(SettingType::Volume_BGM, 0.5f);  // store, then a full reload
//   float volume = GameSetting::fVolume_BGM;
#include "app/SettingType.h"
#include "engine/core/Enum.h"
#include "engine/core/Vector3.h"

#include <string>

class GameSetting {
public:
    ENGINE_ENUM_IN_CLASS(GraphicQuality, int, (High, 0), (Middle, 1), (Low, 2), (total, 3))
    ENGINE_ENUM_IN_CLASS(LANGUAGE, int, (KOR, 0), (ENG, 1), (JPN, 2), (CHI, 3), (SPA, 4), (MAX, 5))
    ENGINE_ENUM_IN_CLASS(FRAME, int, (HIGH, 60), (MIDDLE, 50), (LOW, 30))
    ENGINE_ENUM_IN_CLASS(SHADOW, int, (REALTIME, 0), (MESH, 1), (PLANE, 2), (MAX, 3))
    ENGINE_ENUM_IN_CLASS(MIPMAP, int, (NONE, 0), (Mipmap_1, 1), (Mipmap_2, 2), (Mipmap_3, 3), (MAX, 4))
    ENGINE_ENUM_IN_CLASS(QUALITY, int, (LOW, 0), (MEDIUM, 1), (HIGH, 2))
    ENGINE_ENUM_IN_CLASS(GRAPHIC, int, (LOW, 0), (MEDIUM, 1), (HIGH, 2))
    ENGINE_ENUM_IN_CLASS(UNIT_DISTANCE, int, (meter, 0), (feet, 1))

    GameSetting() = delete;

    // Every field to its default, a full load, the device size stored and the resolution set.
    static void Initialize();
    // Reads every stored setting (writing the default of each missing key), then applies the
    // frame rate, quality level, graphics tier, screen sleep and the frame-rate display.
    static void LoadSetting();

    static void UpdateSetting(SettingType type, int value);
    static void UpdateSetting(SettingType type, float value);
    static void UpdateSetting(SettingType type, bool value);
    static void UpdateSetting(SettingType type, const std::string& value);
    // Not a bool: a string literal would otherwise pick the bool form.
    static void UpdateSetting(SettingType type, const char* value) { UpdateSetting(type, std::string(value)); }

    // The field of a setting of that type; another type logs an error and gives the fallback
    // (-1, 2, -1.0, false).
    static int GetSetting_Int(SettingType type);
    static int GetSetting_Quality(SettingType type);
    static float GetSetting_Float(SettingType type);
    static bool GetSetting_Bool(SettingType type);
    static std::string GetSetting_String(SettingType type);

    // True with the stored value when the key exists; otherwise the value is cleared, the
    // default is written (a full reload) and the result is false.
    static bool FindSettingBool(SettingType type, bool defaultValue, bool& value);
    static bool FindSettingInt(SettingType type, int defaultValue, int& value);
    static bool FindSettingFloat(SettingType type, float defaultValue, float& value);
    static bool FindSettingStrong(SettingType type, const std::string& defaultValue, std::string& value);
    // The same without writing anything for a missing key.
    static bool FindSettingBool(SettingType type, bool& value);
    static bool FindSettingInt(SettingType type, int& value);
    static bool FindSettingFloat(SettingType type, float& value);
    static bool FindSettingStrong(SettingType type, std::string& value);

    // One vibration when IsVibrate.
    static void PlayVibrate();

    // The hit-ball memo under "<prefix>HitBall_...": stored without a settings reload.
    static void UpdateHitBall(const std::string& prefix, int cardTID, float hitPosX, float hitPosY, float hitPosZ,
                              float LHValue, float LRValue, float hitForce);
    static int FindBatterCardTID(const std::string& prefix);
    // False (outputs untouched) when the prefix's "HitBall_hitPosX" is missing.
    static bool FindHitBall(const std::string& prefix, engine::Vector3& hitPos, float& LHValue, float& LRValue,
                            float& hitForce);

    static float fVolume_UI() { return fVolume_EFFECT; }
    static float fVolum_Calc() { return fVolume_MASTER * 0.01f; }

    // The fields (read and written directly, without touching the store).
    static inline int gQuality = 0;
    static inline int framerate = 60;
    static inline int Language = 1;
    static inline int Name_Language = 1;
    static inline int gStadiumQuality = 0;
    static inline int gPartsQuality = 0;
    static inline int touchSens = 30;
    static inline int shadow = 1;
    static inline int mipmap = 0;
    static inline int quality = 2;
    static inline int graphic = 2;
    static inline int originalWidth = 0;
    static inline int originalHeight = 0;
    static inline int unitDistance = 0;

    static inline bool IsRealTimeShadowDrawing = true;
    static inline bool IsPlaneShadowDrawing = true;
    static inline bool IsNameCard = true;
    static inline bool IsStadiumDisplay = true;
    static inline bool IsStadiumDayNight = true;
    static inline bool IsStadiumClock = true;
    static inline bool IsSkyBox = true;
    static inline bool IsLensflare = true;
    static inline bool IsRunnerEffect = true;
    static inline bool UseGameResolution = true;
    static inline bool UseDeviceResolution = true;
    static inline bool IsFPSDisplay = false;
    static inline bool IsVibrate = true;
    static inline bool IsPlayOptionAutoTracking = true;
    static inline bool IsPlayOptionCatcherLead = true;
    static inline bool IsPlayOptionAutoDefense = false;
    static inline bool IsPlayOptionAutoRunning = false;
    static inline bool IsPlayOptionAutoDefShift = true;
    static inline bool IsPlayOptionAutoPredict = false;
    static inline bool IsFirstExec = true;
    static inline bool IsEmoticonOnOff = true;
    static inline bool IsLeagueStart = false;
    static inline bool IsBGM = true;
    static inline bool IsEFFECT = true;
    static inline bool IsCOMMENTARY = true;
    static inline bool IsCHEERSONG = true;
    static inline bool IsMASTER = true;
    static inline bool IsPushAll = true;
    static inline bool IsPushNotify = true;
    static inline bool IsPushNight = false;
    static inline bool IsPushGame = false;
    static inline bool isBLOOM = true;
    static inline bool isLUT = false;
    static inline bool isDOF = false;
    static inline bool isUserInfoBoxNoti = false;
    static inline bool isInGameSpeed3X = false;

    static inline float fVolume_BGM = 1.0f;
    static inline float fVolume_EFFECT = 1.0f;
    static inline float fVolume_COMMENTARY = 1.0f;
    static inline float fVolume_CHEERSONG = 1.0f;
    static inline float fVolume_MASTER = 1.0f;
    static inline float fFixResolutionRatio = 1.0f;

private:
    static void SetDefaults();
    static void ApplyResolution();
};

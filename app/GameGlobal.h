#pragma once
// GameGlobal: the match constants and timing windows, the stat clamp, the device id and the
// writer of the crash log file "GameLog.txt" in the persistent data folder.
#include "common/Singleton.h"

#include <string>

class GameGlobal : public Singleton<GameGlobal> {
    friend class Singleton<GameGlobal>;

public:
    // The swing and bunt windows and the pitching speed control of the pitcher table.
    void Initialize();

    // Clamped to [Stat_Min, Stat_Max] of the common table; the integer form truncates both
    // bounds toward zero first.
    static int LimitStat(int stat);
    static float LimitStat(float stat);
    // "<product name>_<device id>", at most 64 characters.
    static std::string GetDeviceID();
    // Appends "yyyy-MM-dd HH:mm:ss, <text>" and a line end to "GameLog.txt". A file-system
    // failure is logged, never thrown: the crash handler writes through here.
    static void LogFile(const std::string& text);
    // False, with an error line, when "GameLog.txt" is there but cannot be opened for writing.
    static bool CheckLogFile();
    static std::string LogFilePath();

    static float minStatusLimit();
    static float maxStatusLimit();

    static constexpr float inFieldDistance = 50;
    static constexpr float outFieldDistance = 70;
    static constexpr float bigHitDistance = 90;
    static constexpr float bigHomerunDistance = 130;
    static constexpr float limitAngleX = 20;
    static constexpr float moveCameraY = 8;
    static constexpr float fovSpeedMin = 3;
    static constexpr float fovSpeedMax = 6;
    static constexpr float fovAttackMin = 3.5f;
    static constexpr float fovAttackMax = 14;
    static constexpr float fovDefenseMin = 6;
    static constexpr float fovDefenseMax = 20;

    // The last positive engine time scale the match scene saw; 0 at start.
    static inline float timeScale = 0;

    float swingHitTiming = 0.055f;
    float buntHitTiming = 0.17f;
    float throwSpeedRatio = 0;

private:
    GameGlobal() = default;
};

/*
 * Supplies the tuning values, stat bounds and device id used by a match, and appends lines to a
 * log file. The stat bounds are looked up in the common table at each call, while the pitching
 * speed ratio is copied once by Initialize and stays as it was until Initialize runs again. Both
 * log functions take their path from LogFilePath, so the check tests the same file that the writer
 * appends to.
 */
#include "app/GameGlobal.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

void GameGlobal::Initialize() {
    swingHitTiming = 0.055f;
    buntHitTiming = 0.17f;
    throwSpeedRatio = DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingSpeedControl);
}

float GameGlobal::minStatusLimit() { return DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min); }

float GameGlobal::maxStatusLimit() { return DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max); }

int GameGlobal::LimitStat(int stat) {
    // With bounds of 1.9 and 99.7 the integer range is 1..99, so 120 gives 99 and 0 gives 1; the
    // float overload would give 99.7 and 1.9.
    const int low = engine::Math::TruncToInt(minStatusLimit());
    const int high = engine::Math::TruncToInt(maxStatusLimit());
    return std::min(std::max(stat, low), high);
}

float GameGlobal::LimitStat(float stat) {
    return std::min(std::max(stat, minStatusLimit()), maxStatusLimit());
}

std::string GameGlobal::GetDeviceID() {
    std::string id = engine::Format("{0}_{1}", engine::Device::ProductName(), engine::Device::DeviceId());
    // The length is measured and cut in UTF-16 units, not bytes, so a product name outside ASCII
    // keeps more than 64 bytes.
    if (engine::Utf16Length(id) > 64) id = engine::Utf16Substring(id, 0, 64);
    return id;
}

std::string GameGlobal::LogFilePath() { return engine::Application::PersistentDataPath() + "/GameLog.txt"; }

bool GameGlobal::CheckLogFile() {
    const std::string path = LogFilePath();
    // Opened for appending without writing; a missing file is made at its first line.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // errno is read directly after the failed open, since another library call in between could
    // overwrite it.
    if (errno == ENOENT) return true;
    engine::Log::Error("[GameGlobal] GameLog.txt cannot be written (" + std::string(std::strerror(errno)) + "): " + path +
                       "; failures go to this log only");
    return false;
}

void GameGlobal::LogFile(const std::string& text) {
    const std::string line = engine::Clock::Now().ToString("yyyy-MM-dd HH:mm:ss") + ", " + text + "\n";
    try {
        engine::Fs::AppendAllText(LogFilePath(), line);
    } catch (const std::exception& e) {
        // Reported to the engine log and not through LogFile, which would run into the same
        // failure again.
        engine::Log::Error(std::string("[GameGlobal] GameLog.txt could not be written: ") + e.what());
    } catch (...) {
        engine::Log::Error("[GameGlobal] GameLog.txt could not be written");
    }
}

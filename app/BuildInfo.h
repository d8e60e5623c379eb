#pragma once
// Identity of this edition's build.
namespace BuildInfo {
inline constexpr const char* BuildId = "orv3";
inline constexpr const char* DatabaseName = "Orv3_LocaL_DataBase";
}

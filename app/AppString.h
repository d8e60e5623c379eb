#pragma once
// AppString: the application text list "AppStringTBL", available before the tables load, and
// the text lookup that prefers the string table and falls back to it.
#include "tables/StringList.h"
#include "tables/StringPlayerType.h"

#include <string>

class AppString {
public:
    AppString() = delete;

    // Empties the list and loads "AppStringTBL"; false (logged) when it cannot be read.
    static bool Initialize();
    static void Destroy() { lstString.Clear(); }

    // The string table's text; when that is missing or empty, the application list's (empty
    // when missing there too). Language index KOR 0, ENG 1, JPN 2, CHI 3, SPA 4.
    static std::string GetString(int id, int language);
    // The player-name table's text.
    static std::string GetPlayerString(int id, StringPlayerType nameType, int language);

    static inline StringList lstString{"AppStringTBL", false};
};

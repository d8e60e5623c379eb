/*
 * Loads the application's own text list and uses it as the second source behind the string table.
 * A failed load is logged and reported as false, not thrown, when the error derives from
 * std::exception.
 */
#include "app/AppString.h"

#include "engine/core/Log.h"
#include "tables/StringPlayerTBL.h"
#include "tables/StringTBL.h"

bool AppString::Initialize() {
    lstString.Clear();
    bool loaded = false;
    try {
        loaded = lstString.Load("AppStringTBL");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[TBL] AppStringTBL : ") + e.what());
        // Load may have thrown after adding some rows, so the list is emptied again.
        lstString.Clear();
        loaded = false;
    }
    if (!loaded) {
        engine::Log::Error("[TBL] AppStringTBL load failed!");
        return false;
    }
    engine::Log::Info("[TBL] Table load complete! : " + lstString.ToString());
    return true;
}

std::string AppString::GetString(int id, int language) {
    std::string text = StringTBL::GetString(id, language);
    // An empty text counts as missing, so a blank row in the string table also falls through to
    // the application list.
    if (!text.empty()) return text;
    return lstString.GetString(id, language);
}

std::string AppString::GetPlayerString(int id, StringPlayerType nameType, int language) {
    return StringPlayerTBL::GetString(id, nameType, language);
}

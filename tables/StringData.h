#pragma once
// StringData: the texts of one text id, one per language slot. Slots are indexed
// KOR 0, ENG 1, JPN 2, CHI 3, SPA 4 (GameSetting.LANGUAGE); the text files hold the languages in
// the column order KOR, ENG, SPA, JPN, CHI. A slot whose cell was empty holds the empty text
// (none: every reader treats none and empty alike).
#include <array>
#include <string>

class StringData {
public:
    static constexpr int kLanguageCount = 5;
    // File column 1..5 → language slot.
    static constexpr std::array<int, kLanguageCount> kColumnSlot = {0, 1, 4, 2, 3};

    // The cell with every backslash-n made a line break and then every full-width comma
    // (U+FF0C) made ", ". An empty cell stays empty.
    static std::string SetReplaceName(const std::string& cell);

    // The text of a language slot; empty for a slot outside 0..4.
    const std::string& GetString(int language) const;
    static bool IsLanguage(int language) { return language >= 0 && language < kLanguageCount; }

    int stringID = 0;
    std::array<std::string, kLanguageCount> szString;
};

#pragma once
// StringList: a named multilingual text list by text id, read from text files of
// the layout "id, KOR, ENG, SPA, JPN, CHI". Used by StringTBL (three files into one list) and by
// the application text list "AppStringTBL". Not a table class itself.
#include "tables/StringData.h"

#include <string>
#include <unordered_map>

class TableReader;

class StringList {
public:
    StringList(std::string name, bool logging) : tblName(std::move(name)), logView(logging) {}

    // "<name>(<text count>)".
    std::string ToString() const;
    // The built-in text resource `path` (TableReader::Open(path)); false when it cannot be opened.
    bool Load(const std::string& path);
    // The table file through TableReader::Open(path, file).
    bool Load(const std::string& path, const std::string& file);
    // Reads every row, closes the reader, true. A malformed row or a duplicate id throws
    // TableException (a duplicate id first writes its error line).
    bool LoadData(TableReader& reader);
    void Clear() { dicData.clear(); }

    // The stored row, or none.
    const StringData* GetData(int id) const;
    // The text of that language slot; the empty text for a missing id, after the line
    // "[TBL] {0} : data({1},{2}) is not exists!" when logging is on.
    std::string GetString(int id, int language) const;
    int Count() const { return static_cast<int>(dicData.size()); }

    std::string tblName;
    bool logView;
    std::unordered_map<int, StringData> dicData;
};

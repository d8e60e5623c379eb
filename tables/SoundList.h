#pragma once
// SoundList: a named set of sound rows by sound key (group x 10000 + play type), read from a
// sound list file (id, group, play type, clip path, volume percent, loop 1 or not). Used by
// SoundListTBL and by the application's fallback list "AppSoundTBL". Not a table class itself.
#include "tables/SoundData.h"

#include <string>
#include <unordered_map>

class TableReader;

class SoundList {
public:
    SoundList(std::string name, bool logging) : tblName(std::move(name)), logView(logging) {}

    // "<name>(<row count>)".
    std::string ToString() const;
    // The built-in text resource `path` (TableReader::Open(path)); false when it cannot be opened.
    bool Load(const std::string& path);
    // The table file through TableReader::Open(path, file).
    bool Load(const std::string& path, const std::string& file);
    // Reads every row, closes the reader, true. A malformed row or a repeated sound key throws
    // TableException (the rows before it stay).
    bool LoadData(TableReader& reader);
    void Clear() { dicData.clear(); }

    // The row of that group and play type, or none; with logging on a miss writes
    // "[TBL] {0} : data({1}.{2}) is not exists!".
    const SoundData* GetSound(SoundGroupType group, int playType) const;
    int Count() const { return static_cast<int>(dicData.size()); }

    std::string tblName;
    bool logView;
    std::unordered_map<int, SoundData> dicData;
};

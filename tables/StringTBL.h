#pragma once
// StringTBL: the interface texts, three files ("UIString", "PlanString",
// "ProductString") merged into one text list named "String" whose misses are silent. An id may
// appear in only one of the three files.
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/StringList.h"

class StringTBL : public Singleton<StringTBL>, public ITable {
    friend class Singleton<StringTBL>;

public:
    // The text of that language slot; the empty text for a missing id or an empty cell.
    static std::string GetString(int id, int language);
    static const StringData* GetData(int id);

    std::string ToString() const override { return list.ToString(); }
    // The three files in order; false at the first that cannot be opened.
    bool Initialize() override;
    void Destroy() override { list.Clear(); }

    StringList list{"String", false};

private:
    StringTBL() = default;
};

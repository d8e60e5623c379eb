/*
 * Loads the property names of each kind along with a list of counts, one per row. The two lookups
 * treat bad input differently: the count lookup throws, the name lookup returns an empty text.
 */
#include "tables/ShaderCodePropertyTBL.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "tables/TableLoad.h"

int ShaderCodePropertyTBL::GetPropertyCount(int type) {
    const std::vector<int>& counts = Inst().listPropertyCount;
    if (type < 0 || type >= static_cast<int>(counts.size()))
        throw engine::IndexOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    return counts[static_cast<size_t>(type)];
}

std::string ShaderCodePropertyTBL::GetPropertyName(int type, int index) {
    const std::vector<std::string>* names = Inst().hashProperty.Find(type);
    if (!names || index < 0 || index >= static_cast<int>(names->size())) return "";
    return (*names)[static_cast<size_t>(index)];
}

// The counts must go too: loading appends to them, so leftovers would keep the low indexes and a
// reload would size the names from old counts.
void ShaderCodePropertyTBL::Destroy() {
    hashProperty.Clear();
    listPropertyCount.clear();
}

bool ShaderCodePropertyTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        int kind = row.Int(0);
        int count = row.Int(1);
        // The first two cells are kind and count, so a row of 5 cells can hold at most 3 names.
        if (count < 0 || count > row.Count() - 2)
            row.Fail(engine::Format("the count {0} does not match the {1} names of the row", count, row.Count() - 2));
        // Appended before the kind is checked, so the first row, of kind 0, already finds its own
        // entry.
        listPropertyCount.push_back(count);
        if (kind < 0 || kind >= static_cast<int>(listPropertyCount.size()))
            row.Fail(engine::Format("kind {0} has no count entry (rows go in kind order)", kind));
        std::vector<std::string>* names = hashProperty.Find(kind);
        if (!names) {
            int length = listPropertyCount[static_cast<size_t>(kind)];
            hashProperty.Add(kind, std::vector<std::string>(static_cast<size_t>(length)));
            names = hashProperty.Find(kind);
        }
        // The name list keeps the length it was created with, so a later row of the same kind may
        // not bring more names than that.
        if (count > static_cast<int>(names->size()))
            row.Fail(engine::Format("{0} names for the {1} of kind {2}", count, names->size(), kind));
        for (int i = 0; i < count; ++i) (*names)[static_cast<size_t>(i)] = row.Text(2 + i);
    });
}

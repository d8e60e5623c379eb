#pragma once
// The shared load and test of the two forbidden-word lists (CommonSlangTBL,
// UserInfoNameSlangTBL): rows "TID, value" kept in file order, duplicates kept.
#include "engine/core/Text.h"
#include "tables/TableLoad.h"

#include <string>
#include <vector>

namespace WordList {

template <class Data>
bool Load(const std::string& path, const std::string& file, std::vector<Data>& list) {
    return TableLoad::EachRow(path, file, [&list](const TableRow& row) {
        Data data;
        data.TID = row.Int(0);
        data.value = row.Text(1);
        list.push_back(std::move(data));
    });
}

// True when the text contains any word as a substring (exact, case-sensitive), testing the
// words in file order; an empty word matches every text.
template <class Data>
bool ContainsAny(const std::vector<Data>& list, const std::string& text) {
    for (const Data& word : list)
        if (engine::Contains(text, word.value)) return true;
    return false;
}

} // namespace WordList

/*
 * Keeps the tips in a vector and hands out one at a random index. TryGetRandom reports an empty
 * list by returning false, and GetRandomTip turns that into a log line and an empty text.
 */
#include "tables/StringTipTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tables/TableLoad.h"

bool StringTipTBL::TryGetRandom(const StringTipData*& data) const {
    data = nullptr;
    int count = static_cast<int>(lstData.size());
    if (count == 0) return false;
    int index = engine::Random::Range(0, count);
    // With 3 tips only 0 to 2 are valid, so a draw of 3 would give false instead of reading past
    // the end.
    if (index < 0 || index >= count) return false;
    // Points into the vector, so a later load or Destroy can invalidate it.
    data = &lstData[static_cast<size_t>(index)];
    return true;
}

std::string StringTipTBL::GetRandomTip() {
    const StringTipTBL& table = Inst();
    const StringTipData* data = nullptr;
    if (table.TryGetRandom(data)) return data->szString;
    engine::Log::Error(engine::Format("[TBL] {0} : data({1}) is not exists!", table.ToString(), "random"));
    return std::string();
}

std::string StringTipTBL::ToString() const {
    return engine::Format("StringTipTBL({0})", static_cast<int>(lstData.size()));
}

bool StringTipTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        StringTipData data;
        data.guideNum = row.Int(0);
        data.szString = row.Text(1);
        lstData.push_back(std::move(data));
    });
}

/*
 * Answers palette lookups by id as a float colour, a byte colour, hexadecimal digits or tagged
 * text, from a map that LoadData fills. The colour getters all go through GetData, so a missing id
 * is logged on each call while the caller still gets a usable white.
 */
#include "tables/ContentsColorTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const ContentsColorData* ContentsColorTBL::GetData(int tid) {
    const ContentsColorTBL& table = Inst();
    if (const ContentsColorData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : ContentsColorData({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

engine::Color ContentsColorTBL::GetColor(int tid) {
    const ContentsColorData* data = GetData(tid);
    return data ? data->color : engine::Color(1, 1, 1, 1);
}

UIColor ContentsColorTBL::GetUIColor(int tid) {
    const ContentsColorData* data = GetData(tid);
    return data ? data->uiColor() : UIColor(255, 255, 255, 255);
}

std::string ContentsColorTBL::GetHaxColor(int tid) {
    const ContentsColorData* data = GetData(tid);
    return data ? data->haxColor() : "ffffff";
}

// A missing id still gives tagged text, in white, because GetUIColor has its own fallback.
std::string ContentsColorTBL::GetString(int tid, const std::string& text) { return GetUIColor(tid).ToString(text); }

std::string ContentsColorTBL::ToString() const {
    return engine::Format("ContentsColorTBL({0})", static_cast<int>(dicData.Size()));
}

bool ContentsColorTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ContentsColorData data;
        data.TID = row.Int(0);
        data.name = row.Text(1);
        // Red and green are read ahead of the constructor call because C++ does not fix the order
        // in which arguments are evaluated; this way the cells are read from left to right.
        const float r = row.Float(2);
        const float g = row.Float(3);
        data.color = engine::Color(r, g, row.Float(4), 1.0f);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}

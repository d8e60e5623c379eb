/*
 * Loads the older kit descriptions into dicData and finds them by id. Both text and number columns
 * are read by position, so the loader below is the definition of the file's layout. A lookup
 * before the load, or for an unknown id, logs the table's name with its row count and gives
 * nullptr.
 */
#include "tables/TeamUniformTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const TeamUniformData* TeamUniformTBL::GetData(int nUniformTID) {
    const TeamUniformTBL& table = Inst();
    if (const TeamUniformData* data = table.dicData.Find(nUniformTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : uniform({1}) is not exists!", table.ToString(), nUniformTID));
    return nullptr;
}

std::string TeamUniformTBL::ToString() const {
    return engine::Format("TeamUniformTBL({0})", static_cast<int>(dicData.Size()));
}

bool TeamUniformTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TeamUniformData d;
        d.teamTID = row.Int(0);
        d.szTeamName = row.Text(1);
        d.nYear = row.Int(2);
        d.teamGroupTID = row.Int(3);
        d.szDugOut = row.Text(4);
        int column = 5;
        // The list order is the column order, 5 to 24 for these twenty fields. It differs from the
        // declaration order in the class: gladiatorHelmetL comes before gladiatorHelmetR here.
        for (int* field : {&d.nUnderShirtLongL, &d.nUnderShirtLongR, &d.nUnderShirtHalf, &d.nCap1, &d.nCap2,
                           &d.nHelmetR, &d.nHelmetL, &d.gladiatorHelmetL, &d.gladiatorHelmetR, &d.nBody, &d.nBodyFat,
                           &d.nPants, &d.nPantsFat, &d.nPantsShort, &d.nPantsShortFat, &d.nShoes, &d.nCBody,
                           &d.nCFoot, &d.nCHelmet, &d.nCGlove})
            *field = row.Int(column++);
        d.fontType = row.Text(25);
        d.useFrontFont = row.Text(26) == "1";
        // The counter skips the two text columns 25 and 26, then the six colours fill 27 to 32.
        column = 27;
        for (int* field : {&d.nStrokeColorBack, &d.nStroke2ColorBack, &d.nNumColorBack, &d.nStrokeColorFront,
                           &d.nStroke2ColorFront, &d.nNumColorFront})
            *field = row.Int(column++);
        d.useNameTexture = row.Text(33) == "1";
        d.nNameColor = row.Int(34);
        d.nameStrokeColor = row.Int(35);
        d.szPreview = row.Text(36);
        // The key is teamTID from column 0, which is what GetData receives as nUniformTID.
        TableLoad::AddUnique(dicData, d.teamTID, std::move(d), row);
    });
}

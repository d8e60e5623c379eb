/*
 * Reads team kits from a table file into dicData, keyed by kit id, and hands out pointers to the
 * stored records. LoadData has to run before GetData can find a row; until then a lookup ends in
 * the log line and nullptr. Copy works between two single records and does not touch the table.
 */
#include "tables/TeamPartsTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

void TeamPartsData::Copy(const TeamPartsData& src, bool isRefresh) {
    // A refresh keeps the target's own id: record 7 refreshed from record 9 stays 7 but takes the
    // name, year, club and parts of 9.
    if (!isRefresh) TID = src.TID;
    name = src.name;
    year = src.year;
    groupTID = src.groupTID;
    res_dugout = src.res_dugout;
    common.Copy(src.common);
    batter.Copy(src.batter);
    defense.Copy(src.defense);
    catcher.Copy(src.catcher);
    for (size_t k = 0; k < uniform.size(); ++k) uniform[k].Copy(src.uniform[k]);
}

const TeamPartsData* TeamPartsTBL::GetData(int tid) {
    const TeamPartsTBL& table = Inst();
    if (const TeamPartsData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : parts({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

// The row count ends up in the miss line, so "TeamPartsTBL(0)" in the log means the table was
// empty at the time of the lookup.
std::string TeamPartsTBL::ToString() const {
    return engine::Format("TeamPartsTBL({0})", static_cast<int>(dicData.Size()));
}

bool TeamPartsTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TeamPartsData data;
        data.TID = row.Int(0);
        data.name = row.Text(1);
        data.year = row.Int(2);
        data.groupTID = row.Int(3);
        data.res_dugout = row.Text(4);
        for (size_t k = 0; k < 4; ++k) {
            // Each body type takes four columns: k = 0 reads 5 to 8 and k = 3 reads 17 to 20,
            // which ends just before the spike in 21.
            int first = 5 + 4 * static_cast<int>(k);
            data.common.undershirtL[k] = row.Int(first);
            data.common.undershirtR[k] = row.Int(first + 1);
            data.common.undershirtHalfL[k] = row.Int(first + 2);
            data.common.undershirtHalfR[k] = row.Int(first + 3);
        }
        data.common.spike = row.Int(21);
        // From here the order of the pointers in the lists is the column order: batter 22 to 28,
        // defense 29 to 38, catcher 39 to 43, uniforms 44 to 63. An added or moved pointer shifts
        // the columns after it, and the fixed numbers from 64 on have to follow.
        int column = 22;
        TeamPartsBatter& b = data.batter;
        for (int* field : {&b.helmetNormalL, &b.helmetNormalR, &b.helmetBoth, &b.helmetGuardL, &b.helmetGuardR,
                           &b.batL, &b.batR})
            *field = row.Int(column++);
        TeamPartsDefense& d = data.defense;
        for (int* field : {&d.capNormal, &d.capSnapback, &d.pitcherGloveL, &d.pitcherGloveR, &d.fbGloveL, &d.fbGloveR,
                           &d.infieldGloveL, &d.infieldGloveR, &d.outfieldGloveL, &d.outfieldGloveR})
            *field = row.Int(column++);
        TeamPartsCatcher& c = data.catcher;
        for (int* field : {&c.catcherHelmet, &c.catcherBody, &c.catcherGuard, &c.catcherGloveL, &c.catcherGloveR})
            *field = row.Int(column++);
        for (TeamPartsUniform& u : data.uniform)
            for (int* field : {&u.upperBody, &u.lowerNormal, &u.lowerSocks, &u.lowerGuardL, &u.lowerGuardR})
                *field = row.Int(column++);
        data.nameFont = row.Text(64);
        data.frontNumberFont = row.Text(65);
        data.backNumberFont = row.Text(66);
        data.useBackName = row.Text(67) == "1";
        data.useFrontName = row.Text(68) == "1";
        // Moving the record leaves its int id unchanged, so the key is right whichever argument is
        // evaluated first.
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}

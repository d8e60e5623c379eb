/*
 * Turns each row of the parts file into a record of styles and part ids, then serves the records
 * by card id. LoadData fills the map that GetData searches, and GetSpecialMotionName goes through
 * GetData, so an unknown card logs an error there too. Copy carries the look of one record over to
 * another, part group by part group.
 */
#include "tables/PlayerPartsTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

void PlayerPartsData::Copy(const PlayerPartsData& src, bool isRefresh) {
    // A refresh takes over the source's look while the target keeps its own identity.
    if (!isRefresh) TID = src.TID;
    scaleTID = src.scaleTID;
    specialMotion = src.specialMotion;
    type_arm = src.type_arm;
    type_pants = src.type_pants;
    type_helmet = src.type_helmet;
    type_cap = src.type_cap;
    common.Copy(src.common);
    batter.Copy(src.batter);
    runner.Copy(src.runner);
    defense.Copy(src.defense);
    catcher.Copy(src.catcher);
}

const PlayerPartsData* PlayerPartsTBL::GetData(int tid) {
    const PlayerPartsTBL& table = Inst();
    if (const PlayerPartsData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : parts({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

std::string PlayerPartsTBL::ToString() const {
    return engine::Format("PlayerPartsTBL({0})", static_cast<int>(dicData.Size()));
}

std::string PlayerPartsTBL::GetSpecialMotionName(int cardTID, int role, bool) {
    const PlayerPartsData* data = GetData(cardTID);
    if (!data) return std::string();
    // The letter counts anywhere in the name and is case-sensitive: "P_01" gives role 10 the empty
    // text and gives role 1 the whole name.
    const char* refused = role == kBatterRole ? "P" : "B";
    return data->specialMotion.find(refused) == std::string::npos ? data->specialMotion : std::string();
}

bool PlayerPartsTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerPartsData data;
        data.TID = row.Int(0);
        data.scaleTID = row.Int(1);
        data.specialMotionPath = row.Text(2);
        data.specialMotion = row.Text(3);
        // The style cells hold the enum's own numbers, gaps included: 20 is
        // undershirt_long_L_short_R.
        data.type_arm = static_cast<armType>(row.Int(4));
        data.type_pants = static_cast<pantsType>(row.Int(5));
        data.type_helmet = static_cast<helmetType>(row.Int(6));
        data.type_cap = static_cast<capType>(row.Int(7));
        PlayerPartsCommon& c = data.common;
        // This list follows the file's columns, not the declaration order of PlayerPartsCommon:
        // neck is second here but ninth there. Changing the order would put ids into the wrong
        // fields.
        int* common[] = {&c.face,     &c.neck,  &c.goggle, &c.handL,           &c.handR,
                         &c.sleeveL,  &c.sleeveR, &c.underShirtHalfL, &c.underShirtHalfR, &c.beard,
                         &c.hair,     &c.neckless, &c.spike};
        // One counter runs through the part groups: common takes columns 8 to 20, batter 21 to 30,
        // runner 31 and 32, defense 33 to 40, catcher 41 to 45. A field added to one group shifts
        // the columns of the groups after it.
        int column = 8;
        for (int* field : common) *field = row.Int(column++);
        PlayerPartsBatter& b = data.batter;
        for (int* field : {&b.batL, &b.batR, &b.armGuardL, &b.armGuardR, &b.elbowGuardL, &b.elbowGuardR,
                           &b.footGuardL, &b.footGuardR, &b.batGloveL, &b.batGloveR})
            *field = row.Int(column++);
        data.runner.runnerGloveL = row.Int(column++);
        data.runner.runnerGloveR = row.Int(column++);
        PlayerPartsDefense& d = data.defense;
        for (int* field : {&d.pitcherGloveL, &d.pitcherGloveR, &d.fbGloveL, &d.fbGloveR, &d.infieldGloveL,
                           &d.infieldGloveR, &d.outfieldGloveL, &d.outfieldGloveR})
            *field = row.Int(column++);
        PlayerPartsCatcher& k = data.catcher;
        for (int* field : {&k.catcherHelmet, &k.catcherBody, &k.catcherGuard, &k.catcherGloveL, &k.catcherGloveR})
            *field = row.Int(column++);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}

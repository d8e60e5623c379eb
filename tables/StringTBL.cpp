/*
 * Loads three files into one shared list; when one cannot be opened, texts from the earlier files
 * stay loaded.
 */
#include "tables/StringTBL.h"

std::string StringTBL::GetString(int id, int language) { return Inst().list.GetString(id, language); }

const StringData* StringTBL::GetData(int id) { return Inst().list.GetData(id); }

bool StringTBL::Initialize() {
    for (const char* file : {"UIString", "PlanString", "ProductString"})
        if (!list.Load("TBL", file)) return false;
    return true;
}

/*
 * Leaves both loading and matching to WordList and only owns the shared list, so IsContain
 * searches whatever LoadData has put there.
 */
#include "tables/CommonSlangTBL.h"

#include "engine/core/Format.h"
#include "tables/WordList.h"

bool CommonSlangTBL::IsContain(const std::string& text) { return WordList::ContainsAny(Inst().lst, text); }

std::string CommonSlangTBL::ToString() const {
    return engine::Format("CommonSlangTBL({0})", static_cast<int>(lst.size()));
}

bool CommonSlangTBL::LoadData(const std::string& path, const std::string& file) {
    return WordList::Load(path, file, lst);
}

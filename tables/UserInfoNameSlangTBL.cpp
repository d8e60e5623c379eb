/*
 * Checks text against a word list held in lstData, leaving both the loading and the matching to
 * WordList; before the load the list is empty.
 */
#include "tables/UserInfoNameSlangTBL.h"

#include "engine/core/Format.h"
#include "tables/WordList.h"

bool UserInfoNameSlangTBL::IsContain(const std::string& text) { return WordList::ContainsAny(Inst().lstData, text); }

std::string UserInfoNameSlangTBL::ToString() const {
    return engine::Format("UserInfoNameSlangTBL({0})", static_cast<int>(lstData.size()));
}

bool UserInfoNameSlangTBL::LoadData(const std::string& path, const std::string& file) {
    return WordList::Load(path, file, lstData);
}

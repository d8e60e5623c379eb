/*
 * Lists the table singletons and runs such a list through loading before a test and dropping after
 * it; the pointers are borrowed, never deleted.
 */
#pragma once
// The shipped tables a fielder's attributes come from, loaded for a test and dropped after it.
#include "tables/AddBatterTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/ITable.h"

#include <gtest/gtest.h>

#include <vector>

namespace mechanism_test {

inline std::vector<ITable*> DefenderTables() {
    return {&DefaultDefenderTBL::Inst(),    &AddDefenderTBL::Inst(), &DefaultRunnerConstTBL::Inst(),
            &AddRunnerConstTBL::Inst(),     &DefaultBatterTBL::Inst(), &AddBatterTBL::Inst(),
            &DefaultCommonTBL::Inst()};
}

inline void LoadTables(const std::vector<ITable*>& tables) {
    for (ITable* table : tables) {
        // Cleared first, so that the load does not build on an earlier one. A failed assertion
        // leaves only this function: the later tables stay untouched and the caller carries on.
        table->Destroy();
        ASSERT_TRUE(table->Initialize()) << table->ToString();
    }
}

inline void DropTables(const std::vector<ITable*>& tables) {
    for (ITable* table : tables) table->Destroy();
}

} // namespace mechanism_test

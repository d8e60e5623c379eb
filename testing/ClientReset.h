#pragma once
// The client as a fresh program has it: no request waiting for its answer on any link, and an
// empty model (account, team, items, records). For fixtures and benchmarks; no GoogleTest here.
#include "model/ItemManager.h"
#include "model/RecordManager.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/Packet.h"

namespace testing_support {

inline void UnlockAllRequests() {
    Net::Packet::UnlockAll();
    Net::Packet::UnlockAllAX();
    Net::Packet::UnlockAllLX();
}

inline void ResetClientModel() {
    UserInfo::Initialize();
    UserTeamManager::Inst().Initialize();
    ItemManager::Inst().Initialize();
    RecordManager::Inst().Initialize();
}

} // namespace testing_support

#include "presentation/StadiumManager.h"

#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/SetInfo.h"
#include "tables/StadiumTBL.h"

StadiumManager::StadiumManager(ResourceCacheManager* cache) : rescCache(cache) {
    Match::DataManager* data = Match::Instance::dataMgr;
    int stadiumTID = data && data->setInfo ? data->setInfo->stadiumTID : 0;
    stadiumData = StadiumTBL::GetData(stadiumTID);
    SetupStadium();
}

bool StadiumManager::SetupStadium() {
    if (!stadiumData) return false;
    if (!stadiumObject) stadiumObject = engine::Object::Find(stadiumData->resource);
    return static_cast<bool>(stadiumObject);
}

void StadiumManager::Destory() {
    stadiumObject = {};
    stadiumData = nullptr;
}

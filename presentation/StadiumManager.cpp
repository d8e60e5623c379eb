/*
 * Finds the match's stadium row, looks up the root object that row names in the scene, indexes
 * everything below the root by name and has the dugouts textured through that index. Initialize
 * runs these steps in order and stops when the row or the root is missing. The index must be
 * filled before Apply_Dugout, which hands it to ResourceBuilder.
 */
#include "presentation/StadiumManager.h"

#include "app/Config.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "figure/ResourceBuilder.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/SetInfo.h"
#include "tables/StadiumConfigTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamPartsTBL.h"

#include <cctype>
#include <functional>

void StadiumManager::Initialize(bool tool) {
    isTool = tool;
    if (!LoadStadium_Data()) return;
    Apply_Stadium(stadiumData->resource);
    if (isTool || !stadiumObject) return;
    std::string key = stadiumData->info.szInitial;
    // Dugout object names start with the upper-case initial: "ab" gives "AB_dugout_away". The cast
    // to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Apply_Dugout(key);
}

bool StadiumManager::LoadStadium_Data() {
    int tid = devTID;
    if (!isTool) {
        const Match::DataManager* data = Match::Instance::dataMgr;
        tid = data && data->setInfo ? data->setInfo->stadiumTID : 0;
    }
    stadiumData = StadiumTBL::GetData(tid);
    if (!stadiumData) {
        int fallback = tid;
        // Puts the requested id back when there is no default, whatever the failed call left in
        // the variable.
        if (!StadiumConfigTBL::GetDefaultStadiumTID(Config::project, fallback)) fallback = tid;
        stadiumData = StadiumTBL::GetData(fallback);
    }
    return stadiumData != nullptr;
}

void StadiumManager::Apply_Stadium(const std::string& objectName) {
    stadiumObject = engine::Object::Find(objectName);
    // Cleared before the check, so a failed search leaves no names from an earlier stadium.
    hashObject.clear();
    if (!stadiumObject) {
        engine::Log::Error(engine::Format("Stadium find failed! : TID({0}), Resc({1})",
                                          stadiumData ? stadiumData->TID : 0, objectName));
        return;
    }
    // Walks depth first, a parent before its children. The root itself is not entered in the
    // index.
    std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& parent) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            engine::Ref<engine::Transform> child = parent.GetChild(i);
            if (!child) continue;
            engine::Ref<engine::Object> object = child->gameObject();
            // The first object with a name keeps it. A later duplicate is only logged, but its
            // children are still visited.
            if (!hashObject.emplace(object->Name(), object).second)
                engine::Log::Error(engine::Format("Stadium hash add failed! : NAME({0})", object->Name()));
            visit(*child);
        }
    };
    visit(*stadiumObject->transform());
}

void StadiumManager::Apply_Dugout(const std::string& targetKey) {
    if (!resourceMgr) return;
    const char* sides[] = {"{0}_dugout_away", "{0}_dugout_home"};
    for (size_t side = 0; side < 2; ++side) {
        const TeamPartsData* parts = TeamPartsTBL::GetData(resourceMgr->useTeamTID[side]);
        // A club without a parts row leaves just its own dugout undressed.
        if (!parts) continue;
        ResourceBuilder::BuildStadium_Team(*resourceMgr, engine::Format(sides[side], targetKey), hashObject,
                                           parts->res_dugout);
    }
}

void StadiumManager::Destory() {
    stadiumData = nullptr;
    // The cache is not owned, so only the pointer is dropped; Apply_Dugout then returns at once.
    resourceMgr = nullptr;
    stadiumObject = {};
    hashObject.clear();
}

/*
 * Builds the application's managers in one sequence and keeps isValid as the sign that the
 * sequence has run. Initialize sets the flag last and Destroy clears it first, so code that checks
 * it during teardown already sees the data as gone. Update only passes the frame on to the two
 * timers.
 */
#include "app/AppData.h"

#include "app/AppMaster.h"
#include "app/AppMove.h"
#include "app/AppSound.h"
#include "app/ConditionTimer.h"
#include "app/DataBaseManager.h"
#include "app/EventTimer.h"
#include "app/GameGlobal.h"
#include "app/GlobalDataBase.h"
#include "model/ItemManager.h"
#include "model/RecordManager.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "scenes/GameNotiIconUIManager.h"
#include "scenes/GameNotiManager.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/ShopManager.h"
#include "tables/TableManager.h"
#include "ui/ColorRegister.h"
#include "ui/RefreshUI.h"

bool AppData::Initialize() {
    // A table that fails to load is logged by the registry and left empty; the rest of the
    // application data is built all the same.
    AppTables::Initialize();
    // appMgr() creates "[App]" if needed, so the sound gets an object that outlives scene loads.
    // The empty reference covers the case that there is none.
    AppSound::Initialize(AppMaster::appMgr() ? AppMaster::appMgr()->gameObject() : engine::Ref<engine::Object>());
    auto& db = Vark::DB::DataBaseManager::Inst();
    db.Initialize();
    // The named database is added before GlobalDataBase runs its create step on the next line.
    db.AddDataBase(GlobalDataBase::kDataBaseName);
    GlobalDataBase::Inst().OnExec_CREATE_GAMERECORD();
    GameGlobal::CheckLogFile();
    ColorRegister::Initialize();
    ConditionTimer::Inst().Initialize();
    EventTimer::Inst().Initialize();
    UserInfo::Initialize();
    UserTeamManager::Inst().Initialize();
    ItemManager::Inst().Initialize();
    ShopManager::Inst().Initialize();
    RecordManager::Inst().Initialize();
    RankingBattleManager::Inst().Initialize();
    RefreshUI::Inst().Initialize();
    GameNotiManager::Inst().Initialize();
    GameNotiIconUIManager::Inst().Initialize();
    isValid = true;
    return true;
}

void AppData::Destroy() {
    isValid = false;
    AppTables::Destroy();
    AppMove::Clear();
    AppSound::Destroy();
    ColorRegister::Destroy();
    UserInfo::Destroy();
    UserTeamManager::Inst().Destroy();
    ItemManager::Inst().Destroy();
    RefreshUI::Inst().Destroy();
    GameNotiIconUIManager::Inst().Destroy();
    ConditionTimer::Inst().Destroy();
    EventTimer::Inst().Destroy();
    // The database manager goes last, after the managers that Initialize sets up on top of it.
    Vark::DB::DataBaseManager::Inst().Destroy();
}

void AppData::Update() {
    ConditionTimer::Inst().OnUpdate();
    EventTimer::Inst().OnUpdate();
}

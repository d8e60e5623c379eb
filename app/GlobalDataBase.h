/*
 * Gives the game one access point to the local database, forwarding to the DataBaseManager
 * singleton instead of holding a connection itself.
 */
#pragma once
// The game's use of the local database: the GameRecord table.
#include "app/DataBaseManager.h"
#include "common/Singleton.h"

class GlobalDataBase : public Singleton<GlobalDataBase> {
    // Lets the singleton base reach the private constructor.
    friend class Singleton<GlobalDataBase>;

public:
    static constexpr const char* kDataBaseName = "Orv3_LocaL_DataBase";

    Vark::DB::DataBaseManager& dbMgr() { return Vark::DB::DataBaseManager::Inst(); }
    void OnExec_CREATE_GAMERECORD();
    void OnExec_UPDATE_GAMERECORD() {}
    void OnReadDataBase(int32_t key, Vark::DB::DataBaseReader& reader);

private:
    GlobalDataBase() = default;
};

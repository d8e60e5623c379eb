/*
 * Creates the GameRecord table through the shared database manager and logs reads by their key.
 */
#include "app/GlobalDataBase.h"

#include "app/DATABASE_KEY.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

void GlobalDataBase::OnExec_CREATE_GAMERECORD() {
    // The statement is built line by line on the writer for this key, so ExecuteEx has to come
    // last.
    auto& writer = dbMgr().ReadyCommand(static_cast<int32_t>(DATABASE_KEY::CREATE_GAMERECORD));
    writer.Line("CREATE TABLE IF NOT EXISTS GameRecord (")
        .Line("GameIndex BIGINT NOT NULL, ")
        .Line("GameMode TINYINT NOT NULL, ")
        .Line("GameSubMode TINYINT NOT NULL, ")
        .Line("CardUID INT NOT NULL, ")
        .Line("CardTID INT NOT NULL, ");
    // Adds Rec01 to Rec18, padded to two digits; the trailing comma is needed because the
    // constraint follows.
    for (int i = 1; i <= 18; ++i) writer.Line(engine::Format("Rec{0:D2} INT DEFAULT 0, ", i));
    writer.Line("CONSTRAINT PK_GameRecord PRIMARY KEY (GameIndex, GameMode, GameSubMode, CardUID) )");
    dbMgr().ExecuteEx(true);
}

void GlobalDataBase::OnReadDataBase(int32_t key, Vark::DB::DataBaseReader&) {
    engine::Log::Info(engine::Format("[ DATABASE ] Read DataBase >> {0} !!", key));
    engine::Log::Warning("##DataBase Read : " + std::to_string(key));
}

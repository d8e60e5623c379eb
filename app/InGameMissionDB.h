#pragma once
// The in-match mission store: the progress of a match's missions per mission context (flag).
#include "app/IClientDB.h"
#include "engine/core/Enum.h"

#include <map>

class InGameMissionDBData : public DBBase {
public:
    IntDB tID;
    IntDB count;
    IntDB flag;
    IntDB index_;
};

class InGameMissionDB : public IClientDB {
public:
    ENGINE_ENUM_IN_CLASS(Flag, int, (Season, 0), (Versus_Action, 1), (Max, 2))
    using Entries = std::vector<std::shared_ptr<InGameMissionDBData>>;

    InGameMissionDB(std::string uniqueKey, GenerateKeyHandler genkey);
    void Load(int flag) override;
    void Save(int flag) override;
    void Clear(int flag) override;
    void Apply(const DBBase*, int) override {}
    void Apply(const std::vector<std::shared_ptr<DBBase>>& lst, int flag) override;
    void OverLay(const DBBase* data, int flag) override;
    // The flag's list, or nothing.
    const Entries* GetDicList(int flag) const;
    // dbData: 0 tID, 1 value, 2 flag, 3 index; anything else an empty text.
    static std::string GetKey(int flag, int idx, int dbData);

private:
    GenerateKeyHandler genkey;
    std::string uniqueKey;
    std::map<int, Entries> dicMissions;

    void LoadFlag(int flag);
    void ClearKeys(int flag);
    static std::string CountKey(int flag);
    static void Write(const InGameMissionDBData& entry, int flag, int position);
};

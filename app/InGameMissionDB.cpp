/*
 * Keeps mission progress as one in-memory list per flag and mirrors it in Prefs under numbered
 * keys plus a count key. Load rebuilds lists from Prefs, Apply replaces a list in memory only and
 * Save writes it out, while OverLay changes a count in both places. The count key tells Load and
 * Clear how many positions to visit.
 */
#include "app/InGameMissionDB.h"

#include "engine/core/Format.h"
#include "engine/core/Prefs.h"

using engine::Prefs;

InGameMissionDB::InGameMissionDB(std::string key, GenerateKeyHandler gen)
    : genkey(std::move(gen)), uniqueKey(std::move(key)) {}

std::string InGameMissionDB::CountKey(int flag) { return engine::Format("InGameMissionCount_{0}", flag); }

// Flag 1, idx 2 and dbData 1 give "InGameMission_Flag_1_value_2".
std::string InGameMissionDB::GetKey(int flag, int idx, int dbData) {
    static const char* const fields[] = {"tID", "value", "flag", "index"};
    if (dbData < 0 || dbData > 3) return {};
    return engine::Format("InGameMission_Flag_{0}_{1}_{2}", flag, fields[dbData], idx);
}

void InGameMissionDB::LoadFlag(int flag) {
    Entries list;
    const int count = Prefs::GetInt(CountKey(flag), 0);
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<InGameMissionDBData>();
        entry->tID.Set(GetKey(flag, i, 0), Prefs::GetInt(GetKey(flag, i, 0), 0));
        entry->count.Set(GetKey(flag, i, 1), Prefs::GetInt(GetKey(flag, i, 1), 0));
        entry->flag.Set(GetKey(flag, i, 2), Prefs::GetInt(GetKey(flag, i, 2), 0));
        // The position comes from the loop, not from the stored index, so it matches the keys just
        // read.
        entry->index_.Set(GetKey(flag, i, 3), i);
        list.push_back(entry);
    }
    dicMissions[flag] = std::move(list);
}

void InGameMissionDB::Load(int flag) {
    // Drops the lists of all flags, even when a single one is loaded; afterwards GetDicList finds
    // nothing for the others.
    dicMissions.clear();
    if (flag == -1) {
        for (int f = 0; f < static_cast<int>(Flag::Max); ++f) LoadFlag(f);
    } else {
        LoadFlag(flag);
    }
}

void InGameMissionDB::Write(const InGameMissionDBData& entry, int flag, int position) {
    Prefs::SetInt(GetKey(flag, position, 0), entry.tID.value);
    Prefs::SetInt(GetKey(flag, position, 1), entry.count.value);
    Prefs::SetInt(GetKey(flag, position, 2), entry.flag.value);
    Prefs::SetInt(GetKey(flag, position, 3), position);
}

void InGameMissionDB::Save(int flag) {
    if (flag == -1) {
        for (int f = 0; f < static_cast<int>(Flag::Max); ++f) {
            auto it = dicMissions.find(f);
            if (it == dicMissions.end()) continue;
            for (size_t i = 0; i < it->second.size(); ++i) Write(*it->second[i], f, static_cast<int>(i));
            Prefs::SetInt(CountKey(f), static_cast<int>(it->second.size()));
        }
        return;
    }
    auto it = dicMissions.find(flag);
    if (it == dicMissions.end()) return;
    // Matching entries go to consecutive positions, so the stored count covers every one.
    int written = 0;
    // Saving flag 0 with entries flagged 0, 1, 0 fills positions 0 and 1 and stores a count of 2.
    for (const auto& entry : it->second)
        if (entry && entry->flag.value == flag) Write(*entry, flag, written++);
    Prefs::SetInt(CountKey(flag), written);
}

void InGameMissionDB::ClearKeys(int flag) {
    // Read before its key is deleted below, since the count bounds the loop.
    const int count = Prefs::GetInt(CountKey(flag), 0);
    for (int i = 0; i < count; ++i)
        for (int field = 0; field < 4; ++field) Prefs::DeleteKey(GetKey(flag, i, field));
    Prefs::DeleteKey(CountKey(flag));
}

void InGameMissionDB::Clear(int flag) {
    if (flag == -1) {
        dicMissions.clear();
        for (int f = 0; f < static_cast<int>(Flag::Max); ++f) ClearKeys(f);
        return;
    }
    dicMissions.erase(flag);
    ClearKeys(flag);
}

void InGameMissionDB::Apply(const std::vector<std::shared_ptr<DBBase>>& lst, int flag) {
    if (flag == -1) return;
    Entries list;
    // Null records and records of another type fail the cast and are left out; the rest stay
    // shared with the caller.
    for (const auto& record : lst)
        if (auto entry = std::dynamic_pointer_cast<InGameMissionDBData>(record)) list.push_back(entry);
    dicMissions[flag] = std::move(list);
}

void InGameMissionDB::OverLay(const DBBase* data, int flag) {
    auto* source = dynamic_cast<const InGameMissionDBData*>(data);
    auto it = dicMissions.find(flag);
    if (!source || it == dicMissions.end()) return;
    for (auto& entry : it->second) {
        if (!entry || entry->tID.value != source->tID.value) continue;
        entry->count.value = source->count.value;
        // Stores the new count at once, without a Save. The loop goes on, so further entries with
        // the same tID are updated too.
        Prefs::SetInt(GetKey(flag, entry->index_.value, 1), entry->count.value);
    }
}

// The pointer refers into the map, so it must not be kept across a Load or Clear.
const InGameMissionDB::Entries* InGameMissionDB::GetDicList(int flag) const {
    auto it = dicMissions.find(flag);
    return it == dicMissions.end() ? nullptr : &it->second;
}

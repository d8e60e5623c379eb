#pragma once
// One client store kept in the preferences store.
#include "app/DBBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Makes a preferences key from a store's unique key and a field key.
using GenerateKeyHandler = std::function<std::string(const std::string& uniqueKey, const std::string& key)>;

class IClientDB {
public:
    virtual ~IClientDB() = default;
    // -1 means every flag.
    virtual void Load(int flag) = 0;
    virtual void Save(int flag) = 0;
    virtual void Clear(int flag) = 0;
    virtual void Apply(const DBBase* data, int flag) = 0;
    virtual void Apply(const std::vector<std::shared_ptr<DBBase>>& lst, int flag) = 0;
    virtual void OverLay(const DBBase* data, int flag) = 0;
};

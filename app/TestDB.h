/*
 * Pairs a plain data object with the store that owns it. Callers read through the const data()
 * reference and change entries through Load or Apply; applying a list and OverLay do nothing here.
 */
#pragma once
// A test store of one integer and one float.
#include "app/IClientDB.h"

class TestDBData : public DBBase {
public:
    IntDB testValue_I;
    FloatDB testValue_F;
};

class TestDB : public IClientDB {
public:
    TestDB(std::string uniqueKey, GenerateKeyHandler genkey);
    void Load(int flag) override;
    void Save(int flag) override;
    void Clear(int flag) override;
    void Apply(const DBBase* data, int flag) override;
    void Apply(const std::vector<std::shared_ptr<DBBase>>&, int) override {}
    void OverLay(const DBBase*, int) override {}
    const TestDBData& data() const { return data_; }

private:
    GenerateKeyHandler genkey;
    std::string uniqueKey;
    TestDBData data_;
};

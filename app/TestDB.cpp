/*
 * Keeps one integer and one float in engine::Prefs under keys built once in the constructor. Load,
 * Save and Clear all go through those keys, while Apply only changes memory until the next Save.
 */
#include "app/TestDB.h"

#include "engine/core/Prefs.h"

// The body passes the members to the key handler, since both parameters have been moved from by
// then.
TestDB::TestDB(std::string key, GenerateKeyHandler gen) : genkey(std::move(gen)), uniqueKey(std::move(key)) {
    data_.testValue_I.Set(genkey(uniqueKey, "index"), 0);
    data_.testValue_F.Set(genkey(uniqueKey, "value"), 0.0f);
}

void TestDB::Load(int) {
    data_.testValue_I.value = engine::Prefs::GetInt(data_.testValue_I.key, 0);
    data_.testValue_F.value = engine::Prefs::GetFloat(data_.testValue_F.key, 0.0f);
}

void TestDB::Save(int) {
    engine::Prefs::SetInt(data_.testValue_I.key, data_.testValue_I.value);
    engine::Prefs::SetFloat(data_.testValue_F.key, data_.testValue_F.value);
}

void TestDB::Clear(int) {
    engine::Prefs::DeleteKey(data_.testValue_I.key);
    engine::Prefs::DeleteKey(data_.testValue_F.key);
}

void TestDB::Apply(const DBBase* data, int) {
    auto* other = dynamic_cast<const TestDBData*>(data);
    // Null and any other DBBase type both give a null cast, which leaves the stored entries
    // unchanged.
    if (!other) return;
    data_.testValue_I = other->testValue_I;
    data_.testValue_F = other->testValue_F;
}

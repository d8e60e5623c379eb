/*
 * Implements the tables and the one manager that holds them. The accessors at the end go through
 * cacheMgr() and pick a table by the numeric value of its CacheType, so callers share the same
 * entries. An entry pairs a handle with an owner, and the owner is set only for an asset handed
 * over as a unique_ptr.
 */
#include "presentation/Resource.h"

namespace Vark::Models::Resource {

namespace {
constexpr int kTableCapacity = 16;
} // namespace

CacheTable::CacheTable(CacheType type, int capacity) : type_(type) {
    table_.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0));
}

bool CacheTable::Add(const std::string& key, const engine::Ref<engine::Asset>& value, bool check) {
    if (check && ContainsKey(key)) return false;
    table_[key] = Entry{value, nullptr};
    return true;
}

bool CacheTable::Add(const std::string& key, std::unique_ptr<engine::Asset> value, bool check) {
    // A refused add destroys the asset, because the caller has already moved it into this
    // parameter.
    if (check && ContainsKey(key)) return false;
    std::shared_ptr<engine::Asset> owned(std::move(value));
    // Handle and owner sit in one entry, so erasing or replacing the key drops both together.
    table_[key] = Entry{engine::Ref<engine::Asset>(owned.get()), owned};
    return true;
}

void CacheTable::Remove(const std::string& key) { table_.erase(key); }

bool CacheTable::ContainsValue(const engine::Ref<engine::Asset>& value) const {
    for (const auto& [key, entry] : table_)
        if (entry.asset == value) return true;
    return false;
}

// The order must follow the CacheType numbers, Font 0 to Animation 5, because operator[] indexes
// by them; at() throws for Max, which is 6.
CacheManager::CacheManager()
    : tables_{CacheTable(CacheType::Font, kTableCapacity), CacheTable(CacheType::Model, kTableCapacity),
              CacheTable(CacheType::Shader, kTableCapacity), CacheTable(CacheType::Texture, kTableCapacity),
              CacheTable(CacheType::Material, kTableCapacity), CacheTable(CacheType::Animation, kTableCapacity)} {}

CacheTable& CacheManager::operator[](CacheType type) {
    return tables_.at(static_cast<size_t>(type));
}

void CacheManager::Clear() {
    for (CacheTable& table : tables_) table.Clear();
}

CacheManager& cacheMgr() {
    static CacheManager manager;
    return manager;
}

CacheTable& FontTable() { return cacheMgr()[CacheType::Font]; }
CacheTable& ModelTable() { return cacheMgr()[CacheType::Model]; }
CacheTable& ShaderTable() { return cacheMgr()[CacheType::Shader]; }
CacheTable& TextureTable() { return cacheMgr()[CacheType::Texture]; }
CacheTable& MaterialTable() { return cacheMgr()[CacheType::Material]; }
CacheTable& AnimationTable() { return cacheMgr()[CacheType::Animation]; }

} // namespace Vark::Models::Resource

#pragma once
// Stored records of the client stores and their value holders: a preferences key and a value.
#include <cstdint>
#include <string>

class DBBase {
public:
    virtual ~DBBase() = default;
};

template <class T>
struct ValueDB {
    std::string key;
    T value{};
    ValueDB() = default;
    ValueDB(std::string k, T v) : key(std::move(k)), value(std::move(v)) {}
    void Set(std::string k, T v) {
        key = std::move(k);
        value = std::move(v);
    }
};

using StringDB = ValueDB<std::string>;
using BoolDB = ValueDB<bool>;
using IntDB = ValueDB<int32_t>;
using FloatDB = ValueDB<float>;

#pragma once
// Net::ReturnCode: the names of the servers' result codes. Below 10000 success variants (S_),
// from 10000 errors (E_). Two values are shared by two names each (21703, 21704): a lookup by
// value gives both.
#include <cstdint>
#include <string>
#include <vector>

namespace Net {

class ReturnCode {
public:
    class Entry {
    public:
        uint16_t value;
        const char* name;
    };
    static const std::vector<Entry>& Entries();
    // Every name of the value, joined by "/"; the number itself for a value that has none.
    static std::string Name(uint16_t value);
};

} // namespace Net

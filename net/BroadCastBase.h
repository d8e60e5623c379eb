#pragma once
// BroadCastBase: one announcement pushed by the game server, as the receive handler builds it:
// the broadcast type and the extra values in the order text, 64-bit value, card id, 32-bit value.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class BroadCastBase {
public:
    using Value = std::variant<std::string, int64_t, int32_t>;

    int32_t broadcastType = 0;
    std::vector<Value> extraValues;
};

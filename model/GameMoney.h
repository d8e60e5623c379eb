#pragma once
// GMoneyData: one currency's amount and the amount before the last recorded change.
// GameMoney: the four currencies by MoneyType. The amounts are what the server reports; a type
// outside Gold..GoldenBall is logged and has no amount.
#include "app/VkSv.h"
#include "tables/MoneyType.h"

#include <array>
#include <cstdint>

class GMoneyData {
public:
    int64_t current() const { return _money.get(); }

    void SetValue(int64_t value) { _money.set(value); }
    // Wraps at 64 bits rather than overflowing.
    void AddValue(int64_t value) {
        _money.set(static_cast<int64_t>(static_cast<uint64_t>(_money.get()) + static_cast<uint64_t>(value)));
    }
    // previous = current.
    void SetPreviousValue() { previous = _money.get(); }
    int64_t GetChangedValue() const {
        return static_cast<int64_t>(static_cast<uint64_t>(_money.get()) - static_cast<uint64_t>(previous));
    }
    void Reset() {
        _money.set(0);
        previous = 0;
    }

    // Special holder: only whole new values are set.
    Vark::VkSvLong _money{true};
    int64_t previous = 0;
};

class GameMoney {
public:
    // The currency's data; none, with the error line " >> Money Type erorr : {0}", for a type
    // outside 0 to 3.
    GMoneyData* GetMoney(MoneyType type);
    const GMoneyData* GetMoney(MoneyType type) const;

    // The next ones do nothing for an invalid type and read 0 for it.
    int64_t GetValue(MoneyType type) const;
    void SetValue(MoneyType type, int64_t value);
    void AddValue(MoneyType type, int64_t value);
    // previous = current; false for an invalid type.
    bool InitPrevExchange(MoneyType type);
    int64_t GetPreviousValue(MoneyType type) const;
    int64_t GetChangedValue(MoneyType type) const;
    // Every current amount to 0; the previous amounts stay.
    void Reset();

    std::array<GMoneyData, static_cast<size_t>(MoneyType::Max)> moneys{};
};

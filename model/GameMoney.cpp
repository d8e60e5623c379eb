/*
 * Routes each access by type through GetMoney, whose null answer for an invalid type becomes 0,
 * false or no action. To measure a change, call InitPrevExchange before the amount is updated: 100
 * recorded, then SetValue 150, gives a change of 50.
 */
#include "model/GameMoney.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

const GMoneyData* GameMoney::GetMoney(MoneyType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(MoneyType::Max)) {
        engine::Log::Error(engine::Format(" >> Money Type erorr : {0}", engine::EnumName(type)));
        return nullptr;
    }
    return &moneys[static_cast<size_t>(index)];
}

GMoneyData* GameMoney::GetMoney(MoneyType type) {
    // Shares the const version's range check; casting const away is sound because this object is
    // not const here.
    return const_cast<GMoneyData*>(static_cast<const GameMoney*>(this)->GetMoney(type));
}

int64_t GameMoney::GetValue(MoneyType type) const {
    const GMoneyData* money = GetMoney(type);
    return money ? money->current() : 0;
}

void GameMoney::SetValue(MoneyType type, int64_t value) {
    if (GMoneyData* money = GetMoney(type)) money->SetValue(value);
}

void GameMoney::AddValue(MoneyType type, int64_t value) {
    if (GMoneyData* money = GetMoney(type)) money->AddValue(value);
}

bool GameMoney::InitPrevExchange(MoneyType type) {
    GMoneyData* money = GetMoney(type);
    if (!money) return false;
    money->SetPreviousValue();
    return true;
}

int64_t GameMoney::GetPreviousValue(MoneyType type) const {
    const GMoneyData* money = GetMoney(type);
    return money ? money->previous : 0;
}

int64_t GameMoney::GetChangedValue(MoneyType type) const {
    const GMoneyData* money = GetMoney(type);
    return money ? money->GetChangedValue() : 0;
}

void GameMoney::Reset() {
    // SetValue keeps the previous amount, so with 100 recorded GetChangedValue then gives -100.
    for (GMoneyData& money : moneys) money.SetValue(0);
}

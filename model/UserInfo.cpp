/*
 * Changes the one UserInfo object that the static calls reach through Inst. Initialize has to run
 * first, since it creates the wallet and the reward box; the wallet and box methods test their
 * pointer and otherwise do nothing or read 0. Changes that record the earlier amount do so before
 * they store the new one. Tier values are looked up from the account's points on each call and are
 * not stored.
 */
#include "model/UserInfo.h"

#include "tables/GameCommonTBL.h"
#include "tables/UserSettingDefineTBL.h"
#include "tables/UserTierTBL.h"

namespace {

// Goes through unsigned because signed overflow is undefined: the lowest int64_t minus 1 becomes
// the highest.
int64_t WrapSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

int64_t WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

} // namespace

void UserInfo::Initialize() {
    UserInfo& info = Inst();
    // Objects that exist are kept, so a second call leaves pointers to them valid.
    if (!info.account) info.account = std::make_unique<User::Account>();
    if (!info.accountMoney) info.accountMoney = std::make_unique<GameMoney>();
    if (!info.rewardBox) info.rewardBox = std::make_unique<RewardBox>();
    // Cleared here because Reset leaves the timer alone.
    info.goldenballUpdateTimer = ExpireTimer();
    info.Reset();
}

void UserInfo::Destroy() { Inst().Reset(); }

// Clears the objects in place and keeps them allocated, unlike Clear.
void UserInfo::Reset() {
    if (account) account->Reset();
    if (accountMoney) accountMoney->Reset();
    if (rewardBox) rewardBox->Reset();
    nameChangeCount = 0;
}

// The reward box stays. Afterwards wallet changes are ignored until Initialize runs again, while
// SetAccountInfo can bring back the account alone.
void UserInfo::Clear() {
    account.reset();
    accountMoney.reset();
}

int UserInfo::accountTierGrade() const {
    const UserTierData* tier = UserTierTBL::GetData(accountExp());
    return tier ? tier->userTierGrade : 0;
}

int UserInfo::accountTierLevel() const {
    const UserTierData* tier = UserTierTBL::GetData(accountExp());
    return tier ? tier->userTierLevel : 0;
}

int64_t UserInfo::accountExpByTierSection() const {
    const UserTierData* tier = UserTierTBL::GetData(accountExp());
    if (!tier) return 0;
    // The tier starts at pointRequiredForNextTier - pointNeedNextTier. With 300 required, 100
    // needed and 250 points it starts at 200, and the result is 100 + 250 - 300 = 50.
    return tier->pointNeedNextTier + accountExp() - tier->pointRequiredForNextTier;
}

int UserInfo::maxChangeCount() const { return UserSettingDefineTBL::GetData(UserSettingDefineData::NameChangeLimit); }

bool UserInfo::isGoldenballFullCharge() const {
    return goldenBall() >= GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_GOLDBALL_MAX_VALUE);
}

void UserInfo::SetAccountInfo(int accountID, const std::string& name, int profileUID, uint8_t nationTID,
                              int64_t accountExp) {
    // An existing account is overwritten in place, so a pointer to it stays valid.
    if (!account) account = std::make_unique<User::Account>();
    *account = User::Account(accountID, name, profileUID, nationTID, accountExp);
}

void UserInfo::ChangenationTID(uint8_t nationTID) {
    if (account) account->SetnationTID(nationTID);
}

void UserInfo::ChangeProfileUID(int profileUID) {
    if (account) account->SetProfileUID(profileUID);
}

void UserInfo::ChangeAccountPoint(int64_t point) {
    if (account) account->SetPoint(point);
}

void UserInfo::AddAccountPoint(int64_t addExp) {
    if (account) account->SetPoint(WrapAdd(account->accountTierExp, addExp));
}

GMoneyData* UserInfo::Money(MoneyType moneyType) { return accountMoney ? accountMoney->GetMoney(moneyType) : nullptr; }

void UserInfo::SetMoney(MoneyType moneyType, int64_t value) {
    if (GMoneyData* money = Money(moneyType)) {
        // Must precede SetValue, or the new amount would be recorded as the previous one.
        money->SetPreviousValue();
        money->SetValue(value);
    }
}

void UserInfo::AddMoney(MoneyType moneyType, int64_t value) {
    if (GMoneyData* money = Money(moneyType)) {
        money->SetPreviousValue();
        money->AddValue(value);
    }
}

void UserInfo::UseMoney(MoneyType moneyType, int64_t value) {
    if (GMoneyData* money = Money(moneyType)) {
        money->SetPreviousValue();
        money->SetValue(WrapSub(money->current(), value));
    }
}

void UserInfo::SetMoneyWithoutSave(MoneyType moneyType, int64_t value) {
    if (GMoneyData* money = Money(moneyType)) money->SetValue(value);
}

void UserInfo::SavePreviousMoney(MoneyType moneyType) {
    if (GMoneyData* money = Money(moneyType)) money->SetPreviousValue();
}

int64_t UserInfo::GetMoney(MoneyType moneyType) const { return accountMoney ? accountMoney->GetValue(moneyType) : 0; }

void UserInfo::Set_GoldenBallBoxTID(int tid) {
    if (rewardBox) rewardBox->Set_RewardBoxTID(tid);
}

void UserInfo::Set_StoredGoldenBalls(int value) {
    if (rewardBox) rewardBox->Set(value);
}

void UserInfo::Add_StoredGoldenBalls(int value) {
    if (!rewardBox) return;
    rewardBox->Set_PreviousValue();
    rewardBox->Add(value);
}

void UserInfo::Use_GoldenBalls(int value) {
    if (!rewardBox) return;
    rewardBox->Set_PreviousValue();
    // Subtracted as unsigned so that it wraps; using 5 of 3 passes -2 to Set.
    rewardBox->Set(static_cast<int>(static_cast<unsigned>(rewardBox->current) - static_cast<unsigned>(value)));
}

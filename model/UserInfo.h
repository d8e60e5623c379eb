#pragma once
// UserInfo: the client copy of the signed-in user's account data, filled and changed by the
// game server's answers: the account, the wallet, the change counters, the card inventory size,
// the golden-ball charge timer and the golden-ball reward box.
#include "app/ExpireTimer.h"
#include "common/Singleton.h"
#include "model/Account.h"
#include "model/GameMoney.h"
#include "model/RewardBox.h"
#include "tables/MoneyType.h"

#include <cstdint>
#include <memory>
#include <string>

class UserInfo : public Singleton<UserInfo> {
    friend class Singleton<UserInfo>;

public:
    // Creates an empty account, a wallet and a reward box where missing, clears the charge timer,
    // then Reset. Called when the application data is built.
    static void Initialize();
    // Reset.
    static void Destroy();
    // The account, the wallet and the reward box back to zero, and no name change made. The club
    // and nation change counts, the inventory size and the flags stay.
    void Reset();
    // Drops the account and the wallet.
    void Clear();

    // Account read-through; 0 or empty without an account.
    int accountID() const { return account ? account->accountID : 0; }
    std::string accountName() const { return account ? account->accountName : std::string(); }
    int accountProfileUID() const { return account ? account->accountProfileUID : 0; }
    uint8_t accountNationTID() const { return account ? account->accountNationTID : 0; }
    int64_t accountExp() const { return account ? account->accountTierExp : 0; }
    // The grade and level of the user tier that holds the account's points; 0 without one.
    int accountTierGrade() const;
    int accountTierLevel() const;
    // The points gained inside the current tier; 0 without a tier.
    int64_t accountExpByTierSection() const;
    // The user-setting constant NameChangeLimit.
    int maxChangeCount() const;
    int64_t gameMoney() const { return GetMoney(MoneyType::Gold); }
    int64_t cash() const { return GetMoney(MoneyType::Cash); }
    int64_t goldenBall() const { return GetMoney(MoneyType::GoldenBall); }
    // The golden balls have reached the meta-game's maximum.
    bool isGoldenballFullCharge() const;
    int goldenballBoxTID() const { return rewardBox ? rewardBox->rewardBoxTID : 0; }
    int prevStoredValue() const { return rewardBox ? rewardBox->previous : 0; }
    int curStoredValue() const { return rewardBox ? rewardBox->current : 0; }

    // Creates the account when there is none.
    void SetAccountInfo(int accountID, const std::string& name, int profileUID, uint8_t nationTID,
                        int64_t accountExp);
    // These change nothing without an account.
    void ChangenationTID(uint8_t nationTID);
    void ChangeProfileUID(int profileUID);
    // Sets the tier points.
    void ChangeAccountPoint(int64_t point);
    void AddAccountPoint(int64_t addExp);

    void SetNameChangeCount(int count) { nameChangeCount = count; }
    void SetTeamChangeCount(int count) { teamChangeCount = count; }
    void SetNationChangeCount(int count) { nationChangeCount = count; }
    void SetPlayerInvenMaxCount(int count) { maxPlayerInvenCount = count; }
    // No name change made yet.
    bool IsFreeNameChange() const { return nameChangeCount < 1; }

    // The next golden ball is charged `time` seconds from now.
    void SetGoldenballUpdateTime(int time) { goldenballUpdateTimer.Active(time); }
    const ExpireTimer& GetGoldenballUpdateTimer() const { return goldenballUpdateTimer; }

    // Wallet. SetMoney, AddMoney and UseMoney record the amount before the change; UseMoney has
    // no lower bound. SetMoneyWithoutSave keeps the recorded amount. Nothing happens without a
    // wallet or for an invalid type, and GetMoney reads 0 then.
    void SetMoney(MoneyType moneyType, int64_t value);
    void AddMoney(MoneyType moneyType, int64_t value);
    void UseMoney(MoneyType moneyType, int64_t value);
    void SetMoneyWithoutSave(MoneyType moneyType, int64_t value);
    void SavePreviousMoney(MoneyType moneyType);
    int64_t GetMoney(MoneyType moneyType) const;

    // Reward box. Set_StoredGoldenBalls keeps the recorded amount; Add and Use record it.
    void Set_GoldenBallBoxTID(int tid);
    void Set_StoredGoldenBalls(int value);
    void Add_StoredGoldenBalls(int value);
    void Use_GoldenBalls(int value);

    std::unique_ptr<User::Account> account;
    // The login server created the account in this sign-in.
    bool isAccountCreate = false;
    // From the login server's join answer; sent back with the account login request.
    bool isWhiteListAccount = false;
    std::unique_ptr<GameMoney> accountMoney;
    int nameChangeCount = 0;
    int teamChangeCount = 0;
    int nationChangeCount = 0;
    // The card inventory size.
    int maxPlayerInvenCount = 0;
    ExpireTimer goldenballUpdateTimer;
    std::unique_ptr<RewardBox> rewardBox;

private:
    UserInfo() = default;
    GMoneyData* Money(MoneyType moneyType);
};

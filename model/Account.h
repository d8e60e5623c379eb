#pragma once
// User::Account: the signed-in user's account as the login and game servers report it.
#include <cstdint>
#include <string>
#include <utility>

namespace User {

class Account {
public:
    Account() = default;
    Account(int accountID, std::string accountName, int accountProfileUID, uint8_t accountNationTID,
            int64_t accountTierExp)
        : accountID(accountID), accountName(std::move(accountName)), accountProfileUID(accountProfileUID),
          accountNationTID(accountNationTID), accountTierExp(accountTierExp) {}

    void Reset() { *this = Account(); }
    void SetnationTID(uint8_t nationTID) { accountNationTID = nationTID; }
    void SetProfileUID(int profileUID) { accountProfileUID = profileUID; }
    // The tier points.
    void SetPoint(int64_t point) { accountTierExp = point; }

    int accountID = 0;
    std::string accountName;
    int accountProfileUID = 0;
    uint8_t accountNationTID = 0;
    int64_t accountTierExp = 0;
};

} // namespace User

#pragma once
// Server::ProfileRules: the account's name, nation, profile picture and club changes. A change is
// free while the account's free changes of that kind last (each free change uses one), else it
// costs the price of the change table; choosing what the account has already is refused without
// charge.
#include "server/game/TeamRules.h"

#include <string>

namespace Server {

class ProfileRules {
public:
    struct Profile {
        std::string name;
        uint8_t nation = 0;
        uint8_t picture = 0;
        uint8_t club = 0;
        int32_t nameChanges = 0;
        int32_t nationChanges = 0;
        int32_t clubChanges = 0;
        int64_t tierExp = 0;
        TeamRules::Wallet wallet;
    };

    // Codes as the profile scene reads them.
    // Name: 1 the name is refused (rules, taken, or the current one), 2 short of money.
    static TeamCode ChangeName(Profile& profile, const std::string& name, bool nameAllowed);
    // Nation: 1 unknown or the current nation, 2 short of money.
    static TeamCode ChangeNation(Profile& profile, uint8_t nation);
    // Picture: 1 unknown, the current one, or above the account's tier.
    static TeamCode ChangePicture(Profile& profile, uint8_t picture);
    // Club: 1 unknown club, 2 short of money, 3 the current club.
    static TeamCode ChangeClub(Profile& profile, uint8_t club);
    // A club creation: 1 when the account has a club already or the club or nation is unknown.
    static TeamCode CreateClub(const Profile& profile, uint8_t club, uint8_t nation);

    static bool IsNation(uint8_t nation);
    static bool IsClub(uint8_t club);
};

} // namespace Server

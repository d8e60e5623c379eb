/*
 * Decides changes to an account's name, nation, picture and club on a Profile in memory, without
 * touching the database. Each change first refuses an unknown or current choice, so nobody pays
 * for nothing. Name, nation and club then go through PaidChange, which works on a copy and takes a
 * free change or the table's price; the picture depends on the account's tier instead. The result
 * is a TeamCode, and the profile is altered only when that is OK.
 */
#include "server/game/ProfileRules.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/Utility.h"
#include "tables/UserInfoChangeTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserTierTBL.h"

#include <functional>

namespace Server {

namespace {

// Logs the reason and hands the code back, so a rule can refuse in a single return; the log keeps
// apart cases that share one code.
TeamCode Refuse(TeamCode code, const char* change, const char* why) {
    engine::Log::Warning(engine::Format("[ProfileRules] {0} refused: {1}", change, why));
    return code;
}

// Uses a free change, else pays the table's price from the wallet. A kind without a price row
// and without free changes cannot be paid.
TeamCode Pay(ProfileRules::Profile& profile, UserInfoChangeData::Type kind, int32_t& freeChanges, const char* change) {
    // Free changes go first and the price row is not looked up for them. With one free change and
    // 250 gold the counter drops to 0 and the gold stays; at 0 free changes and a price of 100
    // gold, 150 remains.
    if (freeChanges > 0) {
        --freeChanges;
        return TeamCode::OK;
    }
    const UserInfoChangeData* price = UserInfoChangeTBL::GetData(kind);
    if (!price) return Refuse(TeamCode::NotEnough, change, "no price for the change");
    const auto type = static_cast<MoneyType>(price->cash_Type);
    // Prices in anything but gold or cash are refused here, before the wallet is asked for that
    // currency.
    if (type != MoneyType::Gold && type != MoneyType::Cash) return Refuse(TeamCode::NotEnough, change, "the price's currency");
    if (profile.wallet.Of(type) < price->value) return Refuse(TeamCode::NotEnough, change, "short of money");
    profile.wallet.Of(type) -= price->value;
    return TeamCode::OK;
}

// Pays for the change, then makes it; nothing changes when it cannot be paid.
TeamCode PaidChange(ProfileRules::Profile& profile, UserInfoChangeData::Type kind, int32_t ProfileRules::Profile::*freeChanges,
                    const char* change, const std::function<void(ProfileRules::Profile&)>& apply) {
    ProfileRules::Profile changed = profile;
    // The member pointer is applied to the copy, so the counter and the wallet that Pay reduces
    // both belong to `changed`. The caller's profile is replaced only after payment and change are
    // done.
    if (const TeamCode code = Pay(changed, kind, changed.*freeChanges, change); code != TeamCode::OK) return code;
    apply(changed);
    profile = std::move(changed);
    return TeamCode::OK;
}

} // namespace

// Nation 0 is the profile's unset value and is refused before the table is asked.
bool ProfileRules::IsNation(uint8_t nation) { return nation != 0 && UserInfoNationListTBL::GetData(nation) != nullptr; }

bool ProfileRules::IsClub(uint8_t club) { return Manage::Utility::GetTeamTIDFromTeamGroupTID(club) != 0; }

TeamCode ProfileRules::ChangeName(Profile& profile, const std::string& name, bool nameAllowed) {
    // The caller works out `nameAllowed`, as this class cannot look up other accounts.
    if (!nameAllowed || name == profile.name) return Refuse(TeamCode::Refused, "name change", "the name");
    return PaidChange(profile, UserInfoChangeData::Type::TeamName, &Profile::nameChanges, "name change",
                      [&](Profile& p) { p.name = name; });
}

TeamCode ProfileRules::ChangeNation(Profile& profile, uint8_t nation) {
    if (!IsNation(nation) || nation == profile.nation)
        return Refuse(TeamCode::Refused, "nation change", "unknown or the current nation");
    return PaidChange(profile, UserInfoChangeData::Type::Nation, &Profile::nationChanges, "nation change",
                      [&](Profile& p) { p.nation = nation; });
}

TeamCode ProfileRules::ChangePicture(Profile& profile, uint8_t picture) {
    const UserInfoProfileData* row = UserInfoProfileTBL::GetData(picture);
    if (!row || picture == profile.picture) return Refuse(TeamCode::Refused, "picture change", "unknown or the current one");
    // Grade and level are each compared on their own, as the picture list shows the locks.
    const UserTierData* tier = UserTierTBL::GetData(profile.tierExp);
    // An account without a tier row counts as grade 0, level 0, and so gets only pictures that ask
    // for neither.
    const int grade = tier ? tier->userTierGrade : 0;
    const int level = tier ? tier->userTierLevel : 0;
    // Failing either comparison is enough: a picture asking for grade 3, level 2 is refused to an
    // account at grade 4, level 1.
    if (grade < row->userTier_Grade || level < row->userTier_Level)
        return Refuse(TeamCode::Refused, "picture change", "above the account's tier");
    profile.picture = picture;
    return TeamCode::OK;
}

TeamCode ProfileRules::ChangeClub(Profile& profile, uint8_t club) {
    if (!IsClub(club)) return Refuse(TeamCode::Refused, "club change", "unknown club");
    // The current club has its own code, unlike the other changes, so the scene can tell it from
    // an unknown club.
    if (club == profile.club) return Refuse(TeamCode::AtLimit, "club change", "the current club");
    return PaidChange(profile, UserInfoChangeData::Type::Team, &Profile::clubChanges, "club change",
                      [&](Profile& p) { p.club = club; });
}

TeamCode ProfileRules::CreateClub(const Profile& profile, uint8_t club, uint8_t nation) {
    // Only a check: the profile is const, nothing is charged, and storing the club is left to the
    // caller.
    if (profile.club != 0) return Refuse(TeamCode::Refused, "club creation", "the account has a club");
    if (!IsClub(club) || !IsNation(nation)) return Refuse(TeamCode::Refused, "club creation", "unknown club or nation");
    return TeamCode::OK;
}

} // namespace Server

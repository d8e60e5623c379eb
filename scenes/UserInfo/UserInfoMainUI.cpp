/*
 * Passes each call on to those parts of the page that exist and writes no text itself apart from
 * the equipment caption. Apply without an argument leaves it to the parts to find the signed-in
 * user's data, while the overload hands them another user's team. The Refresh methods read the new
 * value from the user singletons and touch only the header.
 */
#include "scenes/UserInfo/UserInfoMainUI.h"

#include "model/UserInfo.h"
#include "model/UserTeamData.h"
#include "model/UserTeamManager.h"
#include "scenes/UserInfo/UserInfoRecordUI.h"
#include "scenes/UserInfo/UserInfoRosterUI.h"
#include "scenes/UserInfo/UserInfoUI.h"
#include "ui/UIUtil.h"

// The caption is a fixed text, so Init and SetStatic write it and Apply has nothing to do.
void UserInfoEquipUI::Init() {
    UIBase::Init();
    UIUtil::SetText(txt_Equip, kEquipID);
}

void UserInfoEquipUI::SetStatic(bool value) {
    UIBase::SetStatic(value);
    UIUtil::SetText(txt_Equip, kEquipID);
}

void UserInfoMainUI::Init() {
    UIBase::Init();
    if (userInfoUI) userInfoUI->Init();
    if (userInfoRecordUI) userInfoRecordUI->Init();
    if (userInfoRosterUI) userInfoRosterUI->Init();
    if (userInfoEquipUI) userInfoEquipUI->Init();
}

// Runs in the reverse order of Init: the parts first, then the base.
void UserInfoMainUI::Clear() {
    if (userInfoUI) userInfoUI->Clear();
    if (userInfoRecordUI) userInfoRecordUI->Clear();
    if (userInfoRosterUI) userInfoRosterUI->Clear();
    if (userInfoEquipUI) userInfoEquipUI->Clear();
    UIBase::Clear();
}

void UserInfoMainUI::Apply() {
    if (userInfoUI) userInfoUI->Apply();
    if (userInfoRecordUI) userInfoRecordUI->Apply();
    if (userInfoRosterUI) userInfoRosterUI->Apply();
}

void UserInfoMainUI::Apply(const User::UserTeamData& teamData) {
    if (userInfoUI) userInfoUI->Apply(teamData.account, teamData.teamGroupTID);
    if (userInfoRecordUI) userInfoRecordUI->Apply(teamData);
    if (userInfoRosterUI) {
        UserInfoRosterUI::PlayerList cards;
        // Empty lineup slots are skipped, so slots A, none, B give the list A, B and a position in
        // it is not a slot number.
        for (int i = 0; i < teamData.lstLineup.cardCount(); ++i)
            if (std::shared_ptr<PlayerBase> card = teamData.lstLineup[i]) cards.push_back(std::move(card));
        userInfoRosterUI->Apply(cards);
    }
}

// The value is read at the moment of the call, so the model must already hold the new picture; the
// same goes for the three methods below.
void UserInfoMainUI::RefreshProfile() {
    if (userInfoUI) userInfoUI->PlayChangeAni_Profile(UserInfo::Inst().accountProfileUID());
}

void UserInfoMainUI::RefreshNation() {
    if (userInfoUI) userInfoUI->PlayChangeAni_Nation(UserInfo::Inst().accountNationTID());
}

void UserInfoMainUI::RefreshTeamGroup() {
    if (userInfoUI) userInfoUI->PlayChangeAni_TeamGroup(UserTeamManager::Inst().teamGroupTID);
}

void UserInfoMainUI::RefreshTeamName() {
    if (userInfoUI) userInfoUI->PlayChangeAni_TeamName(UserInfo::Inst().accountName());
}

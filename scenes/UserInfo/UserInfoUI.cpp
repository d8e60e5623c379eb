/*
 * Fills the profile header from the signed-in user or from a given account, and animates a change
 * of the picture, flag, emblem or team name. Both Apply calls go through the same setters, which
 * write each element and then reset its ChangeAniInfo, so the old value matches the screen. A
 * PlayChangeAni call puts the new value into the animation's current part, then hides the element
 * and shows the animation. Update polls the four animations, and Finish copies the new value from
 * the current part back to the element.
 */
#include "scenes/UserInfo/UserInfoUI.h"

#include "model/Account.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "scenes/UserInfo/UserInfoNameChangePopupUI.h"
#include "scenes/UserInfo/UserInfoNationChangePopupUI.h"
#include "scenes/UserInfo/UserInfoProfileChangePopupUI.h"
#include "scenes/UserInfo/UserInfoTeamChangePopupUI.h"
#include "tables/TeamResourceTBL.h"
#include "tables/UserTierTBL.h"
#include "ui/UIUtil.h"
#include "ui/controls/SliderUI.h"

namespace {

constexpr const char* kProfileAtlas = "Profile";
constexpr const char* kFlagAtlas = "Flag";

// The atlas's sprite of that name; none without the atlas or the sprite.
engine::Ref<engine::Sprite> AtlasSprite(const engine::Ref<engine::SpriteAtlas>& atlas, const std::string& name) {
    return atlas ? atlas->GetSprite(name) : engine::Ref<engine::Sprite>();
}

// Serves both the still picture and the animation's new one, so an id gives the same sprite in
// either place.
engine::Ref<engine::Sprite> ProfileSprite(int profileID) {
    return AtlasSprite(Manage::Utility::GetUIAtlas(kProfileAtlas), Manage::Utility::GetUserProfileIconName(profileID));
}

engine::Ref<engine::Sprite> FlagSprite(int nationID) {
    return AtlasSprite(Manage::Utility::GetUIAtlas(kFlagAtlas), Manage::Utility::GetNationIconName(nationID));
}

// The club's 64-pixel emblem; none without a team resource row.
engine::Ref<engine::Sprite> EmblemSprite(const TeamResourceData& row) {
    return AtlasSprite(Manage::Utility::GetAtlasTeamMark64(), row.emblem_64);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (!label) return;
    // Names come from users: shown as they stand, no markup.
    label->richText = false;
    label->text = text;
}

} // namespace

// ---- change animation

engine::Ref<engine::Image> UserInfoUI::ChangeAniInfo::PrevImage() const {
    return go_Prev ? go_Prev->GetComponentInChildren<engine::Image>(true) : engine::Ref<engine::Image>();
}
engine::Ref<engine::Image> UserInfoUI::ChangeAniInfo::CurrImage() const {
    return go_Curr ? go_Curr->GetComponentInChildren<engine::Image>(true) : engine::Ref<engine::Image>();
}
engine::Ref<engine::Text> UserInfoUI::ChangeAniInfo::PrevText() const {
    return go_Prev ? go_Prev->GetComponentInChildren<engine::Text>(true) : engine::Ref<engine::Text>();
}
engine::Ref<engine::Text> UserInfoUI::ChangeAniInfo::CurrText() const {
    return go_Curr ? go_Curr->GetComponentInChildren<engine::Text>(true) : engine::Ref<engine::Text>();
}

// The old value is read from the element itself, so the element must already hold its picture when
// this is called.
void UserInfoUI::ChangeAniInfo::InitAni(const engine::Ref<engine::Image>& element) {
    if (!ani_Change) return;
    UIUtil::SetActive(ani_Change->gameObject(), false);
    isPlayAni = false;
    if (element) UIUtil::SetImage(PrevImage(), element->sprite, true);
}

// Copies through the local SetText, so a user's name is shown without markup inside the animation
// as well.
void UserInfoUI::ChangeAniInfo::InitAni(const engine::Ref<engine::Text>& element) {
    if (!ani_Change) return;
    UIUtil::SetActive(ani_Change->gameObject(), false);
    isPlayAni = false;
    if (element) SetText(PrevText(), element->text);
}

void UserInfoUI::ChangeAniInfo::PlayAni(const engine::Ref<engine::Image>& element) {
    if (!ani_Change) return;
    // At most one of img_Org and txt_Org is set, because Finish picks its branch by them; clearing
    // the other keeps the picture and text cases apart.
    img_Org = element;
    txt_Org = {};
    // Hidden by alpha, so the image stays active and keeps its sprite; Finish must set the alpha
    // back to 1.
    if (element) UIUtil::SetAlpha(element, 0);
    UIUtil::SetActive(ani_Change->gameObject(), true);
    isPlayAni = true;
}

void UserInfoUI::ChangeAniInfo::PlayAni(const engine::Ref<engine::Text>& element) {
    if (!ani_Change) return;
    txt_Org = element;
    img_Org = {};
    // The label can be emptied because the old name already stands in the previous part, put there
    // by InitAni or by the last Finish.
    if (element) element->text = std::string();
    UIUtil::SetActive(ani_Change->gameObject(), true);
    isPlayAni = true;
}

// An idle animation is not playing either, so isPlayAni is what tells one that has run to its end
// from one that was never started.
bool UserInfoUI::ChangeAniInfo::IsFinished() const { return isPlayAni && ani_Change && !ani_Change->IsPlaying(); }

// The new value comes from the current part, not from an argument. Writing it to the previous part
// as well makes it the old value of the next change, so changes can follow one another without
// InitAni between them.
void UserInfoUI::ChangeAniInfo::Finish() {
    isPlayAni = false;
    if (img_Org) {
        const engine::Ref<engine::Image> curr = CurrImage();
        const engine::Ref<engine::Sprite> sprite = curr ? curr->sprite : engine::Ref<engine::Sprite>();
        UIUtil::SetImage(PrevImage(), sprite, false);
        UIUtil::SetImage(img_Org, sprite, false);
        UIUtil::SetAlpha(img_Org, 1);
    } else if (txt_Org) {
        const engine::Ref<engine::Text> curr = CurrText();
        const std::string text = curr ? curr->text.value() : std::string();
        SetText(PrevText(), text);
        SetText(txt_Org, text);
        UIUtil::SetActive(txt_Org, true);
    }
    // Runs in both cases and also when no element was given, so an ended animation does not stay
    // on screen.
    if (ani_Change) UIUtil::SetActive(ani_Change->gameObject(), false);
}

// ---- panel

void UserInfoUI::SetCaptions() {
    // Reached from both Init and SetStatic, so it must stay repeatable: it writes fixed ids and
    // keeps no state.
    UIUtil::SetText(txt_TeamNameBtn, kTeamNameBtnID);
    UIUtil::SetText(txt_TeamBtn, kTeamBtnID);
    UIUtil::SetText(txt_CountryBtn, kCountryBtnID);
    UIUtil::SetText(txt_Tier, kTierCaptionID);
}

void UserInfoUI::Init() {
    UIBase::Init();
    SetCaptions();
}

void UserInfoUI::Clear() { UIBase::Clear(); }

void UserInfoUI::SetStatic(bool value) {
    UIBase::SetStatic(value);
    SetCaptions();
}

void UserInfoUI::Apply() {
    const UserInfo& user = UserInfo::Inst();
    SetProfile(user.accountProfileUID(), user.accountNationTID());
    SetTeam(UserTeamManager::Inst().teamGroupTID, user.accountName());
    SetTier(user.accountExp(), user.accountTierLevel());
}

void UserInfoUI::Apply(const User::Account& account, int teamGroupTID) {
    SetProfile(account.accountProfileUID, account.accountNationTID);
    SetTeam(teamGroupTID, account.accountName);
    // The account brings points but no level, so the level is read from the tier row holding those
    // points; without such a row it is 0.
    const UserTierData* row = UserTierTBL::GetData(account.accountTierExp);
    SetTier(account.accountTierExp, row ? row->userTierLevel : 0);
}

void UserInfoUI::SetProfile(int profileID, int nationID) {
    UIUtil::SetImage(img_Profile, ProfileSprite(profileID), false);
    UIUtil::SetImage(img_Nation, FlagSprite(nationID), false);
    // The resets come after the images are set. The other way round, the previous parts would keep
    // the former picture and flag, and the next change would start from them.
    ui_ProfileAni.InitAni(img_Profile);
    ui_NationAni.InitAni(img_Nation);
}

void UserInfoUI::SetTeam(int teamGroupTID, const std::string& accountName) {
    const TeamResourceData* row = TeamResourceTBL::GetDataByTeamGroupTID(teamGroupTID);
    if (!row) return;
    UIUtil::SetImage(img_TeamEmblem, EmblemSprite(*row), false);
    SetText(txt_TeamName, accountName);
    ui_TeamGroupAni.InitAni(img_TeamEmblem);
    ui_TeamNameAni.InitAni(txt_TeamName);
}

// Shows progress inside the current tier, not total points. With exp 1250,
// pointRequiredForNextTier 1500 and pointNeedNextTier 500, the labels read 1250 - 1500 + 500 = 250
// and "/ 500". The level is passed in because the signed-in user carries one, while another
// account's is looked up.
void UserInfoUI::SetTier(int64_t exp, int level) {
    UIUtil::SetText(txt_TierLevel, std::to_string(level));
    const UserTierData* row = UserTierTBL::GetData(exp);
    if (row) {
        UIUtil::SetText(txt_MaxPoint, "/ {0}", row->pointNeedNextTier);
        // The row holds exp, so exp - bound lies within (-span, 0]: no overflow at the limits.
        UIUtil::SetText(txt_Point, std::to_string(exp - row->pointRequiredForNextTier + row->pointNeedNextTier));
    } else {
        UIUtil::SetText(txt_MaxPoint, std::string());
    }
    UIUtil::SetImage(img_Tier, Manage::Utility::GetUserTierGradeIcon(exp), false);
    if (sliderUI) sliderUI->SetValue(Manage::Utility::GetUserTierExpRate(exp));
}

void UserInfoUI::PlayChangeAni_Profile(int profileID) {
    // The current part must hold the new sprite before the animation is shown, since it is both
    // what the player sees appear and what Finish copies to img_Profile.
    UIUtil::SetImage(ui_ProfileAni.CurrImage(), ProfileSprite(profileID), false);
    ui_ProfileAni.PlayAni(img_Profile);
}

void UserInfoUI::PlayChangeAni_Nation(int nationID) {
    UIUtil::SetImage(ui_NationAni.CurrImage(), FlagSprite(nationID), false);
    ui_NationAni.PlayAni(img_Nation);
}

void UserInfoUI::PlayChangeAni_TeamGroup(int teamGroupID) {
    const TeamResourceData* row = TeamResourceTBL::GetDataByTeamGroupTID(teamGroupID);
    if (!row) return;
    UIUtil::SetImage(ui_TeamGroupAni.CurrImage(), EmblemSprite(*row), false);
    ui_TeamGroupAni.PlayAni(img_TeamEmblem);
}

void UserInfoUI::PlayChangeAni_TeamName(const std::string& teamName) {
    // The name takes the same route as the pictures: Finish later reads it back from this label.
    SetText(ui_TeamNameAni.CurrText(), teamName);
    ui_TeamNameAni.PlayAni(txt_TeamName);
}

// Each animation is checked by itself, so several changes can run at once and end at different
// times. Finish clears isPlayAni, so it runs once for each play.
void UserInfoUI::Update() {
    for (ChangeAniInfo* info : {&ui_ProfileAni, &ui_NationAni, &ui_TeamGroupAni, &ui_TeamNameAni})
        if (info->IsFinished()) info->Finish();
}

void UserInfoUI::OnClickProfileUpdate() {
    UserInfoProfileChangePopupUI::Open();
}

void UserInfoUI::OnClickTeamUpdate() {
    UserInfoTeamChangePopupUI::Open();
}

void UserInfoUI::OnClickTeamNameUpdate() {
    UserInfoNameChangePopupUI::Open();
}

void UserInfoUI::OnClickNationUpdate() {
    UserInfoNationChangePopupUI::Open();
}

void UserInfoUI::Awake() {
    // The handlers capture this ref rather than the bare pointer and test it at click time, so a
    // click does nothing when the ref is null.
    engine::Ref<UserInfoUI> self(this);
    UIUtil::SetButtonAction(btn_Profile, [self] {
        if (self) self->OnClickProfileUpdate();
    });
    UIUtil::SetButtonAction(btn_Team, [self] {
        if (self) self->OnClickTeamUpdate();
    });
    UIUtil::SetButtonAction(btn_TeamName, [self] {
        if (self) self->OnClickTeamNameUpdate();
    });
    UIUtil::SetButtonAction(btn_Nation, [self] {
        if (self) self->OnClickNationUpdate();
    });
}

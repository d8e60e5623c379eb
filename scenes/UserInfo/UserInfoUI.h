#pragma once
// UserInfoUI: the profile header: picture, flag, club emblem, team name, tier block with its
// progress bar, and the buttons of the four change popups. After a change the element is not
// redrawn at once: a change animation shows the old value giving way to the new one, and the
// element takes the new value when the animation has stopped.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <string>

class SliderUI;

namespace User {
class Account;
}

class UserInfoUI : public engine::Cloneable<UserInfoUI, UIBase> {
public:
    static constexpr int kTeamNameBtnID = 2200002;
    static constexpr int kTeamBtnID = 2200003;
    static constexpr int kCountryBtnID = 2200004;
    static constexpr int kTierCaptionID = 2200014;

    // One changeable element's animation; every part may be missing.
    class ChangeAniInfo {
    public:
        // Idle again, with the element's current picture (text) as the old value.
        void InitAni(const engine::Ref<engine::Image>& element);
        void InitAni(const engine::Ref<engine::Text>& element);
        // The element hidden and the animation shown (which plays it).
        void PlayAni(const engine::Ref<engine::Image>& element);
        void PlayAni(const engine::Ref<engine::Text>& element);
        // Playing and its animation has stopped.
        bool IsFinished() const;
        // The element and the old value take the new value; the animation hidden.
        void Finish();

        engine::Ref<engine::Image> PrevImage() const;
        engine::Ref<engine::Image> CurrImage() const;
        engine::Ref<engine::Text> PrevText() const;
        engine::Ref<engine::Text> CurrText() const;

        engine::Ref<engine::ClipAnimation> ani_Change;
        engine::Ref<engine::Object> go_Prev;
        engine::Ref<engine::Object> go_Curr;
        engine::Ref<engine::Image> img_Org;
        engine::Ref<engine::Text> txt_Org;
        bool isPlayAni = false;
    };

    void Init() override;
    void Clear() override;
    void SetStatic(bool value) override;
    void Awake() override;
    void Update() override;

    // The signed-in user.
    void Apply();
    // Another user, with that user's tier level from the tier table.
    void Apply(const User::Account& account, int teamGroupTID);

    void PlayChangeAni_Profile(int profileID);
    void PlayChangeAni_Nation(int nationID);
    // Nothing for a club without a team resource row.
    void PlayChangeAni_TeamGroup(int teamGroupID);
    void PlayChangeAni_TeamName(const std::string& teamName);

    void OnClickProfileUpdate();
    void OnClickTeamUpdate();
    void OnClickTeamNameUpdate();
    void OnClickNationUpdate();

    engine::Ref<engine::Image> img_Profile;
    engine::Ref<engine::Image> img_Nation;
    ChangeAniInfo ui_ProfileAni;
    ChangeAniInfo ui_NationAni;
    engine::Ref<engine::Image> img_TeamEmblem;
    engine::Ref<engine::Text> txt_TeamName;
    ChangeAniInfo ui_TeamGroupAni;
    ChangeAniInfo ui_TeamNameAni;
    engine::Ref<engine::Image> img_Tier;
    engine::Ref<engine::Text> txt_Tier;
    engine::Ref<engine::Text> txt_TierLevel;
    engine::Ref<engine::Text> txt_Point;
    engine::Ref<engine::Text> txt_MaxPoint;
    engine::Ref<SliderUI> sliderUI;
    engine::Ref<engine::Text> txt_TeamNameBtn;
    engine::Ref<engine::Text> txt_TeamBtn;
    engine::Ref<engine::Text> txt_CountryBtn;
    // Bound to the four OnClick operations.
    engine::Ref<engine::Button> btn_Profile;
    engine::Ref<engine::Button> btn_Team;
    engine::Ref<engine::Button> btn_TeamName;
    engine::Ref<engine::Button> btn_Nation;

private:
    void SetCaptions();
    void SetProfile(int profileID, int nationID);
    void SetTeam(int teamGroupTID, const std::string& accountName);
    void SetTier(int64_t exp, int level);
};

#pragma once
// OptionBoxUI: the tabbed settings box of a match (main UI root slot OptionBoxUI, depth 950),
// opened from the pause popup with the template of UI asset 1015: sound, graphics, game options,
// account and alarms. Every control writes its setting the moment it is used and applies what
// can be applied at once (volumes, resolution, quality level, push agreement); the box keeps no
// copy, so closing it keeps every change. Each opening runs Init and Apply again, so the controls
// show the stored settings and the commentary blocks start closed.
//
//   OptionBoxUI::Open(OptionBoxUI::kResc);
#include "app/SettingType.h"
#include "engine/core/Enum.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/VPUser.h"
#include "scenes/Option/OptionCommentaryUI.h"
#include "scenes/Option/OptionSelectUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIBase.h"
#include "ui/color/UIColorGroup.h"
#include "ui/color/UILabel.h"
#include "ui/color/UISprite.h"
#include "ui/unit/UnitStringUI.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class OptionBoxUI : public engine::Cloneable<OptionBoxUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(Tab, int, (Sound, 0), (Graphic, 1), (GameOption, 2), (Account, 3), (Alram, 4))

    static constexpr int kResc = 1015;
    static constexpr int kDepth = 950;
    static constexpr int kTitleID = 909001;
    static constexpr int kTabIDs[] = {909002, 909003, 909004, 909005, 909006};
    static constexpr const char* kOptionAtlas = "Option";
    // The captions of features the box does not offer yet.
    static constexpr const char* kNotYet = "추가 개발 항목입니다";
    static constexpr const char* kPreparing = "준비 중입니다";

    // One volume row: a switch row, the slider and its value, speaker, fill and handle images.
    class SoundItemUI {
    public:
        // The row's volume (and so its switch, the volume key + 5) and what it shows.
        void Apply(int index, SettingType volumeKey, const std::string& name);
        void Refresh(bool isOn);
        // The switch tapped: it is written, the sound applied.
        void OnClickAction(bool isOn);
        // The slider moved: the volume written, and the switch on above 0, off at 0.
        void OnValueChange(float value);
        SettingType SwitchKey() const;

        engine::Ref<OptionSelectUI> uiSelect;
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> label_Value;
        engine::Ref<Vark::UI::UISprite> sprite_Sound;
        engine::Ref<Vark::UI::UISprite> sprite_Fill;
        engine::Ref<Vark::UI::UISprite> sprite_Handle;
        std::function<void()> onClickAction;
        std::function<void(float)> onValueChange;
        SettingType type = SettingType::Volume_MASTER;
        float prevValue = 0;

    private:
        void ApplySound() const;
    };

    class SoundUI {
    public:
        static constexpr int kCaptionIDs[] = {909007, 909053, 909054};
        // The names of the master, music, effect, cheering and commentary rows.
        static constexpr int kRowIDs[] = {909008, 909009, 909010, 909011, 909051};

        // Moves the content so that a block unfolded below the viewport comes into view.
        void OnUpdatePosition(engine::Vector2 position, float rate);

        engine::Ref<Unit::UnitStringUI> stringUIs;
        SoundItemUI uiMaster;
        SoundItemUI uiBGM;
        SoundItemUI uiEffect;
        SoundItemUI uiCheering;
        SoundItemUI uiCaster;
        engine::Ref<engine::RectTransform> contents;
        engine::Ref<engine::RectTransform> viewport;
        engine::Ref<OptionCommentaryUI> uiAction;
        engine::Ref<OptionCommentaryUI> uiHighlight;
        engine::Ref<engine::Object> go_This;
    };

    class GraphicUI {
    public:
        static constexpr int kCaptionIDs[] = {909014, 909018};
        static constexpr int kResolutionID = 909012;
        static constexpr int kGameResolutionID = 909013;
        // High, Middle, Low (GameSetting::GraphicQuality).
        static constexpr int kQualityIDs[] = {909015, 909016, 909017};

        // The 720-line resolution on or the recorded device size.
        void OnResolution(bool isOn);
        void OnQuality(int index);

        engine::Ref<Unit::UnitStringUI> stringUIs;
        engine::Ref<OptionSelectUI> uiResolution;
        engine::Ref<OptionSelectUI> uiFPS;
        engine::Ref<OptionSelectUI> uiBloom;
        engine::Ref<engine::Text> label_Resolution;
        engine::Ref<engine::Dropdown> dropdowm_GraphicQuality;
        engine::Ref<engine::Object> go_This;
    };

    class GameOptionUI {
    public:
        static constexpr int kCaptionIDs[] = {909022, 909023, 909024};
        static constexpr int kRowIDs[] = {909019, 909020, 909021};

        engine::Ref<Unit::UnitStringUI> stringUIs;
        engine::Ref<OptionSelectUI> uiAutoThrow;
        engine::Ref<OptionSelectUI> uiAutoRun;
        engine::Ref<OptionSelectUI> uiVibrate;
        engine::Ref<engine::Object> go_This;
    };

    class AccountUI {
    public:
        static constexpr int kCaptionIDs[] = {909028, 909029, 909034, 909035, 909036, 909030, 909032, 909037};
        static constexpr int kUserKeyID = 909027;
        static constexpr int kVersionID = 909038;
        static constexpr int kLogOutAskID = 909049;
        static constexpr int kCopyButton = 4;

        // The user record read again, the user key, the link buttons by provider, the version.
        void Apply();
        void OnClickFaceBook();
        void OnClickGooglePlay();
        // Ok runs onClickLogOut.
        void OnClickLogOut();
        // The user key to the clipboard.
        void OnClickCopy();
        void SetLinkButtons();

        engine::Ref<Unit::UnitStringUI> stringUIs;
        engine::Ref<engine::Text> label_PID;
        engine::Ref<engine::Text> label_GameVersion;
        engine::Ref<engine::Button> button_FaceBook;
        engine::Ref<Vark::UI::UIColorGroup> colorGroup_FaceBook;
        engine::Ref<engine::Button> button_GooglePlay;
        engine::Ref<Vark::UI::UIColorGroup> colorGroup_GooglePlay;
        engine::Ref<engine::Button> button_LogOut;
        // Customer service, policy, personal information, help, copy of the user key.
        std::vector<engine::Ref<engine::Button>> buttons;
        engine::Ref<engine::Object> go_This;
        std::function<void()> onClickLogOut;
        std::optional<VPUser> user;
    };

    class AlramUI {
    public:
        static constexpr int kCaptionIDs[] = {909039, 909042, 909047, 909048};
        static constexpr int kRowIDs[] = {909040, 909041, 909043, 909044, 909045, 909046};

        void OnAllPush(bool isOn);
        void OnNightPush(bool isOn);
        // Switched on, the three game rows below show on too (they keep no setting).
        void OnAllGame(bool isOn);

        engine::Ref<Unit::UnitStringUI> stringUIs;
        engine::Ref<OptionSelectUI> uiAllPush;
        engine::Ref<OptionSelectUI> uiNightPush;
        engine::Ref<OptionSelectUI> uiAllGame;
        engine::Ref<OptionSelectUI> uiAuction;
        engine::Ref<OptionSelectUI> uiChampionship;
        engine::Ref<OptionSelectUI> uiToday;
        engine::Ref<engine::Object> go_This;
    };

    // The box in its slot with the template of that UI asset, then Init and Apply; none (with an
    // error line) when no box results.
    static engine::Ref<OptionBoxUI> Open(int rescTID);
    static bool IsActive();
    static void Close();

    void Init() override;
    void Clear() override;
    // The back key: closed.
    bool Shuts() override;
    void Apply();
    void OnClickTab(Tab tab);
    void OnClickClose();
    void OnClickSound() { OnClickTab(Tab::Sound); }
    void OnClickGraphic() { OnClickTab(Tab::Graphic); }
    void OnClickGameOption() { OnClickTab(Tab::GameOption); }
    void OnClickAccount() { OnClickTab(Tab::Account); }
    void OnClickAlram() { OnClickTab(Tab::Alram); }
    // Closed, then the platform log-out.
    void OnClickLogOut();

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<Unit::UnitStringUI> stringUIs;
    engine::Ref<PopupFrameUI> uiFrame;
    std::vector<engine::Ref<Vark::UI::UILabel>> label_Tabs;
    // The five tab buttons, in tab order (bound to OnClickSound .. OnClickAlram).
    std::vector<engine::Ref<engine::Button>> button_Tabs;
    SoundUI uiSound;
    GraphicUI uiGraphic;
    GameOptionUI uiGameOption;
    AccountUI uiAccount;
    AlramUI uiAlram;
    Tab curTab = Tab::Sound;

private:
    void InitSound();
    void InitGraphic();
    void InitGameOption();
    void InitAccount();
    void InitAlram();
    void ApplySound();
    void ApplyGraphic();
    void ApplyGameOption();
    void ApplyAlram();
};

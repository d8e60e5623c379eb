#pragma once
// MainMenu::GoldenballRewardUI: the main page's golden-ball reward box: the golden balls stored
// towards the next opening counted up against the amount one opening needs, how many openings
// are available, and a tap that opens one box (R_ITEM_GOLDENBALLBOX_OPEN, one request at a time;
// too few stored balls show a toast naming the amount needed).
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/anim/TweenNumberText.h"

namespace MainMenu {

class GoldenballRewardUI : public engine::Cloneable<GoldenballRewardUI, UIBase> {
public:
    static constexpr int kNotEnoughID = 1200030;
    static constexpr const char* kIconFolder = "ItemIcon";

    // The needed amount beside the counter.
    void Init() override;
    void Clear() override { UIBase::Clear(); }
    // Openings, the box's art and the counter from the stored balls before and now.
    void Refresh_RewardBox();
    void Apply() { Refresh_RewardBox(); }
    // Stored balls / needed balls; the count and the box shown only for one or more.
    void SetBoxOpenInfo();
    // The item row's large icon; a missing row leaves the art as it was.
    void Set_RewardBox(int tid);
    // Counts the balls gathered towards the next opening from before to current.
    void PlaySaveGB(int before, int current);
    void Set_Value(int value);
    void OnClick_RewardBoxOpen();
    void Awake() override;

    // GOLDBALL_REWARD_OPEN_VALUE: stored balls one opening needs.
    static int requiredOpenGB();
    // Openings available for that many stored balls.
    static int Openings(int stored, int required);

    engine::Ref<engine::RawImage> img_Box;
    engine::Ref<engine::Text> txt_RequiredGB;
    engine::Ref<TweenNumberText> tweenNumber;
    engine::Ref<engine::Object> go_OpenCount;
    engine::Ref<engine::Text> txt_OpenCount;
    engine::Ref<engine::Button> btn_RewardBox;
};

} // namespace MainMenu

#pragma once
// OptionCommentaryUI: a commentary block of the in-match settings box's sound tab: the two
// commentators' names and, under go_Sub, one row (UI asset 1016) that the open button unfolds
// and folds; each fold or unfold asks onUpdateScroll to bring the block's end into view.
// OptionCommentarySubUI: that row.
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/color/UISprite.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class OptionCommentarySubUI : public engine::Cloneable<OptionCommentarySubUI, UIBase> {
public:
    // Only for an index of 0 or more: state 3 when selected, else (index & 1) + 1.
    void SetBg(int index, bool isSelect);
    void OnClickSelect();

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<Vark::UI::UISprite> sprite_Bg;
    engine::Ref<engine::Text> label_Name;
    engine::Ref<engine::Button> button_Select;
    int32_t tID = 0;
    std::function<void(int)> onClickSelect;
};

class OptionCommentaryUI : public engine::Cloneable<OptionCommentaryUI, UIBase> {
public:
    static constexpr int kRowResc = 1016;
    static constexpr int kPlayByPlayID = 909055;
    static constexpr int kColorID = 909056;
    // The build's two commentators.
    static constexpr const char* kPlayByPlayName = "Rowan Hale";
    static constexpr const char* kColorName = "Idris Maro";
    static constexpr float kScrollRatePerRow = 0.07f;

    // Closed, the names shown and the rows made again.
    void Apply(bool isAction);
    void OnClickOpen();
    // Enables the open button while the block is closed.
    void SetButton();

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<Vark::UI::UISprite> sprite_Caster;
    engine::Ref<Vark::UI::UISprite> sprite_Explain;
    engine::Ref<engine::Text> label_Caster;
    engine::Ref<engine::Text> label_Explain;
    engine::Ref<engine::Button> button_Open;
    engine::Ref<engine::Object> go_Sub;
    bool isOpen = false;
    bool isAction = false;
    // None before the first rebuild.
    std::optional<std::vector<engine::Ref<OptionCommentarySubUI>>> lstUIs;
    std::function<void(engine::Vector2, float)> onUpdateScroll;

private:
    void RebuildRows();
};

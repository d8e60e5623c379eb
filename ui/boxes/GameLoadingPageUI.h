#pragma once
// GameLoadingPageUI: the global loading page (main UI root slot GameLoadingPage, depth 920,
// static): a carousel of tutorial pictures turning every 2 s, a random tip and a loading bar,
// driven by Open, Doing and Close. GameLoadingPageItem is one picture of the carousel;
// DataBaseReturn a scene component that does nothing.
//
//   GameLoadingPageUI::Open();  GameLoadingPageUI::Doing(0.4f);  GameLoadingPageUI::Close();
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/scroll/UnitLoopScrollUI.h"

class GameLoadingPageItem : public engine::Cloneable<GameLoadingPageItem, Unit::UnitLoopScrollItem> {
public:
    // Records the index and shows the picture LOADING_IMG_nnn with nnn = index + 3 from the
    // Texture resources "GameTutorial".
    void Apply(int32_t index) override;

    engine::Ref<engine::Image> imgTutorial;
};

class GameLoadingPageUI : public engine::Cloneable<GameLoadingPageUI, UIBase> {
public:
    static constexpr int kDepth = 920;

    // Makes the page once and starts its carousel; every call sets the bar to 0 and shows a new
    // tip.
    static void Open();
    // The bar at the progress (0..1); nothing without an open page.
    static void Doing(float progress);
    // Removes the open page.
    static void Close();

    void ApplyTip(bool flag);
    void ApplyLoadingBar(float value);

    // The picture carousel over the loop scroll of GameLoadingPageItem the template holds.
    engine::Ref<Unit::UnitLoopScrollUI> unitLoopScroll;
    engine::Ref<engine::Text> txtTip;
    engine::Ref<engine::Slider> sldLoadingBar;

    // The open page.
    static inline engine::Ref<GameLoadingPageUI> main;
};

class DataBaseReturn : public engine::Cloneable<DataBaseReturn> {};

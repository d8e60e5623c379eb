#pragma once
// MainMenu::BaseModePlayUI: the main page's basic-mode entry: the user's golden balls against
// their maximum and the time to the next recharge (redrawn every frame until the balls are full),
// and a tap that loads the basic mode scene and then asks for a match against the computer.
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace MainMenu {

class BaseModePlayUI : public engine::Cloneable<BaseModePlayUI, UIBase> {
public:
    static constexpr int kCountID = 1200011;
    static constexpr int kChargeID = 1200012;

    void Init() override { UIBase::Init(); }
    void Clear() override { UIBase::Clear(); }
    void Apply();
    void SetGoldenballInfo();
    // Shown only below the maximum while the recharge timer runs.
    void SetGoldenballChargeInfo();
    void OnClick_BaseMode();
    // What the basic mode scene's load completes with: the log line and the queue request.
    static void OnBaseModeLoaded(const engine::Scene& scene);
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Text> txt_GoldenBallCount;
    engine::Ref<engine::Text> txt_ChargeInfo;
    engine::Ref<engine::Button> btn_BaseMode;
};

} // namespace MainMenu

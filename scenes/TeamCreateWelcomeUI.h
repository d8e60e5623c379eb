#pragma once
// TeamCreateWelcomeUI: the first page of team creation: a greeting and the button to the club
// picker.
#include "ui/UIBase.h"

#include <functional>

namespace Unit {
class UnitStringUI;
}

class TeamCreateWelcomeUI : public engine::Cloneable<TeamCreateWelcomeUI, UIBase> {
public:
    static constexpr int kWelcomeID = 2400001;

    void Init() override;
    void Clear() override {}
    void Apply() {}
    // Bound to the page's button.
    void OnClick_NextStep();

    std::function<void()> onClickNextStep;
    engine::Ref<Unit::UnitStringUI> stringUIs;
};

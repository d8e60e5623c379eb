#pragma once
// Vark::Orv3::GamePlay::MatchReadyUI: the page before a new match: both teams, the user's gold
// and cash, the team power comparisons and the buffs the user may buy for this match.
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTeamUI.h"

#include <memory>
#include <optional>
#include <vector>

namespace Match {
class TeamInfo;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class MatchReadyUI : public engine::Cloneable<MatchReadyUI, UIBase> {
public:
    struct MatchTeamInfoUI {
        engine::Ref<engine::Object> go_MyTeam;
        engine::Ref<engine::RawImage> tex_TeamEmblem;
        engine::Ref<engine::Text> txt_TeamName;
        engine::Ref<engine::Image> img_NationIcon;
        std::shared_ptr<Match::TeamInfo> teamInfo;

        void Apply(const std::shared_ptr<Match::TeamInfo>& side);
    };
    struct MoneyInfoUI {
        engine::Ref<engine::Image> img_GoldIcon;
        engine::Ref<engine::Text> text_Gold;
        engine::Ref<engine::Image> img_CashIcon;
        engine::Ref<engine::Text> text_Cash;
    };
    struct MatchTeamPowerUI {
        std::vector<engine::Ref<Unit::UnitTeamPowerCompareUI>> uiTeamPower;
    };
    struct MatchTeamBuffUI {
        engine::Ref<engine::Image> img_TotalCostIcon;
        engine::Ref<engine::Text> txt_TotalCostValue;
        std::vector<UnitS::MatchBuff> tog_Buffs;
        // Entries filled from the rows of the last fill; the others show earlier rows.
        size_t currentCount = 0;
    };

    void Init() override;
    void Apply();
    // The ids of the current entries whose toggle is on, in entry order; nothing without a buff
    // block or entries.
    std::optional<std::vector<int>> GetList_SelectedBuffTid() const;
    void Clear() override { UIBase::Clear(); }
    // The top bar is hidden when the page shows and when it hides.
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Unit::UnitStringUI> unitStrings;
    MatchTeamInfoUI uiAwayTeamInfo;
    MatchTeamInfoUI uiHomeTeamInfo;
    std::optional<MoneyInfoUI> uiMoneyInfo;
    std::optional<MatchTeamPowerUI> uiTeamPowerInfo;
    std::optional<MatchTeamBuffUI> uiBuffInfo;

private:
    void ApplyMoney();
    void ApplyBuffs(int gameSubMode);
};

} // namespace Vark::Orv3::GamePlay

#pragma once
// Vark::Orv3::GamePlay::GameRecordUI: the record page of a finished match, two panels under
// three tabs: the play-by-play and the user's batters' or pitchers' records.
#include "engine/core/Enum.h"
#include "gameplay/pages/GameHistoryUI.h"
#include "gameplay/pages/PlayerRecordUI.h"
#include "ui/UIManager.h"
#include "ui/unit/UnitStringUI.h"

#include <memory>

namespace Vark::Orv3::GamePlay {

class GameRecordUI : public engine::Cloneable<GameRecordUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (GameHistoryUI, 0), (PlayerRecordUI, 1), (Max, 2))
    ENGINE_ENUM_IN_CLASS(HistoryType, int, (None, 0), (GameSituation, 1), (PitcherRecord, 2), (BatterRecord, 3))

    void Init() override;
    void Open(const Match::GameResult* gameResult, std::shared_ptr<TeamRecord> myTeamRecord,
              std::shared_ptr<Match::TeamInfo> myTeam);
    // The mode scene's result page again, then this page and the top bar hidden.
    void OnBack();
    void OnEnable() override;
    void OnDisable() override;

    void OnSelected_GameSituation(bool isOn);
    void OnSelected_PitcherRecord(bool isOn);
    void OnSelected_BatterRecord(bool isOn);

    engine::Ref<GameHistoryUI> gameHistoryUI() const { return At<GameHistoryUI>(static_cast<int>(UIType::GameHistoryUI)); }
    engine::Ref<PlayerRecordUI> playerRecordUI() const {
        return At<PlayerRecordUI>(static_cast<int>(UIType::PlayerRecordUI));
    }

    engine::Ref<Unit::UnitStringUI> unitStrings;
    std::shared_ptr<Match::GameSituation> gameSituation;
    std::shared_ptr<TeamRecord> myTeamRecord;
    HistoryType selectedTap = HistoryType::None;

private:
    void ShowOnly(UIType slot);
};

} // namespace Vark::Orv3::GamePlay

#pragma once
// BasicModeSceneUI: the basic mode scene's page container: the match-info page while the match
// loads, the match-ready page, and after the match the result, reward and record pages. Each page
// is the child of the container's object named after its slot; slot 0 stays empty (the waiting
// view belongs to the scene data). A page switch fills its page and hides the others; a missing
// page changes nothing.
#include "engine/core/Enum.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pages/GameResultUI.h"
#include "gameplay/pages/MatchInfoUI.h"
#include "gameplay/pages/MatchReadyUI.h"
#include "scenes/BasicMode/GameRewardUI.h"
#include "ui/UIManager.h"

#include <memory>

class UserInfo;

namespace Match {
class DataManager;
class GameResult;
} // namespace Match

class BasicModeSceneUI : public engine::Cloneable<BasicModeSceneUI, UIManager> {
public:
    ENGINE_ENUM_IN_CLASS(UIType, int, (WaitUI, 0), (MatchInfoUI, 1), (MatchReadyUI, 2), (GameResultUI, 3),
                         (GameRewardUI, 4), (GameRecordUI, 5), (Max, 6))

    // The six slots and the pages of slots 1 to 5; the result page is the one the record page
    // returns to.
    void Init() override;

    void Active_MatchInfoUI();
    void Active_MatchReadyUI();
    // The top bar hides.
    void Active_GameResultUI(const Match::GameResult* gameResult);
    // The top bar hides.
    void Active_GameRewardUI(const UserInfo* userInfo, const std::shared_ptr<Match::DataManager>& dataMgr);
    // The record of the user's side (none when he plays neither side) and his side.
    void Active_GameHistoryUI(const std::shared_ptr<Match::DataManager>& dataMgr);

    engine::Ref<Vark::Orv3::GamePlay::MatchInfoUI> matchInfoUI() const {
        return At<Vark::Orv3::GamePlay::MatchInfoUI>(static_cast<int>(UIType::MatchInfoUI));
    }
    engine::Ref<Vark::Orv3::GamePlay::MatchReadyUI> matchReadyUI() const {
        return At<Vark::Orv3::GamePlay::MatchReadyUI>(static_cast<int>(UIType::MatchReadyUI));
    }
    engine::Ref<Vark::Orv3::GamePlay::GameResultUI> gameResultUI() const {
        return At<Vark::Orv3::GamePlay::GameResultUI>(static_cast<int>(UIType::GameResultUI));
    }
    engine::Ref<Vark::Orv3::GamePlay::BasicMode::GameRewardUI> gameRewardUI() const {
        return At<Vark::Orv3::GamePlay::BasicMode::GameRewardUI>(static_cast<int>(UIType::GameRewardUI));
    }
    engine::Ref<Vark::Orv3::GamePlay::GameRecordUI> gameHistrotyUI() const {
        return At<Vark::Orv3::GamePlay::GameRecordUI>(static_cast<int>(UIType::GameRecordUI));
    }

private:
    // Every other slot inactive, then the page active.
    void ShowOnly(const engine::Ref<UIBase>& page);
};

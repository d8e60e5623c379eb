#pragma once
// RankingBattleMainUI: the lobby of the ranking battle scene: the ranking list, the info part
// and the play button with the ticket cost per match. The play press checks the tickets and the
// event's status before it asks the server for a match and shows the waiting page.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <functional>

class RankingBattleInfoUI;
class RankingBattleRankingUI;

class RankingBattleMainUI : public engine::Cloneable<RankingBattleMainUI, UIBase> {
public:
    static constexpr int kTicketTID = 40700004;

    void Awake() override;
    void Init() override;
    // The top bar's user block, the ranking list, the info part, then the play button.
    void Apply();
    void OnClickPlay();
    void OnClickRefresh();
    // Its action is not settled: it does nothing.
    void OnClickWatchVideo() {}
    void SetWatchVideoButton(bool isFree);

    engine::Ref<RankingBattleRankingUI> rankingUI;
    engine::Ref<RankingBattleInfoUI> infoUI;
    engine::Ref<engine::Button> button_Play;
    engine::Ref<engine::Button> button_WatchVideo;
    engine::Ref<engine::Button> button_Refresh;
    engine::Ref<engine::Text> text_Play;
    engine::Ref<engine::Text> text_TicketCount;
    engine::Ref<engine::Text> text_WatchVideo;
    engine::Ref<engine::Image> img_Ticket;
    std::function<void()> onClick_Refresh;
    std::function<void()> onClick_Match;

private:
    void ApplyPlayButton();
};

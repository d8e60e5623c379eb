#pragma once
// The ranking battle scene as the main menu opens it: the application of MainMenuFixture with
// the real ranking battle scene among the stub scenes, an event in its matching period (play type
// 1, one ticket per match, five owned, a ranking of five entries with the user's own among them)
// and a match protocol that keeps what the scene reports to the match server.
#include "app/AppMaster.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/MatchProtocol.h"
#include "net/PacketWriter.h"
#include "scenes/MainMenuScene.h"
#include "scenes/RankingBattle/RankingBattleMainUI.h"
#include "scenes/RankingBattle/RankingBattleScene.h"
#include "scenes/RankingBattle/RankingBattleSceneUI.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "scenes/tests/MainMenuFixture.h"
#include "ui/RefreshUI.h"

#include <string>
#include <vector>

namespace ranking_test {

constexpr int kAccount = 5150;

class RankingBattleFixture : public menu_test::MainMenuFixture {
protected:
    void RegisterScenes() override {
        menu_test::RegisterMenuScenes({{SceneType::RankingBattleScene, [] { RankingBattleScene::BuildScene(); }}});
    }
    void SetUp() override {
        MainMenuFixture::SetUp();
        if (HasFatalFailure()) return;
        UserInfo::Inst().SetAccountInfo(kAccount, "Ranker", 1, 1, 0);
        Match::Instance::matchProtocol = &protocol;
        Net::GProtocol::Reset();
        RankingBattleSceneUI::devRewardKey = false;
        RankingBattleMatchManager::Inst().Clear();
        RankingBattleMatchManager::Inst().SetContinue(false);
        MatchingEvent();
    }
    void TearDown() override {
        Match::Instance::matchProtocol = nullptr;
        RankingBattleSceneUI::devRewardKey = false;
        RankingBattleMatchManager::Inst().Clear();
        RankingBattleMatchManager::Inst().onResult = {};
        MainMenuFixture::TearDown();
    }

    static RankingBattleManager& event() { return RankingBattleManager::Inst(); }
    // Event 1, season 3, against the computer: a day left, matching for an hour, grace after it,
    // rewards after that; five tickets at one a match; no streak; a ranking of five entries.
    static void MatchingEvent() {
        RankingBattleManager& rb = event();
        rb = std::move(*RankingBattleManager::MakeSpare());
        rb.Initialize();
        rb.SetEventUID(1);
        rb.SetSeasonNo(3);
        rb.SetTime(86400);
        rb.SetMatchTime(3600);
        rb.SetGracePeriodTime(7200);
        rb.SetRewardTime(9000);
        rb.SetPlayType(1);
        rb.SetTicketInfo(RankingBattleMainUI::kTicketTID, 1, 5);
        rb.ResetRankingList();
        rb.AddRankingInfo(*UserInfo::Inst().account, 300);
        rb.userRanking->SetRanking(2);
        const int points[] = {500, 300, 200, 0};
        for (int i = 0; i < 4; ++i)
            rb.AddRankingInfo(9000 + i, "Other" + std::to_string(i), 1, 1, points[i], 1);
        rb.SetRanking();
        rb.userRanking->SetRanking(2);
    }

    // The main menu, then the ranking battle scene loaded from it and shown through the refresh
    // key, as the answer of the info request brings it up.
    engine::Ref<RankingBattleScene> OpenRanking() {
        OpenMainMenu();
        AppScene::Instance()->Load(SceneType::RankingBattleScene, false, [](const engine::Scene&) {
            RefreshUI::Refresh(RefreshKey::RankingBattleInfo);
        });
        engine::Engine::RunFrames(4);
        net().ResetSendQ();
        testing_support::UnlockAllRequests();
        ScreenCalls::Reset();
        return RankingBattleScene::Running();
    }
    static engine::Ref<RankingBattleSceneUI> SceneUI() {
        engine::Ref<RankingBattleScene> scene = RankingBattleScene::Running();
        return scene ? scene->sceneUI : engine::Ref<RankingBattleSceneUI>();
    }
    static RankingBattleSceneUI::UIType Page() {
        engine::Ref<RankingBattleSceneUI> ui = SceneUI();
        return ui ? ui->CurrentPage() : RankingBattleSceneUI::UIType::Max;
    }
    // The ids of the game- and match-server requests queued since the last call; the match
    // statuses (see Reports) and the main menu's own sync left out.
    static std::vector<uint16_t> Requests() {
        std::vector<uint16_t> ids;
        for (const NetworkSend& packet : net().SendQ())
            if (packet.packetType != 10025 && packet.packetType != 10027 && packet.packetType != 7025)
                ids.push_back(packet.packetType);
        net().ResetSendQ();
        return ids;
    }
    // What the scene reported to the match server: "status <n>" and "player <n>".
    std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const Match::MatchProtocol::Message& m : protocol.sent) {
            if (m.body.empty()) continue;
            if (m.id == 10027) out.push_back("status " + std::to_string(m.body[0]));
            else if (m.id == 10025) out.push_back("player " + std::to_string(m.body[0]));
        }
        protocol.sent.clear();
        return out;
    }
    // A match set-up as the pairing reader leaves it, with the entry's loader (continued or not).
    static std::shared_ptr<Match::DataManager> PairedMatch(bool continued, int matchID = 77) {
        auto data = RankingBattleMatchManager::Create_MatchDataManager(Match::GameMode::RankingBattleMatch,
                                                                       Match::GameSubMode::RankingBattle_Simul);
        data->setInfo->gameNo = matchID;
        auto loader = std::make_shared<Match::GameLoader>();
        loader->isContinue = continued;
        data->ApplyGameLoader(loader);
        return data;
    }

    Match::MatchProtocol protocol{nullptr};
};

} // namespace ranking_test

/*
 * Handles server messages that are not tied to one scene and turns them into a toast, a box, a
 * refresh or a scene load. Readers in Net::GProtocol decode the packets; the handlers then look at
 * the client result and, where it matters, at the server code or a flag. Several reactions depend
 * on the scene on view, because a refresh is of use only where its page is up. The handlers for
 * the other two servers know no message and only log.
 */
#include "scenes/protocol/DataGlobalProtocol.h"

#include "app/AppCrash.h"
#include "net/GProtocol.h"
#include "net/NetworkRecords.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "scenes/RankingBattle/RankingBattleRewardPopupUI.h"
#include "scenes/ShopManager.h"
#include "scenes/shop/ShopMainUI.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/ShopOpenEffectBoxUI.h"
#include "scenes/shop/ShopPurchaseBoxUI.h"
#include "ui/ProtocolUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

using Net::PROTOCOL_TYPE;

std::string Name(uint16_t id) { return Net::ProtocolName(SERVER_TYPE::GSERVER, id); }

void LoadLogin() { ProtocolUI::Load(SceneType::LoginScene, true); }

// The refresh is handed to Load as a callback instead of being called right after it, since the
// scene that has to take it is not up yet.
void LoadRankingThenRefresh() {
    ProtocolUI::Load(SceneType::RankingBattleScene, false, [] { ProtocolUI::Refresh(RefreshKey::RankingBattleInfo); });
}

} // namespace

void DataGlobalProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    engine::Log::Info(engine::Format("[ Global ] RECV Packet >> {0} !!", Name(id)));
    switch (static_cast<PROTOCOL_TYPE>(id)) {
    case PROTOCOL_TYPE::E_ACCOUNT_LOGOUT: OnRecv_E_ACCOUNT_LOGOUT(reader); break;
    case PROTOCOL_TYPE::E_BROADCAST_MESSAGE: Net::GProtocol::OnRecv_E_BROADCAST_MESSAGE(reader); break;
    case PROTOCOL_TYPE::E_BROADCAST_NOTICE: Net::GProtocol::OnRecv_E_BROADCAST_NOTICE(reader); break;
    case PROTOCOL_TYPE::A_GAME_INFO_SYNC: OnRecv_A_GAME_INFO_SYNC(reader); break;
    case PROTOCOL_TYPE::E_USER_GOLDENBALL_UPDATE: Net::GProtocol::OnRecv_E_USER_GOLDENBALL_UPDATE(reader); break;
    case PROTOCOL_TYPE::A_GAME_USER_TEAM_INFO: OnRecv_A_GAME_USER_TEAM_INFO(reader); break;
    case PROTOCOL_TYPE::E_SERVER_STATUS: OnRecv_E_SERVER_STATUS(reader); break;
    case PROTOCOL_TYPE::A_TEAMCARD_INVENTORY_EXTEND: OnRecv_A_TEAMCARD_INVENTORY_EXTEND(reader); break;
    case PROTOCOL_TYPE::A_RANKING_BATTLE_INFO: OnRecv_A_RANKING_BATTLE_INFO(reader); break;
    case PROTOCOL_TYPE::A_SHOP_BUY: OnRecv_A_SHOP_BUY(reader); break;
    // The ranking battle's match reward, sent when the match ends: the match scene is still up.
    case PROTOCOL_TYPE::E_EVENT_VERSUS_REWARD: RankingBattleMatchManager::Inst().OnRecv_E_EVENT_VERSUS_REWARD(reader); break;
    // An unknown id is only logged and its content is left unread.
    default: engine::Log::Warning("##Network : " + Name(id)); break;
    }
}

void DataGlobalProtocol::OnRecvMessageAx(uint16_t id, Net::PacketRead&) {
    const std::string name = Net::ProtocolName(SERVER_TYPE::ASERVER, id);
    engine::Log::Warning("##Network : " + name);
    engine::Log::Error(engine::Format("Unknown protocol ax receive!!! : {0}", name));
}

void DataGlobalProtocol::OnRecvMessageLx(uint16_t id, Net::PacketRead&) {
    const std::string name = Net::ProtocolName(SERVER_TYPE::LSERVER, id);
    engine::Log::Warning("##Network : " + name);
    engine::Log::Error(engine::Format("Unknown protocol lx receive!!! : {0}", name));
}

void DataGlobalProtocol::OnRecv_E_ACCOUNT_LOGOUT(Net::PacketRead& reader) {
    uint8_t logoutType = 0;
    if (!Net::GProtocol::OnRecv_E_ACCOUNT_LOGOUT(reader, logoutType).isClientOK()) return;
    // Types 0 and 1 differ only in their text; another type shows no box.
    if (logoutType == 0) ProtocolUI::BoxString(9999005, 1100003);
    else if (logoutType == 1) ProtocolUI::BoxString(9999006, 1100003);
}

void DataGlobalProtocol::OnRecv_A_GAME_INFO_SYNC(Net::PacketRead& reader) {
    uint8_t flag = 0;
    std::shared_ptr<Net::MainToDoListData> todo;
    if (!Net::GProtocol::OnRecv_A_GAME_INFO_SYNC(reader, flag, todo).isClientOK()) return;
    // Flag 1 leads to the login scene, so a to-do list in the same message is not shown.
    if (flag == 1) {
        ProtocolUI::BoxThen(9999009, false, LoadLogin);
        return;
    }
    // The list may be missing even in a good answer, and it is shown only while the main menu is
    // up; in another scene it is dropped.
    if (todo && AppScene::sceneType() == SceneType::MainMenuScene) MainMenuSceneUI::RefreshTodoList(*todo);
}

void DataGlobalProtocol::OnRecv_A_GAME_USER_TEAM_INFO(Net::PacketRead& reader) {
    std::shared_ptr<User::UserTeamData> team;
    // Open needs a real team, so the pointer is tested even after a good result.
    if (Net::GProtocol::OnRecv_A_GAME_USER_TEAM_INFO(reader, team).isOK() && team) LineupPreviewBoxUI::Open(*team);
}

void DataGlobalProtocol::OnRecv_E_SERVER_STATUS(Net::PacketRead& reader) {
    uint8_t state = 0;
    if (!Net::GProtocol::OnRecv_E_SERVER_STATUS(reader, state).isClientOK()) return;
    // Same text and same way to the login scene as flag 1 of the game info sync.
    if (state == 1) ProtocolUI::BoxThen(9999009, false, LoadLogin);
}

void DataGlobalProtocol::OnRecv_A_TEAMCARD_INVENTORY_EXTEND(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_INVENTORY_EXTEND(reader);
    if (!result.isClientOK()) return;
    // Only a granted extension changes the screen: the top bar first, then whatever listens for
    // Expand_Inven. Codes above 2 pass without a message.
    switch (result.server()) {
    case 0:
        MainTopUI::Refresh();
        ProtocolUI::Refresh(RefreshKey::Expand_Inven);
        break;
    case 1: ProtocolUI::Toast(2100081); break;
    case 2: ProtocolUI::Toast(2100082); break;
    default: break;
    }
}

void DataGlobalProtocol::OnRecv_A_RANKING_BATTLE_INFO(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_RANKING_BATTLE_INFO(reader);
    if (!result.isClientOK()) return;
    const int code = result.server();
    // Logged at error level for every code, 0 included, so this line alone is no sign of a
    // failure.
    engine::Log::Error(engine::Format("<color=magenta>result : {0}</color>", code));
    const RankingBattleManager& event = RankingBattleManager::Inst();
    // Taken once, before a case can start a scene load. With the ranking scene up a refresh is
    // enough; otherwise the scene has to be loaded before it can be refreshed.
    const bool inRanking = AppScene::sceneType() == SceneType::RankingBattleScene;
    switch (code) {
    case 0:
        if (inRanking) ProtocolUI::Refresh(RefreshKey::RankingBattleInfo);
        else LoadRankingThenRefresh();
        break;
    case 1:
        if (!event.isNextEvent) {
            ProtocolUI::Toast(3000145);
        } else {
            // With a next event code 1 goes the same way as code 0, and the toast comes on top.
            if (inRanking) ProtocolUI::Refresh(RefreshKey::RankingBattleInfo);
            else LoadRankingThenRefresh();
            ProtocolUI::Toast(3000133);
        }
        break;
    case 2:
        // In the ranking scene the user is led out to the main menu through a box; elsewhere the
        // reward popup opens over the current scene.
        if (inRanking) ProtocolUI::BoxThen(3000156, true, [] { ProtocolUI::Load(SceneType::MainMenuScene, false); });
        else RankingBattleRewardPopupUI::Open();
        break;
    case 3:
        // Expiry is tested before the scene, so an expired timer gives the same toast everywhere
        // and loads nothing.
        if (event.rewardTimer.isExpire()) ProtocolUI::Toast(3000146);
        else if (inRanking) ProtocolUI::Refresh(RefreshKey::RankingBattleInfo);
        else ProtocolUI::Load(SceneType::MainMenuScene, false);
        break;
    case 4:
        // Same order of tests as code 3, with two differences: an expired timer is also logged as
        // an error, and outside the ranking scene this loads that scene, not the main menu.
        if (event.rewardTimer.isExpire()) {
            engine::Log::Error("<color=magenta>이 값이 오면 안됨 ... !!!!!</color>");
            ProtocolUI::Toast(3000146);
        } else if (inRanking) {
            ProtocolUI::Refresh(RefreshKey::RankingBattleInfo);
        } else {
            LoadRankingThenRefresh();
        }
        break;
    case 5: ProtocolUI::Toast(3000135); break;
    default:
        // The developer's own text goes to the log; the user sees the string table's error text.
        engine::Log::Error("<color=blue>OnRecv_A_RANKING_BATTLE_INFO result값 이상 !!!!!!!!!!!!!!!!</color>");
        ProtocolUI::Box(kUnexpectedCodeTextID, code);
        break;
    }
}

void DataGlobalProtocol::OnRecv_A_SHOP_BUY(Net::PacketRead& reader) {
    // Read before the reader runs, so it tells whether a purchase was waiting when this answer
    // came in, whatever the reader does to the count.
    const bool awaited = ShopManager::Inst().purchasesAwaited > 0;
    std::shared_ptr<Net::RewardPackageList> package;
    const Net::Result result = Net::GProtocol::OnRecv_A_SHOP_BUY(reader, package);
    if (!result.isClientOK()) {
        // The answer to a purchase could not be taken: what the server booked is unknown here.
        // The box says so; its Ok restarts at the login scene, whose loads bring the server's
        // wallet, cards and items back. An answer no purchase waited for is only logged.
        if (awaited) ProtocolUI::BoxThen(kPurchaseResyncTextID, false, [] { AppCrash::RestartGame(MsgID::Ok); });
        return;
    }
    const int code = result.server();
    static constexpr int kToasts[] = {2300042, 2300043, 2300044, 2300045, 9999008};
    // Codes start at 1 and the table at 0: code 1 shows 2300042 and code 5 shows 9999008. The
    // upper bound has to match the table's length, or the index runs past its end.
    if (code >= 1 && code <= 5) {
        ProtocolUI::Toast(kToasts[code - 1]);
        return;
    }
    // Codes outside 0 to 5, negative ones included, show a box that carries the code.
    if (code != 0) {
        ProtocolUI::Box(2300046, code);
        return;
    }
    MainTopUI::Refresh();
    // Only code 0 gets this far. The purchase box is closed before the effect box opens, and the
    // effect box is given the package even when it is null.
    ShopPurchaseBoxUI::Close();
    ShopOpenEffectBoxUI::Open(package);
    if (!package) return;
    // A purchase of another type asks the server for a game info sync, whose answer comes back
    // through OnRecv_A_GAME_INFO_SYNC. A Shop purchase refreshes just the goods with its shopUID,
    // and only if the shop's main page is running.
    if (package->shopBuyType != ShopBuyType::Shop) Net::GProtocol::OnSend_R_GAME_INFO_SYNC();
    else if (engine::Ref<ShopMainUI> page = ShopScene::RunningMainPage()) page->RefreshGoods(package->shopUID);
}

void DataGlobalProtocol::OnRecv_E_GAMENOTI_UPDATE(Net::PacketRead& reader) {
    // The reader refreshes the icons and the top bar's notice mark itself.
    Net::GProtocol::OnRecv_E_GAMENOTI_UPDATE(reader);
}

/*
 * Sends the team screen's card and lineup requests and turns their answers into boxes, toasts and
 * refreshes. GProtocol's readers take in each body; the handlers here look at the result and
 * choose what the player sees. Most handlers first drop an unreadable body, then show a failure
 * for a nonzero code, and only then update the screen. The two swap handlers differ, because a
 * swap can succeed on the server and still be refused by the roster. Page updates go only to a
 * lineup page that is running.
 */
#include "scenes/protocol/TeamManageSceneProtocol.h"

#include "app/AppCrash.h"
#include "model/ItemUnits.h"
#include "model/ItemsUtility.h"
#include "model/Roster.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "net/GlobalProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/TeamManage/AutoLineupBoxUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/TeamManage/TeamBattingOrderResultBoxUI.h"
#include "scenes/TeamManage/TeamManageLineupUI.h"
#include "ui/ProtocolUI.h"

namespace {

using Net::PROTOCOL_TYPE;

// The failure box of an answer, also logged with the answer's name and the code.
void FailureBox(const char* message, int stringId, int code) {
    engine::Log::Error(engine::Format("{0} failed : {1}", message, code));
    ProtocolUI::Box(stringId, code);
}

// A swap the server stored but the roster refused: the client's team is no longer the server's.
// The box says so; its Ok restarts at the login scene, whose loads bring the server's team back.
void ResyncBox(const char* message, int stringId) {
    // Logged apart from FailureBox, because the code is 0 here and would read as a success.
    engine::Log::Error(engine::Format("{0} stored by the server but refused by the roster: the team is loaded again", message));
    // The restart waits for the player's Ok, so the box can be read before the scene goes away.
    ProtocolUI::BoxCodeThen(stringId, 0, [] { AppCrash::RestartGame(MsgID::Ok); });
}

} // namespace

bool TeamManageSceneProtocol::Initialize(engine::Ref<IScene> owner) {
    scene = SceneOf<TeamManageScene>(owner, "[PROTOCOL] TeamManage scene object failed!");
    if (!scene) return false;
    NetworkManager::Inst().RegistRecvCallback(Bind(&TeamManageSceneProtocol::OnRecvMessage, "TeamManageSceneProtocol"));
    return true;
}

void TeamManageSceneProtocol::Destroy() {
    scene = {};
    // The global handler takes over at once, so messages that belong to no scene are still handled
    // between scenes.
    NetworkManager::Inst().RegistRecvCallback(&GlobalProtocol::OnRecvMessage);
}

void TeamManageSceneProtocol::OnRecvMessage(uint16_t id, Net::PacketRead& reader) {
    LogRecv("TeamManage", id);
    switch (static_cast<PROTOCOL_TYPE>(id)) {
    case PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP: OnRecv_A_TEAMCARD_LINEUP_SWAP(reader); break;
    case PROTOCOL_TYPE::A_TEAMCARD_LINEUP_BATTER_ORDER: OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(reader); break;
    case PROTOCOL_TYPE::A_TEAMCARD_LINEUP_POSITION_SWAP: OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP(reader); break;
    case PROTOCOL_TYPE::A_TEAMCARD_ENCHANT: OnRecv_A_TEAMCARD_ENCHANT(reader); break;
    case PROTOCOL_TYPE::A_TEAMCARD_RANKUP: OnRecv_A_TEAMCARD_RANKUP(reader); break;
    case PROTOCOL_TYPE::A_TEAMCARD_LOCK: OnRecv_A_TEAMCARD_LOCK(reader); break;
    case PROTOCOL_TYPE::A_TEAMCARD_LINEUP_OPTIMIZE: OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(reader); break;
    case PROTOCOL_TYPE::A_TEAMCARD_TRADE: OnRecv_A_TEAMCARD_TRADE(reader); break;
    // The play record is only read; no box, toast or refresh follows from this handler.
    case PROTOCOL_TYPE::A_TEAMCARD_TOTAL_PLAY_RECORD: Net::GProtocol::OnRecv_A_TEAMCARD_TOTAL_PLAY_RECORD(reader); break;
    default: GlobalProtocol::OnRecvMessage(id, reader); break;
    }
}

void TeamManageSceneProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP(Net::PacketRead& reader) {
    // A swap the roster refused after the server's success: the resync box (code 0).
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_SWAP(reader);
    // The order of the tests carries the meaning. Once isOK has failed, a server code of 0 can
    // only mean that the client side failed, hence the resync. Code 4 gets toast 2100077, and
    // another code, such as 7, gets the failure box.
    if (result.isOK()) ProtocolUI::Refresh(RefreshKey::Card_Swap);
    else if (result.server() == 4) ProtocolUI::Toast(2100077);
    else if (result.server() == 0) ResyncBox("A_TEAMCARD_LINEUP_SWAP", 2100056);
    else FailureBox("A_TEAMCARD_LINEUP_SWAP", 2100056, result.server());
}

void TeamManageSceneProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(Net::PacketRead& reader) {
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_BATTER_ORDER(reader);
    if (!result.isClientOK()) return;
    if (result.server() != 0) return FailureBox("A_TEAMCARD_LINEUP_BATTER_ORDER", 2100058, result.server());
    // The result box opens even if the scene is gone; only the page update below needs the scene.
    TeamBattingOrderResultBoxUI::Open();
    if (!scene) return;
    // The player may have left the lineup page before the answer came, so an empty reference is
    // normal and simply skips the redraw.
    if (engine::Ref<TeamManageLineupUI> page = TeamManageScene::RunningLineupPage()) {
        page->ApplyTop();
        page->ApplyLineup();
    }
}

void TeamManageSceneProtocol::OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP(Net::PacketRead& reader) {
    // As the lineup swap: the resync box when the roster refused what the server stored.
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_POSITION_SWAP(reader);
    // The same reading of code 0 as in the lineup swap, but code 4 has no toast here and goes to
    // the failure box.
    if (result.isOK()) ProtocolUI::Refresh(RefreshKey::Card_Swap);
    else if (result.server() == 0) ResyncBox("A_TEAMCARD_LINEUP_POSITION_SWAP", 2100057);
    else FailureBox("A_TEAMCARD_LINEUP_POSITION_SWAP", 2100057, result.server());
}

void TeamManageSceneProtocol::OnRecv_A_TEAMCARD_ENCHANT(Net::PacketRead& reader) {
    // The reader fills in the uid of the card, which lets the page refresh that card alone.
    int32_t uid = 0;
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_ENCHANT(reader, uid);
    if (!result.isClientOK()) return;
    if (result.server() != 0) return ProtocolUI::Box(2100071, result.server());
    // The top bar is refreshed before the scene test because it does not depend on the lineup
    // page.
    MainTopUI::Refresh();
    if (!scene) return;
    if (engine::Ref<TeamManageLineupUI> page = TeamManageScene::RunningLineupPage()) page->RefreshLevelUp(uid);
}

void TeamManageSceneProtocol::OnRecv_A_TEAMCARD_RANKUP(Net::PacketRead& reader) {
    int32_t uid = 0;
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_RANKUP(reader, uid);
    if (!result.isClientOK()) return;
    // Follows the same steps as the enchant answer, with its own box and the page's rank-up
    // refresh.
    if (result.server() != 0) return ProtocolUI::Box(2100072, result.server());
    MainTopUI::Refresh();
    if (!scene) return;
    if (engine::Ref<TeamManageLineupUI> page = TeamManageScene::RunningLineupPage()) page->RefreshRankUp(uid);
}

void TeamManageSceneProtocol::OnRecv_A_TEAMCARD_LOCK(Net::PacketRead& reader) {
    // The reader requires both outputs, but this handler uses neither: the refresh key alone tells
    // the screen to redraw.
    bool isLock = false;
    std::shared_ptr<PlayerBase> card;
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_LOCK(reader, isLock, card);
    if (!result.isClientOK()) return;
    if (result.server() == 0) ProtocolUI::Refresh(RefreshKey::Card_Lock);
    else FailureBox("A_TEAMCARD_LOCK", 2100059, result.server());
}

void TeamManageSceneProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(Net::PacketRead& reader) {
    std::vector<int32_t> stayed;
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_LINEUP_OPTIMIZE(reader, stayed);
    if (!result.isClientOK()) return;
    if (result.server() != 0) return FailureBox("A_TEAMCARD_LINEUP_OPTIMIZE", 2100060, result.server());
    // The box closes only on success; after a failure it stays open behind the message.
    AutoLineupBoxUI::Close();
    const Roster* roster = UserTeamManager::Inst().roster.get();
    // When the number of cards that stayed equals the full lineup, nothing moved, so a toast
    // replaces the refresh. With a maximum of 25, for example, 25 stayed cards give the toast and
    // 24 give the refresh. Without a roster the comparison is skipped and the refresh runs.
    if (roster && static_cast<int>(stayed.size()) == roster->lineupMaxCount()) ProtocolUI::Toast(2100087);
    else ProtocolUI::Refresh(RefreshKey::AutoLineup);
}

// Builds the list of received items for the trade toast, in the order of the units. Two units with
// counts 3 and 1 give "3 X, 1 Y", where X and Y are the item names.
std::string TeamManageSceneProtocol::TradeText(const ItemUnits& items) {
    std::string text;
    for (int i = 0; i < items.count(); ++i) {
        const std::shared_ptr<ItemUnitEx> item = items.Item(i);
        if (!item) continue;
        // The separator depends on the text so far, not on the index, so a skipped empty first
        // entry leaves no leading comma.
        if (!text.empty()) text += ", ";
        text += engine::Format("{0} {1}", item->itemCount, Items::Utility::GetItemName(item->itemTID, 0));
    }
    return text;
}

void TeamManageSceneProtocol::OnRecv_A_TEAMCARD_TRADE(Net::PacketRead& reader) {
    std::shared_ptr<ItemUnits> items;
    const Net::Result result = Net::GProtocol::OnRecv_A_TEAMCARD_TRADE(reader, items);
    if (!result.isClientOK()) return;
    if (result.server() != 0) return FailureBox("A_TEAMCARD_TRADE", 2100061, result.server());
    // An answer without items still shows the toast, with an empty list in it.
    ProtocolUI::ToastFormat(2100088, items ? TradeText(*items) : std::string());
    MainTopUI::Refresh();
    // Runs after the reader has handled the answer, so the screen redraws from the state it left.
    ProtocolUI::Refresh(RefreshKey::Card_Trade);
}

// Sends both sides of the swap as card uid, lineup index and position. Nothing changes on screen
// here; that waits for the answer.
void TeamManageSceneProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(int32_t destPlayerUID, uint8_t destLineUpIndex,
                                                            uint8_t destLineUpPosition, int32_t srcPlayerUID,
                                                            uint8_t srcLineUpIndex, uint8_t srcLineUpPosition) {
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_SWAP(destPlayerUID, destLineUpIndex, destLineUpPosition, srcPlayerUID,
                                                  srcLineUpIndex, srcLineUpPosition);
}

// The list is only passed through for the length of the call; no pointer to it is kept here.
void TeamManageSceneProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(
    const std::vector<std::shared_ptr<PlayerBase>>* lineupList) {
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_BATTER_ORDER(lineupList);
}

// Unlike the lineup swap, this names the two cards and their positions without lineup indexes.
void TeamManageSceneProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(int32_t playerUID, uint8_t destPosition,
                                                                     int32_t srcPlayerUID, uint8_t srcPosition) {
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_POSITION_SWAP(playerUID, destPosition, srcPlayerUID, srcPosition);
}

void TeamManageSceneProtocol::OnSend_R_TEAMCARD_ENCHANT(int32_t playerUID) {
    Net::GProtocol::OnSend_R_TEAMCARD_ENCHANT(playerUID);
}

void TeamManageSceneProtocol::OnSend_R_TEAMCARD_RANKUP(int32_t playerUID) {
    Net::GProtocol::OnSend_R_TEAMCARD_RANKUP(playerUID);
}

void TeamManageSceneProtocol::OnSend_R_TEAMCARD_LOCK(int32_t playerUID, bool isLock) {
    Net::GProtocol::OnSend_R_TEAMCARD_LOCK(playerUID, isLock);
}

void TeamManageSceneProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(uint8_t lineupType) {
    Net::GProtocol::OnSend_R_TEAMCARD_LINEUP_OPTIMIZE(lineupType);
}

// Takes the uids of the cards to trade; the items received in return arrive with the answer and
// are listed by TradeText.
void TeamManageSceneProtocol::OnSend_R_TEAMCARD_TRADE(const std::vector<int32_t>* uids) {
    Net::GProtocol::OnSend_R_TEAMCARD_TRADE(uids);
}

void TeamManageSceneProtocol::OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD() { Net::GProtocol::OnSend_R_TEAMCARD_TOTAL_PLAY_RECORD(); }

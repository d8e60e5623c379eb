#pragma once
// The game-server codec's tests: the network object with its send queue, the waiting overlay,
// a handful of card rows, the shipped items and the user's model reset for every test; golden bodies are composed
// byte by byte here, independently of the codec's writer.
#include "common/ScreenCalls.h"
#include "model/ItemManager.h"
#include "model/RecordManager.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/tests/CardTestTables.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "scenes/GameNotiManager.h"
#include "scenes/RankingBattleManager.h"
#include "tables/ItemTBL.h"
#include "testing/ClientReset.h"
#include "ui/WaitingUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace gprotocol_test {

using Bytes = std::vector<uint8_t>;

// A body as its layout table gives it: little-endian fields appended in order.
class Wire {
public:
    Wire& u8(int v) { return Put(static_cast<uint64_t>(v), 1); }
    Wire& i16(int v) { return Put(static_cast<uint64_t>(v), 2); }
    Wire& i32(int64_t v) { return Put(static_cast<uint64_t>(v), 4); }
    Wire& i64(int64_t v) { return Put(static_cast<uint64_t>(v), 8); }
    Wire& f64(double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return Put(bits, 8);
    }
    // UTF-16LE units with their byte count.
    Wire& text(std::u16string s) {
        i16(static_cast<int>(s.size() * 2));
        for (char16_t c : s) i16(c);
        return *this;
    }
    Wire& ascii(const std::string& s) {
        i16(static_cast<int>(s.size()));
        for (char c : s) u8(static_cast<uint8_t>(c));
        return *this;
    }
    Wire& raw(const Bytes& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    operator Bytes() const { return bytes; }
    Bytes bytes;

private:
    Wire& Put(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// Card rows: 101 to 110 batters (SS, CF, C, FB, SB, TB, LF, RF, DH-capable CF, SS), 201 to 203
// pitchers (SP, RP, CP).
inline std::vector<card_test::CardRow> Rows() {
    std::vector<card_test::CardRow> rows;
    const PlayerPosition batters[] = {PlayerPosition::SS, PlayerPosition::CF, PlayerPosition::C,  PlayerPosition::FB,
                                      PlayerPosition::SB, PlayerPosition::TB, PlayerPosition::LF, PlayerPosition::RF,
                                      PlayerPosition::CF, PlayerPosition::SS};
    for (int i = 0; i < 10; ++i) {
        card_test::CardRow row;
        row.cardTID = 101 + i;
        row.main = batters[i];
        row.ratings = card_test::Rated(batters[i]);
        rows.push_back(row);
    }
    const PlayerPosition pitchers[] = {PlayerPosition::SP, PlayerPosition::RP, PlayerPosition::CP};
    for (int i = 0; i < 3; ++i) {
        card_test::CardRow row;
        row.cardTID = 201 + i;
        row.main = pitchers[i];
        row.ratings = card_test::Rated(pitchers[i]);
        rows.push_back(row);
    }
    return rows;
}

class GProtocolTest : public card_test::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        LoadCards(Rows());
        ASSERT_TRUE(ItemTBL::Inst().Initialize());
        Unlock();
        NetworkManager::Initialize(nullptr);
        net().ResetSendQ();
        overlayObject = engine::Object::Create("Waiting");
        WaitingUI::main = overlayObject->AddComponent<WaitingUI>();
        ResetModel();
    }
    void TearDown() override {
        net().Release();
        net().ResetSendQ();
        WaitingUI::main = {};
        Unlock();
        ResetModel();
        ItemTBL::Inst().Destroy();
        CardTablesTest::TearDown();
    }
    static void Unlock() { testing_support::UnlockAllRequests(); }
    static void ResetModel() {
        testing_support::ResetClientModel();
        RankingBattleManager::Inst() = std::move(*RankingBattleManager::MakeSpare());
        RankingBattleManager::Inst().Initialize();
        GameNotiManager::Inst().Initialize();
        ScreenCalls::Reset();
    }

    static NetworkManager& net() { return NetworkManager::Inst(); }
    static Roster& roster() { return *UserTeamManager::Inst().roster; }
    static int overlay() { return WaitingUI::main->activeCount; }

    // What the writers queued, oldest first.
    static std::vector<NetworkSend> Queued() { return {net().SendQ().begin(), net().SendQ().end()}; }
    // The one message queued since the last call, checked against its id, link and cipher.
    static Bytes TakeOne(uint16_t id, SERVER_TYPE server = SERVER_TYPE::GSERVER,
                         PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE) {
        const std::vector<NetworkSend> queued = Queued();
        net().ResetSendQ();
        EXPECT_EQ(queued.size(), 1u) << id;
        if (queued.size() != 1) return {};
        EXPECT_EQ(queued[0].packetType, id);
        EXPECT_EQ(queued[0].serverType, server) << id;
        EXPECT_EQ(queued[0].eENC, enc) << id;
        return queued[0]._buff;
    }
    // A received message of the link.
    static Net::PacketRead Received(uint16_t id, const Bytes& body, SERVER_TYPE server = SERVER_TYPE::GSERVER) {
        Net::PacketRead reader(id, body);
        reader.serverType = static_cast<int32_t>(server);
        return reader;
    }
    // A card of the row in the inventory, at rank and level.
    static std::shared_ptr<PlayerBase> Give(int uid, int tid, int rank = 1, int level = 1) {
        std::shared_ptr<PlayerBase> card = roster().BuildToInven(uid, tid);
        if (card && card->playerUpgrade)
            card->playerUpgrade->SetCardUpgradeData(static_cast<uint8_t>(level), static_cast<uint8_t>(rank));
        return card;
    }
    // Cards 1 (SS, slot 0), 2 (CF, slot 1) and 3 (C, slot 2) in the lineup, 4 (SS) in the inventory.
    static void Lineup() {
        Give(1, 101);
        Give(2, 102);
        Give(3, 103);
        Give(4, 110);
        roster().MoveInvenToLineup(1, 0, PlayerPosition::SS);
        roster().MoveInvenToLineup(2, 1, PlayerPosition::CF);
        roster().MoveInvenToLineup(3, 2, PlayerPosition::C);
    }
    static int Lines(const std::string& fragment) {
        int n = 0;
        for (const std::string& line : engine::Log::Lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    engine::Ref<engine::Object> overlayObject;
};

} // namespace gprotocol_test

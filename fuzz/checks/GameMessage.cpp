// The game-server and login-server answers and events and the match server's entry
// (Net::GProtocol's readers) on a fresh client model. Input: the message id (2 bytes, little-endian), then its body.
// Checks: a body the reader refuses (its one line) gives Failed, not OK, and leaves the model
// as it was; a body it took whole (nothing left over) is refused once its last byte is cut.
#include "fuzz/FuzzTarget.h"
#include "fuzz/checks/ClientSetUp.h"
#include "fuzz/checks/GameReaders.h"

#include "model/ItemBase.h"
#include "model/ItemManager.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"

#include "engine/core/Log.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using orv3fuzz::Outcome;
using orv3fuzz::Reader;
using Net::PacketRead;

// The user's model as text: account, wallet, counters, every card and item.
std::string Model() {
    std::ostringstream out;
    const UserInfo& user = UserInfo::Inst();
    out << user.accountID() << '|' << user.accountName() << '|' << user.accountProfileUID() << '|'
        << int(user.accountNationTID()) << '|' << user.accountExp() << '|' << user.nameChangeCount << '|'
        << user.teamChangeCount << '|' << user.nationChangeCount << '|' << user.maxPlayerInvenCount << '|'
        << user.goldenballBoxTID() << '|' << user.curStoredValue() << '\n';
    for (MoneyType m : {MoneyType::Gold, MoneyType::Cash, MoneyType::Charge, MoneyType::GoldenBall})
        out << user.GetMoney(m) << ',';
    out << '\n';
    if (const auto& roster = UserTeamManager::Inst().roster) {
        for (const auto& card : roster->GetPlayers())
            if (card)
                out << card->cardUID << ':' << card->cardTID() << ':' << int(card->playerLevel()) << ':'
                    << int(card->playerRank()) << ':' << card->isLock << ':' << card->rosterNO << ':'
                    << card->batterIndex << ':' << card->pitcherIndex << ' ';
    }
    out << '\n';
    for (const auto& item : ItemManager::Inst().itemList)
        if (item) out << item->itemUID << ':' << item->itemTID() << ':' << item->itemCount() << ' ';
    return out.str();
}


struct Run {
    Outcome outcome;
    bool refused = false;
    bool unchanged = false;
    size_t left = 0;
};

Run Read(uint16_t id, const Reader& reader, const std::vector<uint8_t>& body) {
    orv3fuzz::ResetClient();
    const std::string before = Model();
    PacketRead pr(id, body);
    pr.serverType = static_cast<int32_t>(id >= 12000 ? SERVER_TYPE::LSERVER : SERVER_TYPE::GSERVER);
    Run run;
    run.outcome = reader(pr);
    run.left = pr.Remaining();
    run.refused = orv3fuzz::CodecRefused();
    run.unchanged = Model() == before;
    return run;
}

} // namespace

ORV3_FUZZ_TARGET(GameMessage) {
    if (size > 65536 || size < 2) return 0;
    if (!orv3fuzz::ClientReady("GameMessage")) return 0;
    const auto id = static_cast<uint16_t>(data[0] | (data[1] << 8));
    const auto it = orv3fuzz::GameReaders().find(id);
    if (it == orv3fuzz::GameReaders().end()) return 0;
    const std::vector<uint8_t> body(data + 2, data + size);
    const Run run = Read(id, it->second, body);
    if (run.refused) {
        ORV3_FUZZ_CHECK(!run.outcome.ok, "a refused body reported OK");
        ORV3_FUZZ_CHECK(!run.outcome.hasResult || run.outcome.failed, "a refused body not reported as Failed");
    }
    if (run.refused || run.outcome.failed) ORV3_FUZZ_CHECK(run.unchanged, "a refused body changed the model");
    if (!run.refused && run.outcome.ok && run.left == 0 && !body.empty()) {
        const Run cut = Read(id, it->second, std::vector<uint8_t>(body.begin(), body.end() - 1));
        ORV3_FUZZ_CHECK(cut.refused, "a body cut short was not refused");
        ORV3_FUZZ_CHECK(!cut.outcome.ok, "a body cut short reported OK");
        ORV3_FUZZ_CHECK(cut.unchanged, "a body cut short changed the model");
    }
    orv3fuzz::ResetClient();
    return 0;
}

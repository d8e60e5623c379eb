// The line each client of a network match writes once a pitch is settled: its number, inning and
// half, count, runners, score, the pitch's kind and the nine fielders where they stand (after a
// foul or a ball in play where they stood as its play ended here), so the two clients' logs can
// be held side by side.
#include "app/Log.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "mechanism/Actor.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"
#include "net/MatchProtocol.h"

#include <array>
#include <cstdio>

namespace Match {

namespace {

constexpr const char* kTag = "[SYNC]";
constexpr std::array<const char*, 9> kRoles{"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// pickoff, called strike, swing (and miss), ball, foul, inplay or none; " steal" when a runner went.
std::string PitchKind(const GameInfo& info) {
    std::string kind;
    if (info.holdBase >= BaseType::Base_1 && info.holdBase <= BaseType::Base_3) {
        kind = "pickoff";
    } else {
        switch (info.hitResult()) {
        case HitResult::None: kind = "none"; break;
        case HitResult::Strike:
        case HitResult::StrikeOut: kind = info.isSwing ? "swing" : "strike"; break;
        case HitResult::Ball:
        case HitResult::Balls:
        case HitResult::HitByPitch: kind = "ball"; break;
        case HitResult::Foul: kind = "foul"; break;
        default: kind = info.isFoul() ? "foul" : "inplay"; break;
        }
    }
    if (info.isSteal()) kind += " steal";
    return kind;
}

int RunnerCard(E_PLAYER_POSITION role) {
    const Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(role);
    return runner && runner->GetActor() ? runner->GetActor()->cardTID : 0;
}

// " fielders P(x,z) C(x,z) ... RF(x,z)" as they stand.
std::string Fielders() {
    std::string part = " fielders";
    const Vark::Mechanism::DefenseManager* defense = Vark::Mechanism::Instance::DEFENSE_MANAGER.get();
    for (size_t slot = 0; slot < kRoles.size(); ++slot) {
        const Vark::Mechanism::DPlayer* fielder = defense ? defense->GetDPlayer(static_cast<int>(slot)) : nullptr;
        char one[48];
        if (fielder) {
            // A fielder walking off is logged where he began: each client walks him its own way.
            const engine::Vector3 at = fielder->WalkOffFrom().value_or(fielder->FootStepPos());
            std::snprintf(one, sizeof one, " %s(%.2f,%.2f)", kRoles[slot], static_cast<double>(at.x),
                          static_cast<double>(at.z));
        } else {
            std::snprintf(one, sizeof one, " %s(-)", kRoles[slot]);
        }
        part += one;
    }
    return part;
}

} // namespace

void MatchProtocol::NoteSyncSettled() {
    if (!gameMgr || !gameMgr->gameInfo) return;
    syncKind = PitchKind(*gameMgr->gameInfo);
    syncPending = true;
}

void MatchProtocol::LogSync() {
    if (!syncPending || !gameMgr || !gameMgr->gameInfo) return;
    syncPending = false;
    Vark::Log::Output(kTag, "{0}", SyncLine(syncThrows, syncKind));
}

void MatchProtocol::NoteSyncPlayEnd() {
    if (!syncFielders.empty() || !gameMgr || !gameMgr->gameInfo) return;
    const GameInfo& info = *gameMgr->gameInfo;
    if (info.isHit() || info.isFoul()) syncFielders = Fielders();
}

std::string MatchProtocol::SyncLine(int pitch, const std::string& kind) const {
    if (!gameMgr || !gameMgr->gameInfo) return {};
    const GameInfo& info = *gameMgr->gameInfo;
    char head[160];
    std::snprintf(head, sizeof head, "pitch %d %d%c B%d S%d O%d bases %d/%d/%d score %d-%d play %s", pitch,
                  info.inning(), info.inningType() == InningType::Bottom ? 'B' : 'T', info.ballCount,
                  info.strikeCount, info.outCount, RunnerCard(E_PLAYER_POSITION::ePP_RUNNER_1B),
                  RunnerCard(E_PLAYER_POSITION::ePP_RUNNER_2B), RunnerCard(E_PLAYER_POSITION::ePP_RUNNER_3B),
                  info.awayScore(), info.homeScore(), kind.c_str());
    return head + (syncFielders.empty() ? Fielders() : syncFielders);
}

} // namespace Match

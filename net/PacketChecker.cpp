/*
 * Polls the lock lists from the frame update and clears requests that went unanswered too long.
 * Active attaches and configures the component, Update paces the checks, and Checking frees the
 * overdue locks before it calls the report.
 */
#include "net/PacketChecker.h"

#include "net/GameKeeper.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/Packet.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

constexpr uint16_t kInningChange = static_cast<uint16_t>(Net::PROTOCOL_TYPE_AX::R_MATCH_INGAME_INNING_CHANGE);

} // namespace

engine::Ref<PacketChecker> PacketChecker::Active(const engine::Ref<engine::Object>& object, float normalTime,
                                                 dgOnDisorder onDisorder) {
    if (!object) return {};
    engine::Ref<PacketChecker> checker = object->GetComponent<PacketChecker>();
    // An existing watchdog is reused, and its limit and report are overwritten.
    if (!checker) checker = object->AddComponent<PacketChecker>();
    checker->normalTime = normalTime;
    checker->onDisorder = std::move(onDisorder);
    return checker;
}

void PacketChecker::Refresh(float normalTime) {
    if (engine::Ref<PacketChecker> checker = engine::Object::FindFirstOfType<PacketChecker>()) checker->normalTime = normalTime;
}

void PacketChecker::UnlockAll() {
    Net::Packet::LogLockedPacket();
    Net::Packet::UnlockAll();
    Net::Packet::UnlockAllAX();
}

void PacketChecker::Update() {
    sinceCheck_ += engine::Time::DeltaTime();
    if (sinceCheck_ < 1.0f) return;
    // Subtracting keeps the remainder: 1.03 s leaves 0.03 for the next round. A 3.5 s frame leaves
    // 2.5, so the following frames check too.
    sinceCheck_ -= 1.0f;
    Checking();
}

void PacketChecker::Checking() {
    if (pauseState || !Net::Packet::IsDisorder(normalTime)) return;
    engine::Log::Error("~~~~~~~~~~~~ Network packet disorder ~~~~~~~~~~~~");
    // Read before the locks are freed; held before and gone after means that this very lock
    // expired. A younger one stays and the match keeps waiting.
    const bool inningChange = Net::Packet::IsLock(kInningChange, SERVER_TYPE::ASERVER);
    Net::Packet::UnlockExpired(normalTime);
    // An inning change whose answer never came holds the match no longer: it moves on as after a
    // refused request.
    if (inningChange && !Net::Packet::IsLock(kInningChange, SERVER_TYPE::ASERVER))
        Match::GameKeeper::UnPauseInningChange();
    if (onDisorder) onDisorder();
}

void PacketChecker::OnApplicationPause(bool paused) {
    pauseState = paused;
    // Lock ages run on real time, which goes on during a pause, so they restart here.
    if (!paused) Net::Packet::RefreshLockTime();
}

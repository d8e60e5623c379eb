/*
 * Keeps three lists of pending requests and frees their locks by answer, by id, by age or all at
 * once. Lock adds an entry and RaiseOverlay may mark it; Free then lowers the overlay for marked
 * entries only. The age checks and the log cover the game and match lists, not the login list. The
 * lists are shared by the whole process and are used here without any locking of threads.
 */
#include "net/Packet.h"

#include "ui/WaitingUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Net {

namespace {

std::vector<Packet::Entry> gGame;
std::vector<Packet::Entry> gMatch;
std::vector<Packet::Entry> gLogin;

double Now() { return engine::Time::RealtimeSinceStartupAsDouble(); }

} // namespace

double Packet::lockedTime = 0;

std::vector<Packet::Entry>& Packet::Of(SERVER_TYPE list) {
    if (list == SERVER_TYPE::ASERVER) return gMatch;
    if (list == SERVER_TYPE::LSERVER) return gLogin;
    // Every kind other than ASERVER and LSERVER lands in the game list.
    return gGame;
}

const std::vector<Packet::Entry>& Packet::List(SERVER_TYPE list) { return Of(list); }

bool Packet::IsLock(uint16_t id, SERVER_TYPE list) {
    const std::vector<Entry>& entries = Of(list);
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
}

bool Packet::Lock(uint16_t id, SERVER_TYPE list, uint16_t answer) {
    // Refusing a duplicate keeps at most one entry per id in a list, so Release can stop at the
    // first match.
    if (IsLock(id, list)) return false;
    lockedTime = Now();
    // Without a given answer, request 100 waits for 101. An answer of 0 cannot be asked for, as 0
    // selects this default.
    Of(list).push_back(Entry{id, lockedTime, false, answer != 0 ? answer : static_cast<uint16_t>(id + 1)});
    return true;
}

void Packet::MarkOverlay(uint16_t id, SERVER_TYPE list) {
    for (Entry& entry : Of(list))
        if (entry.id == id) entry.overlay = true;
}

void Packet::RaiseOverlay(uint16_t id, SERVER_TYPE list) {
    // Without an entry to mark, nothing would later lower the overlay, so it is not raised.
    if (!IsLock(id, list)) return;
    WaitingUI::Active(true);
    MarkOverlay(id, list);
}

void Packet::Unlock(uint16_t id, SERVER_TYPE list) {
    std::vector<Entry>& entries = Of(list);
    // Drops the entry without calling Free, so an overlay it raised stays up; Release is the call
    // that lowers it.
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

bool Packet::Release(uint16_t id, SERVER_TYPE list) {
    std::vector<Entry>& entries = Of(list);
    auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries.end()) return false;
    // Copied because erasing invalidates the iterator, while Free still needs the overlay mark.
    const Entry entry = *it;
    entries.erase(it);
    Free(entry);
    return true;
}

int Packet::OnAnswer(uint16_t answer, SERVER_TYPE list) {
    std::vector<Entry>& entries = Of(list);
    std::vector<Entry> freed;
    std::erase_if(entries, [&](const Entry& e) {
        if (e.answer != answer) return false;
        // Requests with different ids may wait for the same answer, so all matches are collected,
        // and their overlays are lowered once the list is up to date.
        freed.push_back(e);
        return true;
    });
    for (const Entry& entry : freed) Free(entry);
    return static_cast<int>(freed.size());
}

void Packet::Free(const Entry& entry) {
    if (entry.overlay) WaitingUI::Active(false);
}

void Packet::Clear(SERVER_TYPE list) {
    std::vector<Entry> entries;
    // The list is already empty when the overlays are lowered.
    entries.swap(Of(list));
    for (const Entry& entry : entries) Free(entry);
}

void Packet::RefreshLockTime() {
    lockedTime = Now();
    for (std::vector<Entry>* entries : {&gGame, &gMatch, &gLogin})
        for (Entry& entry : *entries) entry.lockedAt = lockedTime;
}

bool Packet::IsDisorder(float normalTime) {
    const double now = Now();
    // With a limit of 30, a lock taken at 100 is not overdue at 129.9 but is at 130. UnlockExpired
    // uses the same boundary, so what is reported here is also freed there.
    for (const std::vector<Entry>* entries : {&gGame, &gMatch})
        for (const Entry& entry : *entries)
            if (now - entry.lockedAt >= normalTime) return true;
    return false;
}

int Packet::UnlockExpired(float normalTime) {
    const double now = Now();
    int freed = 0;
    for (std::vector<Entry>* entries : {&gGame, &gMatch}) {
        std::vector<Entry> kept;
        for (const Entry& entry : *entries) {
            if (now - entry.lockedAt < normalTime) {
                kept.push_back(entry);
                continue;
            }
            engine::Log::Error(engine::Format("[NETWORK] lock of {0} freed after {1} s without an answer", entry.id,
                                              static_cast<int>(now - entry.lockedAt)));
            Free(entry);
            ++freed;
        }
        entries->swap(kept);
    }
    return freed;
}

void Packet::LogLockedPacket() {
    for (const Entry& entry : gGame) engine::Log::Info(engine::Format("[NETWORK] locked packet {0}", entry.id));
    for (const Entry& entry : gMatch) engine::Log::Info(engine::Format("[NETWORK] locked packet AX {0}", entry.id));
}

} // namespace Net

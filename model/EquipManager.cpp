/*
 * Keeps the state of owned pieces, counts active kinds and records the uniform chosen per game
 * mode. ActiveKind holds its counts and its bit set in step, so both must change together through
 * Add, Remove and Clear.
 */
#include "model/EquipManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace User {

EquipBase::EquipBase(int TID, bool isUsed, bool isPeriod, int expireHour, int remainExpireSecond) : TID(TID) {
    Modify(isUsed, isPeriod, expireHour, remainExpireSecond);
}

void EquipBase::Modify(bool used, bool period, int hour, int remainSecond) {
    isUsed = used;
    isPeriod = period;
    expireHour = hour;
    remainExpireSecond = remainSecond;
    // The timer starts only for a used periodic piece; otherwise it is left as it was.
    if (isUsed && isPeriod) expireTimer.Active(remainExpireSecond);
}

void EquipBase::SetEquipState(bool equip) { isEquip = equip && isValid; }

void ActiveKind::Add(int kind) {
    ActiveKindData* data = Get(kind);
    if (!data) {
        list.push_back(ActiveKindData{kind, 0});
        // Taken after push_back, which may move the elements; pointers obtained earlier from Get
        // may no longer hold.
        data = &list.back();
    }
    ++data->count;
    activeKindType.Active(kind);
}

void ActiveKind::Remove(int kind) {
    ActiveKindData* data = Get(kind);
    if (!data) return;
    --data->count;
    if (data->count <= 0) {
        data->count = 0;
        // The entry stays in the list at count 0 for a later Add to reuse. After two Adds, the
        // first Remove leaves the bit set and the second clears it.
        activeKindType.Remove(kind);
    }
}

ActiveKindData* ActiveKind::Get(int kind) {
    for (ActiveKindData& data : list)
        if (data.kind == kind) return &data;
    return nullptr;
}

void ActiveKind::Clear() {
    activeKindType.Clear();
    list.clear();
}

namespace {

// The slot of a game mode in the chosen ids; -1 for the modes without one.
int ModeSlot(Match::GameMode gameMode) {
    const int slot = static_cast<int>(gameMode);
    if (slot >= 0 && slot < 3) return slot;
    engine::Log::Error(
        engine::Format("[EQUIP] Uniform : no uniform for the game mode {0}", engine::EnumName(gameMode)));
    return -1;
}

} // namespace

int Uniform::operator[](int i) const {
    if (i < 0 || static_cast<size_t>(i) >= TIDs.size()) return 0;
    return TIDs[static_cast<size_t>(i)];
}

bool Uniform::SetCurrent(Match::GameMode gameMode, int TID) {
    // Ownership is tested first, so an id not owned is refused without a log line.
    if (std::find(TIDs.begin(), TIDs.end(), TID) == TIDs.end()) return false;
    const int slot = ModeSlot(gameMode);
    if (slot < 0) return false;
    currentTID[static_cast<size_t>(slot)] = TID;
    return true;
}

int Uniform::GetCurrent(Match::GameMode gameMode) const {
    const int slot = ModeSlot(gameMode);
    return slot < 0 ? 0 : currentTID[static_cast<size_t>(slot)];
}

} // namespace User

#pragma once
// The user's team equipment: owned pieces that may run for a period, one of them in use, a
// counter of active kinds, and the uniform chosen per game mode.
#include "app/ExpireTimer.h"
#include "app/GameMode.h"
#include "common/Bit32Flag.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace User {

// One owned piece.
class EquipBase {
public:
    EquipBase(int TID, bool isUsed, bool isPeriod, int expireHour, int remainExpireSecond);
    virtual ~EquipBase() = default;

    // A used periodic piece expires remainExpireSecond seconds from now.
    void Modify(bool isUsed, bool isPeriod, int expireHour, int remainExpireSecond);
    // Equipped only while valid.
    void SetEquipState(bool isEquip);

    int TID = 0;
    // Its period has started.
    bool isUsed = false;
    // Owned for a limited time.
    bool isPeriod = false;
    int expireHour = 0;
    int remainExpireSecond = 0;
    ExpireTimer expireTimer;
    bool isValid = false;
    bool isEquip = false;
};

class ActiveKindData {
public:
    bool isActive() const { return count > 0; }

    int kind = 0;
    int count = 0;
};

// How many pieces of each kind are active, with one bit per active kind.
class ActiveKind {
public:
    void Add(int kind);
    // At 0 or less the count stays 0 and the bit is cleared; nothing for an unknown kind.
    void Remove(int kind);
    bool IsActive(int kind) const { return activeKindType.IsActive(kind); }
    ActiveKindData* Get(int kind);
    void Clear();

    std::vector<ActiveKindData> list;
    Bit32Flag activeKindType;
};

class ActiveFilterData {
public:
    ActiveFilterData(int index, int kind) : index(index), kind(kind) {}

    int index = 0;
    int kind = 0;
};

template <class T>
class EquipManager {
    static_assert(std::is_base_of_v<EquipBase, T>, "EquipManager<T>: T must derive from User::EquipBase");

public:
    using Piece = std::shared_ptr<T>;

    EquipManager() = default;
    virtual ~EquipManager() = default;

    virtual void Initialize() {
        Reset();
        activeKind.Add(0);
    }

    virtual void Reset() {
        activeKind.Clear();
        list.clear();
        current.reset();
    }

    // A used periodic piece with no time left is not taken.
    virtual void Add(Piece item) {
        if (!item) return;
        if (item->isPeriod && item->isUsed && item->remainExpireSecond <= 0) return;
        list.push_back(std::move(item));
    }

    virtual bool Remove(int TID) {
        auto it = Find(TID);
        if (it == list.end()) return false;
        (*it)->SetEquipState(false);
        list.erase(it);
        return true;
    }

    // Drops the used periodic pieces whose time is up; the current one among them leaves no
    // current piece.
    virtual void DistroyExpireEquips() {
        std::vector<Piece> expired;
        for (const Piece& piece : list)
            if (piece->isPeriod && piece->isUsed && piece->expireTimer.isExpire()) expired.push_back(piece);
        for (const Piece& piece : expired) {
            piece->SetEquipState(false);
            list.erase(std::find(list.begin(), list.end(), piece));
            if (piece == current) current.reset();
        }
    }

    // Starts an owned piece's period and makes it current; isOnTimer is not used.
    virtual void Equip(int TID, bool isOnTimer, int expireHour, int remainSecond) {
        (void)isOnTimer;
        Piece piece = Get(TID);
        if (!piece) return;
        piece->Modify(true, piece->isPeriod, expireHour, remainSecond);
        SetCurrent(TID);
    }

    // No filter list yet.
    virtual std::optional<std::vector<ActiveFilterData>> GetActiveFilterList() { return std::nullopt; }

    bool SetCurrent(int TID) {
        Piece piece = Get(TID);
        if (!piece) return false;
        if (current) current->SetEquipState(false);
        current = piece;
        current->SetEquipState(true);
        return true;
    }
    Piece GetCurrent() const { return current; }
    int GetCurrentTID() const { return current ? current->TID : 0; }
    bool isContain(int TID) const { return Get(TID) != nullptr; }
    Piece Get(int TID) const {
        auto it = Find(TID);
        return it == list.end() ? nullptr : *it;
    }
    const std::vector<Piece>& equipList() const { return list; }
    int count() const { return static_cast<int>(list.size()); }

    // In order of addition.
    std::vector<Piece> list;
    Piece current;
    ActiveKind activeKind_TBL;
    ActiveKind activeKind;

private:
    typename std::vector<Piece>::const_iterator Find(int TID) const {
        return std::find_if(list.begin(), list.end(), [TID](const Piece& piece) { return piece->TID == TID; });
    }
};

// The owned uniforms and the one chosen for each game mode.
class Uniform {
public:
    // The i-th owned id; 0 when there is none at i.
    int operator[](int i) const;
    void Add(int TID) { TIDs.push_back(TID); }
    // The owned ids only; the chosen ones stay.
    void Reset() { TIDs.clear(); }
    // Only an owned id, and only for NetworkMatch, BasicMatch and RankingBattleMatch.
    bool SetCurrent(Match::GameMode gameMode, int TID);
    int GetCurrent(Match::GameMode gameMode) const;

    std::vector<int> TIDs;
    std::array<int, 3> currentTID{};
};

} // namespace User

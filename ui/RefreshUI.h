#pragma once
// RefreshUI: the refresh bus. A panel registers its redraw action under a key when it is set up
// and drops it when it is cleared; an answer handler that changed the user model refreshes the
// key, and every action under it runs in registration order.
//
//   RefreshUI::Add([self] { if (self) self->Refresh(); }, RefreshKey::Card_Lock, 0, self);
//   RefreshUI::Refresh(RefreshKey::Card_Lock);
//   RefreshUI::Remove(RefreshKey::Card_Lock, self);   // only this panel's actions
//
// UIRefresh is a self-contained list of typed actions made per owner.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

ENGINE_ENUM(RefreshKey, (GetPlayerCard, 0), (GetMyClubPoint, 1), (UserInfo, 2), (AutoLineup, 3), (Card_LevelUp, 4),
            (Card_RankUp, 5), (Card_Lock, 6), (Card_Swap, 7), (Card_Trade, 8), (Expand_Inven, 9),
            (Main_GBBoxOpen, 10), (RankingBattleInfo, 11))

class RefreshUI : public Singleton<RefreshUI> {
    friend class Singleton<RefreshUI>;

public:
    using Callback = std::function<void()>;

    class RefreshUIData {
    public:
        int UID = 0;
        Callback action;
        // The panel that registered it, when given: its death ends the registration.
        engine::Ref<engine::Component> owner;
        bool hasOwner = false;
        // Registration order over the whole bus.
        uint64_t serial = 0;

        // Runs the action when there is one.
        void Action() const;
    };

    void Initialize();
    // Empties every list, then the dictionary.
    void Clear();
    // Clear, then no dictionary until the next Initialize.
    void Destroy();
    bool IsInitialized() const { return dics.has_value(); }

    // Appends (uid, action) to the key's list, made on the key's first use. With an owner, the
    // record is skipped and dropped once that component is gone.
    static void Add(Callback action, int key, int uid = 0);
    static void Add(Callback action, RefreshKey key, int uid = 0);
    static void Add(Callback action, RefreshKey key, int uid, const engine::Ref<engine::Component>& owner);
    // Every action of the key in registration order, also those added while the pass runs; the
    // pass ends when an action removes the key.
    static void Refresh(int key);
    static void Refresh(RefreshKey key);
    // The first record of the key with that uid.
    static void Refresh(int key, int uid);
    static void Refresh(RefreshKey key, int uid);
    // Drops every action of the key, whoever registered it.
    static void Remove(int key);
    static void Remove(RefreshKey key);
    // Drops the first record of the key with that uid; the key stays.
    static void Remove(int key, int uid);
    static void Remove(RefreshKey key, int uid);
    // Drops the owner's records of the key, leaving other panels' registrations; the key stays.
    static void Remove(RefreshKey key, const engine::Ref<engine::Component>& owner);

    // The records of the key (0 for an absent key).
    static int Count(RefreshKey key);

private:
    RefreshUI() = default;
    using List = std::vector<RefreshUIData>;
    // Shared so that a pass keeps its list alive while an action removes the key.
    std::optional<std::map<int, std::shared_ptr<List>>> dics;
    uint64_t lastSerial = 0;

    std::shared_ptr<List> Find(int key) const;
    static void Append(int key, RefreshUIData data);
};

// A list of keyed actions with their own type, arguments and a run-once flag. The key chooses
// what Remove drops; the act's type chooses what Action runs.
class UIRefresh {
public:
    class ACT {
    public:
        virtual ~ACT() = default;
        virtual int type() const = 0;
        virtual bool isValid() const = 0;
        // Nothing when not valid; a run-once act is dropped after it ran.
        virtual void Action() = 0;
    };

    template <class... Args>
    class UIAction : public ACT {
    public:
        UIAction(int type, std::function<void(Args...)> action, Args... args, bool isOnlyOne)
            : type_(type), action_(std::move(action)), args_(std::move(args)...), isOnlyOne_(isOnlyOne) {}
        int type() const override { return type_; }
        bool isValid() const override { return static_cast<bool>(action_); }
        void Action() override {
            if (!action_) return;
            std::function<void(Args...)> run = action_;
            if (isOnlyOne_) action_ = nullptr;
            std::apply(run, args_);
        }

    private:
        int type_;
        std::function<void(Args...)> action_;
        std::tuple<Args...> args_;
        bool isOnlyOne_;
    };

    struct VAL {
        int key = 0;
        std::shared_ptr<ACT> act;
    };

    UIRefresh() { list.reserve(64); }

    // False for a missing act.
    bool Register(int key, std::shared_ptr<ACT> act);
    // Every valid act of that type, in order.
    void Action(int type);
    void Remove(int key);
    // The acts that are no longer valid.
    void Remove();
    void Clear() { list.clear(); }

    std::vector<VAL> list;
};

#pragma once
// IState and TStateManager<T>: a state machine keyed by an enum whose states are
// objects with enter, execute and exit steps. A change happens at once inside ChangeState
// (Exit of the old state, then Enter of the new one); a change to the current key is refused
// unless forced. No operation is virtual. States are shared: a removed key's object stays
// current until the next change.
#include "engine/core/Enum.h"
#include "engine/core/Exception.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

template <class T>
class TStateManager {
    static_assert(std::is_enum_v<T>, "TStateManager<T>: T is an enum");

public:
    using StatePtr = std::shared_ptr<IState>;

    TStateManager() = default;

    bool Initialize() { return true; }

    // Exit of the current object (once), then every registration is dropped; the two keys stay.
    void Destroy() {
        StatePtr current = std::move(currentObject);
        currentObject.reset();
        if (current) current->Exit();
        previousObject.reset();
        dicState.clear();
    }

    void Update() {
        if (StatePtr current = currentObject) current->Execute();
    }

    // A key already registered is an error and leaves the registration unchanged.
    void Add(T key, StatePtr state) {
        if (dicState.count(key))
            throw engine::ArgumentException("An item with the same key has already been added. Key: " + KeyText(key));
        dicState.emplace(key, std::move(state));
    }

    void Remove(T key) { dicState.erase(key); }

    StatePtr Find(T key) const {
        auto it = dicState.find(key);
        return it == dicState.end() ? StatePtr() : it->second;
    }

    bool IsState(T key) const { return currentState == key; }

    // False (nothing happens) for the current key unless forced. An unregistered key becomes
    // current with no object.
    bool ChangeState(T key, bool forced) {
        if (!forced && IsState(key)) return false;
        if (StatePtr leaving = currentObject) leaving->Exit();
        previousState = currentState;
        previousObject = currentObject;
        currentState = key;
        currentObject = Find(key);
        if (StatePtr entering = currentObject) entering->Enter();
        return true;
    }

    std::map<T, StatePtr> dicState;
    T currentState{};
    StatePtr currentObject;
    T previousState{};
    StatePtr previousObject;

private:
    static std::string KeyText(T key) {
        if constexpr (engine::NamedEnum<T>)
            return engine::EnumName(key);
        else
            return std::to_string(static_cast<long long>(key));
    }
};

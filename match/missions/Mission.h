#pragma once
// Match::Mission: one goal of a match with its state, its terms (what is counted and when the goal
// is reached or broken) and optional controls applied while it runs.
#include "engine/core/Enum.h"

#include <memory>
#include <string>

namespace Match {

class GameManager;

class Mission {
public:
    // eRemain is only a check result: no change.
    ENGINE_ENUM_IN_CLASS(eState, int, (eReady, 0), (eDoing, 1), (eClear, 2), (eBreak, 3), (eRemain, 4))

    class IControls {
    public:
        virtual ~IControls() = default;
        virtual void Setting(GameManager* gameManager) = 0;
    };

    class ITerms {
    public:
        virtual ~ITerms() = default;
        virtual int count() const = 0;
        virtual int exValue() const = 0;
        // A display name and a progress text.
        virtual std::string typeInfo() const = 0;
        virtual std::string valueInfo() const = 0;
        virtual eState Checking(bool isMatchEnd) = 0;
    };

    // Starts eDoing.
    Mission(int uID, std::unique_ptr<ITerms> terms, std::unique_ptr<IControls> controls);
    virtual ~Mission() = default;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // Only while eDoing: the terms' result, unless eRemain, becomes the state.
    void Checking(GameManager* gameManager, bool isMatchEnd);
    // A change to another state is logged and stored.
    void OnState(eState value);
    // While eDoing, the controls' Setting.
    void Setting(GameManager* gameManager);
    void OnDoing() { OnState(eState::eDoing); }
    void OnBreaking();

    bool isReady() const { return state == eState::eReady; }
    bool isDoing() const { return state == eState::eDoing; }
    bool isClear() const { return state == eState::eClear; }

    int uID = 0;
    std::unique_ptr<IControls> controls;
    std::unique_ptr<ITerms> terms;
    eState state = eState::eDoing;
};

} // namespace Match

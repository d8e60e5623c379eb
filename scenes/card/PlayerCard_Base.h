#pragma once
// PlayerCard_Base: a player card panel: the shown card and its tap event. The card takes taps
// only while its event counts a listener added through AddListener or Set.
#include "engine/ui/EventHandlers.h"
#include "ui/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;

class PlayerCard_Base : public engine::Cloneable<PlayerCard_Base, UIBase>, public engine::IPointerClickHandler {
public:
    using Action = std::function<void(const std::shared_ptr<PlayerBase>&)>;

    // Callbacks taking the card, and how many were added through this class.
    class CardEvent {
    public:
        void AddListener(Action action);
        void RemoveAllListeners();
        // Every listener removed, then this one added (count 1).
        void Set(Action action);
        void Invoke(const std::shared_ptr<PlayerBase>& card) const;
        int Count() const { return count; }

    private:
        std::vector<Action> listeners;
        int count = 0;
    };

    // Keeps the card (none allowed).
    virtual void SetPlayer(std::shared_ptr<PlayerBase> card) { playerBase = std::move(card); }
    bool mInteractable() const { return onClickCard.Count() > 0; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnCloned(engine::CloneContext& context) override;

    CardEvent onClickCard;
    std::shared_ptr<PlayerBase> playerBase;
};

#pragma once
// PlayerCard_Base: a player card panel: the shown card and its touch events. The card takes
// touches only while one of its events counts a listener added through AddListener or Set.
// A press schedules the long press (longPressTime seconds of game time); a release, the finger
// leaving the card and a tap cancel it. With long-press listeners the press also starts the long
// touch ring of the main UI root; a press while that ring runs (for another card) is ignored.
//
//   card->onClickCard.Set([](const std::shared_ptr<PlayerBase>& pb) { ... });
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "ui/UIBase.h"

#include <functional>
#include <memory>

class PlayerBase;
class PlayerData;

namespace Unit {
class UnitTweener;
}

class PlayerCard_Base : public engine::Cloneable<PlayerCard_Base, UIBase>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerClickHandler {
public:
    using Action = std::function<void(const std::shared_ptr<PlayerBase>&)>;

    static constexpr float kLongPressTime = 1.5f;
    // The ring fills in 0.7 s after a 0.3 s delay.
    static constexpr float kRingRate = 1.4285715f;
    static constexpr float kRingDelay = 0.3f;

    // Callbacks taking the card, and how many were added through this class.
    class CardEvent {
    public:
        // A token for RemoveListener.
        int AddListener(Action action);
        // Count goes down by one even when the token is not listed (never below 0).
        void RemoveListener(int token);
        void RemoveAllListeners();
        // Every listener removed, then this one added (count 1).
        int Set(Action action);
        // Every listener with the card; a listener's failure does not stop the others.
        void Invoke(const std::shared_ptr<PlayerBase>& card);
        int Count() const { return count; }

    private:
        engine::UiEvent<const std::shared_ptr<PlayerBase>&> event;
        int count = 0;
    };

    // A card built from the table id (the id also its unique id) shown through SetPlayer(card);
    // none for an id without a player row (logged).
    virtual void SetPlayer(int cardTID);
    // Keeps the card (none allowed).
    virtual void SetPlayer(std::shared_ptr<PlayerBase> card) { playerBase = std::move(card); }

    // The shown card's player row; none without a card.
    const PlayerData* playerData() const;
    void SetPlayTween(bool play) { mPlayTweener = play; }
    bool mInteractable() const { return onClickCard.Count() > 0 || onLongPress.Count() > 0; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The delayed call of a press held for longPressTime.
    void OnLongPress();

    void Start() override;
    void OnCloned(engine::CloneContext& context) override;

    CardEvent onClickCard;
    CardEvent onLongPress;
    float longPressTime = kLongPressTime;
    // The tweener on the card's own object (the pressed look); looked up at Start.
    engine::Ref<Unit::UnitTweener> mTweener;
    bool mPlayTweener = true;
    std::shared_ptr<PlayerBase> playerBase;

protected:
    // Tweener back to its begin state, long press cancelled, ring hidden.
    void Release();
    // Hook for a card id without a player row (after SetPlayer(none)).
    virtual void ShowEmpty() {}
};

#pragma once
// Unit::UnitCardUI: holds one small or big player card under its root, made on first use and
// reused; a tap on the card reaches onClickCard.
#include "engine/core/Enum.h"
#include "ui/UIBase.h"

#include <functional>
#include <memory>

class PlayerBase;
class PlayerCard_Base;
class PlayerCard_Small;
class PlayerCard_Big;

namespace Unit {

class UnitCardUI : public engine::Cloneable<UnitCardUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(CardType, int, (Small, 0), (Detail, 1))

    // A missing card hides the card when nullIsEmpty is set, else is logged and changes nothing.
    void Apply(const std::shared_ptr<PlayerBase>& playerBase);
    void SetRaycastTarget(bool bActive);
    void OnClickCard(const std::shared_ptr<PlayerBase>& playerBase);

    // The created card as that kind, or none.
    engine::Ref<PlayerCard_Small> normalCard() const;
    engine::Ref<PlayerCard_Big> detailCard() const;

    // The card's parent; empty means this object.
    engine::Ref<engine::Object> cardRoot;
    CardType cardType = CardType::Small;
    bool nullIsEmpty = true;
    engine::Ref<PlayerCard_Base> uiCard;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickCard;

private:
    void MakeCard();
};

} // namespace Unit

/*
 * Sends a fielding user's button taps to the game as throws and decides when the buttons are on
 * screen. Awake ties each slot to a handler, Init sets the fixed captions, and entering Control in
 * a valid match renews the relay caption. That caption and the relay's target both follow
 * IsInfieldHit, but the target is worked out at the tap, not at the entry.
 */
#include "gameplay/hud/DefenserControlUI.h"

#include "match/game/Instance.h"
#include "mechanism/hub/Instance.h"

namespace {

// In the order of defenserItem from hb to tb, since Init uses the enum value as the index; a
// change to one order needs the same change to the other.
constexpr int kBaseCaptions[] = {8001009, 8001010, 8001011, 8001012};
constexpr int kRelayCaption = 8001016;
constexpr int kInfieldRelayCaption = 910166;
constexpr int kOutfieldRelayCaption = 910137;

using Info = Match::Instance::MatchInfo;

// The game interface is looked up at each tap, not kept; without one the tap does nothing.
void Throw(Match::BaseType base) {
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnThrow(base);
}

bool UserFields() {
    Match::Team* defense = Match::Instance::defenseTeam();
    return defense && defense->isMyTeam();
}

} // namespace

engine::Ref<CommonControlItemUI> DefenserControlUI::Button(defenserItem item) const {
    // A negative value becomes a huge size_t, so the single comparison below refuses both ends. An
    // array with fewer slots than the enum gives an empty reference for the rest.
    const auto index = static_cast<size_t>(item);
    return index < item_button.size() ? item_button[index] : engine::Ref<CommonControlItemUI>();
}

void DefenserControlUI::Init() {
    UIBase::Init();
    for (int i = 0; i < 4; ++i)
        if (auto button = Button(static_cast<defenserItem>(i))) button->SetText(kBaseCaptions[i], 0);
    if (auto relay = Button(defenserItem::throwball)) relay->SetText(kRelayCaption, 0);
}

bool DefenserControlUI::IsInfieldHit() {
    const Vark::Mechanism::InfoContainer* info = Vark::Mechanism::Instance::INFO_CONTAINER;
    // Without mechanism data the ball counts as infield, as does a catch type not listed below, so
    // the relay then goes to first base.
    if (!info) return true;
    switch (info->hitBallCatchType) {
    case Vark::Mechanism::HITBALL_CATCH_TYPE::EasyOutfieldFly_Short:
    case Vark::Mechanism::HITBALL_CATCH_TYPE::EasyOutfieldFly_Long:
    case Vark::Mechanism::HITBALL_CATCH_TYPE::HardOutfieldFly:
    case Vark::Mechanism::HITBALL_CATCH_TYPE::OutfieldHit_Short:
    case Vark::Mechanism::HITBALL_CATCH_TYPE::OutfieldHit_Long:
        return false;
    default:
        return true;
    }
}

void DefenserControlUI::SetThrowText() {
    if (auto relay = Button(defenserItem::throwball))
        relay->SetText(IsInfieldHit() ? kInfieldRelayCaption : kOutfieldRelayCaption, 0);
}

bool DefenserControlUI::isSteal() { return Info::isValid() && Info::isSteal() && UserFields(); }

void DefenserControlUI::SetActive(Match::GameStateType state) {
    bool show = false;
    if (state == Match::GameStateType::Control && Info::isValid()) {
        // Done before visibility is decided, so the caption is renewed even when auto defence
        // keeps the panel hidden.
        SetThrowText();
        show = Info::isManualGame() && UserFields() && !Info::isAutoDefense();
    }
    UIBase::SetActive(show);
}

void DefenserControlUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (!isActive()) return;
    // Set both ways on every entry that shows the panel, so a relay hidden during a steal returns
    // at the next such entry without one.
    if (auto relay = Button(defenserItem::throwball)) relay->UIBase::SetActive(!isSteal());
}

void DefenserControlUI::OnThrow_HB() { Throw(Match::BaseType::Base_H); }
void DefenserControlUI::OnThrow_FB() { Throw(Match::BaseType::Base_1); }
void DefenserControlUI::OnThrow_SB() { Throw(Match::BaseType::Base_2); }
void DefenserControlUI::OnThrow_TB() { Throw(Match::BaseType::Base_3); }

// Max stands for the relay and not for a base: OutfieldHit_Long sends Max, a catch type outside
// the outfield list sends Base_1.
void DefenserControlUI::OnRelay() { Throw(IsInfieldHit() ? Match::BaseType::Base_1 : Match::BaseType::Max); }

void DefenserControlUI::Awake() {
    engine::Ref<DefenserControlUI> self(this);
    const std::pair<defenserItem, void (DefenserControlUI::*)()> bindings[] = {
        {defenserItem::hb, &DefenserControlUI::OnThrow_HB},     {defenserItem::fb, &DefenserControlUI::OnThrow_FB},
        {defenserItem::sb, &DefenserControlUI::OnThrow_SB},     {defenserItem::tb, &DefenserControlUI::OnThrow_TB},
        {defenserItem::throwball, &DefenserControlUI::OnRelay},
    };
    // Each lambda keeps its own copy of the member pointer, because the bindings array ends with
    // Awake while the taps come later.
    for (const auto& [item, handler] : bindings)
        if (auto button = Button(item))
            button->onClick = [self, handler = handler] {
                if (self) (self.Get()->*handler)();
            };
}

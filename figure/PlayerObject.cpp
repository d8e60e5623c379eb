/*
 * Dresses an actor's figure and keeps its shadows, effects and marks in step with the role.
 * Setting stores the actor first, since the sub-objects all reach the figure through it, then sets
 * up the model, shadows, effects and marks, and finally moves the ground marks under the actor.
 * Later role changes go to the parts and the shadows together, so that bats and gloves match in
 * both. The actor pointer is not owned; Remove clears it along with the sub-objects and also runs
 * on destruction.
 */
#include "figure/PlayerObject.h"

#include "app/GameSetting.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "figure/PlayerBiped.h"
#include "figure/PlayerParts.h"
#include "figure/ResourceBuilder.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "presentation/Graphics.h"
#include "presentation/Graphics_ShadowSetter.h"
#include "presentation/ShadowObject.h"
#include "presentation/StadiumManager.h"

namespace {

constexpr int kQualityHigh = 2;

ResourceCacheManager* Cache() {
    Match::GameManager* gm = Match::Instance::gameMgr;
    return gm ? gm->resourceCacheMgr.get() : nullptr;
}

// A missing link in the chain counts as an open stadium, so mesh shadows remain possible.
bool IsDomeStadium() {
    Match::GameManager* gm = Match::Instance::gameMgr;
    return gm && gm->stadiumMgr && gm->stadiumMgr->stadiumData && gm->stadiumMgr->stadiumData->info.isDome;
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// Moves the object to (x, its own height or the given one, z) when forced or active.
void PlaceAt(const engine::Ref<engine::Object>& object, float x, float z, bool force, const float* height = nullptr) {
    // The handle resolved once: batters and runners place their marks every frame, most hidden.
    engine::Object* placed = object.Get();
    // Hidden objects keep their old place unless forced, which saves work in the per-frame calls.
    if (!placed || !(force || placed->ActiveInHierarchy())) return;
    engine::Transform* t = placed->TransformRaw();
    t->SetPosition(engine::Vector3(x, height ? *height : t->position().y, z));
}

} // namespace

PlayerObject::PlayerObject() = default;

PlayerObject::~PlayerObject() { Remove(); }

engine::Ref<engine::Object> PlayerObject::GetBody() const { return aObj ? aObj->body : engine::Ref<engine::Object>(); }

engine::Ref<engine::Object> PlayerObject::goPlayer() const { return aObj ? aObj->sceneObject : engine::Ref<engine::Object>(); }

void PlayerObject::Setting(Vark::Mechanism::ActorObject* actorModel, int player, int card, int uniform, bool home,
                           bool leftHand, E_PLAYER_POSITION actorRole, bool tool) {
    // Must be set before the calls below, because goPlayer returns an empty handle without it and
    // the sub-objects would find no figure.
    aObj = actorModel;
    playerTID = player;
    cardTID = card;
    uniformTID = uniform;
    role = actorRole;
    const int roleValue = static_cast<int>(actorRole);
    model.Setting(*this, player, card, uniform, home, leftHand, roleValue, tool);
    shadow.Setting(*this, roleValue, leftHand);
    effects.Setting(*this);
    nameMark.Setting(*this);
    errorMark.Setting(*this);
    // Comes last, as it moves handles that the shadow and mark setups have just looked up. It is
    // forced because most of them are still hidden and would be skipped.
    RepositionFootStep(true);
}

void PlayerObject::Remove() {
    aObj = nullptr;
    model.Remove();
    shadow.Remove();
    effects.Remove();
    nameMark.Remove();
    errorMark.Remove();
}

void PlayerObject::RefreshShadow(E_PLAYER_POSITION actorRole) { shadow.Apply(static_cast<int>(actorRole), isLeftHand()); }

void PlayerObject::ActiveErrorMark(CarelessPitchType type) { errorMark.Active(type); }

void PlayerObject::ActivePitchPowerEffect(bool on) {
    auto& effect = effects.list[static_cast<size_t>(EffectType::powder_P)];
    if (!effect || !effect->obj) return;
    if (!on) {
        effect->obj->SetActive(false);
        return;
    }
    // The effect is hung on the hand before it is normalized, since its zero local position only
    // means the hand's own place once the hand is the parent. Without a throwing hand it stays
    // under its current parent.
    if (aObj && aObj->throwHand()) effect->obj->SetParent(aObj->throwHand(), false);
    NormalizeEffect(effect->obj);
    effect->obj->SetActive(true);
}

void PlayerObject::ActiveHitPowerEffect(bool on) {
    auto& effect = effects.list[static_cast<size_t>(EffectType::powder_B)];
    if (!effect || !effect->obj) return;
    if (!on) {
        effect->obj->SetActive(false);
        return;
    }
    // The bat is on the side opposite the batting hand: a left-handed batter uses bat_R, a
    // right-handed one bat_L. The shadow units follow the same pairing.
    PartsInfo* bat = model.parts ? model.parts->FindParts(partsRole::batter, isLeftHand() ? partsType::bat_R : partsType::bat_L)
                                 : nullptr;
    // Without a bat the effect is still shown, but under its current parent and with its transform
    // untouched.
    if (bat && bat->parts) {
        effect->obj->SetParent(bat->parts, false);
        NormalizeEffect(effect->obj);
    }
    effect->obj->SetActive(true);
}

void PlayerObject::NormalizeEffect(const engine::Ref<engine::Object>& effect) {
    if (!effect) return;
    for (int i = 0; i < effect->ChildCount(); ++i) NormalizeEffect(effect->Child(i));
    engine::Ref<engine::Transform> t = effect->transform();
    t->SetLocalPosition(engine::Vector3());
    // Rotation is set in world space while position and scale are local, so the effect sits on the
    // hand or bat without taking over its turn at that moment.
    t->SetRotation(engine::Quaternion::identity);
    t->SetLocalScale(engine::Vector3(1, 1, 1));
}

void PlayerObject::RepositionFootStep(bool force) {
    if (!aObj || !aObj->footStep_byPelvis) return;
    // Only x and z are taken from this point. The two shadows get fixed heights and the marks keep
    // their own, so a foot leaving the ground doesn't lift them.
    const engine::Vector3 foot = aObj->footStep_byPelvis->TransformRaw()->position();
    const float plane = 0.005f;
    const float projector = 0.9228525f;
    PlaceAt(shadow.shadow, foot.x, foot.z, force, &plane);
    PlaceAt(shadow.shadowPJ, foot.x, foot.z, force, &projector);
    PlaceAt(nameMark.nameCard, foot.x, foot.z, force);
    PlaceAt(errorMark.badPitchMark, foot.x, foot.z, force);
    // These two marks stand 0.7 to the side on x: with the foot at x 2.0 they are placed at 1.3.
    PlaceAt(errorMark.hitPitchMark, foot.x - 0.7f, foot.z, force);
    PlaceAt(errorMark.wildPitchMark, foot.x - 0.7f, foot.z, force);
}

void PlayerObject::SwitchPartsRole(E_PLAYER_POSITION newRole) {
    role = newRole;
    model.SwitchPartsRole(static_cast<int>(newRole), isLeftHand());
    shadow.Apply(static_cast<int>(newRole), isLeftHand());
}

void PlayerObject::SwitchBatter2RunnerParts() {
    model.SwitchBatter2Runner();
    // The first-base runner stands for all runners here: roles 11 to 13 give the same shadow, with
    // bats and gloves hidden, so neither the base nor the hand matters.
    shadow.Apply(static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B), false);
}

void PlayerObject::ActiveCacherParts_Camera(bool active) {
    // Switching on is a full change to the catcher's role, shadow included. Switching off only
    // passes an exception to the parts, and the stored role stays as it is.
    if (active) {
        SwitchPartsRole(E_PLAYER_POSITION::ePP_C);
        return;
    }
    model.ExceptActiveParts_Camera(static_cast<int>(E_PLAYER_POSITION::ePP_C), isLeftHand(), false);
}

// ---- Model ----

PlayerObject::Model::Model() = default;

PlayerObject::Model::~Model() = default;

void PlayerObject::Model::Setting(PlayerObject& owner, int playerTID, int cardTID, int uniformTID, bool isHomeTeam,
                                  bool isLeftHand, int role, bool isTool) {
    engine::Ref<engine::Object> figure = owner.goPlayer();
    // The bones are indexed once and kept until Remove, so a move to another figure needs Remove
    // first; otherwise the index still points at the old bones. The parts object is also kept but
    // initialized again on each call.
    if (!biped) {
        biped = std::make_unique<PlayerBiped>();
        biped->LoadBiped(figure, true);
    }
    if (!parts) parts = std::make_unique<PlayerParts>();
    if (isTool)
        parts->Initialize_Viewer(playerTID, cardTID, uniformTID, false, isLeftHand, role, figure, biped.get());
    else
        parts->Initialize(playerTID, cardTID, uniformTID, isHomeTeam, isLeftHand, role, figure, biped.get());
}

void PlayerObject::Model::Remove() {
    // The parts were handed the raw biped pointer, so they are released before the biped.
    parts.reset();
    biped.reset();
}

void PlayerObject::Model::SwitchPartsRole(int role, bool isLeftHand) {
    if (parts) parts->SwitchPartsRole(role, isLeftHand);
}

void PlayerObject::Model::SwitchBatter2Runner() {
    if (parts) parts->SwitchBatter2Runner();
}

void PlayerObject::Model::ExceptActiveParts_Camera(int role, bool isLeftHand, bool active) {
    if (parts) parts->ExceptActiveParts_Camera(role, isLeftHand, active);
}

// ---- Shadow ----

PlayerObject::Shadow::ShadowUnit::ShadowUnit(engine::Ref<engine::Object> mesh)
    : shType(TypeOf(mesh ? mesh->Name() : "")),
      shObject(std::make_unique<Vark::Models::Graphics::ShadowObject>(std::move(mesh), false)) {
    // The setter receives a raw pointer, which is why the destructor has to take it out again.
    Vark::Models::Graphics_ShadowSetter::Register(shObject.get());
}

// The destructor body runs before the members are destroyed, so the pointer is still valid while
// it is being removed.
PlayerObject::Shadow::ShadowUnit::~ShadowUnit() { Vark::Models::Graphics_ShadowSetter::Remove(shObject.get()); }

// The kind is found by substring, so a longer name such as B_Bat_Default_L_01 still counts as
// LeftBat. Names that match nothing become Body, the kind shown for every role in sunlight.
PlayerObject::Shadow::ShadowUnit::Type PlayerObject::Shadow::ShadowUnit::TypeOf(const std::string& name) {
    if (name.find("B_Bat_Default_L") != std::string::npos) return Type::LeftBat;
    if (name.find("B_Bat_Default_R") != std::string::npos) return Type::RightBat;
    if (name.find("D_GLV_Pit_L") != std::string::npos) return Type::LeftGlove;
    if (name.find("D_GLV_Pit_R") != std::string::npos) return Type::RightGlove;
    return Type::Body;
}

bool PlayerObject::Shadow::IsSunlight() {
    // Both values are read afresh at each call, but the figure only follows a change at the next
    // Apply.
    return Vark::Models::Graphics::period() == 0 && Vark::Models::Graphics::weather() < 2;
}

void PlayerObject::Shadow::Setting(PlayerObject& owner, int role, bool isLeftHand) {
    engine::Ref<engine::Object> figure = owner.goPlayer();
    if (!figure) return;
    // The children are searched for once and the handles kept until Remove.
    if (!shadow) shadow = figure->FindChild(strShadow);
    if (!shadowPJ) shadowPJ = figure->FindChild(strShadowPJ);
    ::SetActive(shadow, false);
    ::SetActive(shadowPJ, false);
    ResourceCacheManager* cache = Cache();
    // Mesh shadows are built only at the high quality setting, outside a dome and with a cache,
    // and only while the list is empty, so repeated calls don't double them. When none are built,
    // Apply uses the simple shadows even in sunlight.
    if (GameSetting::quality == kQualityHigh && !IsDomeStadium() && lstShadowMesh.empty() && cache) {
        for (const engine::Ref<engine::Object>& mesh : ResourceBuilder::BuildShadow(*cache, figure)) {
            // Each mesh starts hidden; the Apply at the end decides which ones are shown for the
            // role and hand.
            mesh->SetActive(false);
            lstShadowMesh.push_back(std::make_unique<ShadowUnit>(mesh));
        }
    }
    Apply(role, isLeftHand);
}

void PlayerObject::Shadow::Apply(int role, bool isLeftHand) { Apply(role, isLeftHand, IsSunlight()); }

// Mesh units and simple shadows exclude each other. In sunlight with at least one unit, both
// simple shadows go off and units are chosen by kind. Otherwise all units go off, role 1 shows
// shadowPJ and every other role shows shadow.
void PlayerObject::Shadow::Apply(int role, bool isLeftHand, bool sunlight) {
    using Type = ShadowUnit::Type;
    if (sunlight && !lstShadowMesh.empty()) {
        ::SetActive(shadow, false);
        ::SetActive(shadowPJ, false);
        // A right-handed batter, role 10, shows Body and LeftBat; a left-handed fielder in role 5
        // shows Body and RightGlove; a runner in role 12 shows Body alone.
        const bool batter = role == 10;
        const bool runner = role >= 11 && role <= 13;
        for (const auto& unit : lstShadowMesh) {
            bool show = false;
            switch (unit->shType) {
            case Type::Body: show = true; break;
            case Type::LeftBat: show = batter && !isLeftHand; break;
            case Type::RightBat: show = batter && isLeftHand; break;
            case Type::LeftGlove: show = !batter && !runner && !isLeftHand; break;
            case Type::RightGlove: show = !batter && !runner && isLeftHand; break;
            }
            unit->shObject->SetActive(show, 0.0f);
        }
        return;
    }
    ::SetActive(shadow, role != 1);
    ::SetActive(shadowPJ, role == 1);
    for (const auto& unit : lstShadowMesh) unit->shObject->SetActive(false, 0.0f);
}

void PlayerObject::Shadow::Remove() {
    shadow = {};
    shadowPJ = {};
    // Clearing the list destroys the units, and each one unregisters its shadow object on the way.
    lstShadowMesh.clear();
}

// ---- Effects, name card, error marks ----

void PlayerObject::Effects::Setting(PlayerObject& owner) {
    engine::Ref<engine::Object> figure = owner.goPlayer();
    ResourceCacheManager* cache = Cache();
    for (res_eff type : {res_eff::powder_B, res_eff::powder_P}) {
        auto& slot = list[static_cast<size_t>(type)];
        // A filled slot is kept, so calling Setting again makes no second clone. The power effect
        // methods read these slots through EffectType, so its values must match the res_eff ones
        // used here.
        if (slot) continue;
        slot = std::make_unique<Effect>();
        engine::Ref<engine::Template> source = cache ? cache->FindSrcEff(type) : engine::Ref<engine::Template>();
        // The slot already holds an Effect at this point, so a missing template isn't looked up
        // again until Remove, and users must check obj as well as the slot.
        if (!source) continue;
        slot->obj = engine::Instantiate(source);
        if (slot->obj && figure) slot->obj->SetParent(figure, false);
        ::SetActive(slot->obj, false);
    }
    // Brings back effects that the power methods have moved to a hand or bat, and hides them, so a
    // newly set up player starts with none showing.
    for (auto& slot : list) {
        if (!slot || !slot->obj) continue;
        slot->obj->SetActive(false);
        if (figure) slot->obj->SetParent(figure, false);
    }
}

void PlayerObject::Effects::Remove() {
    for (auto& slot : list) {
        // The effects are clones made here and may hang under a hand or bat, so they are destroyed
        // explicitly rather than just released.
        if (slot && slot->obj) engine::Object::Destroy(slot->obj);
        slot.reset();
    }
}

void PlayerObject::NameMark::Setting(PlayerObject& owner) {
    engine::Ref<engine::Object> figure = owner.goPlayer();
    // The card is looked up once, but its visibility is set from the game setting on each call.
    if (!nameCard && figure) nameCard = figure->FindChild("NameCard");
    ::SetActive(nameCard, GameSetting::IsNameCard);
}

void PlayerObject::ErrorMark::Setting(PlayerObject& owner) {
    engine::Ref<engine::Object> figure = owner.goPlayer();
    if (!markRoot && figure) {
        markRoot = figure->FindChild(strErrorGroup);
        // The three marks are children of the group, so without the group they stay empty and
        // later calls pass over them.
        if (markRoot) {
            badPitchMark = markRoot->FindChild(strBadPitch);
            hitPitchMark = markRoot->FindChild(strHitPitch);
            wildPitchMark = markRoot->FindChild(strWildPitch);
        }
    }
    // Max equals none of the three types tested in Active, so this hides every mark.
    Active(CarelessPitchType::Max);
}

void PlayerObject::ErrorMark::Remove() {
    markRoot = {};
    badPitchMark = {};
    hitPitchMark = {};
    wildPitchMark = {};
}

// At most one mark is visible at a time, because each call sets all three. A mark that was hidden
// has been skipped by the unforced moves, so the next RepositionFootStep brings it to the actor's
// current place.
void PlayerObject::ErrorMark::Active(CarelessPitchType type) {
    ::SetActive(badPitchMark, type == CarelessPitchType::CenterPitch);
    ::SetActive(hitPitchMark, type == CarelessPitchType::HitByPitch);
    ::SetActive(wildPitchMark, type == CarelessPitchType::WildPitch);
}

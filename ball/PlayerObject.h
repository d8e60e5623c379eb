#pragma once
// PlayerObject: the figure of one match player: it is dressed on the actor's model and carries
// the shadow, the power effects, the name card and the error marks.
#include "engine/core/Object.h"
#include "match/CarelessPitchType.h"
#include "mechanism/ActorGraphic.h"
#include "mechanism/ActorObject.h"

class PlayerObject : public Vark::Mechanism::ActorGraphic {
public:
    // Dresses the figure on the model and attaches its parts at the foot position.
    void Setting(Vark::Mechanism::ActorObject* actorModel, int playerTID, int cardTID, int uniformTID,
                 bool isHomeTeam, bool isLeftHand, E_PLAYER_POSITION role, bool isTool);
    // Detaches the figure from its model; the object stays usable for a new Setting.
    void Remove();
    void RefreshShadow(E_PLAYER_POSITION role);
    void ActiveErrorMark(CarelessPitchType type) { errorMark = type; }
    void ActivePitchPowerEffect(bool on) { pitchPowerEffect = on; }
    void ActiveHitPowerEffect(bool on) { hitPowerEffect = on; }

    void RepositionFootStep(bool force) override;
    void SwitchPartsRole(E_PLAYER_POSITION newRole) override { role = newRole; }
    void SwitchBatter2RunnerParts() override {}
    void ActiveCacherParts_Camera(bool) override {}

    bool isSetting() const { return model != nullptr; }

    Vark::Mechanism::ActorObject* model = nullptr;
    int playerTID = 0;
    int cardTID = 0;
    int uniformTID = 0;
    bool isHomeTeam = false;
    bool isLeftHand = false;
    bool isTool = false;
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE;
    CarelessPitchType errorMark = CarelessPitchType::Max;
    bool pitchPowerEffect = false;
    bool hitPowerEffect = false;
    // Foot-step re-placements asked for.
    int footStepCount = 0;
};

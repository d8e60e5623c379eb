/*
 * Records which model and role a player's figure uses and counts foot-step requests while a model
 * is attached.
 */
#include "ball/PlayerObject.h"

void PlayerObject::Setting(Vark::Mechanism::ActorObject* actorModel, int player, int card, int uniform, bool home,
                           bool leftHand, E_PLAYER_POSITION actorRole, bool tool) {
    model = actorModel;
    playerTID = player;
    cardTID = card;
    uniformTID = uniform;
    isHomeTeam = home;
    isLeftHand = leftHand;
    role = actorRole;
    isTool = tool;
}

// Detaching clears the model alone; ids and effect flags keep their values.
void PlayerObject::Remove() { model = nullptr; }

void PlayerObject::RefreshShadow(E_PLAYER_POSITION actorRole) { role = actorRole; }

void PlayerObject::RepositionFootStep(bool) {
    if (model) ++footStepCount;
}

/*
 * Moves a mission between states: its terms can change the state only while it is eDoing, and
 * changes made here pass through OnState, which logs them before storing.
 */
#include "match/missions/Mission.h"

#include "app/Log.h"

namespace Match {

Mission::Mission(int id, std::unique_ptr<ITerms> missionTerms, std::unique_ptr<IControls> missionControls)
    : uID(id), controls(std::move(missionControls)), terms(std::move(missionTerms)) {}

void Mission::Checking(GameManager*, bool isMatchEnd) {
    if (!isDoing() || !terms) return;
    const eState result = terms->Checking(isMatchEnd);
    if (result != eState::eRemain) OnState(result);
}

void Mission::OnState(eState value) {
    // Repeating the present state is ignored, so later checks do not log it again.
    if (value == state) return;
    Vark::Log::Output("[Mission]", "Mission({0}) : {1} {2} - {3} -> {4}", uID, terms ? terms->typeInfo() : std::string(),
                    terms ? terms->valueInfo() : std::string(), state, value);
    state = value;
}

void Mission::Setting(GameManager* gameManager) {
    if (isDoing() && controls) controls->Setting(gameManager);
}

void Mission::OnBreaking() {
    if (isDoing()) OnState(eState::eBreak);
}

} // namespace Match

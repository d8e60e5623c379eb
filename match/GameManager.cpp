/*
 * Builds the parts a match starts with, registers the match with IUtility, and derives the batting
 * and fielding sides from the half of the inning. The teams and the recorder begin as null, hence
 * the checks before they are used.
 */
#include "match/GameManager.h"

#include "app/GameSetting.h"
#include "match/IUtility.h"

namespace Match {

GameManager::GameManager()
    : gameInfo(std::make_unique<GameInfo>()),
      gameAct(std::make_unique<GameAct>(this)),
      gameSituation(std::make_shared<GameSituation>(16)),
      sendSituation(std::make_shared<GameSituation>(16)),
      gameKeeper(std::make_unique<GameKeeper>(this)) {
    IUtility::SetGameManager(this);
}

GameManager::~GameManager() {
    // The recorder and teams are told to shut down while every member is still alive; the members
    // themselves are destroyed after this body.
    if (gameRecorder) gameRecorder->Destroy();
    if (awayTeam) awayTeam->Destroy();
    if (homeTeam) homeTeam->Destroy();
    // Another manager may have registered since, and its entry must survive.
    if (IUtility::gameMgr == this) IUtility::SetGameManager(nullptr);
}

Team* GameManager::attackTeam() const {
    bool bottom = gameInfo && gameInfo->inningType() == InningType::Bottom;
    return bottom ? homeTeam.get() : awayTeam.get();
}

Team* GameManager::defenseTeam() const {
    bool bottom = gameInfo && gameInfo->inningType() == InningType::Bottom;
    return bottom ? awayTeam.get() : homeTeam.get();
}

bool GameManager::isCatcherLead() const { return GameSetting::GetSetting_Bool(SettingType::PlayOptionCatcherLead); }
bool GameManager::isAutoDefense() const { return GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoDefense); }
bool GameManager::isAutoRunning() const { return GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoRunning); }

} // namespace Match

/*
 * Ties a badge to the manager's list for its lifetime and sets its visibility from the icon
 * entries of its kinds.
 */
#include "scenes/GameNotiIconUI.h"

#include "scenes/GameNotiIconUIManager.h"

void GameNotiIconUI::Refresh() {
    engine::Ref<engine::Object> badge = gameObject();
    // Off up front, so the badge stays hidden when the model is uninitialised or no kind has an
    // entry.
    badge->SetActive(false);
    if (!GameNotiManager::Inst().IsInitialized()) return;
    for (GameNotiType type : notiTypes) {
        GameNotiManager::Entry entry = GameNotiManager::Inst().FindNotiIcon(type);
        if (!entry) continue;
        badge->SetActive(entry->isShow());
        if (entry->isShow()) return;
    }
}

void GameNotiIconUI::Start() {
    GameNotiIconUIManager::Inst().AddNotiIcon(engine::Ref<GameNotiIconUI>(this));
    Refresh();
}

void GameNotiIconUI::OnDestroy() { GameNotiIconUIManager::Inst().DelNotiIcon(engine::Ref<GameNotiIconUI>(this)); }

/*
 * Lends red dots from one pool to badges as they register and takes them back as they leave.
 * AddNotiIcon is the one place a dot is handed out, so MakePool has to run before a badge
 * registers for that badge to get one.
 */
#include "scenes/GameNotiIconUIManager.h"

#include "common/ScreenCalls.h"
#include "scenes/GameNotiIconUI.h"
#include "ui/UIManager.h"
#include "ui/UITemplate.h"

#include <algorithm>

void GameNotiIconUIManager::MakePool() {
    if (goPool || !UIManager::uiMainMgr) return;
    engine::Ref<engine::Object> dot = UITemplate::Load("In_Common", "", "GameNotiIconRC");
    if (!dot) {
        engine::Log::Error("[UI] GameNotiIconRC load failed!");
        return;
    }
    goPool = ObjectPool::MakeComponent(UIManager::uiMainMgr->gameObject(), dot, kPoolInitSize, kPoolStepSize);
}

void GameNotiIconUIManager::AddNotiIcon(const engine::Ref<GameNotiIconUI>& icon) {
    if (!icon) return;
    iconUIs.push_back(icon);
    if (!goPool) return;
    icon->iconRC = goPool->AddChild(icon->gameObject());
}

void GameNotiIconUIManager::DelNotiIcon(const engine::Ref<GameNotiIconUI>& icon) {
    // Null references are swept out along with the leaving badge.
    iconUIs.erase(std::remove_if(iconUIs.begin(), iconUIs.end(),
                                 [&icon](const engine::Ref<GameNotiIconUI>& live) { return !live || live == icon; }),
                  iconUIs.end());
    if (!icon || !goPool || !icon->iconRC) return;
    // A dot dying with its badge's object stays out of the pool; the pool clones anew when empty.
    if (!icon->iconRC->IsMarkedForDestroy()) goPool->Push(icon->iconRC);
    icon->iconRC = {};
}

void GameNotiIconUIManager::Refresh() {
    ScreenCalls::Record("GameNotiIconUIManager.Refresh");
    // Walks a copy, so a badge that registers or leaves during the loop cannot invalidate the
    // iterators.
    const std::vector<engine::Ref<GameNotiIconUI>> icons = iconUIs;
    for (const engine::Ref<GameNotiIconUI>& icon : icons)
        if (icon) icon->Refresh();
}

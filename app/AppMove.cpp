/*
 * Keeps the moves in a map and runs them through the IAction interface. A move stays registered
 * after it has run, so its key works again until Clear.
 */
#include "app/AppMove.h"

#include "app/AppScene.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "ui/MainUI.h"

void AppMove::Add(int key, std::shared_ptr<IAction> action) {
    if (dicMove.count(key))
        throw engine::ArgumentException(engine::Format("An item with the same key has already been added. Key: {0}", key));
    dicMove.emplace(key, std::move(action));
}

void AppMove::Action(int key) {
    auto it = dicMove.find(key);
    // Add accepts a null action, and such a key is reported here like an unknown one.
    if (it == dicMove.end() || !it->second) {
        engine::Log::Error(engine::Format("[MOVE] action({0}) isn't exites!", key));
        return;
    }
    it->second->Action();
}

void AppMove::MoveScene::Action() {
    MainUI::ShutsUIs();
    if (IsPopupAction)
        AppScene::Instance()->Load(sceneType, subScene, popUI, popMainTab, popSubTab, true);
    else
        AppScene::Instance()->Load(sceneType, subScene, true);
}

void AppMove::MovePopup::Action() { MainUI::ShutsUIs(); }

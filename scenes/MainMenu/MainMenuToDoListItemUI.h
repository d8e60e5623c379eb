#pragma once
// MainMenu::MainMenuToDoListItemUI: one pooled row of the to-do list. Each Apply places the
// content of one kind under rtParent (the content already there, else a new copy of its
// template) and fills it; it returns the content, none when its template is missing.
// ClearItem destroys the contents before the row goes back to the pool.
#include "engine/ui/RectTransform.h"
#include "net/NetworkRecords.h"
#include "scenes/MainMenu/MainMenuToDoItemUI.h"
#include "ui/UIBase.h"

#include <memory>

class GoodsData;
class PlayerBase;

namespace MainMenu {

class MainMenuToDoListItemUI : public engine::Cloneable<MainMenuToDoListItemUI, UIBase> {
public:
    engine::Ref<MainMenuToDoEventItemUI> Apply(const Net::EventNotiData& data);
    engine::Ref<MainMenuToDoFreeItemUI> Apply(const Net::FreeGoodsNotiData& data);
    engine::Ref<MainMenuToDoGoodsItemUI> Apply(const Net::UserSpecialGoodsNotiData& data);
    engine::Ref<MainMenuToDoModeItemUI> Apply(const Net::ModePlayNotiData& data);
    engine::Ref<MainMenuToDoAchieveItemUI> Apply(const Net::AchievementNotiData& data);
    engine::Ref<MainMenuToDoPlayerItemUI> Apply(const std::shared_ptr<PlayerBase>& player, bool isRankup);
    engine::Ref<MainMenuToDoGoodsItemUI> Apply(const std::shared_ptr<GoodsData>& goods);
    // Every child of rtParent destroyed at once.
    void ClearItem();

    engine::Ref<engine::RectTransform> rtParent;

private:
    engine::Ref<engine::Object> Parent() const;
};

} // namespace MainMenu

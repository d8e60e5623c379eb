/*
 * Turns one to-do record into visible content. The argument type selects the Apply overload, which
 * gets the matching component under rtParent through UIUtil::GetTemplate, passes on the fields it
 * needs and returns the component to the caller. The contents are of different types under one
 * shared parent, so ClearItem has to run before the row is used for another kind.
 */
#include "scenes/MainMenu/MainMenuToDoListItemUI.h"

#include "app/AppResc.h"
#include "ui/UIUtil.h"

namespace MainMenu {

engine::Ref<engine::Object> MainMenuToDoListItemUI::Parent() const {
    // Gives an empty reference when rtParent is not set, which ClearItem tests for.
    return rtParent ? rtParent->gameObject() : engine::Ref<engine::Object>();
}

// The record is left unnamed because its fields are not read; it only selects this overload.
engine::Ref<MainMenuToDoEventItemUI> MainMenuToDoListItemUI::Apply(const Net::EventNotiData&) {
    engine::Ref<MainMenuToDoEventItemUI> item =
        UIUtil::GetTemplate<MainMenuToDoEventItemUI>(Parent(), AppResc::todoListItem_event<UIBase>(), false);
    if (item) item->Apply();
    return item;
}

engine::Ref<MainMenuToDoFreeItemUI> MainMenuToDoListItemUI::Apply(const Net::FreeGoodsNotiData& data) {
    engine::Ref<MainMenuToDoFreeItemUI> item =
        UIUtil::GetTemplate<MainMenuToDoFreeItemUI>(Parent(), AppResc::todoListItem_freeGoods<UIBase>(), false);
    if (item) item->Apply(data.freeGoodsTID, data.saleRemainTime);
    return item;
}

engine::Ref<MainMenuToDoGoodsItemUI> MainMenuToDoListItemUI::Apply(const Net::UserSpecialGoodsNotiData& data) {
    engine::Ref<MainMenuToDoGoodsItemUI> item =
        UIUtil::GetTemplate<MainMenuToDoGoodsItemUI>(Parent(), AppResc::todoListItem_userGoods<UIBase>(), false);
    if (item) item->Apply(data.userGoodsTID, data.saleRemainTime);
    return item;
}

engine::Ref<MainMenuToDoModeItemUI> MainMenuToDoListItemUI::Apply(const Net::ModePlayNotiData& data) {
    engine::Ref<MainMenuToDoModeItemUI> item =
        UIUtil::GetTemplate<MainMenuToDoModeItemUI>(Parent(), AppResc::todoListItem_modePlay<UIBase>(), false);
    if (item) item->Apply(data.noticeType, data.remainTime);
    return item;
}

// Nothing is filled in after the template is fetched, so the result is returned directly.
engine::Ref<MainMenuToDoAchieveItemUI> MainMenuToDoListItemUI::Apply(const Net::AchievementNotiData&) {
    return UIUtil::GetTemplate<MainMenuToDoAchieveItemUI>(Parent(), AppResc::todoListItem_achieve<UIBase>(), false);
}

engine::Ref<MainMenuToDoPlayerItemUI> MainMenuToDoListItemUI::Apply(const std::shared_ptr<PlayerBase>& player,
                                                                    bool isRankup) {
    engine::Ref<MainMenuToDoPlayerItemUI> item =
        UIUtil::GetTemplate<MainMenuToDoPlayerItemUI>(Parent(), AppResc::todoListItem_player<UIBase>(), false);
    if (item) item->Apply(player, isRankup);
    return item;
}

engine::Ref<MainMenuToDoGoodsItemUI> MainMenuToDoListItemUI::Apply(const std::shared_ptr<GoodsData>& goods) {
    // Recommended goods share the template of special offers; only the component's Apply overload
    // differs.
    engine::Ref<MainMenuToDoGoodsItemUI> item =
        UIUtil::GetTemplate<MainMenuToDoGoodsItemUI>(Parent(), AppResc::todoListItem_userGoods<UIBase>(), false);
    if (item) item->Apply(goods);
    return item;
}

void MainMenuToDoListItemUI::ClearItem() {
    engine::Ref<engine::Object> parent = Parent();
    if (!parent) return;
    // Runs from the last child to the first because DestroyImmediate removes a child at once and
    // would shift the indices after it. Three children go in the order 2, 1, 0.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(parent->Child(i));
}

} // namespace MainMenu

/*
 * Builds a row of tabs from an object pool and keeps one of them highlighted. Init must run before
 * tabs are created, since it fetches the pool that NewTab needs. A touch goes from the button to
 * the tab's stored callback, which NewTab points at the list's Select; that moves the highlight
 * and then tells the list's own listener. A tab's slot in missionRootUIs is what its index is
 * looked up by, so the two must agree.
 */
#include "ui/unit/UnitTabListUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace Unit {

void UnitTabUI::Apply(const SetInfo& info) {
    setInfo = info;
    UIUtil::SetText(text_Title, info.title);
    UIUtil::SetActive(go_NotiIcon, info.notiSwitch);
    if (image_Icon) image_Icon->sprite = info.sprite_Icon;
    Select(false);
}

void UnitTabUI::Select(bool select) {
    if (colorSetter) colorSetter->SetColor(select ? onColorState : offColorState);
}

void UnitTabUI::OnSelect() {
    if (setInfo.onSelect) setInfo.onSelect(setInfo.index);
}

void UnitTabUI::Awake() {
    engine::Ref<engine::Button> button = GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<UnitTabUI> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnSelect();
    });
}

engine::Ref<UnitTabUI> UnitTabListUI::NewTab(UnitTabUI::SetInfo info) {
    if (!objectPool) {
        engine::Log::Error("[UnitTabListUI] no object pool for the tabs");
        return {};
    }
    // Placed as a rect (scale 1): a flat z scale would leave the tab out of the touch raycast.
    engine::Ref<UnitTabUI> tab =
        objectPool->AddChild<UnitTabUI>(content ? content->GetComponent<engine::RectTransform>() : nullptr);
    if (!tab) return {};
    const engine::Ref<UnitTabListUI> self(this);
    // Replaces whatever callback the caller put in the info; info is a copy, so the caller's own
    // stays unchanged. The index handed back is info.index, not the slot the tab was built for.
    info.onSelect = [self](int index) {
        if (self) self->Select(index);
    };
    tab->Apply(info);
    return tab;
}

void UnitTabListUI::Init() {
    UIBase::Init();
    objectPool = gameObject()->GetComponent<ObjectPool>();
    if (objectPool) objectPool->Init();
    missionRootUIs.clear();
    prevRootCategoryUI = nullptr;
    for (size_t i = 0; i < tabUIInfos.size(); ++i) {
        UnitTabUI::SetInfo info;
        info.index = static_cast<int>(i);
        info.title = Manage::Utility::GetString(tabUIInfos[i].titleStringTID);
        info.sprite_Icon = tabUIInfos[i].sprite;
        // An empty tab is stored too, so a failed creation does not shift the later tabs away from
        // their indexes.
        missionRootUIs.push_back(NewTab(std::move(info)));
    }
}

void UnitTabListUI::Apply(const std::vector<std::optional<UnitTabUI::SetInfo>>* tooperTabUISetInfos, int startIndex) {
    if (!tooperTabUISetInfos) return;
    std::vector<engine::Ref<UnitTabUI>> tabs(tooperTabUISetInfos->size());
    for (size_t i = 0; i < tabs.size(); ++i) {
        // A missing info leaves an empty slot: for A, none, C the tabs sit at 0 and 2, and
        // TabAt(1) finds nothing.
        if (const std::optional<UnitTabUI::SetInfo>& info = (*tooperTabUISetInfos)[i]) tabs[i] = NewTab(*info);
    }
    missionRootUIs = std::move(tabs);
    // The remembered tab belongs to the replaced row; kept, it would be the one Select unmarks
    // next.
    prevRootCategoryUI = nullptr;
    Apply(startIndex);
}

void UnitTabListUI::Apply(const std::vector<UnitTabUI::SetInfo>& tooperTabUISetInfos, int startIndex) {
    std::vector<std::optional<UnitTabUI::SetInfo>> infos(tooperTabUISetInfos.begin(), tooperTabUISetInfos.end());
    Apply(&infos, startIndex);
}

void UnitTabListUI::Apply(int startIndex) {
    engine::Ref<UnitTabUI> tab = TabAt(startIndex);
    if (!tab) {
        engine::Log::Error("[UnitTabListUI] start index " + std::to_string(startIndex) + " names no tab of " +
                           std::to_string(missionRootUIs.size()));
        return;
    }
    tab->Select(true);
    prevRootCategoryUI = tab;
}

void UnitTabListUI::Select(int index) {
    if (!onSelect) return;
    engine::Ref<UnitTabUI> tab = TabAt(index);
    if (!tab) return;
    // Unmark first, then mark: when the same tab is touched again, the reverse order would leave
    // it looking unselected.
    if (prevRootCategoryUI) prevRootCategoryUI->Select(false);
    prevRootCategoryUI = tab;
    tab->Select(true);
    // Called last, so the listener already finds the new tab highlighted and remembered.
    onSelect(index);
}

engine::Ref<UnitTabUI> UnitTabListUI::TabAt(int index) const {
    if (index < 0 || index >= static_cast<int>(missionRootUIs.size())) return {};
    return missionRootUIs[static_cast<size_t>(index)];
}

} // namespace Unit

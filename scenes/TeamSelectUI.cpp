/*
 * Runs the team carousel from a SetInfo. TeamSelectUI::Apply binds the list's callbacks, and
 * TeamSelectListUI makes one item per team and connects the snap, whose page events come back to
 * OnPageChanged and OnPageChangeEnd. These restyle the items and report the centred item's team to
 * OnCentered, which updates the info panel and the set's selected team before it calls
 * onSelectTeam. An item press just asks the snap for that page, so the selection follows by the
 * same path.
 */
#include "scenes/TeamSelectUI.h"

#include "app/AppSound.h"
#include "app/UIEffectSound.h"
#include "model/Utility.h"
#include "tables/TeamResourceTBL.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIUtil.h"
#include "ui/anim/UnitTweener.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitTeamUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// ---- item

std::string TeamSelectItemUI::GetTheme(int teamTID) {
    const TeamResourceData* art = TeamResourceTBL::GetData(teamTID);
    return art ? art->emblem_256_P : kDefaultTheme;
}

void TeamSelectItemUI::Apply(const TeamSelect::TeamBase* team, int page) {
    // The record is copied, so the item does not depend on the set's vector afterwards. Without a
    // team both ids are 0.
    teamData = team ? *team : TeamSelect::TeamBase();
    index = page;
    // Makes the next Set put the tween straight into its state; the calls after it play the
    // change. A refilled item therefore does not animate from the look of its former team.
    mInitTween = false;
    if (imgTeamMark) imgTeamMark->texture = Manage::Utility::GetTextureTeamMark256Primary(GetTheme(teamData.teamTID));
    if (imgTeamMarkBG) imgTeamMarkBG->color = Manage::Utility::GetTeamColor(teamData.teamGroupTID);
}

void TeamSelectItemUI::Set(int distance, int sortingOrder) {
    if (canvas) canvas->sortingOrder = sortingOrder;
    if (unitTween) {
        if (!mInitTween) {
            unitTween->Set(distance == 0);
            mInitTween = true;
        } else {
            unitTween->Play(distance == 0);
        }
    }
    SetSelected(distance == 0);
}

void TeamSelectItemUI::SetSelected(bool selected) {
    for (const auto& shown : selectedObjs) UIUtil::SetActive(shown, selected);
    for (const auto& hidden : noneSelectObjs) UIUtil::SetActive(hidden, !selected);
}

void TeamSelectItemUI::OnClickItem() {
    if (onClickItem) onClickItem(index);
}

// ---- info panel

void TeamSelectInfoUI::Apply(const TeamSelect::TeamBase* team) {
    if (team) ApplyTeamUnit(team->teamGroupTID);
}

void TeamSelectInfoUI::ApplyTeamUnit(int teamGroupTID) {
    if (unitTeamUI) unitTeamUI->ApplyByGroupTID(teamGroupTID);
}

// ---- list

void TeamSelectListUI::Init() {
    if (unitScollRect) unitScollRect->Init();
}

void TeamSelectListUI::Apply(TeamSelect::SetInfo* set, bool changed) {
    if (!set) return;
    // The start page is looked up among the built items, so a changed set needs new items first.
    if (!unitScollRect || unitScollRect->count() == 0 || changed)
        ApplyScroll(set);
    else
        RefreshScroll(set);
}

int TeamSelectListUI::StartPage(const TeamSelect::SetInfo& set) const {
    const int count = unitScollRect ? unitScollRect->count() : static_cast<int>(set.lstTeams.size());
    // The middle counts from page 0 and leans left for an even count: 10 items give 5 - 1 = 4, and
    // 7 give 4 - 1 = 3. An empty list gives -1, which ConnectSnap raises to 0.
    if (!set.startTeam.isValid()) return static_cast<int>(std::ceil(static_cast<double>(count) * 0.5)) - 1;
    int page = 0;
    for (int i = 0; i < count; ++i)
        if (engine::Ref<TeamSelectItemUI> item = ItemOnPage(i); item && item->teamData.teamTID == set.startTeam.teamTID)
            page = i;
    return page;
}

void TeamSelectListUI::ApplyScroll(TeamSelect::SetInfo* set) {
    if (!unitScollRect || !set) return;
    unitScollRect->RemoveAll();
    const engine::Ref<TeamSelectListUI> self(this);
    for (size_t i = 0; i < set->lstTeams.size(); ++i) {
        engine::Ref<TeamSelectItemUI> item = unitScollRect->AddItem<TeamSelectItemUI>();
        if (!item) continue;
        item->Apply(&set->lstTeams[i], static_cast<int>(i));
        item->onClickItem = [self](int page) {
            if (self) self->OnPageClikced(page);
        };
    }
    // Comes after the loop because StartPage reads the teams from the items just made.
    ConnectSnap(StartPage(*set));
}

void TeamSelectListUI::ConnectSnap(int startPage) {
    if (!scrollSnap) return;
    // Set before Init, so the snap is initialised with the page it should start on.
    scrollSnap->startingPage = std::max(0, startPage);
    scrollSnap->Init();
    const engine::Ref<TeamSelectListUI> self(this);
    // This runs for each rebuild of the list, so old listeners are removed first; otherwise one
    // page change would be handled several times.
    scrollSnap->onPageChangeStart.RemoveAllListeners();
    scrollSnap->onPageChangeStart.AddListener([self](int page) {
        if (self) self->OnPageChangeStart(page);
    });
    scrollSnap->onPageChanging.RemoveAllListeners();
    // Every frame of a move: only a new nearest page changes the items.
    scrollSnap->onPageChanging.AddListener([self](int page) {
        if (self && page != self->shownPage) self->OnPageChanged(page);
    });
    scrollSnap->onPageChanged.RemoveAllListeners();
    scrollSnap->onPageChanged.AddListener([self](int page) {
        if (self) self->OnPageChangeEnd(page);
    });
    // Last, so that page events raised by this move find the listeners in place.
    scrollSnap->ChangePage(scrollSnap->startingPage);
}

void TeamSelectListUI::RefreshScroll(TeamSelect::SetInfo* set) {
    if (!set || !scrollSnap) return;
    const int page = StartPage(*set);
    scrollSnap->ChangePage(page);
    // Called directly, so items, arrows and callbacks are brought up to date without relying on an
    // event from the snap.
    OnPageChangeEnd(page);
}

engine::Ref<TeamSelectItemUI> TeamSelectListUI::ItemOnPage(int page) const {
    return unitScollRect ? unitScollRect->FindItem<TeamSelectItemUI>(page) : engine::Ref<TeamSelectItemUI>();
}

void TeamSelectListUI::OnPageChangeStart(int) {
    if (onPageChangeStart) onPageChangeStart();
}

void TeamSelectListUI::OnPageChanged(int page) {
    // Stored first, as the onPageChanging listener compares against it to skip frames in which the
    // nearest page is unchanged.
    shownPage = page;
    if (unitScollRect)
        for (int i = 0; i < unitScollRect->count(); ++i)
            if (engine::Ref<TeamSelectItemUI> item = ItemOnPage(i))
                item->Set(i == page ? 0 : std::abs(i - page), i == page ? 3 : 2);
    // The left arrow shows from page 3 on and the right one up to page 6, so pages 3 to 6 have
    // both. The limits are fixed and do not follow the item count.
    UIUtil::SetActive(goLeftArrow, page > kLeftArrowAbove);
    UIUtil::SetActive(goRightArrow, page < kRightArrowBelow);
    if (!onPageChanged) return;
    engine::Ref<TeamSelectItemUI> item = ItemOnPage(page);
    // The pointer leads into the item's own record, so a handler that needs the team later must
    // copy it, as OnCentered does. A page without an item reports null.
    onPageChanged(item ? &item->teamData : nullptr);
}

void TeamSelectListUI::OnPageChangeEnd(int page) {
    // Restyles and reports through onPageChanged first, then onPageChangeEnd follows with the same
    // team.
    OnPageChanged(page);
    if (!onPageChangeEnd) return;
    engine::Ref<TeamSelectItemUI> item = ItemOnPage(page);
    onPageChangeEnd(item ? &item->teamData : nullptr);
}

void TeamSelectListUI::OnPageClikced(int page) {
    if (scrollSnap) scrollSnap->ChangePage(page);
}

// ---- year list

void TeamSelectYearUI::Init() {
    isOpen = false;
    if (!unitScrollRect) return;
    unitScrollRect->Init();
    unitScrollRect->SetActive(false);
    // The rows are added while the list is hidden.
    for (int i = 0; i < kYearCount; ++i) unitScrollRect->AddItem();
}

void TeamSelectYearUI::OnClickList() { MessageBoxUI::Open(MsgType::Ok, kListMessageID, 0); }

// ---- carousel

void TeamSelectUI::Init() {
    if (listUI) listUI->Init();
}

void TeamSelectUI::Apply(TeamSelect::SetInfo* set, bool changed) {
    setInfo = set;
    if (!set) return;
    if (!set->startTeam.isValid()) {
        // Group 0 keeps the start team invalid by isValid, so StartPage still picks the middle
        // page, whatever team id is found.
        set->startTeam.teamGroupTID = 0;
        set->startTeam.teamTID = Manage::Utility::GetTeamTIDFromTeamGroupTID(0);
    }
    if (!listUI) return;
    const engine::Ref<TeamSelectUI> self(this);
    auto centred = [self](const TeamSelect::TeamBase* team) {
        if (self) self->OnCentered(team);
    };
    // Bound before the list is applied, since a refresh reports its page during that call. One
    // handler serves both events, so a finished move reports its team twice and onSelectTeam must
    // accept repeats.
    listUI->onPageChanged = centred;
    listUI->onPageChangeEnd = centred;
    listUI->Apply(set, changed);
}

void TeamSelectUI::OnCentered(const TeamSelect::TeamBase* team) {
    // Without a team the panel and the stored selection stay as they were, yet onSelectTeam still
    // gets the null.
    if (team) {
        if (infoUI) infoUI->ApplyTeamUnit(team->teamGroupTID);
        if (setInfo) setInfo->selectedTeam.Set(team);
    }
    if (onSelectTeam) onSelectTeam(team);
}

void TeamSelectUI::OnClickClose() {
    SetActive(false);
    if (onClose) onClose();
}

void TeamSelectUI::OnCancelSound() { AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0); }
